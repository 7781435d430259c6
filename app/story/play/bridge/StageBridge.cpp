/*
 * Carries a story that is stepped line by line between the engine, the server and the dialogs.
 * OnEngineStart hooks up the engine's calls; OnEndScript raises the busy flag of PaidChoices and
 * notes the time, and StoryStart lowers the flag once the reply and the prefetched files are dealt
 * with, so that selectors wait in between. What is found at a script's end goes into SessionData
 * as flags and ids for later, such as the picture that OnAfterScriptLoad shows. Overrides that
 * also call PlayBridge put their own steps before or after it, and that order matters.
 */
#include "app/story/play/bridge/StageBridge.h"

#include <cmath>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/core/services/StoreReviewManager.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/ErrorCallDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/dialogs/NMenuDialog.h"
#include "app/story/play/StorySession.h"
#include "app/story/play/choice/PaidChoices.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/dialogs/NAutoPlayDialog.h"
#include "engine/player/dialogs/NBackwardDialog.h"
#include "engine/player/dialogs/NSkipDialog.h"
#include "framework/Debug.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"

using namespace ScriptEngine;
using namespace SessionDataKey;
using namespace Tarnix;
using Tribool = Config::Tribool;

namespace {

/// Plus the story's id, the tag of the reminder that its next chapter has opened.
constexpr int kPlayLimitPushTag = 100000;
constexpr double kSlowChangeSeconds = 7;

// A progress means that the text runs on by itself, so the screen is kept lit for a reader who
// does not touch it; without one it may dim again.
void OnShowForward(std::optional<TextProgress> progress) {
    NAutoPlayDialog::Singleton()->Show(progress);
    TXPlugin::SetLightingUp(progress.has_value());
}

void OnShowSkip(bool enable) {
    NSkipDialog::Singleton()->Show(enable);
    TXPlugin::SetLightingUp(enable);
}

/// Hours, minutes and seconds, with the seconds to the ten-millionth: 00:00:07.5000000.
std::string ElapsedText(double seconds) {
    // Rounding to whole ticks comes before the split, so that a carry reaches the higher fields:
    // 59.99999999 s becomes 600,000,000 ticks and reads 00:01:00.0000000.
    const auto ticks = static_cast<int64_t>(std::llround(seconds * 1e7));
    constexpr int64_t kTicksASecond = 10'000'000;
    const int64_t whole = ticks / kTicksASecond;
    return Format("{0:D2}:{1:D2}:{2:D2}.{3:D7}", whole / 3600, whole / 60 % 60, whole % 60, ticks % kTicksASecond);
}

void OfferNextChapter(const PersonalConfig& config) {
    SessionData::Set(NEXT_GSTORY_ID, config.NextStory());
    SessionData::Set(NEXT_CHAPTER_ID, config.NextChapterId);
    SessionData::Set(CHAPTER_ID, config.ChapterId);
}

}  // namespace

PlayBridge::Traits StageBridge::StageTraits(Vec2 basicSize, SceneName clearScene) {
    return {
        .basicSize = basicSize, .autoWaits = {300, 250, 100}, .playMode = E_PlayMode::normal, .clearScene = clearScene};
}

Json StageBridge::StartMap() const {
    return InsertAfter(PlayBridge::StartMap(), "score", "score_base_list", SessionData::Get(SCORE_BASE_LIST));
}

// The callbacks are in place before the base class goes on with the start. Selectors go straight
// to PaidChoices, and the reader's pick returns there through OnChoiceSelected.
void StageBridge::OnEngineStart(std::shared_ptr<Config> config) {
    DelegateEngine2Site& calls = StoryHandler::Singleton()->Engine2Site;
    calls.OnEndScript.Set(WithRecord(Bind(&StageBridge::OnEndScript)));
    calls.OnShowSelector.Set(PaidChoices::Singleton()->Bind(&PaidChoices::OnShowSelector));
    calls.OnShowForward.Set(OnShowForward);
    calls.OnShowSkip.Set(OnShowSkip);
    calls.OnShowBackward.Set([](bool enable) { NBackwardDialog::Singleton()->Show(enable); });
    PlayBridge::OnEngineStart(config);
}

void StageBridge::OnChoiceSelected(int index) {
    PaidChoices::Singleton()->OnChoiceSelected(index);
}

// Returns true only when the tap closed an open menu; the screen may dim again either way.
bool StageBridge::OnPressAnywhere() {
    TXPlugin::SetLightingUp(false);
    const Ref<NMenuDialog> menu = NMenuDialog::Singleton();
    if (!menu->IsShown()) return false;
    menu->Hide();
    return true;
}

void StageBridge::LockControls(bool isLocked) {
    NMenuDialog::Singleton()->SetTappable(!isLocked);
}

