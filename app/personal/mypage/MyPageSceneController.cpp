#include "app/personal/mypage/MyPageSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/utility/FileUtility.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/FunctionDao.h"
#include "app/data/MTranslateDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/account/TrasferSelectionPopup.h"
#include "app/personal/mypage/LanguagePopup.h"
#include "app/personal/mypage/MyPageDao.h"
#include "app/personal/mypage/MyPageMessage.h"
#include "app/personal/mypage/NotificationSettingPopup.h"
#include "app/personal/name/ProfilePopup.h"
#include "app/personal/terms/PolicyDisagreePopup.h"
#include "app/personal/terms/TermsMessage.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "engine/player/PermanentMemory.h"
#include "engine/player/StoryHandler.h"
#include "framework/device/TXSkeinBanner.h"
#include "framework/sound/TXSoundUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/host/Clipboard.h"
#include "platform/host/Device.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(MyPageSceneController);

using namespace SessionDataKey;
using ScriptEngine::PlaySetting;
using ScriptEngine::StoryHandler;
namespace Permanent = Tarnix::TXPermanentData;

namespace {

constexpr Color kWhite = Color::White(), kPink = Color::FromBytes(0xBE, 0x4C, 0x8A);
// The earliest date, as the device writes dates: what a badge date that was never stored compares as.
constexpr char kPage[] = "Scroll/ScrollPanel/Page";
constexpr char kNeverSeen[] = "01/01/0001 00:00:00";

void ShowTab(Node& tab, bool current) {
    tab.Get<Button>().SetEnabled(!current);
    tab.Find<Label>("Label").color = current ? kWhite : kPink;
}

/// The page reads its data afresh at every visit, and asks for it at the tap that leads to it, while the screen
/// before fades.
const bool kCallsAhead = [] {
    CommonSceneManager::SetCallsAhead(
        SceneName::MyPageScene, [] { CommonWebRequest::CallAhead(KestleConfig::API_GET_MYPAGE, Json::Object()); });
    return true;
}();

}  // namespace

void MyPageSceneController::Describe(Binder<MyPageSceneController>& bind) {
    bind.Handler("OnShowProfileTab", &MyPageSceneController::OnShowProfileTab);
    bind.Handler("OnShowSettingsTab", &MyPageSceneController::OnShowSettingsTab);
    bind.Handler("OnVolumeSliderChange", &MyPageSceneController::OnVolumeSliderChange);
    bind.Handler("OnPressVibrationOn", &MyPageSceneController::OnPressVibrationOn);
    bind.Handler("OnPressVibrationOff", &MyPageSceneController::OnPressVibrationOff);
    bind.Handler("OnOpenHelpTerms", &MyPageSceneController::OnOpenHelpTerms);
    bind.Handler("OnCloseHelpTerms", &MyPageSceneController::OnCloseHelpTerms);
    bind.Handler("OnToggleHelpTermsPanel", &MyPageSceneController::OnToggleHelpTermsPanel);
    bind.Handler("OnHelpButton", &MyPageSceneController::OnHelpButton);
    bind.Handler("OnCloseHelpButton", &MyPageSceneController::OnCloseHelpButton);
    bind.Handler("OnTermsButton", &MyPageSceneController::OnTermsButton);
    bind.Handler("OnCloseTermsButton", &MyPageSceneController::OnCloseTermsButton);
    bind.Handler("OnHowToPlayButton", &MyPageSceneController::OnHowToPlayButton);
    bind.Handler("OnFaqButton", &MyPageSceneController::OnFaqButton);
    bind.Handler("OnTermsOfUseButton", &MyPageSceneController::OnTermsOfUseButton);
    bind.Handler("OnPrivacyPolicyButton", &MyPageSceneController::OnPrivacyPolicyButton);
    bind.Handler("OnTransferButton", &MyPageSceneController::OnTransferButton);
    bind.Handler("OnNotificationPopup", &MyPageSceneController::OnNotificationPopup);
    bind.Handler("OnSkinButton", &MyPageSceneController::OnSkinButton);
    bind.Handler("OnAlbumButton", &MyPageSceneController::OnAlbumButton);
    bind.Handler("OnLanguageButton", &MyPageSceneController::OnLanguageButton);
    bind.Handler("OnCacheClearButton", &MyPageSceneController::OnCacheClearButton);
    bind.Handler("OnSupportIdCopyButton", &MyPageSceneController::OnSupportIdCopyButton);
    bind.Handler("OnTapBanner", &MyPageSceneController::OnTapBanner);
}

void MyPageSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::MyPageSceneName, SelectedFooterButtonType::MYPAGE, true);
    ::StartResidentTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "MyPageScene", "", "", ""));
    // The engine host here only plays sounds: it must not take up the story that was read last.
    ScriptEngine::PermanentMemory::Singleton()->Clear(StoryHandler::MY_SCENE);

    Node& screen = Find("MainCamera");
    Node& frame = screen.Find("Frame");
    profilePage_ = frame.Find("ProfilePage");
    settingsPanel_ = frame.Find("SettingsPanel");
    profileTab_ = frame.Find("Tabs/ProfileTab");
    settingsTab_ = frame.Find("Tabs/SettingsTab");
    helpTermsPanel_ = screen.Find("HelpTermsLayer/HelpTermsPanel");
    helpPanel_ = screen.Find("HelpTermsLayer/HelpPanel");
    termsPanel_ = screen.Find("HelpTermsLayer/TermsPanel");
    topMask_ = screen.Find("HelpTermsLayer/TopMask");
    Node& page = settingsPanel_->Find(kPage);
    sliderBgm_ = page.Find<Slider>("SliderButtons/HeightGrid/Bgm/Slider");
    sliderSe_ = page.Find<Slider>("SliderButtons/HeightGrid/Se/Slider");
    seTapSound_ = sliderSe_->GetNode().Find("Thumb").GetOrAdd<AudioSource>();
    sliderSe_->GetNode().Get<TapArea>().onRelease.Add(Bind(&MyPageSceneController::PlaySeTapSound));
    banner_ = settingsPanel_->Find("Banner");

    profileTab_->Find<Label>("Label").SetText(Message::ProfileTabLabel);
    settingsTab_->Find<Label>("Label").SetText(Message::SettingsTabLabel);
    page.Find<Label>("BlockButton/SideGrid/NotificationSetting/Label").SetText(Message::NotificationSetting);
    page.Find<Label>("BlockButton/SideGrid/Skin/Label").SetText(Message::ChangeSkins);
    page.Find<Label>("BlockButton/SideGrid/Language/Label").SetText(Message::LanguageLabel);
    page.Find<Label>("PurpleButtons/HelpTerms/Label").SetText(Message::HelpTerms);
    page.Find<Label>("PurpleButtons/CacheClear/Label").SetText(Message::CacheClear);
    Node& support = page.Find("SupportButton/HeightGrid");
    support.Find<Label>("SupportId/Label").SetText(Message::SupportId);
    support.Find<Label>("SupportId/Button/Label").SetText(Message::SupportIdCopy);
    support.Find<Label>("SupportId/Id").SetText(Permanent::GetData(Permanent::KEY::UID));
    banner_->Get<Widget>().color = Color::Clear();
}

void MyPageSceneController::OnStart() {
    Component::StartTask(QuietStage());
    Component::StartTask(StartTask());
}

// The engine host comes with a stage of its own, which here neither shows nor takes taps.
Task MyPageSceneController::QuietStage() {
    Ref<StoryHandler> host;
    while (!(host = StoryHandler::Singleton())) co_await NextFrame();
    for (Camera* camera : host->GetNode().AllBelow<Camera>(Node::Search::All)) camera->SetEnabled(false);
    for (TapArea* area : host->GetNode().AllBelow<TapArea>(Node::Search::All)) area->SetEnabled(false);
}

Task MyPageSceneController::StartTask() {
    MyPageDao::Reset();
    // Without this visit's reply the profile and the links held from before would pass for this visit's.
    if (!co_await MyPageDao::Using()) co_return co_await CommonSceneManager::ErrorScene();
    UpdateFooterBadgeDate();
    if (SessionData::Get(STORY_DETAIL_POPUP_FLAG, 0) == 1) {
        SessionData::Set(STORY_DETAIL_POPUP_FLAG, 0);
        EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_STORY_END);
        OpenStoryDetail(SessionData::Get(GSTORY_ID));
    }
    RedrawTicket();
    Component::StartTask(CommonSceneManager::StartScene());
    UnlimitedTicketFinishPopup();
    SetButtomBanner();
    SetBanner();
    OnShowProfileTab();

    while (!(story_ = StoryHandler::Singleton())) co_await NextFrame();
    option_ = PlaySetting::Load();
    story_->OnReceivePlaySetting(*option_);
    SetVolumeSliders(story_->Setting());
    EnableVibration(option_->EnableVibrate);
    for (const Ref<Node>& panel : {helpTermsPanel_, helpPanel_, termsPanel_}) {
        panel->SetActive(false);
        panel->position = {};
    }
}

