// The ways into discovery's screens from other features: the free offers, the recommendations, a chapter read for a
// clip, the starred titles, and a title page's movie under a menu.
#pragma once

#include <string>

#include "engine/player/PlayMode.h"
#include "platform/core/Event.h"

/// Shows the daily free character; `met` runs once the reader has met him.
void OpenDailyFree(int dailyFreeId, Action met = {});

/// What the opener of the random free offer is told: that a new draw was introduced. The popups that the offer opens
/// carry it on to the offer that they open again.
struct RandomFreeCallbacks {
    Action drawShown;
};
/// Shows the random free story; `close` runs when it closes.
void OpenRandomFree(int randomFreeId, RandomFreeCallbacks callbacks = {}, Action close = {});
/// The popup of a home block's recommended reviews; `close` runs when it closes.
void OpenHomeRecommend(int layoutId, Action close = {});
/// One story recommended after a chapter, with its caption.
void OpenRecommendDetail(int gstoryId, const std::string& caption);

/// A chapter that a clip opens, as the story's page or its end offers it.
struct ChapterClipOffer {
    int gstoryId = 0;
    bool isPlayable = false;       // a clip may be played for it now
    bool isChapterReward = false;  // the chapter's own clip, rather than one of the story's
    int exchangeItemId = 0;
    int scenarioId = 0;
    ScriptEngine::E_PlayMode playMode = ScriptEngine::E_PlayMode::normal;
};
/// Asks whether to watch the clip for it; `close` runs when the question closes.
void OpenChapterClip(const ChapterClipOffer& offer, Action close);

/// The reader's starred titles; `close` runs when the popup closes.
void OpenFavoriteTitles(Action close = {});
/// Fetches the starred titles' pictures for a screen that is about to show them.
void FetchFavoriteTitlesAhead();

/// For a menu that covers a title's page: its movie holds while covered and goes on once shown again. Elsewhere it
/// does nothing.
void SwitchTitleMovie();
