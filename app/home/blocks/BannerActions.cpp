/*
 * Carries out what a banner asks for, given as a numeric code and a text that the code gives its
 * meaning: a scene word, a number, an address or a popup word. Run marks the route and picture
 * before acting, while Act is for callers that have already called Mark; both end in Carry, which
 * picks the action. Ids and flags for the destination go into the session before the scene or
 * popup is opened. Input that doesn't parse or match is dropped silently.
 */
#include "app/home/blocks/BannerActions.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomeOpeners.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/tabs/HomeFreeLayoutDao.h"
#include "app/shell/ShellOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/io/Prefs.h"

using namespace SessionDataKey;
using namespace Tarnix;
using enum SceneName;

namespace {

void Open(SceneName scene) {
    Scene::StartTask(CommonSceneManager::LoadScene(scene));
}

void OpenWithId(SceneName scene, SessionKey<int> key, std::optional<int> id) {
    // An absent id leaves both the session and the current scene as they are.
    if (!id) return;
    SessionData::Set(key, *id);
    Open(scene);
}

void OpenVote(SceneName scene) {
    // Both keys are cleared first, so with no vote event nothing from an earlier vote stays in the
    // session.
    SessionData::Delete(VOTE_ID, VOTE_TOP_NAME);
    if (!HomeDao::mVoteEventDto) return;
    SessionData::Set(VOTE_TOP_NAME, HomeDao::mVoteEventDto->voteName);
    OpenWithId(scene, VOTE_ID, HomeDao::mVoteEventDto->mVoteId);
}

void OpenByWord(const std::string& word) {
    const std::optional<SceneName> scene = ParseSceneName(word);
    // Two filters apply: a word that is no scene name ends here, and a scene that exists but isn't
    // listed below ends at the default. A new destination for banners needs its own case.
    if (!scene) return;
    switch (*scene) {
        case GachaEventListScene:
            SessionData::Set(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB, GachaEventListTab::ACTIVE);
            return Open(*scene);
        case VoteHomeScene:
        case VoteRankingScene:
        case VoteOfficeScene: return OpenVote(*scene);
        // The search screen, on whichever tab it was left at.
        case TitleListScene: return Open(SearchTop);
        case MyPageScene:
        case MyRoomScene:
        case BookshelfScene:
        case HomeScene: return Open(*scene);
        default: return;
    }
}

void OpenDailyFree() {
    const Row<DailyFreeDto> offer = HomeFreeLayoutDao::mDailyFree;
    // The id just fetched wins over the one kept in the preferences; 0 means that neither gives an
    // offer.
    const int id =
        offer && offer->newDailyFreeInfo ? offer->newDailyFreeInfo->dailyFreeId : Prefs::GetInt("DailyFreeId");
    if (id == 0) return;
    const bool* isFirst = HomeDao::isFirstFrag.Find(id);
    // The lookup gives a null pointer for an id it doesn't hold, so the effect is asked for only
    // when the entry exists and is true.
    if (isFirst && *isFirst) SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, true);
    HomeOpeners::ShowPopupDailyFree(id);
}

void OpenFreePopup(const std::string& word) {
    if (word == "FreePopup") SeeMorePopup::Show().ShowFreePopup();
    if (word == "DailyFreePopup") OpenDailyFree();
    // Only the first offer of the list is opened; the check for an empty list must stay ahead of
    // front().
    if (word == "RandomFreePopup" && !HomeDao::mRandomFreeList.empty()) {
        SessionData::Set(RANDOM_FREE_EFFECT_START_FLAG, true);
        HomeOpeners::ShowPopupRandomFree(HomeDao::mRandomFreeList.front().randomFreeId);
    }
}

}  // namespace

namespace BannerActions {
namespace {

// Declared ahead because the public functions below call it before its body appears.
void Carry(int actionType, const std::string& actionData, const Action& openList);

}  // namespace
}  // namespace BannerActions

void BannerActions::OpenCampaignList() {
    ::OpenCampaignList();
    // The stored date only moves forward: it is replaced when the latest campaign is newer, and
    // the list opens either way.
    if (HomeDao::campaignLatestDate > TXPermanentData::GetData(PrefsDataKey::NEW_DISPLAY_CAMPAIGN)) {
        TXPermanentData::SetData(PrefsDataKey::NEW_DISPLAY_CAMPAIGN, HomeDao::campaignLatestDate);
    }
}

void BannerActions::Run(const MAnnounceBannerDto& banner, const char* route, const Action& openList) {
    Run(banner.actionType, banner.actionData.value_or(""), banner.ImgUrl(), route, openList);
}

void BannerActions::Mark(const char* route, const std::string& imageUrl) {
    EventLogDao::SetBannerRoute(route);
    EventLogDao::SetBannerImageUrl(imageUrl);
}

void BannerActions::Run(int actionType, const std::string& actionData, const std::string& imageUrl, const char* route,
                        const Action& openList) {
    // Marking comes first, so that the route and picture are in place before the action leads to
    // another screen.
    Mark(route, imageUrl);
    Carry(actionType, actionData, openList);
}

void BannerActions::Act(const MAnnounceBannerDto& banner, const Action& openList) {
    Carry(banner.actionType, banner.actionData.value_or(""), openList);
}

void BannerActions::Act(int actionType, const std::string& actionData, const Action& openList) {
    Carry(actionType, actionData, openList);
}

namespace BannerActions {
namespace {

void Carry(int actionType, const std::string& actionData, const Action& openList) {
    const std::string& text = actionData;
    // Parsed once for all codes. With kChapter, "123" opens chapter 123 and "abc" opens nothing;
    // codes that read the text itself ignore the empty result.
    const std::optional<int> id = Text::TryParseInt(text);
    switch (actionType) {
        case kScene: OpenByWord(text); break;
        case kChapter: OpenWithId(StoryScene, STORY_CHAPTER_ID, id); break;
        case kTitlePage: OpenWithId(TitleScene, TITLE_SCENE_TITLE_ID, id); break;
        case kStoryDetail:
            if (id) HomeOpeners::ShowPopupStoryDetail(*id, EventLogDao::ROUTE_BANNER);
            break;
        case kBrowser: Scene::StartTask(SystemOpener::AskToOpen(text)); break;
        case kWebView: OpenWebPage(text); break;
        case kList:
            // The caller decides which list this is, and an empty opener makes the tap do nothing.
            if (openList) openList();
            break;
        case kGachaEvent: OpenWithId(GachaEventTopScene, GACHA_EVENT_SCENE_GACHA_ID, id); break;
        case kFreePopup: OpenFreePopup(text); break;
    }
}

}  // namespace
}  // namespace BannerActions