void StageBridge::StopAutoPlay() {
    // A pause can come while there is no handler yet.
    if (_Handler && !_Handler->Progress().IsManual()) _Handler->ChangeAuto2Manual();
    TXPlugin::SetLightingUp(false);
    Debug::Log("applicationWillResignActive or onPause");
}

void StageBridge::OnAppResume() {
    Debug::Log("applicationDidBecomeActive or onResume");
}

void StageBridge::OnAppQuit() {
    TXPlugin::SetLightingUp(false);
}

void StageBridge::OnDestroy() {
    TXPlugin::SetLightingUp(false);
}

void StageBridge::OnAfterScriptLoad(Record config) {
    if (SessionData::Get(STORE_REVIEW_POPUP_FLAG) == 1) {
        _Handler->ChangeAuto2Manual();
        StartTask(StoreReviewManager::RequestReview());
    }
    // OnNextStoryChecked raised this flag at the end of an earlier script. It goes down only when
    // the popup closes, and auto play stops first so that the story does not run on behind the
    // picture.
    if (SessionData::Get(GET_ALBUM_CG_POPUP_FLAG) == 1) {
        StopAutoPlay();
        ShowGetAlbumCG([] {
            SessionData::Set(GET_ALBUM_CG_POPUP_FLAG, 0);
            SessionData::Set(GET_ALBUM_CG_URL, "");
        });
    }
    PlayBridge::OnAfterScriptLoad(config);
    ReportSlowChange(*config);
    SessionData::Set(STORY_PLAY_GSTORY_ID, config->GstoryId);
    SessionData::Set(STORY_PLAY_SCENARIO_ID, config->MScenarioId);
}

void StageBridge::ReportSlowChange(const PersonalConfig& config) const {
    // Before the first script end there is no time to measure from. An end at 100.0 s and a load
    // at 107.5 s are reported as 00:00:07.5000000; a load at 106.9 s stays silent.
    if (!scriptEndTime_ || config.MScenarioId <= 0) return;
    const double elapsed = Clock::RealTime() - *scriptEndTime_;
    if (elapsed < kSlowChangeSeconds) return;
    const std::string time = ElapsedText(elapsed);
    Debug::Log(time + " : ScreenChangeTime");
    const std::string report =
        Format("ScriptEngineScreenChangeTime={0} : LoadScenarioId={1} : pid={2} : uid={3}", time, config.MScenarioId,
               TXPlugin::GetPlatformID(), TXPermanentData::GetData(TXPermanentData::KEY::UID));
    StartResidentTask(ErrorCallDao::DoErrorCallPostAPI(report, ErrorCallDao::ERROR_TYPE::INFO));
}

TaskOf<std::optional<Json>> StageBridge::StoryStart(Record config) {
    const Ref<PaidChoices> choices = PaidChoices::Singleton();
    // Between scripts OnEndScript has raised this already, but the first start has no end before
    // it. The old coupons go at once, so that they cannot be offered for the new script's choices.
    choices->_OnBusyStartApi = true;
    PaidChoices::SetCoupons({});
    std::optional<Json> reply = co_await PlayBridge::StoryStart(config);
    // Awaited even after a start without a reply, and the flag then goes down in either case,
    // since selectors would otherwise keep waiting.
    co_await AwaitPrefetch();
    co_await NextFrame();
    choices->_OnBusyStartApi = false;
    co_return reply;
}

// In the reply's order: the shortcut and the scripts ahead, the coupons, the paid choices, the reminder, the chapter.
void StageBridge::OnStoryStarted(const Json& reply, PersonalConfig& config) {
    PlayBridge::OnStoryStarted(reply, config);
    ReadCoupons(reply);
    config.SetSelectPay(reply);
    // Reads config.SelectPay, so it must come after SetSelectPay.
    PaidChoices::Singleton()->SetSelectPayUI(config);
    const std::optional<int> storyId = OptionalId(reply, "now_gstory_id");
    const Row<MGstoryDto> story = storyId ? MasterDao::mGstoryDao.GetDto(*storyId) : nullptr;
    // Story 42 has the tag 100042. A reply without the id, or a story that the master data does
    // not know, cancels nothing.
    if (story && story->playLimitStoryFlag == 1) LocalPushHelper::CancelLocalPush(*storyId + kPlayLimitPushTag);
    if (const std::optional<int> chapterId = OptionalId(reply, "chapter_id")) SessionData::Set(CHAPTER_ID, *chapterId);
}

