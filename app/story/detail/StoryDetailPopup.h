// The page of one story, which nearly every list opens. It fetches the story, has its parts fill themselves from
// `StoryDetailDao`, and moves on to the story before or after.
//
//     StoryDetailPopup::Show(gstoryId);
#pragma once

#include "app/data/master/MGstoryDao.h"
#include "app/data/master/MTitleDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/story/StoryOpeners.h"
#include "platform/core/Binder.h"

class StoryDetailPopup : public Component {
public:
    using From = StoryDetailFrom;

    static void Describe(Binder<StoryDetailPopup>& bind);

    static StoryDetailPopup& Show(int gstoryId, Action close = {}, From from = From::List);
    /// Tells the next scene that neither a detail nor the bookshelf is to be opened again.
    static void InitBookshelfFlag();

    void ShowStoryDetailPopup(int gstoryId, From from = From::List);
    /// Fetches a story afresh and shows it in place of the present one.
    void Redisplay(int gstoryId);
    void Reload() { Redisplay(gstory_); }

    void OnCloseButton();

private:
    void Open(int gstoryId);
    Task ShowStoryPopupTask();
    Task FetchTicketStories() const;
    TaskOf<bool> AnnounceEndedTickets();
    TaskOf<bool> FetchStory() const;
    void RememberVisit() const;
    void Fill(const MGstoryDto& master, const MTitleDto& title);
    static void SetShareButtons(const Node& panel, bool hasGift);
    static void ShowArrow(Node& panel, const char* button, bool isShown);
    Task Fade(float from, float to);

    void OnTapPreviousStory();
    void OnTapNextStory();
    Task SwitchTo(int gstoryId, const char* route);
    Task OnWaitOver();
    void OnTapTitleButton();
    void OnTapShereButton() const;
    Task OnTapGiftButton() const;

    int gstory_ = 0;
    Row<GStoryInfoDto> story_;
    From from_ = From::List;
    bool isRoll_ = false;
    TaskHandle opening_;
};
