// The home's door. `HomeOpeners` are the home screen's ways into a story, a title, a block's whole list and the free
// offers; none needs the home scene, so the replays reach them without its controller, which offers them too. The
// free functions below are the ways into the home's own popups and panels from other screens.
#pragma once

#include <string>

#include "app/data/home/HomeLayoutTables.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct HomeOpeners {
    /// `route` tells the event log how the detail was reached.
    static void ShowPopupStoryDetail(int gstoryId, const char* route);
    /// Opens the title's page.
    static void ShowPopupTitleDetail(int titleId);
    /// The whole list of a block, under its own label. Marks the list as open for the story screens, and ends when
    /// it is closed.
    static Task ShowPopupSeeMore(int layoutType, int layoutId, Rows<MHomeLayoutBannerDto> homeLayoutBannerList,
                                 int popupId);
    /// Once the character is met, the home (if it is the scene) redraws its icon column and its free tab.
    static void ShowPopupDailyFree(int dailyFreeId);
    /// A new draw redraws the home's icon column, and a story bought there reloads the home. `close` runs when the
    /// offer closes.
    static void ShowPopupRandomFree(int randomFreeId, Action close = {});
};

// ---- A block's whole list ----

/// The stories, titles or banners of a block, as the home calls brought them, under its text header.
void OpenSeeMore(int layoutType, int layoutId, const Rows<MHomeLayoutBannerDto>& banners, int popupId,
                 Action close = {});
/// The rows of a feature group under `label`.
void OpenSeeMoreFeatures(const Rows<MFeatureListDto>& features, const std::string& label, int popupId,
                         Action close = {});
/// Every discount set of a bundle block.
void OpenSeeMoreBundles(int layoutId, int popupId, Action close = {});
/// The pictures of the free stories' groups.
void OpenFreeStories();
/// Fetches the tables that a block's whole list needs when the home data does not hold them yet (see
/// `SeemoreInfoDao`).
Task FetchSeeMoreTables(Json send);

/// Tells the home, when it is the scene, that a story has just been unlocked.
void ResetHomeTab();

// ---- Announce banners ----

/// The last of the banner actions that a banner anywhere may ask for (a gacha event); the home's lists know more.
inline constexpr int kLastCommonBannerAction = 8;

/// Does what a tap on an announce banner asks, by its code, its text and its picture's address (see `BannerActions`),
/// and records `route` for the event log. An unknown code, word or id opens nothing.
void RunBannerAction(int actionType, const std::string& actionData, const std::string& imageUrl, const char* route);
void RunBannerAction(const MAnnounceBannerDto& banner, const char* route);

// ---- The first launch ----

/// Which introduction slides to show.
enum class TutorialIntro { START, MYROOM, MYROOMEVENT };

/// The introduction slides; `close` runs when they are closed or skipped.
void OpenTutorialIntro(TutorialIntro type, Action close = {});
/// The first title choice.
void OpenSelectStoryTutorial(Action close = {});
