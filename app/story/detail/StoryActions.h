// What the buttons and chapters of the story detail do: start reading, or open the popup that unlocks.
#pragma once

#include "app/data/story/StoryDetailDao.h"
#include "platform/core/Binder.h"

class StoryActions : public Component {
public:
    Row<GStoryInfoDto> story;
    /// An unlock popup has closed, whatever came of it.
    Event<> onUnlockClosed;

    static void Describe(Binder<StoryActions>& bind);

    /// `chapterId` is 0 unless the reader picked the chapter.
    void StartStory(int scenarioId, int chapterStoryType, int chapterId);
    /// The same once the reader has heard that the love meter will not change; the page stays, with its flags.
    void StartStoryPastNotice(int scenarioId, int chapterStoryType);
    /// Chapter 1 of a story that opens by waiting. While a later chapter is in line, that is given up after a warning.
    Task StartPlayLimitFirstStory(PlayLimitInfoDto limit);
    /// The chapter in line: it is read if its wait is over, and else offered for coins.
    void StartPlayLimitNextStory(const PlayLimitInfoDto& limit);

    void ExchangeItem(int itemId);
    void ExchangeStory();
    void ExchangeAllChoice();
    void RewardPlayConfirmPopup(const ChapterInfoDto& chapter);
    void OnTapBundleInfo(int bundleId);

private:
    Action WhenClosed();
    void LoadStory(int scenarioId, int chapterStoryType) const;
};
