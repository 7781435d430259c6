/*
 * Runs the start of the app as one coroutine chain and ends on a screen whose tap loads the home
 * scene. `OnCreate` clears the session and starts `StartSequence`, which asks for permission to
 * play, recovers or registers the account, loads the master data, offers to bring a lost account
 * back and hands over to `StartNext`. Popups and checks report back through the `isFinish...`
 * members, which the waiting coroutines poll. `isFinishTask_` is set at the very end and opens the
 * way for background taps and, with the consent, for a pending deep link, which `OnUpdate`
 * follows.
 */
#include "app/start/TopSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/links/DeepLinkController.h"
#include "app/core/links/LoadStory.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CannotPlayMessagePopup.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/Resident.h"
#include "app/core/scene/SetResolution.h"
#include "app/core/services/AdjustSettings.h"
#include "app/core/services/InstallCheckController.h"
#include "app/core/services/IronSourceManager.h"
#include "app/core/services/KeyChainHelper.h"
#include "app/core/services/PushNotificationAchievementController.h"
#include "app/core/store/Storage.h"
#include "app/core/utility/DeviceInfo.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/FileUtility.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/RankingTabDao.h"
#include "app/data/logs/ErrorCallDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/personal/PersonalOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "app/start/StartChecks.h"
#include "app/start/StartMessage.h"
#include "app/start/StartPaths.h"
#include "framework/account/TXUserRegisterUtility.h"
#include "framework/account/TXWakeUp.h"
#include "framework/device/TXPlugin.h"
#include "framework/device/TXSkeinUtility.h"
#include "framework/sound/TXSoundUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Runtime.h"
#include "platform/data/Format.h"
#include "platform/host/PhoneServices.h"
#include "platform/host/Tracking.h"
#include "platform/io/Resources.h"
#include "platform/media/FullScreenMovie.h"
#include "platform/media/WebView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using namespace Tarnix;
using namespace SessionDataKey;

REGISTER_COMPONENT(TopSceneController);

namespace {

// 400 << 20 is 419430400 bytes, or 400 MiB, and still fits the int in which it is computed.
constexpr int64_t kLeastFreeSpace = 400 << 20;
/// The player type, and the type of top picture, of a reader who has another of the publisher's apps.
constexpr int kKnownPlayer = 2;

std::string StoredUid() {
    return TXPermanentData::GetData(TXPermanentData::KEY::UID);
}

/// A way back to the start screen, such as after a restore, asks whether the app may be played while the screen before
/// it fades; the calls after it wait for its answer, and write.
const bool kCallsAhead = [] {
    CommonSceneManager::SetCallsAhead(
        SceneName::TopScene, [] { CommonWebRequest::CallAhead(KestleConfig::API_CHECK_PLAY_STATUS, Json::Object()); });
    return true;
}();

Task PlayStartupMovie() {
    if (MasterDao::movieFlag != 1) co_return;
    if (const auto file = Resources::Find("Movies/op_movie.mp4")) {
        co_await FullScreenMovie::Play(*file, FullScreenMovie::Skip::ByTap);
    }
}

/// A newcomer gets no account that could not be kept. False when they quit instead.
TaskOf<bool> CheckAccountStorage() {
    // A registered reader passes even when nothing can be written. Left tests the storage again;
    // another answer quits, and the false keeps `StartSequence` from going on while the app
    // closes.
    while (!TXUserRegisterUtility::IsRegistered() && !Storage::IsWritable()) {
        if (co_await Storage::AskToRetry() == CommonPopupManager::Answer::Left) continue;
        Runtime::RequestQuit();
        co_return false;
    }
    co_return true;
}

Task CheckDeviceShortage() {
    if (!Storage::IsWritable()) {
        co_await Storage::Tell();
    } else if (TXPlugin::GetFreeSpace(TXPlugin::GetPersistentDataPath()) < kLeastFreeSpace) {
        co_await CommonPopupManager::Tell(Message::LackSpace);
    }
    co_await WaitSeconds(0.5);
}

void SetMarketingUserId() {
    // The stored UID is encoded. If it does not decode to a number, no id is handed on.
    if (const auto id = Text::TryParseLong(EncryptUtility::Decode(StoredUid()).value_or(""))) {
        Marketing::SetUserId(std::to_string(*id));
    }
}

void CleanCaches() {
    FileUtility::CheckWeeklyDirectory(MasterDao::mCacheKeepDays);
    FileUtility::CheckDailyDirectory();
    FileUtility::CheckSizeDirectory(MasterDao::mCacheSizeLimit);
}

}  // namespace

