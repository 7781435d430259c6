/*
 * Shows the offer after the movie and carries out the reader's choice. StartTask comes first: it
 * stores the record in dto_, from which the tap handlers later take the action and the story, and
 * it writes the mark that keeps the movie from being played again. OnTapPlay passes the record's
 * action to OnTapButton, which starts a story or a scene, opens the campaign list or hands other
 * known actions to the banner code. Closing the popup and adding the story to the list both end in
 * ClosePopup.
 */
#include "app/shell/movie/AppealMoviePopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/FavoriteUpdateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomeOpeners.h"
#include "app/shell/campaign/CampaignPopups.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(AppealMoviePopup);

using namespace SessionDataKey;

namespace {

std::string Screen() {
    return ToString(SessionData::Get(SCENE_NAME));
}

}  // namespace

void AppealMoviePopup::Describe(Binder<AppealMoviePopup>& bind) {
    bind.Handler("OnTapClose", &AppealMoviePopup::OnTapClose);
    bind.Handler("OnTapPlay", &AppealMoviePopup::OnTapPlay);
    bind.Handler("OnTapFavorite", &AppealMoviePopup::OnTapFavorite);
}

void AppealMoviePopup::OnTapPlay() {
    OnTapButton(dto_.actionType, dto_.actionData, dto_.mGstoryId, dto_.mScenarioId);
}

void AppealMoviePopup::OnTapFavorite() {
    InsertStoryFavorite(dto_.mGstoryId);
}

void AppealMoviePopup::StartTask(const AppealMovieDto& dto) {
    dto_ = dto;
    // Written as soon as the popup starts, not when it closes, so leaving the app with the offer
    // open does not bring the movie back. The key is formatted as in IsPlayed, and "1" passes its
    // test.
    Tarnix::TXPermanentData::SetData(Format(PrefsDataKey::APPEAL_MOVIE_FLAG, dto.movieFileName), "1");
    Scene::StartTask(
        EventLogDao::DoEventLogAPI(EventLogDao::ACTION_APPEAL_MOVIE_END, Screen(), {}, {}, dto.movieFileName));
    Find<Label>("Message").SetText(dto.message);
    Find<Label>("PlayButton/Label").SetText(dto.buttonLabel);
    Find<Label>("FavoriteButton/Label").SetText(Message::AddToCart);
    // A title id without a row leaves the logo picture as it is.
    if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(dto.mTitleId)) {
        LazyLoadTexture::Show(Find<Picture>("TitleLogo"), title->ImgUrl());
    }
    LazyLoadTexture::Show(Find<Picture>("Frame/TitleImage"),
                          MasterDao::SetPathUrl(SRC_THUMBNAIL_DIRECTORY + dto.imageFileName));
    // The second button keeps the record's story: with none, the server would refuse story 0 and the reader be told
    // of an error.
    Find("FavoriteButton").SetActive(dto.mGstoryId != 0);
}

void AppealMoviePopup::OnTapButton(int actionType, const std::string& actionData, int gstoryId, int scenarioId) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_APPEAL_MOVIE_POPUP);
    // Action counts up from 1, so kStory is 2, kBrowser 5 and kFree 9; a number outside that
    // range, such as 0 or 10, reaches default and does nothing.
    switch (actionType) {
        case kStory: return PlayStory(gstoryId, scenarioId);
        case kCampaigns: {
            CampaignListPopup::Show();
            const std::string& latest = HomeDao::campaignLatestDate;
            const std::string key = PrefsDataKey::NEW_DISPLAY_CAMPAIGN;
            // The dates are compared as text, so this follows the calendar only while both are
            // written in one format that sorts that way. An empty stored text counts as older than
            // any date.
            if (!latest.empty() && latest > Tarnix::TXPermanentData::GetData(key)) {
                Tarnix::TXPermanentData::SetData(key, latest);
            }
            return;
        }
        case kBrowser:
            // Only an address on the web goes to the browser.
            if (!SystemOpener::IsWebAddress(actionData)) return;
            // A web address keeps its actionType of 5 and ends in RunBannerAction below.
            [[fallthrough]];
        case kScene:
            // The search screen opens on whatever tab it had: the offer names no tab.
            if (actionData == "TitleListScene") {
                Scene::StartTask(CommonSceneManager::LoadScene(SceneName::SearchTop));
                return;
            }
            [[fallthrough]];
        case kTitlePage:
        case kStoryDetail:
        case kWebView:
        case kGachaEvent:
        case kFree: {
            // The same actions as an announce banner's.
            MAnnounceBannerDto banner;
            banner.actionType = actionType;
            banner.actionData = actionData;
            return RunBannerAction(banner, EventLogDao::ROUTE_APPEAL_MOVIE_POPUP);
        }
        default: return;
    }
}

void AppealMoviePopup::InsertStoryFavorite(int storyId) {
    // It outlives the popup, which closes at once.
    Scene::StartTask(FavoriteUpdateDao::Using(KestleConfig::API_STORY_FAVORITE,
                                              {{"favorite_flag", "0"}, {"gstory_id", std::to_string(storyId)}}));
    Scene::StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_APPEAL_MOVIE_FAVORITE, Screen(), {}, {},
                                                "story_id=" + std::to_string(storyId)));
    CommonPopupManager::ClosePopup();
}

void AppealMoviePopup::OnTapClose() {
    CommonPopupManager::ClosePopup();
}

// Both ids go into the session before the load starts, so that they are in place for the scene.
// The route is set here too, which covers a call that does not come through OnTapButton.
void AppealMoviePopup::PlayStory(int storyId, int scenarioId) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_APPEAL_MOVIE_POPUP);
    SessionData::Set(STORY_SCENARIO_ID, scenarioId);
    SessionData::Set(STORY_GSTORY_ID, storyId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}