TaskOf<bool> StageBridge::OnEndScript(Record config) {
    PaidChoices::Singleton()->_OnBusyStartApi = true;
    scriptEndTime_ = Clock::RealTime();
    const Row<MGstoryDto> story =
        MasterDao::mGstoryDao.GetDto(Text::TryParseInt(config->GstoryTypeId.value_or("")).value_or(0));
    if (story && CountsAsReading(*story) && TXPermanentData::GetData(PrefsDataKey::READING_STORY_FLAG) != "1") {
        TXPermanentData::SetData(PrefsDataKey::READING_STORY_FLAG, "1");
    }
    // Emptied before the base class goes on, because RequestClearPopups takes a ticket found here
    // as a reason to store the next scenario, and one left from an earlier script must not count.
    UserDao::beginnerTicketData = nullptr;
    co_return co_await PlayBridge::OnEndScript(config);
}

// The daily free flag wins when both are up; with neither, the base class's path stands.
std::string StageBridge::StoryEndPath() const {
    if (SessionData::Get(DAILY_FREE_POPUP_FLAG) == 1) return KestleConfig::API_STORY_END_DAILY_FREE;
    if (SessionData::Get(RANDOM_FREE_POPUP_FLAG) == 1) return KestleConfig::API_STORY_END_RANDOM_FREE;
    return PlayBridge::StoryEndPath();
}

Json StageBridge::StoryEndRequest(const PersonalConfig& config) const {
    return PlayBridge::StoryEndRequest(config)
        .Set("daily_free_id", SessionData::Get(DAILY_FREE_ID))
        .Set("random_free_id", SessionData::Get(RANDOM_FREE_ID))
        .Set("random_free_story_id", SessionData::Get(RANDOM_FREE_STORY_ID))
        .Set("story_skip_flag", SessionData::Get(SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG) == SkipPopupStatus::SKIP ? 1 : 0);
}

void StageBridge::OnNextStoryChecked(PersonalConfig& config) {
    if (config.AddHeartNumber != 0) SessionData::Set(GET_HEART_POPUP_NUMBER, config.AddHeartNumber);
    // The first picture moves from the list to the session, where OnAfterScriptLoad finds its
    // flag. Of three pictures, two stay in config.AlbumCgList.
    if (std::vector<AlbumDto>& pictures = *config.AlbumCgList; !pictures.empty()) {
        SessionData::Set(GET_ALBUM_CG_POPUP_FLAG, 1);
        SessionData::Set(GET_ALBUM_CG_URL, pictures.front().ThumbnailFileName());
        pictures.erase(pictures.begin());
    }
    // A review is considered here only when a chapter is left and the story is not cleared: going
    // from chapter 3 to 4 qualifies, staying in 3 does not, and 0 means that no chapter is known.
    const int chapterId = SessionData::Get(CHAPTER_ID);
    if (chapterId != 0 && chapterId != config.NextChapterId && config.IsClear != Tribool::TRUE &&
        StoreReviewManager::CheckReviewStoryEnd(config.GstoryId)) {
        SessionData::Set(STORE_REVIEW_POPUP_FLAG, 1);
    }
    if (HasEnded(UserDao::unlimitedTicketInfo) || HasEnded(UserDao::usedBeginnerTicketData)) {
        // This way out does not pass the engine's finish, which lowers the flags.
        StorySession::ClearStoryFlags();
        StartTask(CommonSceneManager::LoadScene(GetTraits().clearScene));
    }
    if (UserDao::mGetCouponInfoList.empty()) return;
    // The coupons are shown on the spot only for a plain FALSE; any other value leaves them to the
    // flag.
    config.IsClear == Tribool::FALSE ? ShowReceivedCoupons() : SessionData::Set(GET_COUPON_POPUP_FLAG, 1);
}

void StageBridge::OnChapterFinished(Record config) {
    _Handler->Engine2Site.OnShowLoading(false);  // the closing cards wait for the reader, and nothing loads
    PlayBridge::OnChapterFinished(config);
}

// Covers the cleared story, the case that OnNextStoryChecked leaves out.
void StageBridge::BeforeSecretNotice(const PersonalConfig& config) {
    if (config.IsClear == Tribool::TRUE && config.RatingPopup == 1) SessionData::Set(STORE_REVIEW_POPUP_FLAG, 1);
}

void StageBridge::RequestClearPopups(const PersonalConfig& config) {
    PlayBridge::RequestClearPopups(config);

    const bool isSerial = config.IsSerialStory == Tribool::TRUE;
    const bool isPlayLimited = config.play_limit_popup_flag == Tribool::TRUE;
    // Both flags are written as 0 too, so that a 1 from an earlier chapter does not linger.
    SessionData::Set(SERIAL_STORY_FLAG, isSerial ? 1 : 0);
    SessionData::Set(PLAY_LIMIT_POPUP_FLAG, isPlayLimited ? 1 : 0);
    if (isSerial || isPlayLimited) OfferNextChapter(config);
    if (isPlayLimited || UserDao::beginnerTicketData) SessionData::Set(SCENARIO_ID, config.NextScenario());
}