void MyPageSceneController::UpdateFooterBadgeDate() {
    using namespace PrefsDataKey;
    const std::string seen = Permanent::HasKeyAndNullOrEmptyCheck(FOOTER_INFO_BADGE_DATE)
                                 ? Permanent::GetData(FOOTER_INFO_BADGE_DATE)
                                 : std::string(kNeverSeen);
    // The flag is read as a number; a text that is none counts as no flag rather than stopping the page.
    const int newsFlag = Permanent::HasKeyAndNullOrEmptyCheck(FOOTER_INFO_NEWS_POPUP_FLAG)
                             ? Text::TryParseInt(Permanent::GetData(FOOTER_INFO_NEWS_POPUP_FLAG)).value_or(0)
                             : 0;
    if (HomeDao::campaignLatestDate > seen) {
        Permanent::SetData(FOOTER_INFO_BADGE_DATE, HomeDao::campaignLatestDate);
    } else if (newsFlag == 1) {
        Permanent::SetData(FOOTER_INFO_BADGE_DATE, HomeDao::notificationGetTime);
    }
}

void MyPageSceneController::UnlimitedTicketFinishPopup() {
    if (UserDao::unlimitedTicketInfo && UserDao::unlimitedTicketInfo->ticketUseStatus == TimedTicketDto::kEnded) {
        ShowUnlimitedTicketEnd(*UserDao::unlimitedTicketInfo);
    }
    if (UserDao::usedBeginnerTicketData && UserDao::usedBeginnerTicketData->ticketUseStatus == TimedTicketDto::kEnded) {
        ShowBeginnerTicketEnd(*UserDao::usedBeginnerTicketData);
    }
}

void MyPageSceneController::SetButtomBanner() {
    Node& links = settingsPanel_->Find(kPage).Find("Link");
    SetLink(links.Find("Line"), MyPageDao::LineLinkImg(), MyPageDao::mLineLinkUrl.value_or(""));
    SetLink(links.Find("Site"), MyPageDao::SiteLinkImg(), MyPageDao::mSiteLinkUrl.value_or(""));
    SetLink(links.Find("Twitter"), MyPageDao::TwitterLinkImg(), MyPageDao::mTwitterLinkUrl.value_or(""));
}

void MyPageSceneController::SetLink(Node& button, const std::string& picture, const std::string& target) {
    if (!picture.empty()) {
        LazyLoadTexture::Show(button.Find<Picture>("Texture"), picture,
                              [loading = Ref<Node>(button.Find("Loading"))](const TexturePtr& texture) {
                                  if (texture && loading) loading->SetActive(false);
                              });
    }
    button.Get<Button>().onTap.Set(Bind([this, target] { Component::StartTask(OnTapLink(target)); }));
}

Task MyPageSceneController::OnTapLink(std::string url) {
    const auto answer = co_await CommonPopupManager::Ask(Message::ExternalBrowserMessage, Message::Yes, Message::No);
    if (answer == CommonPopupManager::Answer::Left) SystemOpener::Open(url);
}

void MyPageSceneController::SetBanner() {
    Json record = Json::Object();
    record.Set("lead_img_path", AdvDao::imgUrl ? Json(*AdvDao::imgUrl) : Json());
    record.Set("lead_url", AdvDao::leadUrl ? Json(*AdvDao::leadUrl) : Json());
    skein_ = std::make_shared<Tarnix::TXSkeinBanner>(record);
    // A banner without a picture is hidden at once, with nothing asked of the network.
    if (skein_->imgPath.empty()) return ShowBanner(nullptr);
    Component::StartTask(skein_->GetTexture(Bind(&MyPageSceneController::ShowBanner)));
}

void MyPageSceneController::ShowBanner(TexturePtr picture) {
    if (picture) {
        banner_->Get<Picture>().texture = picture;
        banner_->Get<Widget>().color = Color::White();
        return;
    }
    banner_->SetActive(false);
    // The page reaches over the banner's place.
    const Rect clip = settingsPanel_->Find<Panel>("Scroll/ScrollPanel").clipRegion;
    SetPageClip(Rect::Around({clip.Center().x, 20}, {clip.width, 714}));
}

