#include "app/myroom/MyRoomSceneController.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/core/utility/FileUtility.h"
#include "app/data/FunctionDao.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/economy/shop/OpenShop.h"
#include "app/home/data/HomeDao.h"
#include "app/home/onboarding/Onboarding.h"
#include "app/myroom/MyRoomAnnounceContainer.h"
#include "app/myroom/MyRoomCharaDao.h"
#include "app/myroom/MyRoomCharaListPopup.h"
#include "app/myroom/MyRoomClosetPopup.h"
#include "app/myroom/MyRoomCoffeePopup.h"
#include "app/myroom/MyRoomCompelMessagePopup.h"
#include "app/myroom/MyRoomEffects.h"
#include "app/myroom/MyRoomMessage.h"
#include "app/myroom/MyRoomNoticePopup.h"
#include "app/myroom/MyRoomStatusMessagePopup.h"
#include "app/shell/web/WebViewPopup.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/draw/TypedText.h"
#include "platform/io/Paths.h"
#include "platform/layout/Layout.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(MyRoomSceneController);

using namespace SessionDataKey;
using namespace Tarnix;
using Dao = MyRoomDao;

namespace {

constexpr Vec2 LABEL_TWEEN_SCALE_SMALL{1.1f, 1.1f}, LABEL_TWEEN_SCALE_LARGE{1.5f, 1.5f};
constexpr char kUserFirstName[] = "[USER_FIRST_NAME]", kUserLastName[] = "[USER_LAST_NAME]";
constexpr int kMyRoomTutorialType = 1;

void Open(SceneName scene) {
    Scene::StartTask(CommonSceneManager::LoadScene(scene));
}

std::string Replace(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string EntranceKey() {
    return Format(PrefsDataKey::MYROOM_ENTRANCE_POPUP_STATUS, Dao::myroomTrialId);
}

std::pair<int, int> MonthAndDay(const std::string& text) {
    if (text.empty()) return {0, 0};
    const std::optional<DateTime> date = DateTime::TryParse(text);
    if (!date) return {0, 0};
    return {date->Month(), date->Day()};
}

void PopScale(Node& node, Vec2 to) {
    auto& tween = node.Get<TweenScale>();
    tween.to = to;
    tween.SetEnabled(true);
    tween.Restart();
}

}  // namespace

void MyRoomSceneController::Describe(Binder<MyRoomSceneController>& bind) {
    bind.Handler("OnTapChara", &MyRoomSceneController::OnTapChara);
    bind.Handler("OnTapCoffee", &MyRoomSceneController::OnTapCoffee);
    bind.Handler("CommentFinish", &MyRoomSceneController::CommentFinish);
    bind.Handler("OnTapScoreHistory", &MyRoomSceneController::OnTapScoreHistory);
    bind.Handler("OnTapHistoryPopIcon", &MyRoomSceneController::OnTapHistoryPopIcon);
    bind.Handler("OnTapCharaChangeButton", &MyRoomSceneController::OnTapCharaChangeButton);
    bind.Handler("OnTapHistoryButton", &MyRoomSceneController::OnTapHistoryButton);
    bind.Handler("OnTapClosetButton", &MyRoomSceneController::OnTapClosetButton);
    bind.Handler("OnTapEventButton", &MyRoomSceneController::OnTapEventButton);
    bind.Handler("OnTapSubscription", &MyRoomSceneController::OnTapSubscription);
    bind.Handler("OnTapNoticeButton", &MyRoomSceneController::OnTapNoticeButton);
    bind.Handler("OnTapEntranceNoticeButton", &MyRoomSceneController::OnTapEntranceNoticeButton);
    bind.Handler("OnTapViewItemButton", &MyRoomSceneController::OnTapViewItemButton);
    bind.Handler("OnTapFreeGachaButton", &MyRoomSceneController::OnTapFreeGachaButton);
}

MyRoomSceneController* MyRoomSceneController::Running() {
    return Scene::FindComponent<MyRoomSceneController>();
}

std::string MyRoomSceneController::getImgFaceType(int faceType) {
    for (const CharaImageListDto& image : Dao::charaImageList)
        if (image.faceType == faceType) return image.Img();
    return "";
}

std::optional<TimeSpan> MyRoomSceneController::ReadLimitTime(const std::string& text) {
    const std::optional<DateTime> time = DateTime::TryParseExact(text, "HH:mm:ss");
    if (!time) return std::nullopt;
    return time->TimeOfDay();
}

std::string MyRoomSceneController::FillNames(std::string comment) {
    comment = Replace(std::move(comment), kUserFirstName, Markup::Literal(UserDao::firstName));
    return Replace(std::move(comment), kUserLastName, Markup::Literal(UserDao::lastName));
}

bool MyRoomSceneController::IsFreeGachaNew(const std::string& serverDate, const std::string& seenDate) {
    const std::optional<DateTime> server = serverDate.empty() ? std::nullopt : DateTime::TryParse(serverDate);
    if (!server) return false;
    const std::optional<DateTime> seen = seenDate.empty() ? std::nullopt : DateTime::TryParse(seenDate);
    return !seen || *seen < *server;
}

// ---- Creation and start

void MyRoomSceneController::OnCreate() {
    CommonSceneManager::AwakeScene("", SelectedFooterButtonType::NONE, true);
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "MyRoomScene", "", "", ""));
    scrollPanel_ = Find("MainCamera/ScrollPanel");
    entrancePanel_ = Find("MainCamera/EntrancePanel");
    info_ = scrollPanel_->Find("Info");
    comment_ = scrollPanel_->Find("RandomComment");
    voices.Attach(comment_);
    for (const char* button : {"SelectCharaButton/Label", "SelectCharaRightButton/Label"})
        entrancePanel_->Find<Label>(button).SetText(Message::MyRoomChooseHim);
    entrancePanel_->Find<Label>("ViewItemButton/Label").SetText(Message::MyRoomAcquiredItems);
    entrancePanel_->Find<Label>("SubscriptionButton/Label").SetText(Message::MyRoomMonthlyAccessPass);
    scrollPanel_->Find<Label>("Info/Level/Label").SetText(Message::MyRoomLevelCaption);
    comment_->Get<TweenAlpha>().onFinished.Add(Bind(&MyRoomSceneController::CommentFinish));
    // Nothing shows until the top call has decided between the room and the entrance.
    scrollPanel_->SetActive(false);
    entrancePanel_->SetActive(false);
}

