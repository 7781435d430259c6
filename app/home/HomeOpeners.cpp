/*
 * Turns plain calls from other screens into the home's popups, scene changes and banner actions,
 * so that callers need none of the home's own types. What a destination must know beyond its
 * arguments is put into the session or the event log first, and only then is the popup or scene
 * opened. Where an offer changes what the home shows, a callback goes along that looks up the
 * living home parts through their singletons and skips those that are absent.
 */
#include "app/home/HomeOpeners.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/SceneName.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/home/blocks/BannerActions.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/data/HomeCommonDao.h"
#include "app/home/data/SeemoreInfoDao.h"
#include "app/home/onboarding/Onboarding.h"
#include "app/home/popups/HomeIconButtons.h"
#include "app/home/scene/HomeSceneController.h"
#include "app/home/tabs/FreeTabContainer.h"
#include "app/story/StoryOpeners.h"
#include "platform/core/Scene.h"

using namespace SessionDataKey;

void HomeOpeners::ShowPopupStoryDetail(int gstoryId, const char* route) {
    EventLogDao::SetStoryDetailRoute(route);
    OpenStoryDetail(gstoryId);
}

void HomeOpeners::ShowPopupTitleDetail(int titleId) {
    // The scene load takes only a scene name, so the id travels through the session and has to be
    // stored before the load starts.
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

Task HomeOpeners::ShowPopupSeeMore(int layoutType, int layoutId, Rows<MHomeLayoutBannerDto> homeLayoutBannerList,
                                   int popupId) {
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG, 1);
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_LAYOUT_ID, layoutId);
    // The lambda may capture by reference because the parameters live in the coroutine's frame
    // until this wait is over. The list is therefore taken by value: a reference parameter could
    // outlive the caller's list.
    co_await CommonPopupManager::UntilClosed(
        [&](Action close) { OpenSeeMore(layoutType, layoutId, homeLayoutBannerList, popupId, std::move(close)); });
}

namespace {

Task RemakeFreeTab() {
    co_await HomeCommonDao::Using();
    // The tab is looked up after the wait, since it may have gone or been replaced while the data
    // was being fetched.
    if (auto tab = FreeTabContainer::Singleton()) tab->RemakeHomeFreeLayout();
}

/// The character has now been met: the icon column of the home that opened the popup drops him, and the free tab
/// shows him as met.
void ShowDailyFreeMet() {
    // With no scene name stored, the home is assumed. Only the icon column depends on this test;
    // the free tab's remake is started from any scene.
    if (SessionData::Get(SessionDataKey::SCENE_NAME, SceneName::HomeScene) == SceneName::HomeScene) {
        if (auto buttons = HomeIconButtons::Singleton()) buttons->SetIconButton();
    }
    Scene::StartTask(RemakeFreeTab());
}

/// A new draw drops out of the home's icon column.
void ShowRandomFreeDrawn() {
    if (auto buttons = HomeIconButtons::Singleton()) buttons->SetIconButton();
}

}  // namespace

void HomeOpeners::ShowPopupDailyFree(int dailyFreeId) {
    OpenDailyFree(dailyFreeId, ShowDailyFreeMet);
}

void HomeOpeners::ShowPopupRandomFree(int randomFreeId, Action close) {
    OpenRandomFree(randomFreeId, {.drawShown = ShowRandomFreeDrawn}, std::move(close));
}

void OpenSeeMore(int layoutType, int layoutId, const Rows<MHomeLayoutBannerDto>& banners, int popupId, Action close) {
    SeeMorePopup::Show(std::move(close)).ShowSeeMorePopup(layoutType, layoutId, banners, popupId, "", true);
}

void OpenSeeMoreFeatures(const Rows<MFeatureListDto>& features, const std::string& label, int popupId, Action close) {
    SeeMorePopup::Show(std::move(close)).ShowSeeMoreFeaturePopup(features, label, popupId);
}

void OpenSeeMoreBundles(int layoutId, int popupId, Action close) {
    SeeMorePopup::Show(std::move(close)).ShowSeeMoreBundlPopup(layoutId, popupId, std::nullopt);
}

void OpenFreeStories() {
    SeeMorePopup::Show().ShowFreePopup();
}

Task FetchSeeMoreTables(Json send) {
    co_await SeemoreInfoDao::Using(std::move(send));
}

// The type crosses over as a plain int, so both enumerations must agree. Checking the last value,
// 2, catches an entry added before it on one side only.
static_assert(static_cast<int>(TutorialIntro::MYROOMEVENT) == TutorialIntroPanel::MYROOMEVENT);

void OpenTutorialIntro(TutorialIntro type, Action close) {
    CommonPopupManager::ShowPopup<TutorialIntroPanel>(TutorialIntroPanel::kPath, std::move(close))
        .ShowPopup(static_cast<int>(type));
}

void OpenSelectStoryTutorial(Action close) {
    CommonPopupManager::ShowPopup(SelectStoryTutorialPanel::kPath, std::move(close));
}

void ResetHomeTab() {
    // Other scenes return here, before the controller is looked up.
    if (!IsRunningScene(SceneName::HomeScene)) return;
    if (const auto home = HomeSceneController::Singleton()) home->ResetHomeTab();
}

// The header states the limit as a bare 8 to stay free of the block headers; this breaks the build
// if the codes, counted up from kScene = 1, shift.
static_assert(kLastCommonBannerAction == BannerActions::kGachaEvent);

void RunBannerAction(int actionType, const std::string& actionData, const std::string& imageUrl, const char* route) {
    // No list opener is passed, so code 7 (kList) opens nothing when it comes through here.
    BannerActions::Run(actionType, actionData, imageUrl, route);
}

void RunBannerAction(const MAnnounceBannerDto& banner, const char* route) {
    BannerActions::Run(banner, route);
}