void MyPageSceneController::SetPageClip(Rect designed) {
    // The list's end stands this far above the footer, clear of its balloons, as the profile tab's list ends.
    constexpr float kEndAboveFooter = 56;
    const PageEdges edges = InOurFrame(designed);
    Node& scroll = settingsPanel_->Find("Scroll/ScrollPanel");
    Anchors& anchors = scroll.Get<Panel>().anchors;
    Node& screen = Find("MainCamera");
    anchors.Tie(Anchors::Edge::Top,
                {.target = Ref<Node>(screen.Find("Frame/Tabs/Back")), .absolute = -edges.belowTabs});
    anchors.Tie(
        Anchors::Edge::Bottom,
        {.target = Ref<Node>(screen.Find("HeaderFooterPanel/Footer")), .relative = 1, .absolute = edges.aboveFooter});
    scroll.Get<ScrollView>().endMargin = kEndAboveFooter - edges.aboveFooter;
}

Task MyPageSceneController::OnTapBanner() {
    if (!skein_) co_return;
    const auto answer = co_await CommonPopupManager::Ask(Message::ExternalBrowserMessage, Message::Yes, Message::No);
    if (answer == CommonPopupManager::Answer::Left && skein_ && !skein_->Click()) {
        SystemOpener::TellNotOpened(skein_->loadUrl);
    }
}

Task MyPageSceneController::StartAd() {
    co_await AdvDao::Using();
}

void MyPageSceneController::OnShowProfileTab() {
    settingsPanel_->SetActive(false);
    ShowTab(*settingsTab_, false);
    profilePage_->SetActive(true);
    ShowTab(*profileTab_, true);
    if (alreadySetProfile) return;
    if (FunctionDao::Singleton().isEnableReview()) {
        ShowOwnReviewerPage(profilePage_->Find("UserPage"));
    } else {
        CommonPopupManager::ShowPopup(KestleConfig::POPUP_PLOFILE);
    }
    alreadySetProfile = true;
}

void MyPageSceneController::OnShowSettingsTab() {
    profilePage_->SetActive(false);
    ShowTab(*profileTab_, false);
    settingsPanel_->SetActive(true);
    ShowTab(*settingsTab_, true);
}

// A slider set by code reports the change at once, and the handler reads both: so both take their values before the
// handler may store anything, or the first would store the other's value from the layout.
void MyPageSceneController::SetVolumeSliders(const PlaySetting& setting) {
    const bool changes = sliderBgm_->Value() != setting.BgmVolume || sliderSe_->Value() != setting.SeVolume;
    option_.reset();
    sliderBgm_->SetValue(setting.BgmVolume);
    sliderSe_->SetValue(setting.SeVolume);
    option_ = setting;
    SetSeTapVolume(setting.SeVolume);
    if (changes) OnVolumeSliderChange();
}

void MyPageSceneController::OnVolumeSliderChange() {
    if (!option_) return;
    option_->BgmVolume = sliderBgm_->Value();
    option_->SeVolume = sliderSe_->Value();
    option_->VoiceVolume = sliderSe_->Value();  // the one slider sets effects and voices alike
    SetSeTapVolume(option_->SeVolume);
    HandSetting();
    SessionData::Set(MOVIE_SOUND_VOLUME, option_->BgmVolume);
    SessionData::Set(MOVIE_SOUND_SET_FLAG, 1);
}

void MyPageSceneController::SetSeTapVolume(float volume) {
    if (seTapSound_) seTapSound_->SetVolume(volume);
}

void MyPageSceneController::PlaySeTapSound() {
    static const AudioClipPtr tap = AudioClip::FromResource("Audio/SE/tap");
    if (seTapSound_ && !Tarnix::TXSoundUtility::GetMute(Tarnix::TXSoundUtility::SoundType::SE)) {
        seTapSound_->PlayOneShot(tap);
    }
}

void MyPageSceneController::HandSetting() {
    if (story_) story_->OnReceivePlaySetting(*option_);
    option_->Save();
}

void MyPageSceneController::OnPressVibrationOn() {
    if (!option_) return;
    option_->EnableVibrate = true;
    EnableVibration(true);
    HandSetting();
    Device::Vibrate();
}

void MyPageSceneController::OnPressVibrationOff() {
    if (!option_) return;
    option_->EnableVibrate = false;
    EnableVibration(false);
    HandSetting();
}