void TopSceneController::Describe(Binder<TopSceneController>& bind) {
    bind.Field("BackgroundPanel", &TopSceneController::backgroundPanel_);
    bind.Field("ControlPanel", &TopSceneController::controlPanel_);
    bind.Field("Splash", &TopSceneController::splash_);
    bind.Field("UinfoLabel", &TopSceneController::uinfoLabel_);
    bind.Field("OrmelTransferPopup", &TopSceneController::ormelTransferPopup_);
    bind.Handler("OnTapBackground", &TopSceneController::OnTapBackground);
    bind.Handler("OnTransferButton", &TopSceneController::OnTransferButton);
    bind.Handler("OnOrmelTransferButton", &TopSceneController::OnOrmelTransferButton);
}

void TopSceneController::OnCreate() {
    // Comes before the rest, so the start flags read in `StartSequence` can only have been set
    // after this point.
    SessionData::DeleteAll();
    SetResolution::Set(SetResolution::Resolution::Portrait);
    CommonSceneManager::AwakeScene();
    CreateDontDestroyObject();
    TXSoundUtility::Stop(TXSoundUtility::SoundType::BGM, 0.2f);
    StartTask(StartSequence());
}

void TopSceneController::CreateDontDestroyObject() {
    Resident<PushNotificationAchievementController>("PushNotificationAchievement");
    Resident<LoadStory>("LoadStory");
    deepLink_ = Resident<DeepLinkController>("DeepLink");
    Resident<IronSourceManager>("IronSourceManager");
}

Task TopSceneController::StartSequence() {
    if (!co_await CheckPlayStatus()) co_return;
    co_await CheckAgeSignalProcess();
    // The order matters: an account brought back here can count as registered in the two checks
    // that follow, and `NoteLostAccount` must look before `LoadStartData` registers a new one,
    // after which it would return without a note.
    if (StartChecks::Checkjson()) {
        StartTask(ErrorCallDao::DoErrorCallPostAPI(Format(Message::ErrorDeletePreference, StoredUid()),
                                                   ErrorCallDao::ERROR_TYPE::ERROR));
    }
    if (!co_await CheckAccountStorage()) co_return;
    StartChecks::NoteLostAccount();
    co_await LoadStartData();
    // Without the configuration no picture or story has an address, and the caches' limits of 0 would empty them.
    if (MasterDao::mSrcDomain.empty() || !MasterDao::mSrcFilePath.IsObject())
        co_return co_await CommonSceneManager::ErrorScene();
    co_await OfferRestore();
    if (!SessionData::Get(THREED_TOUCH_START_FLAG) && !SessionData::Get(DEEP_LINK_START_FLAG)) {
        co_await PlayStartupMovie();
        SetTopImage();
    }
    co_await StartNext();
}

Task TopSceneController::OfferRestore() {
    using namespace Message;
    using CommonPopupManager::Answer;
    // A take-over put off until later is told of again at the next start, until it is made or the reader says she
    // will not make it.
    bool isTransferPutOff = false;
    // A transfer that succeeds starts the scene again, with the account it brought.
    while (StartChecks::HasLostAccount() || (!isTransferPutOff && !UnconfirmedTransferMail().empty())) {
        // The identity that could not be read first; then a take-over that was sent and never answered.
        const bool isLost = StartChecks::HasLostAccount();
        if (isLost) {
            // Any answer but Left gives up the old account: the note goes, and the next pass turns
            // to an unanswered transfer, if there is one.
            if (co_await CommonPopupManager::Ask(AccountLost, AccountLostRestore, AccountLostKeepNew) != Answer::Left) {
                StartChecks::ForgetLostAccount();
                continue;
            }
        } else {
            const Answer answer = co_await CommonPopupManager::Ask(TransferUnconfirmedMessage, TransferAgain,
                                                                   TransferLater, TransferNever);
            // Third drops the stored transfer, while the middle answer leaves it for the next
            // start. Both set the flag, which is local, so the question ends for this run of the
            // scene alone.
            if (answer == Answer::Third) ForgetUnconfirmedTransfer();
            if (answer != Answer::Left) {
                isTransferPutOff = true;
                continue;
            }
        }
        // Lowered first, since the callback in `OnTransferButton` raises it: a value left from an
        // earlier round would end the wait below at once.
        isFinishTransferPopup_ = false;
        OnTransferButton();
        co_await WaitUntil([this] { return isFinishTransferPopup_; });
        // The choice hands over to the transfer form, which must close too.
        co_await WaitWhile([] { return IsTransferOpen(); });
    }
}

