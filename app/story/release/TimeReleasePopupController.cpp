/*
 * Decides how the reader gets from a finished chapter to the next, waiting one. ShowPopup takes
 * the chapter from the session and checks it with the server; depending on the answer the chapter
 * opens at once, or the reader is asked to wait or pay, and a paid release may be followed by the
 * offer to go on without interruption. The record of the last check feeds the popups and the
 * release, so a check has to come first. isRequestRelease keeps a running release from being
 * started twice or disturbed by a new check. The choice about uninterrupted play lives in the
 * session, outside this component.
 */
#include "app/story/release/TimeReleasePopupController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/core/widgets/TimeReleaseCountDown.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/story/TimeReleaseDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/play/loader/StoryDownloadController.h"
#include "app/story/release/ReleaseMessage.h"
#include "app/story/release/TimeLimitReleaseConfirm.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using namespace SessionDataKey;
using CommonPopupManager::ClosePopup;
using CommonPopupManager::ShowSmallPopupMessage;
using enum TimeReleaseStatus;

REGISTER_COMPONENT(TimeReleasePopupController);

Ref<TimeReleasePopupController> TimeReleasePopupController::Singleton() {
    if (const Ref<TimeReleasePopupController> found = Scene::Single<TimeReleasePopupController>()) return found;
    return Make();
}

TimeReleasePopupController& TimeReleasePopupController::Make() {
    return Node::Create("TimeReleasePopupController", &Scene::Root()).Add<TimeReleasePopupController>();
}

// NONE stands for a reader who has not chosen yet, which is also the state after the shop was
// opened from the message about lacking coins.
TimeReleasePopupController::SkipPopupStatus TimeReleasePopupController::Skip() {
    return SessionData::Get(SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG, SkipPopupStatus::NONE);
}

void TimeReleasePopupController::ShowPopup() {
    // This method is also the close action of the consent popup. While a release is running,
    // closing that popup must not start another check.
    if (isRequestRelease) return;
    const int chapterId = SessionData::Get(NEXT_CHAPTER_ID);
    ClosePopup();
    StartTask(RequestTimeReleaseInfo(chapterId));
}

Task TimeReleasePopupController::RequestTimeReleaseInfo(int chapterId) {
    // A failed call leaves the record of the check before, which may be another chapter's: deciding on it would open
    // that chapter, or offer it for coins. The reader is told of the failure instead.
    if (!co_await TimeReleaseStoryInfoDao::Using(chapterId)) co_return ShowError();
    switch (TimeReleaseStoryInfoDao::_Dto().check_result) {
        case lack_of_pt:
        case can_release: Skip() == SkipPopupStatus::SKIP ? ShowLackOfPt() : ShowTimeRelase(); break;
        // A chapter that is open already needs no question; its scenario comes from the check
        // itself.
        case relased: GotoStoryPlay(TimeReleaseStoryInfoDao::_Dto().next_scenario_id); break;
        case error: ShowError(); break;
    }
}

// Shows the wait with its way to pay, and books the notification for the end of that wait each
// time it is shown.
void TimeReleasePopupController::ShowTimeRelase() {
    const TimeReleaseStoryInfoDto& check = TimeReleaseStoryInfoDao::_Dto();
    SetHeartwovenNotification(check.release_time, check.m_gstory_id);
    MessagePopup& popup = ShowSmallPopupMessage(
        Format(Message::TimeRelease_Confirm_Popup, check.release_time, check.chapter_name),
        {Message::ReadNext, Bind(&TimeReleasePopupController::CheckTimeRelease), Message::Back, [] {
             ClosePopup();
             GotoBackScene();
         }});
    // A popup without this label still shows the time, but it stands still.
    if (Label* label = popup.TryFind<Label>("Label")) {
        // The countdown component is added once and reused by later popups; Reset drops the label
        // of the popup before. The last argument, 0, says that the release time is the part to be
        // rewritten, which matches {0} in the text.
        if (!_CountDownController) _CountDownController = GetNode().Add<TimeReleaseCountDown>();
        _CountDownController->Reset();
        _CountDownController->StartCountDown(*label, Message::TimeRelease_Confirm_Popup,
                                             {check.release_time, check.chapter_name}, 0);
    }
}