void MyPageSceneController::EnableVibration(bool value) {
    Node& group = settingsPanel_->Find(kPage).Find("SliderButtons/HeightGrid/Buttons/group_vibration");
    group.Find<Button>("button_on").SetEnabled(!value);
    group.Find<Button>("button_off").SetEnabled(value);
}

void MyPageSceneController::OnOpenHelpTerms() {
    helpTermsPanel_->SetActive(true);
    topMask_->SetActive(true);
}

// The mask closes the menu with whichever of its panels is open, so that none is left over the page undimmed.
void MyPageSceneController::OnCloseHelpTerms() {
    for (const Ref<Node>& panel : {helpTermsPanel_, helpPanel_, termsPanel_}) panel->SetActive(false);
    topMask_->SetActive(false);
}

void MyPageSceneController::OnToggleHelpTermsPanel(bool value) {
    helpTermsPanel_->SetActive(value);
}

void MyPageSceneController::OnHelpButton() {
    helpTermsPanel_->SetActive(false);
    helpPanel_->SetActive(true);
}

void MyPageSceneController::OnCloseHelpButton() {
    helpPanel_->SetActive(false);
    helpTermsPanel_->SetActive(true);
}

void MyPageSceneController::OnTermsButton() {
    helpTermsPanel_->SetActive(false);
    termsPanel_->SetActive(true);
}

void MyPageSceneController::OnCloseTermsButton() {
    termsPanel_->SetActive(false);
    helpTermsPanel_->SetActive(true);
}

void MyPageSceneController::OnHowToPlayButton() {
    OpenWebPage(KestleConfig::WEBVIEW_HOWTOPLAY_URL);
}

void MyPageSceneController::OnFaqButton() {
    OpenWebPage(KestleConfig::WEBVIEW_QUESTION_URL);
}

void MyPageSceneController::OnTermsOfUseButton() {
    CommonPopupManager::ShowPopup<PolicyDisagreePopup>(KestleConfig::POPUP_POLICY_DISAGREE)
        .ShowPopup(KestleConfig::API_GET_POLICY, Message::TitlePolicyAgree);
}

void MyPageSceneController::OnPrivacyPolicyButton() {
    CommonPopupManager::ShowPopup<PolicyDisagreePopup>(KestleConfig::POPUP_POLICY_DISAGREE)
        .ShowPopup(KestleConfig::API_GET_PRIVACY_POLICY, Message::TitlePrivacyPolicyAgree);
}

void MyPageSceneController::OnTransferButton() {
    CommonPopupManager::ShowPopup<TrasferSelectionPopup>(KestleConfig::POPUP_TRANSFER_SELECTION).ShowPopup();
}

void MyPageSceneController::OnNotificationPopup() {
    CommonPopupManager::ShowPopup<NotificationSettingPopup>(KestleConfig::POPUP_NOTIFICATION_SETTING)
        .ShowNotificationSettingPopup();
}

Task MyPageSceneController::OnSkinButton() {
    co_await CommonSceneManager::LoadScene(SceneName::SkinScene);
}

Task MyPageSceneController::OnAlbumButton() {
    co_await CommonSceneManager::LoadScene(SceneName::AlbumListScene);
}

void MyPageSceneController::OnLanguageButton() {
    CommonPopupManager::ShowPopup<LanguagePopup>(KestleConfig::POPUP_LANGUAGE_POPUP, [] {
        if (!changeDefaultLang) return;
        Scene::StartTask(MTranslateDao::Using({{"language_code", static_cast<int>(LanguageManager::currentLanguage())},
                                               {"translation_type", MTranslateDao::TYPE_TITLE_CAPTION}}));
    }).ShowLanguagePopup();
}

Task MyPageSceneController::OnCacheClearButton() {
    const auto answer = co_await CommonPopupManager::Ask(Message::CacheClearMessage, Message::Yes, Message::No);
    if (answer != CommonPopupManager::Answer::Left) co_return;
    FileUtility::AllDeleteDirectory();
    co_await WaitSeconds(0.5f);
    co_await CommonPopupManager::Tell(Message::CacheClearEnd);
}

void MyPageSceneController::OnSupportIdCopyButton() {
    Clipboard::SetText(Permanent::GetData(Permanent::KEY::UID));
    CommonPopupManager::ShowSmallPopupMessage(Message::SupportIdCopyMessage,
                                              {Message::OK, CommonPopupManager::ClosePopup});
}