void MyRoomSceneController::OnStart() {
    isFirstRandomCommentFlag = true;
    voices.isLoad = false;
    StartTask(StartRoom());
}

Task MyRoomSceneController::StartRoom() {
    const bool isFresh = (co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_TOP)).has_value();
    if (!LanguageManager::isDefault()) co_await TranslateLevel();

    if (Dao::myRoomStatus == Dao::MYROOM_STATUS_PLAYING) {
        scrollPanel_->SetActive(true);
        co_await OnStartWelcomeStory();
    } else {
        SetEntrance(Dao::myRoomStatus);
    }
    if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(Dao::titleId); title && Dao::charaId != 0)
        FileUtility::CheckMyroomDirectory(MasterDao::mCacheStoryResourceKeepDays, title->domainName, Dao::charaId);

    ShowTutorial();
    SetInfo();
    SetBanner();
    SetStatusMessagePopup();
    // A level-up is that of the reply just taken; a failed call leaves an old flag that was shown already.
    if (isFresh && Dao::noticeFlag == 1 && Dao::myRoomStatus == Dao::MYROOM_STATUS_PLAYING)
        OpenLevelUpPopup(Bind(&MyRoomSceneController::SetIconAfterLevel));
    SetFooterBadge();
    SetCompelMessage();
    HideTrialBadge();
    SetNoticeInfo();

    CommonSceneManager::AwakeScene(Dao::roomName, SelectedFooterButtonType::MYROOM, false);
    liteFlag = Dao::liteFlag;
    isStarted_ = true;
    co_await CommonSceneManager::StartScene();
}

Task MyRoomSceneController::TranslateLevel() {
    co_await MTranslateDao::Using({{"language_code", static_cast<int>(LanguageManager::currentLanguage())},
                                   {"translation_type", MTranslateDao::TYPE_MYROOM_CHARA_COMMENT},
                                   {"id", Dao::charaId},
                                   {"level", Dao::level}});
}