// The seconds are replaced by 59, so that the notification does not come before the release:
// "01:30:20" gives 3600 + 1800 + 59 = 5459 seconds, where the wait is 5420. An unreadable time
// gives no delay.
std::optional<int> TimeReleasePopupController::NotificationDelay(const std::string& releaseTime) {
    const std::optional<TimeSpan> wait = TimeReleaseCountDown::ParseText(releaseTime);
    if (!wait) return std::nullopt;
    // Taken from the whole span, since the hours part alone leaves out full days: "26:00:00"
    // counts 26 hours here, not 2.
    const int hours = static_cast<int>(wait->totalMilliseconds / TimeSpan::kHour);
    return hours * 3600 + wait->Minutes() * 60 + 59;
}

void TimeReleasePopupController::SetHeartwovenNotification(const std::string& releaseTime, int gstoryId) {
    // One id for each story, so a new wait replaces the story's earlier notification and leaves
    // those of other stories alone.
    const int id = gstoryId + NOTIFICATION_ID_BASE;
    // Cancelled before the reader's setting is looked at, so that a notification booked earlier
    // also goes once the reader has turned them off.
    LocalPushHelper::CancelLocalPush(id);
    if (!UserDao::pushFlag(PUSH_TYPE_PLAY_LIMIT)) return;
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    const std::string text = Format(Message::LocalPushHeartwoven, story ? story->name.value_or("") : "");
    if (const std::optional<int> delay = NotificationDelay(releaseTime))
        LocalPushHelper::ReserveLocalPush(text, *delay, id);
}

void TimeReleasePopupController::ShowLackOfPt() {
    // Fixed when the message opens and captured by the Close action, which therefore keeps to the
    // mode the reader was in then.
    const bool isSkip = Skip() == SkipPopupStatus::SKIP;
    if (!isSkip) ClosePopup();
    ShowSmallPopupMessage(
        Format(Message::TimeRelease_LackPt, TimeReleaseStoryInfoDao::_Dto().exchange_point, UserDao::TotalPoint()),
        {Message::Shop, Bind([this] {
             // Going to the shop ends uninterrupted play, so the check that follows asks the
             // reader again instead of returning to this message.
             SessionData::Delete(SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG);
             ClosePopup();
             SessionData::Set(SHOP_POPUP_TAB, ShopPopupTab::POINT);
             OpenShopAsSet(Bind([this] {
                               // Lacking coins may have been found by the release itself, which
                               // leaves the flag set. ShowPopup would then return at once and the
                               // reader would be left without a popup.
                               isRequestRelease = false;
                               ShowPopup();
                           }),
                           true);
         }),
         Message::Close, Bind([this, isSkip] {
             ClosePopup();
             // In uninterrupted play the message has no question to go back to, so closing it
             // leaves for the return scene. Otherwise the check is repeated.
             if (isSkip) return GotoBackScene();
             isRequestRelease = false;
             ShowPopup();
         })});
}

void TimeReleasePopupController::ShowError() {
    ClosePopup();
    ShowSmallPopupMessage(Message::ApiErrorUnknown, {Message::Back, [] {
                                                         ClosePopup();
                                                         GotoBackScene();
                                                     }});
}

// Acts on the result that the popup was built from, without asking the server again. Whether the
// chapter can still be released is settled by the release request.
void TimeReleasePopupController::CheckTimeRelease() {
    const TimeReleaseStoryInfoDto& check = TimeReleaseStoryInfoDao::_Dto();
    switch (check.check_result) {
        case lack_of_pt: return ShowLackOfPt();
        case can_release: return ShowLastConfirmPtExchange();
        case relased: return GotoStoryPlay(check.next_scenario_id);
        default: return ShowError();
    }
}

void TimeReleasePopupController::ShowLastConfirmPtExchange() {
    // Cleared so that giving up the consent reaches a new check through ShowPopup, and so that
    // RequestRelease accepts the reader's yes.
    isRequestRelease = false;
    TimeLimitReleaseConfirm::ShowExPTConfirmConsent(Bind(&TimeReleasePopupController::ShowPopup),
                                                    Bind(&TimeReleasePopupController::RequestRelease));
}

void TimeReleasePopupController::RequestRelease() {
    // A second tap while the first release is running is dropped, so one consent sends one
    // request.
    if (isRequestRelease) return;
    isRequestRelease = true;
    ClosePopup();  // its close action finds a release under way, and checks nothing
    StartTask(RequestTimeReleaseStory(TimeReleaseStoryInfoDao::_Dto().next_chapter_id));
}