TaskOf<bool> TopSceneController::CheckPlayStatus() {
    // A call without a result is read as empty Json, so the defaults below decide: the app may be
    // played and no age check is needed.
    const Json status =
        (co_await CommonWebRequest::Api(KestleConfig::API_CHECK_PLAY_STATUS, Json::Object())).value_or(Json());
    needsAgeCheck_ = status.Get("android_age_signal_check_flag", "0") == "1";
    // Refusal takes both flags: `play_flag` "0" together with `android_play_check_flag` "1". With
    // "0" and "0" the start goes on.
    if (status.Get("play_flag", "1") != "0" || status.Get("android_play_check_flag", "0") != "1") co_return true;
    ShowCannotPlayMessage(status.Get("message", ""));
    co_return false;
}

void TopSceneController::ShowCannotPlayMessage(const std::string& message) {
    // Its close action only closes a popup: the notice puts a copy of itself back, without one.
    CommonPopupManager::ShowPopup<CannotPlayMessagePopup>(KestleConfig::POPUP_CANNOT_PLAY_MESSAGE, [] {
        CommonPopupManager::ClosePopup();
    }).ShowPopup(message);
}

Task TopSceneController::CheckAgeSignalProcess() {
    if (!needsAgeCheck_) co_return;
    // The flag is a member, so an answer that arrives before the wait begins is not missed.
    AgeCheck::Run(Bind([this] { isFinishAgeCheck_ = true; }));
    co_await WaitUntil([this] { return isFinishAgeCheck_; });
}

Task TopSceneController::LoadStartData() {
    co_await TXWakeUp::StartTask(Bind(&TopSceneController::OnRegisterAttempt));
    AdjustSettings::TrackEventWakeUp();
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "TopScene"));
    co_await CommonWebRequest::Api(KestleConfig::API_COMEBACK_BONUS_REGIST);

    Json device{{"country_code", DeviceInfo::Country()},
                {"language_code", DeviceInfo::Language()},
                {"device_time", DeviceInfo::DeviceTime()},
                {"connection_type", DeviceInfo::ConnectType()},
                {"push_notification_setting_flag", DeviceInfo::PushNotificationSettings() ? "1" : "0"}};
    co_await CommonWebRequest::Api(KestleConfig::API_GET_COMMON_USER, device);

    MasterDao::Reset();
    RankingTabDao::Reset();
    co_await MasterDao::Using(true);
    if (LanguageManager::isDefault()) co_return;
    co_await MTranslateDao::Using({{"language_code", LanguageManager::currentLanguage()},
                                   {"translation_type", MTranslateDao::TYPE_TITLE_CAPTION}});
}

void TopSceneController::OnRegisterAttempt(bool success, const Json&, const ApiErrorInfo& errorInfo) {
    if (success) {
        KeyChainHelper::SaveZimvoUid();
        AdjustSettings::TrackEventQID();
        return;
    }
    // There is no going on without an account, so giving up tries again too.
    const auto retry = Bind([this, onRetry = errorInfo.OnRetry](bool) {
        ++registerRetryCount_;
        onRetry();
    });
    CommonWebRequest::CheckErrorInfoAction(errorInfo, retry, registerRetryCount_);
}

void TopSceneController::SetTopImage() {
    // 0 stands for not yet determined; the check below replaces it, so later calls go straight to
    // the picture.
    if (UserDao::userInstallType != 0) {
        StartTask(ShowTopImage());
        return;
    }
    auto& check = GetNode().Add<InstallCheckController>();
    check.SendTitleList = MasterDao::titleSchemeList;
    check.Callback = Bind([this](const std::optional<InstallCheckController::TitleList>& missing) {
        UserDao::userInstallType = 1;
        // With 5 titles sent and 4 reported missing, the reader has one of them, and both types
        // become 2. With all 5 missing, or no list, the install type stays 1 and the player type
        // as it was.
        if (missing && missing->size() != MasterDao::titleSchemeList.size())
            UserDao::userInstallType = UserDao::playerType = kKnownPlayer;
        StartTask(ShowTopImage());
    });
}

Task TopSceneController::ShowTopImage() {
    // Types other than 2 share picture 1. Without an entry the texture is left alone, and what
    // follows still runs.
    if (const auto image = MasterDao::mTopImageDao.GetDto(UserDao::playerType == kKnownPlayer ? kKnownPlayer : 1)) {
        // At the size that the screen covers (the picture is drawn for the largest of phones), and gone with the
        // screen, which shows once a start.
        Picture& picture = backgroundPanel_->Find<Picture>("Texture");
        TexturePtr texture = co_await CommonWebRequest::Texture(image->Img(), LazyLoadTexture::CoverOf(picture),
                                                                CommonWebRequest::Keeping::WithItsWidget);
        picture.texture = std::move(texture);
    }
    // Stands after the wait and outside the condition, so that the label and the buttons appear
    // with the picture, and also when there is none.
    backgroundPanel_->Find("Texture").SetActive(true);
    uinfoLabel_->SetActive(true);
    controlPanel_->SetActive(true);
    backgroundPanel_->Get<TweenAlpha>().Restart();
}