Task MyRoomSceneController::OnStartWelcomeStory() {
    if (Dao::firstFlag != 1) co_return;
    const int story = Dao::gstoryId;
    if (Dao::level >= 2) TXPermanentData::SetData(PrefsDataKey::MYROOM_FIRST_FLAG, "1");
    if (Dao::memoryNewFlag == 1) SessionData::Set(MYROOM_FIRST_LEVEL_UP_FLAG, true);
    SessionData::Set(STORY_GSTORY_ID, story);
    Open(SceneName::StoryScene);
    co_await WaitSeconds(0.3f);
}

void MyRoomSceneController::SetEntrance(int myroomStatus) {
    scrollPanel_->SetActive(false);
    Node& panel = *entrancePanel_;
    panel.SetActive(true);
    Node& gacha = panel.Find(GACHA_BUTTON_OBJECT_NAME);
    gacha.Get<TapArea>().SetEnabled(Dao::freeGachaFlag);
    if (!Dao::freeGachaFlag) gacha.Get<Sprite>().color = KestleConfig::COLOR_GRAY;
    auto show = [&](const char* path) { panel.Find(path).SetActive(true); };
    switch (myroomStatus) {
        case Dao::MYROOM_STATUS_MEMBER:
        case Dao::MYROOM_STATUS_NO_MEMBER:
            show(myroomStatus == Dao::MYROOM_STATUS_MEMBER ? "Texture/MemberTxt" : "Texture/NoMemberTxt");
            if (Dao::gachaPlayedFlag != 0) {
                show("ViewItemButton");
                show("SelectCharaRightButton");
            } else {
                show("SelectCharaButton");
            }
            show(GACHA_BUTTON_OBJECT_NAME);
            break;
        case Dao::MYROOM_STATUS_TRIAL_END:
        case Dao::MYROOM_STATUS_WITIN_A_MONTH:
        case Dao::MYROOM_STATUS_OVER_A_MONTH:
            show(myroomStatus == Dao::MYROOM_STATUS_TRIAL_END       ? "Texture/TrialEndTxt"
                 : myroomStatus == Dao::MYROOM_STATUS_WITIN_A_MONTH ? "Texture/WitinOneMonthTxt"
                                                                    : "Texture/OverOneMonthTxt");
            show("ViewItemButton");
            show("SubscriptionButton");
            show(GACHA_BUTTON_OBJECT_NAME);
            break;
        default: break;
    }
}

void MyRoomSceneController::ShowTutorial() {
    isMyRoomTutorial = UserDao::GetDtoTutoriaDisplay(TutorialType::MyRoomFirstTime, 0);
    if (isMyRoomTutorial && Dao::myRoomStatus == Dao::MYROOM_STATUS_PLAYING) {
        CommonPopupManager::ShowPopup<TutorialIntroPanel>(TutorialIntroPanel::kPath,
                                                          Bind(&MyRoomSceneController::OnTutorialClosed))
            .ShowPopup(kMyRoomTutorialType);
        return;
    }
    isMyRoomTutorial = false;
    if (!UserDao::IsSubscriptionMember() && Dao::entrancePopupStatus == Dao::MYROOM_POPUP_TRIAL_FIRST &&
        TXPermanentData::GetData(EntranceKey()) != std::to_string(Dao::MYROOM_POPUP_TRIAL_FIRST)) {
        OnStatusMessagePopup();
    }
}

void MyRoomSceneController::OnTutorialClosed() {
    Scene::StartTask(TutorialUpdateDao::Using(TutorialType::MyRoomFirstTime, true, 0));
    if (SessionData::Get(MYROOM_TUTORIAL_BGM_CHECK_FLAG)) {
        SessionData::Delete(MYROOM_TUTORIAL_BGM_CHECK_FLAG);
        Scene::StartTask(MyRoomSettingDao::Using(KestleConfig::API_MYROOM_SETTING,
                                                 {{"chara_id", charaId}, {"setting_type", 4}, {"setting_id", 0}}));
    } else if (!Dao::bgm.empty() && Dao::myRoomStatus == Dao::MYROOM_STATUS_PLAYING) {
        StartTask(voices.LocalBgmPlay(Dao::bgm));
    }
    isMyRoomTutorial = false;
    // Like every entrance notice, the trial's start is told once a trial.
    if (!UserDao::IsSubscriptionMember() && Dao::entrancePopupStatus == Dao::MYROOM_POPUP_TRIAL_FIRST &&
        TXPermanentData::GetData(EntranceKey()) != std::to_string(Dao::MYROOM_POPUP_TRIAL_FIRST)) {
        OnStatusMessagePopup();
    } else {
        OpenFirstLevelUpPopup();
    }
}