Task TimeReleasePopupController::RequestTimeReleaseStory(int chapterId) {
    // As for the check: a release that failed opens nothing that an earlier release named.
    if (!co_await TimeReleaseRequestDao::Using(chapterId)) co_return ShowError();
    const TimeReleaseRequestDto& release = TimeReleaseRequestDao::_Dto();
    switch (release.exchange_result) {
        case lack_of_pt: co_return ShowLackOfPt();
        case can_release:
        case relased:
            // A reader who chose "Later" before is not asked again and goes straight to the
            // chapter. For anyone else the offer comes first, and its buttons open the chapter.
            if (Skip() == SkipPopupStatus::LATER) co_return GotoStoryPlay(release.scenario_id);
            co_return ShowSkipExchanged(release.scenario_id);
        case error: co_return ShowError();
    }
}

// The chapter is already released at this point: both buttons lead to it and differ only in the
// choice they store. The close action is empty because going on is left to the buttons. The amount
// shown is the price of the last check.
void TimeReleasePopupController::ShowSkipExchanged(int scenarioId) {
    Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_SKIP_EXCHANGE, [] {});
    // The texts bring their own colours.
    const auto fill = [&popup](const char* name, const std::string& text) {
        Label& label = popup.Find<Label>(name);
        label.color = Color::White();
        label.SetText(text);
    };
    fill("PopupTitleLabel", Message::SelectPay_Skip_Popup);
    fill("MessageLabel", Format(Message::SelectPay_Skip_Message, TimeReleaseStoryInfoDao::_Dto().exchange_point));
    fill("CoutioinLabel", Message::SelectPay_Skip_Coution);
    Node& skip = popup.Find("SkipExchangeContainer/SkipExchangeButton");
    skip.Find<Label>("Label").SetText(Message::Yes);
    skip.Get<Button>().onTap.Set(
        Bind(&TimeReleasePopupController::onSkipExPopupButton, scenarioId, SkipPopupStatus::SKIP));
    Node& later = popup.Find("SkipExchangeContainer/CloseButton");
    later.Find<Label>("Label").SetText(Message::SelectPay_Skip_Later);
    later.Get<Button>().onTap.Set(
        Bind(&TimeReleasePopupController::onSkipExPopupButton, scenarioId, SkipPopupStatus::LATER));
}

void TimeReleasePopupController::onSkipExPopupButton(int scenario_id, SkipPopupStatus status) {
    SessionData::Set(SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG, status);
    ClosePopup();
    // Only a stage story's chapter is opened straight in the landscape play scene. Any other is opened through the
    // story scene, which fetches the script and opens the play scene of the story's own presentation: the landscape
    // scene cannot play an upright script (that chapter would never play) and would play a chat, comic or novel story
    // as a stage story.
    const int gstoryId = SessionData::Get(NEXT_GSTORY_ID);
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    // A story that the master data does not know does not count as a stage story, and so takes the
    // way through the story scene.
    const bool isStage = story && !StoryHelper::IsUpright(story->storyType) &&
                         story->storyType != MGstoryDao::TYPE_CHAT && story->storyType != MGstoryDao::TYPE_COMIC &&
                         !MasterDao::mNovelDao.isNovel(gstoryId);
    if (!isStage) return GotoStoryPlay(scenario_id);
    StartTask(GetScriptTask({{"scenario_id", scenario_id}}));
}

Task TimeReleasePopupController::GetScriptTask(Json post) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_SCRIPT, std::move(post));
    if (!reply) co_return;
    // A reply that names no script would leave the reader on the emptied clear scene with no way out: it is told, and
    // leads back to the start.
    if (!co_await ReadReplyOrRestart(reply, StoryDownloadController::ReadScriptKeys)) co_return;
    // Reached only after the reply's script keys have been read, so the play scene does not open
    // on a reply that names no script.
    co_await CommonSceneManager::LoadScene(SceneName::PlayScene);
}

// The waiting chapter becomes the one being read: its story and chapter ids are copied from the
// NEXT keys to the STORY keys before the load of the story scene is started. An unknown story is
// given type 0.
void TimeReleasePopupController::GotoStoryPlay(int scenario_id) {
    const int gstoryId = SessionData::Get(NEXT_GSTORY_ID);
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    SessionData::Set(STORY_SCENARIO_ID, scenario_id);
    SessionData::Set(STORY_GSTORY_ID, gstoryId);
    SessionData::Set(STORY_CHAPTER_ID, SessionData::Get(NEXT_CHAPTER_ID));
    StoryHelper::SetSpecialStorySession(story ? story->storyType : 0, 0);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

void TimeReleasePopupController::GotoBackScene() {
    Scene::StartTask(CommonSceneManager::LoadReturnScene());
}