Task TopSceneController::StartNext() {
    ormelTransferPopup_->SetActive(MasterDao::mShowOrmelTransferButton == 1);
    ormelTransferPopup_->Find<Label>("Label").SetText(Message::TopBuyDataTransferLable);
    uinfoLabel_->SetText(Format(Message::TopVersion, StoredUid(), TXPlugin::GetAppliVersion()));
    // Not awaited: the splash fades while the checks below go on.
    StartTask(Reveal());
    co_await CheckDeviceShortage();
    SetMarketingUserId();
    // This way out leaves `isFinishTask_` false, so background taps do nothing and `IsReady` stays
    // false while the story resumes.
    if (SessionData::Get(THREED_TOUCH_START_FLAG)) co_return co_await LoadStory::Resume();

    if (!SessionData::Get(DEEP_LINK_START_FLAG)) {
        TransferPopupRemind();
        StartTask(ShowBirthdayCautionPopup());
    }
    StartChecks::SetBirthdayPush();
    ShowPolicyPopup();
    CleanCaches();
    backgroundPanel_->Find("ButtonStart").SetActive(true);
    // Raised last, since `IsReady` and the tap on the background take it to mean that the steps
    // above are done or under way.
    isFinishTask_ = isDeepLinkCheckStart_ = true;
}

Task TopSceneController::Reveal() {
    co_await CommonSceneManager::StartScene();
    co_await TweenAlpha::Begin(*splash_, 0, 0.4f).Finished();
    splash_->SetActive(false);
}

void TopSceneController::TransferPopupRemind() {
    if (StartChecks::TakeTransferReminder()) {
        OnTransferButton();
    } else {
        // No popup opens whose closing could raise the flag, so it is raised here; otherwise the
        // birthday page could wait for ever.
        isFinishTransferPopup_ = true;
    }
}

void TopSceneController::ShowPolicyPopup() {
    const std::string agreed = TXPermanentData::GetData(PrefsDataKey::POLICY_VERSION);
    // An empty stored version means no consent yet, and it must not match a master version that is
    // empty too. Stored "3" against "4" asks again.
    isFinishPolicyCheck_ = !agreed.empty() && agreed == MasterDao::mPolicyVersion;
    if (isFinishPolicyCheck_) return;
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_POLICY_AGREE, Bind([this, isFirstConsent = agreed.empty()] {
                                      if (isFirstConsent) TXSkeinUtility::Start();
                                      isFinishPolicyCheck_ = true;
                                  }));
}

Task TopSceneController::ShowBirthdayCautionPopup() {
    // The first start only notes that the page is due; the second shows it, once the popups before it have gone, and
    // its program starts meanwhile.
    using PrefsDataKey::BIRTHDAY_CAUTION_POPUP_FLAG;
    const std::string flag = TXPermanentData::GetData(BIRTHDAY_CAUTION_POPUP_FLAG);
    if (flag == "0") WebView::StartProgramAhead();
    // Waits one frame at least, because `StartNext` calls `ShowPolicyPopup`, which settles the
    // policy flag, only after starting this task.
    do {
        co_await WaitEndOfFrame();
    } while (!isFinishTransferPopup_ || !isFinishPolicyCheck_);
    if (flag.empty()) {
        TXPermanentData::SetData(BIRTHDAY_CAUTION_POPUP_FLAG, "0");
    } else if (flag == "0") {
        // The "1" is left to the action passed with the page, so coming this far does not yet mark
        // the page as seen, and a later start can show it again.
        OpenWebPage(KestleConfig::WEBVIEW_BIRTHDAY_CAUTION,
                    [] { TXPermanentData::SetData(BIRTHDAY_CAUTION_POPUP_FLAG, "1"); });
    }
}

void TopSceneController::OnUpdate() {
    if (!isDeepLinkCheckStart_ || !IsReady() || !SessionData::Get(DEEP_LINK_START_FLAG)) return;
    // Lowered before the move, and for an empty link too: nothing here clears the session flag,
    // and without this the link would be followed again in the next frame.
    isDeepLinkCheckStart_ = false;
    if (const std::string link = SessionData::Get(DEEP_LINK_URI); !link.empty()) deepLink_->MoveScene(link);
}

void TopSceneController::OnTapBackground() {
    // Taps before the end of the start are dropped, not kept for later.
    if (isFinishTask_) StartTask(CommonSceneManager::LoadScene(SceneName::HomeScene));
}

void TopSceneController::OnTransferButton() {
    OpenTransferChoice(Bind([this] { isFinishTransferPopup_ = true; }));
}

void TopSceneController::OnOrmelTransferButton() {
    OpenWebPage(KestleConfig::WEBVIEW_ORMEL_TRANSFER);
}