void MyRoomSceneController::SetStatusMessagePopup() {
    const int status = Dao::entrancePopupStatus;
    const std::string key = EntranceKey();
    std::string shown = TXPermanentData::GetData(key);
    if ((Dao::entrancePopupDate.empty() && status == 0) || (!shown.empty() && shown != std::to_string(status))) {
        TXPermanentData::Delete(key);
        shown.clear();
    }
    if (status != 0 && status != Dao::MYROOM_POPUP_TRIAL_FIRST && shown.empty()) return OnStatusMessagePopup();
    if (isMyRoomTutorial) return;
    if (status != Dao::MYROOM_POPUP_TRIAL_FIRST || UserDao::IsSubscriptionMember() || shown == std::to_string(status)) {
        OpenFirstLevelUpPopup();
        OpenAddStoryPopup();
    }
}

void MyRoomSceneController::OnStatusMessagePopup() {
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_STATUS_MESSAGE_POPUP,
                                  Bind(&MyRoomSceneController::OnStatusMessageClosed));
}

void MyRoomSceneController::OnStatusMessageClosed() {
    OpenFirstLevelUpPopup();
    OpenAddStoryPopup();
    ReloadIfMember();
}

void MyRoomSceneController::ReloadIfMember() {
    if (UserDao::IsSubscriptionMember()) Open(SceneName::MyRoomScene);
}

void MyRoomSceneController::OpenLevelUpPopup(Action close) {
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_LEVEL_UP, std::move(close));
}

void MyRoomSceneController::OpenFirstLevelUpPopup() {
    if (Dao::myRoomStatus != Dao::MYROOM_STATUS_PLAYING || Dao::level < 2) return;
    if (TXPermanentData::GetData(PrefsDataKey::MYROOM_FIRST_FLAG) != "1") return;
    OpenLevelUpPopup(Bind([this] {
        SetIconAfterLevel();
        if (SessionData::Get(MYROOM_FIRST_LEVEL_UP_FLAG)) {
            SessionData::Set(MYROOM_FIRST_LEVEL_UP_FLAG, false);
            scrollPanel_->Find("HistoryBotton/NewIcon").SetActive(true);
        }
    }));
}

void MyRoomSceneController::OpenAddStoryPopup() {
    if (Dao::firstFlag == 1 || !TXPermanentData::GetData(PrefsDataKey::MYROOM_FIRST_FLAG).empty()) return;
    if (Dao::storyNewFlag != 1) return;
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(Dao::charaId);
    if (!chara) return;
    CommonPopupManager::ShowSmallPopupMessage(
        Format(Message::MyRoomAddStory, chara->name), {}, 20,
        {.buttonLabel1 = Message::MyRoomAddStoryYes, .buttonClick1 = Bind([this] {
                                                         CommonPopupManager::ClosePopup();
                                                         scrollPanel_->Find("HistoryBotton/NewIcon").SetActive(true);
                                                     })});
}

void MyRoomSceneController::SetFooterBadge() {
    const bool isNew =
        IsFreeGachaNew(Dao::freeGachaStartDate, TXPermanentData::GetData(PrefsDataKey::FREE_GACHA_START_DATE));
    SessionData::Set(FOOTER_GACHA_FREE_FLAG, isNew);
    scrollPanel_->Find("EventsBotton/FreeIcon").SetActive(isNew);
}

void MyRoomSceneController::checkCompelMessage() {
    TXPermanentData::SetData(PrefsDataKey::MYROOM_YOUR_BIRTHDAY_ID, std::to_string(HomeDao::yourBirthdayId));
    TXPermanentData::SetData(PrefsDataKey::MYROOM_HIS_BIRTHDAY_ID, std::to_string(HomeDao::hisBirthdayId));
    TXPermanentData::SetData(PrefsDataKey::MYROOM_COMPEL_MESSAGE_ID, std::to_string(HomeDao::normalMessageId));
    SessionData::Set(FOOTER_YOUR_BIRTHDAY_MESSAGE_FLAG, false);
    SessionData::Set(FOOTER_HIS_BIRTHDAY_MESSAGE_FLAG, false);
    SessionData::Set(FOOTER_NORMAL_MESSAGE_FLAG, false);
}

void MyRoomSceneController::SetCompelMessage() {
    checkCompelMessage();
    scrollPanel_->Find("CharaChangeBotton/PlayIcon").SetActive(Dao::othersCompelMessageFlag == 1);
    if (SessionData::Get(MYROOM_COMPEL_MESSAGE_CHECK_FLAG) == 1) {
        scrollPanel_->Find("HistoryBotton/PlayIcon").SetActive(true);
        SessionData::Set(MYROOM_COMPEL_MESSAGE_CHECK_FLAG, 0);
    }
    if (isMyRoomTutorial || !Dao::compelMessageFlag || Dao::myRoomStatus != Dao::MYROOM_STATUS_PLAYING) return;
    // The welcome story goes first; its scene change is under way.
    if (Dao::firstFlag == 1) return;
    CommonPopupManager::ShowPopup<MyRoomCompelMessagePopup>(
        KestleConfig::POPUP_MYROOM_COMPEL_MESSAGE,
        Bind([this] { scrollPanel_->Find("HistoryBotton/PlayIcon").SetActive(true); }))
        .SetLayout();
}

void MyRoomSceneController::HideTrialBadge() {
    if (HomeDao::trialId != 0)
        TXPermanentData::SetData(PrefsDataKey::MYROOM_TRIAL_BADGE_FLAG, std::to_string(HomeDao::trialId));
}

void MyRoomSceneController::SetNoticeInfo() {
    Node& notice = scrollPanel_->Find("NoticeMessage");
    notice.SetActive(Dao::myroomNoticeFlag == 1);
    if (Dao::myroomNoticeFlag != 1) return;
    const auto [month, day] = MonthAndDay(Dao::entrancePopupDate);
    notice.Find<Label>("Label").SetText(
        !Dao::entrancePopupTrialName.empty() && Dao::myroomTrialId != 0
            ? Format(Message::MyRoomNoticeTrial, Dao::entrancePopupTrialName, month, day)
            : Format(Message::MyRoomNoticePlainTrial, month, day));
}

void MyRoomSceneController::SetBanner() {
    if (entrancePanel_->IsActiveSelf()) return;
    Node& banner = Layout::Instantiate(KestleConfig::PREFAB_MYROOM_ANNOUNCE, scrollPanel_->Find("Announce"));
    banner.name = "Banner";
    banner.Get<MyRoomAnnounceContainer>().setBanner(Dao::bannerList);
}

// ---- The room

void MyRoomSceneController::SetInfo() {
    titleId = Dao::titleId;
    charaId = Dao::charaId;
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(charaId);
    if (!title || !chara) return;
    Node& info = *info_;
    info.Find<Label>("Name/Label").SetText(chara->name);
    info.Find<Label>("Level/LevelLabel").SetText(std::to_string(Dao::level));
    RefreshScore();
    info.Find<ProgressBar>("Score/Meter").SetValue(Ratio());
    meterRating = Ratio();
    isCountDownFlag = Dao::limitTime != Dao::NO_BREAK && ReadLimitTime(Dao::limitTime).has_value();
    SwitchLimitTimeLabel(false);

    StartTask(ShowPicture(info.Find<Picture>("Name/Texture"), title->ImgUrl()));
    ChangeCharaImg(DEFALT_FACE_TYPE);
    Node& background = scrollPanel_->Find("Background");
    StartTask(ShowPicture(background.Get<Picture>(), Dao::BgFileName()));
    background.Get<TweenAlpha>().Restart();

    if (Dao::bgm.empty() || isMyRoomTutorial) {
        TXSoundUtility::Stop(TXSoundUtility::SoundType::BGM, 0.2f);
    } else {
        StartTask(voices.LocalBgmPlay(Dao::bgm));
    }
    info.Find("Mask").SetActive(Dao::liteFlag == 1);
    if (Dao::liteFlag == 1) info.Find<Label>("Mask/Label").SetText(Message::MyRoomLiteMask);
}

Task MyRoomSceneController::ShowPicture(Ref<Picture> picture, std::string url) {
    if (url.empty()) co_return;
    const TexturePtr texture = co_await CommonWebRequest::Texture(url);
    if (texture && picture) picture->texture = texture;
}

float MyRoomSceneController::Ratio() const {
    // A level without a bar to fill shows it full.
    if (Dao::scoreMax <= 0) return 1;
    return std::clamp(static_cast<float>(Dao::scoreNow) / Dao::scoreMax, 0.0f, 1.0f);
}

void MyRoomSceneController::RefreshScore() {
    info_->Find<Label>("Score/Label")
        .SetText(Dao::level == Dao::levelMax ? std::string(Message::MyRoomScoreMax)
                                             : Format(Message::MyRoomScore, Dao::scoreNow, Dao::scoreMax));
}

void MyRoomSceneController::SwitchLimitTimeLabel(bool isEffectFlag) {
    Node& area = info_->Find("LimitTime");
    Node& time = area.Find("Time");
    Node& touch = area.Find("Touch");
    if (isCountDownFlag) {
        time.Find<Label>("TimeLabel").SetText(Dao::limitTime);
        breakTime = ReadLimitTime(Dao::limitTime).value_or(TimeSpan{});
        breakEndTime = TimeSpan{};
        diffTime = breakTime;
        time.SetActive(true);
        touch.SetActive(false);
        if (isEffectFlag) PopScale(time, LABEL_TWEEN_SCALE_LARGE);
    } else {
        touch.Find<Label>("Label").SetText(Format(
            Message::MyRoomTouch, Dao::level == Dao::levelMax ? std::string("-") : std::to_string(Dao::untilBreak)));
        time.SetActive(false);
        touch.SetActive(true);
        if (isEffectFlag)
            PopScale(touch, Dao::untilBreak < Dao::untilBreakMax ? LABEL_TWEEN_SCALE_SMALL : LABEL_TWEEN_SCALE_LARGE);
        LocalPushHelper::CancelLocalPush(charaId + BREAK_PUSH_ID_BASE);
    }
    // Offered while the break runs here: once its countdown has passed, the last reply's time is out of date.
    const FunctionDao& functions = FunctionDao::Singleton();
    info_->Find("RewardIcon")
        .SetActive(functions.isEnableReward() && functions.isEnableRewardCandy() && Dao::rewardRemainingCount > 0 &&
                   isCountDownFlag);
}

void MyRoomSceneController::ChangeCharaImg(int faceType) {
    const std::string url = getImgFaceType(faceType);
    if (!url.empty()) StartTask(ShowCharaImg(url));
}

Task MyRoomSceneController::ShowCharaImg(std::string url) {
    const TexturePtr texture = co_await CommonWebRequest::Texture(url);
    if (!texture) co_return;
    scrollPanel_->Find<Picture>("CharaTexture").texture = texture;
    isFirstCharaSet = true;
}

void MyRoomSceneController::OnTapChara() {
    if (voices.isLoad) return;
    auto& bounce = scrollPanel_->Find<TweenScale>("CharaTexture");
    bounce.SetEnabled(true);
    bounce.Restart();
    if (isErase || !isFirstCharaSet) return;
    isErase = true;

    const std::vector<CommentListDto>& comments = Dao::CommentList();
    Label& text = comment_->Find<Label>("Label");
    std::optional<CommentListDto> chosen;
    if (comments.empty()) {
        text.SetText(Message::MyRoomNoComment);
    } else {
        const int count = static_cast<int>(comments.size());
        int index = Random::Int(0, count);
        if (count > 1 && !isFirstRandomCommentFlag && index == lastRandomComment) index = Random::Int(0, count);
        lastRandomComment = index;
        isFirstRandomCommentFlag = false;
        chosen = comments[index];
        std::string said = chosen->comment;
        if (!LanguageManager::isDefault())
            if (const Row<MTranslateDto> translated = MTranslateDao::GetDtoByCommentId(chosen->commentId))
                said = translated->word;
        text.SetText(FillNames(said));
        ChangeCharaImg(chosen->faceType);
    }
    const bool isScoring = !isCountDownFlag && Dao::level != Dao::levelMax;
    comment_->Find("VoiceIcon").SetActive(false);
    CommentDisplayTime(0);
    comment_->SetActive(true);

    if (isScoring) {
        scrollPanel_->Find<MyRoomHeartGetEffectController>("HeartEffect")
            .PlayHeartGetEffect(Bind(&MyRoomSceneController::SetAppealTask));
        return;
    }
    if (chosen) {
        comment_->Find("VoiceIcon").SetActive(!chosen->voiceFile.empty());
        voices.PlaySetVoice(chosen->voiceFile);
    }
    isErase = false;
}

void MyRoomSceneController::CommentDisplayTime(float time) {
    auto& fade = comment_->Get<TweenAlpha>();
    fade.delay = time <= 0 || time < commentTimeEn ? commentTimeEn : time;
    fade.SetEnabled(true);
    fade.Restart();
}

void MyRoomSceneController::CommentFinish() {
    comment_->SetActive(false);
    ChangeCharaImg(DEFALT_FACE_TYPE);
    isErase = false;
}

// ---- Affection

Task MyRoomSceneController::SetAppealTask() {
    const bool isAnswered =
        (co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_APPEAL, {{"chara_id", charaId}})).has_value();
    if (Dao::limitTime != Dao::NO_BREAK && ReadLimitTime(Dao::limitTime)) isCountDownFlag = true;
    SwitchLimitTimeLabel(true);
    const float bar = info_->Find<ProgressBar>("Score/Meter").Value();
    // Only this call's own reply can level him up: after a failure the flag is that of a level-up already shown.
    if (!isAnswered || Dao::noticeFlag != 1) {
        MeterUp(bar, Ratio());
    } else {
        Dao::noticeFlag = 0;
        if (!LanguageManager::isDefault()) co_await TranslateLevel();
        MeterUp(bar, 1);
        OpenLevelUpPopup(Bind(&MyRoomSceneController::AfterLevelUpPopup));
        info_->Find<Label>("Level/LevelLabel").SetText(std::to_string(Dao::level));
    }
    if (isCountDownFlag) {
        LocalPushHelper::CancelLocalPush(charaId + BREAK_PUSH_ID_BASE);
        if (UserDao::pushFlag(6)) {
            const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(charaId);
            const int seconds = static_cast<int>((breakTime - breakEndTime).TotalSeconds());
            LocalPushHelper::ReserveLocalPush(Format(Message::MyRoomBreakEndPush, chara ? chara->name : ""), seconds,
                                              charaId + BREAK_PUSH_ID_BASE);
        }
    }
}

void MyRoomSceneController::AfterLevelUpPopup() {
    MeterUp(0, Ratio());
    SetIconAfterLevel();
}

void MyRoomSceneController::MeterUp(float start, float end) {
    RefreshScore();
    info_->Find<ProgressBar>("Score/Meter").SetValue(start);
    meterRating = end;
    isCommentScoreUpFlag = true;
}

void MyRoomSceneController::OnUpdate() {
    if (!isStarted_) return;
    if (isCountDownFlag) {
        breakEndTime = breakEndTime + TimeSpan::FromSeconds(Clock::DeltaTime());
        diffTime = breakTime - breakEndTime;
        if (diffTime.totalMilliseconds >= 0) {
            const int64_t seconds = diffTime.totalMilliseconds / TimeSpan::kSecond;
            info_->Find<Label>("LimitTime/Time/TimeLabel")
                .SetText(Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
        } else {
            isCountDownFlag = false;
            SwitchLimitTimeLabel(true);
        }
    }
    if (isCommentScoreUpFlag) {
        auto& meter = info_->Find<ProgressBar>("Score/Meter");
        if (meter.Value() < meterRating) {
            meter.SetValue(meter.Value() + 0.01f);
        } else {
            isCommentScoreUpFlag = false;
        }
    }
}

// ---- Small buttons

void MyRoomSceneController::OnTapScoreHistory() {
    OnTapOpenWebView(Format(KestleConfig::WEBVIEW_MYROOM_SCORE_HISTORY, charaId));
}

void MyRoomSceneController::OnTapOpenWebView(std::string url) {
    WebViewPopup::Show(url);
}

void MyRoomSceneController::OnTapCoffee() {
    MyRoomCoffeePopup::Show(Bind(&MyRoomSceneController::SwitchLimitTimeLabel, false));
}

void MyRoomSceneController::SetIconAfterLevel() {
    // The icon keeps the story it was shown for: the replies after this one name none.
    if (Dao::releaseGstoryId != 0 && scrollPanel_->Find("HistoryPopIcon").IsActiveSelf())
        releasedStoryId_ = Dao::releaseGstoryId;
    if (Dao::memoryNewFlag == 1) scrollPanel_->Find("HistoryBotton/NewIcon").SetActive(true);
    if (Dao::closetNewFlag == 1) scrollPanel_->Find("ClosetBotton/NewIcon").SetActive(true);
}

void MyRoomSceneController::OnStartStory(int gstoryId) {
    if (gstoryId == 0) return;
    SessionData::Set(STORY_GSTORY_ID, gstoryId);
    Open(SceneName::StoryScene);
}

void MyRoomSceneController::OnTapCharaChangeButton() {
    MyRoomCharaListPopup::Show();
}

void MyRoomSceneController::OnTapHistoryButton() {
    CommonPopupManager::ShowPopup(liteFlag == 1 ? KestleConfig::POPUP_MYROOM_MEMORY_LITE
                                                : KestleConfig::POPUP_MYROOM_MEMORY);
    scrollPanel_->Find("HistoryBotton/NewIcon").SetActive(false);
    scrollPanel_->Find("HistoryBotton/PlayIcon").SetActive(false);
}

void MyRoomSceneController::OnTapClosetButton() {
    MyRoomClosetPopup::Show(charaId, MyRoomClosetPopup::TAB::DEFAULT);
    scrollPanel_->Find("ClosetBotton/NewIcon").SetActive(false);
}

void MyRoomSceneController::OnTapEventButton() {
    SessionData::Delete(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB);
    SessionData::Set(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB, GachaEventListTab::ACTIVE);
    Open(SceneName::GachaEventListScene);
}

void MyRoomSceneController::OnTapSubscription() {
    OpenShop(ShopPopupTab::SUBSCRIBE, Bind(&MyRoomSceneController::ReloadIfMember));
}

void MyRoomSceneController::OnTapNoticeButton(int flag) {
    CommonPopupManager::ShowPopup<MyRoomNoticePopup>(KestleConfig::POPUP_MYROOM_NOTICE).SetLayout(flag != 0);
}

void MyRoomSceneController::OnTapEntranceNoticeButton() {
    if (!TXPermanentData::GetData(PrefsDataKey::ENDOFBREAK_FIRST_NOTICE_FLAG).empty()) return OnTapNoticeButton(1);
    TXPermanentData::SetData(PrefsDataKey::ENDOFBREAK_FIRST_NOTICE_FLAG, "1");
    WebViewPopup::Show(KestleConfig::WEBVIEW_MYROOM_NOTICE_HELP(), Bind(&MyRoomSceneController::OnTapNoticeButton, 1));
}

void MyRoomSceneController::ShowPopupStoryDetail(int gid) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_MY_ROOM_SCENE_CONTROLLER);
    StoryDetailPopup::Show(gid);
}

// The entrance's "Acquired Items": the items of the event the reader last opened in this run, or else the running
// events, to choose one from.
void MyRoomSceneController::OnTapViewItemButton() {
    if (SessionData::Get(GACHA_EVENT_SCENE_GACHA_ID) != 0) return Open(SceneName::GachaEventItemListScene);
    OnTapEventButton();
}

void MyRoomSceneController::OnTapFreeGachaButton() {
    OnTapEventButton();
}
