/*
 * Draws the push notification switches from the list held in UserDao and sends a changed one to
 * the server. ShowPopuptask is the one way to a fresh page: it clears the waiting switch, copies
 * the list and runs SetLayout, and a tap reaches it again once its request has ended. Taps read
 * the old state from the nodes as drawn, not from the list. When the system blocks notifications,
 * a switch being turned on is stored in the three regist fields instead, and a hook on the app's
 * resume picks it up from there.
 */
#include "app/personal/mypage/NotificationSettingPopup.h"

#include <cmath>

#include "app/core/ResidentController.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/ApplicationSettinsPlugin.h"
#include "app/core/utility/DeviceInfo.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/utility/StringUtility.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/personal/mypage/MyPageMessage.h"
#include "framework/device/TXPlugin.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(NotificationSettingPopup);

namespace {

// Node names indexed by notification type. Types start at 1, so slot 0 is only filler; a new type
// needs its name at its own number.
constexpr const char* kGroups[] = {"",
                                   "AllNotification",
                                   "WholeNotification",
                                   "TitleNotification",
                                   "SubscriptionNotification",
                                   "DailyFreeNotification",
                                   "EndofBreakNotification",
                                   "HeartwovenNotification"};
constexpr int kTitlesPerRow = 4;
constexpr float kRowHeight = 60, kBlockPadding = 30, kFadeTime = 0.3f;

void FadeIn(Node& page) {
    TweenAlpha::Begin(page, 1, kFadeTime).Restart(0, 1);
}

/// While the notification settings are open, a switch that waited for the system's permission is finished.
void FinishWaitingSwitch() {
    // The popup is looked up anew on each resume, so the hook keeps no pointer to one that has
    // since closed.
    NotificationSettingPopup* popup = NotificationSettingPopup::Find();
    if (!popup) return;
    if (popup->finishOpenersSwitch) {
        // An opener's own action takes precedence, and the values stored in the popup are then
        // left unused.
        popup->finishOpenersSwitch();
    } else if (const auto pending = popup->GetRegistParamDic(); pending && DeviceInfo::PushNotificationSettings()) {
        // GetRegistParamDic returned a copy, so these values hold even though the redraw at the
        // end of this task clears the fields.
        popup->StartTask(
            popup->SetPushNoticeDataandLayout(pending->at("titleId"), pending->at("type"), pending->at("flag")));
    }
    // Still blocked on return: the page is drawn again, which also drops a waiting switch. The
    // branch above that sends a stored switch needs the permission, so that one and this do not
    // both start a task unless the permission changes in between.
    if (!DeviceInfo::PushNotificationSettings() && UserDao::pushFlag(0)) popup->StartTask(popup->ShowPopuptask());
}

// The initializer registers the hook once, at program start, rather than once per popup; the
// constant exists only to run it.
const bool kFinishesOnResume = [] {
    ResidentController::AddResumeHook(FinishWaitingSwitch);
    return true;
}();

}  // namespace

void NotificationSettingPopup::Describe(Binder<NotificationSettingPopup>& bind) {
    bind.Handler("OnTapAllNotificationButton", &NotificationSettingPopup::OnTapAllNotificationButton);
    bind.Handler("OnTapWholeNotifecationButton", &NotificationSettingPopup::OnTapWholeNotifecationButton);
    bind.Handler("OnTapTitleNotificationButton", &NotificationSettingPopup::OnTapTitleNotificationButton);
    bind.Handler("OnTapSubscriptionNotificationButton", &NotificationSettingPopup::OnTapSubscriptionNotificationButton);
    bind.Handler("OnTapDailyFreeNotificationButton", &NotificationSettingPopup::OnTapDailyFreeNotificationButton);
    bind.Handler("OnTapEndofBreakNotificationButton", &NotificationSettingPopup::OnTapEndofBreakNotificationButton);
    bind.Handler("OnTapHeartwovenNotificationButton", &NotificationSettingPopup::OnTapHeartwovenNotificationButton);
    bind.Handler("SwitchTitleDisplay", &NotificationSettingPopup::SwitchTitleDisplay);
    bind.Handler("OnCloseButton", &NotificationSettingPopup::OnCloseButton);
    bind.Handler("OnCloseGuidePanel", &NotificationSettingPopup::OnCloseGuidePanel);
    bind.Handler("OnTapAllOffButton", &NotificationSettingPopup::OnTapAllOffButton);
    bind.Handler("OnTapApplicationSetting", &NotificationSettingPopup::OnTapApplicationSetting);
}

NotificationSettingPopup* NotificationSettingPopup::Find() {
    return Scene::FindComponent<NotificationSettingPopup>();
}

void NotificationSettingPopup::ShowNotificationSettingPopup() {
    StartTask(ShowPopuptask());
}

Node& NotificationSettingPopup::Table() const {
    return Component::Find("SettingPanel/Scroll/SettingTable");
}

// A type outside 1 to 7 falls back to the switch for all, so the name table is never read out of
// bounds: type 9 gives AllNotification/ButtonGroup.
Node& NotificationSettingPopup::Group(int type) const {
    const int kind =
        type >= ALL_NOTIFICATION_TYPE && type <= HEARTWOVEN_NOTIFICATION_TYPE ? type : ALL_NOTIFICATION_TYPE;
    return Table().Find(std::string(kGroups[kind]) + "/ButtonGroup");
}

Task NotificationSettingPopup::ShowPopuptask() {
    // Type 0 means that nothing waits, so a switch must be stored after the last redraw and before
    // the guide opens.
    registType = registTitleId = registPushFlag = 0;
    titleList = MasterDao::mTitleDao.GetDtoList();
    notificationList.clear();
    // The request is awaited before the list is copied below, so the copy is taken after the
    // server was told that all is off.
    if (!DeviceInfo::PushNotificationSettings()) co_await SetPushNoticeData(0, ALL_NOTIFICATION_TYPE, BUTTON_OFF);
    notificationList = UserDao::pushNoticeList;
    co_await SetLayout();
}

// The server's flag says whether to ignore pushes, which is why on is 0 and off is 1. Title id 0
// is sent for a switch that belongs to no single title.
Task NotificationSettingPopup::SetPushNoticeData(int titleId, int type, int pushFlag) {
    co_await CommonWebRequest::Api(KestleConfig::API_PUSH_RESIST,
                                   {{"push_type", std::to_string(type)},
                                    {"title_id", std::to_string(titleId)},
                                    {"ignore_push_flag", std::to_string(pushFlag)}},
                                   false);
}

Task NotificationSettingPopup::SetPushNoticeDataandLayout(int titleId, int type, int pushFlag) {
    co_await SetPushNoticeData(titleId, type, pushFlag);
    // Redrawing only after the request has ended keeps the page from being built on the list as it
    // was before the tap.
    StartTask(ShowPopuptask());
}

std::optional<std::map<std::string, int>> NotificationSettingPopup::GetRegistParamDic() const {
    if (registType == 0) return std::nullopt;
    // FinishWaitingSwitch reads these keys with at(), which throws on a missing one, so the names
    // must match there.
    return std::map<std::string, int>{{"type", registType}, {"flag", registPushFlag}, {"titleId", registTitleId}};
}

// Reduces the list to one state per kind. Later entries overwrite earlier ones, except that titles
// stay on once one of them is on: title flags 1, 0, 1 give off, on, on, and the group's switch
// ends on.
NotificationSettingPopup::Shown NotificationSettingPopup::ReadSwitches(const std::vector<UPushNoticeDto>& list) {
    Shown shown;
    if (list.empty()) {
        // With an empty list no kind gets a state, so SetLayout masks the table and leaves the
        // buttons as they were.
        shown.masked = true;
        return shown;
    }
    bool someTitleOn = false;
    for (const UPushNoticeDto& entry : list) {
        const bool on = entry.ignorePushFlag == BUTTON_ON;
        const int kind =
            entry.pushNoticeType >= ALL_NOTIFICATION_TYPE && entry.pushNoticeType <= HEARTWOVEN_NOTIFICATION_TYPE
                ? entry.pushNoticeType
                : ALL_NOTIFICATION_TYPE;
        // A kind the app does not know draws on the switch for all, but only the entry for all masks the table.
        if (entry.pushNoticeType == ALL_NOTIFICATION_TYPE) shown.masked = entry.ignorePushFlag == BUTTON_OFF;
        if (kind == TITLE_NOTIFICATION_TYPE && on) someTitleOn = true;
        // Without the remembered title, the last title in the list alone would decide the group's
        // switch.
        shown.on[kind] = on || (kind == TITLE_NOTIFICATION_TYPE && someTitleOn);
    }
    return shown;
}

Task NotificationSettingPopup::SetLayout() {
    Node& grid = Component::Find("SettingPanel/Scroll/SettingTable/TitleNotification/TitlePanel/TitleGrid");
    // Title buttons are rebuilt on each layout, so handlers and callbacks that outlive one hold a
    // Ref and test it first.
    for (Node* button : grid.Children()) button->Destroy();
    titleCount = static_cast<int>(titleList.size());

    using StringUtility::ToIntSeparateVersion;
    if (ToIntSeparateVersion(Tarnix::TXPlugin::GetOSVersion()) < ToIntSeparateVersion("8.0")) {
        Table().Find<Label>("AllNotification/Explanation").SetText(Message::AndroidNotificationexplanation);
    }

    const Shown shown = ReadSwitches(notificationList);
    Component::Find("SettingPanel/Scroll/Mask").SetActive(shown.masked);
    // Exactly one of the two buttons is active afterwards; the tap handlers rely on this, since
    // they look only at ButtonOn.
    for (const auto& [kind, on] : shown.on) {
        Node& group = Group(kind);
        group.Find("ButtonOn").SetActive(on);
        group.Find("ButtonOff").SetActive(!on);
    }
    for (const Row<MTitleDto>& title : titleList) CreateTitleButton(*title);

    co_await NextFrame();
    SetPositionOfTitle();
    Redraw();
    auto& scroll = Component::Find<ScrollView>("SettingPanel/Scroll");
    // This has to follow SetPositionOfTitle, which sends the list to its top when more than four
    // titles are folded. Before a switch has stored a place, the list stays where the layout put
    // it.
    if (panelPosition) scroll.MoveTo(*panelPosition);
}

void NotificationSettingPopup::CreateTitleButton(const MTitleDto& title) {
    Node& block = Table().Find("TitleNotification/TitlePanel");
    Node& copy = block.Find("TitleButtonBase").Clone(block.Find("TitleGrid"));
    copy.name = std::to_string(title.titleId);
    copy.scale = {1, 1};
    copy.SetActive(true);
    LazyLoadTexture::Show(copy.Find<Picture>("Texture"), title.ImgUrl(),
                          [copy = Ref<Node>(copy)](const TexturePtr& texture) {
                              // The picture may arrive after a redraw has destroyed the button, or
                              // not at all; in the latter case the loading sign stays.
                              if (!texture || !copy) return;
                              copy->Find("Texture/Loading").SetActive(false);
                              TweenAlpha::Begin(copy->Find("Texture"), 1, kFadeTime).Restart(0, 1);
                          });
    const int titleId = title.titleId;
    copy.Find<Button>("Button").onTap.Set(Bind([this, titleId, node = Ref<Node>(copy)] {
        if (node) OnTabTitleButton(titleId, *node);
    }));
    const Row<UPushNoticeDto> notice = UserDao::GetDtoTitleNotification(titleId);
    // The mask doubles as the title's state: shown means off. A title without an entry counts as
    // off, and OnTabTitleButton reads the mask back to learn what to send.
    copy.Find("TitleMask").SetActive(!(notice && notice->ignorePushFlag == BUTTON_ON));
}

// Sizes the title section for one row when folded or for all titles when open, then moves what
// hangs below the grid. Nine titles open give 3 rows: 3 * 60 + 30 = 210 for the block, the button
// at -194, and 274 for the section with its switch. Folded, the block is 90 and the section 154.
void NotificationSettingPopup::SetPositionOfTitle() {
    Node& block = Table().Find("TitleNotification/TitlePanel");
    Node& grid = block.Find("TitleGrid");
    int rows = 1;
    int index = 0;
    for (Node* button : grid.Children()) {
        // Buttons that SetLayout has destroyed can still be among the children; counting them
        // would use up the four visible places.
        if (button->IsDoomed()) continue;
        if (displayTitle) {
            button->SetActive(true);
            // The factor 0.25 is one over kTitlesPerRow, so the two must change together. With no
            // titles the loop does not run and the height stays at one row.
            rows = static_cast<int>(std::ceil(titleCount * 0.25));
        } else {
            button->SetActive(index < kTitlesPerRow);
        }
        ++index;
    }
    if (displayTitle) {
        block.Find<Label>("Button/Label").SetText(Message::CloseLabel);
    } else {
        // Only a fifth title on has something to fold away, and so brings the page back to its top.
        if (titleCount > kTitlesPerRow) {
            block.Find<Label>("Button/Label").SetText(Message::SeeMoreLabel);
            Component::Find<ScrollView>("SettingPanel/Scroll").ResetPosition();
        }
    }
    const float height = static_cast<float>(rows) * kRowHeight + kBlockPadding;
    block.Find("Button").position.y = -(height - 16);
    block.Get<Widget>().SetHeight(static_cast<int>(height));
    constexpr int kSwitchHeight = 64;
    Table().Find<Widget>("TitleNotification").SetHeight(static_cast<int>(height) + kSwitchHeight);
    Table().Find("TitleNotification/Line").position.y = -(height + kSwitchHeight - 0.5f);
    grid.Get<Grid>().Reposition();
}

void NotificationSettingPopup::Redraw() {
    // The leading colons are needed because the member function Table hides the component type of
    // that name.
    Table().Get<::Table>().Reposition();
}

Task NotificationSettingPopup::SwitchTitleDisplay() {
    displayTitle = !displayTitle;
    SetPositionOfTitle();
    // The table is arranged a frame after the heights change, the same order as in SetLayout.
    co_await NextFrame();
    Redraw();
}

// Shared by the kinds other than the switch for all, which asks before going off. With permission
// the opposite of the drawn state is sent: on sends 1, off sends 0. Without it, turning on is
// stored and the guide opens.
void NotificationSettingPopup::SwitchButton(int type) {
    const bool wasOn = Group(type).Find("ButtonOn").IsActiveSelf();
    // Taken before any redraw, so that SetLayout can bring the reader back to the switch just
    // tapped.
    panelPosition = Component::Find("SettingPanel/Scroll").position;
    if (DeviceInfo::PushNotificationSettings()) {
        StartTask(SetPushNoticeDataandLayout(0, type, wasOn ? BUTTON_OFF : BUTTON_ON));
    } else if (wasOn) {
        // Nothing can be on while the system blocks notifications, so the redraw alone reports all
        // as off and corrects the page.
        StartTask(ShowPopuptask());
    } else {
        registType = type;
        registTitleId = 0;
        registPushFlag = BUTTON_ON;
        ShowNotificationGuidePopup(true);
    }
}

// Follows the same three cases as SwitchButton, but sends the title's own id and takes the old
// state from its mask.
void NotificationSettingPopup::OnTabTitleButton(int titleId, Node& titleObject) {
    const bool wasOn = !titleObject.Find("TitleMask").IsActiveSelf();
    if (DeviceInfo::PushNotificationSettings()) {
        StartTask(SetPushNoticeDataandLayout(titleId, TITLE_NOTIFICATION_TYPE, wasOn ? BUTTON_OFF : BUTTON_ON));
    } else if (wasOn) {
        StartTask(ShowPopuptask());
    } else {
        registType = TITLE_NOTIFICATION_TYPE;
        registTitleId = titleId;
        registPushFlag = BUTTON_ON;
        ShowNotificationGuidePopup(true);
    }
}

void NotificationSettingPopup::OnTapAllNotificationButton() {
    panelPosition = Component::Find("SettingPanel/Scroll").position;
    if (Group(ALL_NOTIFICATION_TYPE).Find("ButtonOn").IsActiveSelf()) {
        // Turning everything off only opens the question here; the request is sent from
        // OnTapAllOffButton.
        ShowNotificationGuidePopup(false);
    } else if (DeviceInfo::PushNotificationSettings()) {
        StartTask(SetPushNoticeDataandLayout(0, ALL_NOTIFICATION_TYPE, BUTTON_ON));
    } else {
        registType = ALL_NOTIFICATION_TYPE;
        registTitleId = 0;
        registPushFlag = BUTTON_ON;
        ShowNotificationGuidePopup(true);
    }
}

void NotificationSettingPopup::OnTapWholeNotifecationButton() {
    SwitchButton(WHOLE_NOTIFICATION_TYPE);
}

void NotificationSettingPopup::OnTapTitleNotificationButton() {
    SwitchButton(TITLE_NOTIFICATION_TYPE);
}

void NotificationSettingPopup::OnTapSubscriptionNotificationButton() {
    SwitchButton(SUBSCRIPTION_NOTIFICATION_TYPE);
}

void NotificationSettingPopup::OnTapDailyFreeNotificationButton() {
    SwitchButton(DAILYFREE_NOTIFICATION_TYPE);
}

void NotificationSettingPopup::OnTapEndofBreakNotificationButton() {
    SwitchButton(ENDOFBREAK_NOTIFICATION_TYPE);
}

void NotificationSettingPopup::OnTapHeartwovenNotificationButton() {
    SwitchButton(HEARTWOVEN_NOTIFICATION_TYPE);
}

// One panel serves both uses, so each part is switched explicitly on or off; otherwise parts of
// the previous use would remain visible.
void NotificationSettingPopup::ShowNotificationGuidePopup(bool flag) {
    Node& guide = Component::Find("GuidePanel");
    Component::Find("SettingPanel").SetActive(false);
    guide.SetActive(true);
    FadeIn(guide);
    guide.Find<Label>("HeaderLabel").SetText(Message::NotificationSettingTitle);
    guide.Find("Message").SetActive(flag);
    guide.Find("AttentionMessage").SetActive(!flag);
    guide.Find("GuideButtons").SetActive(flag);
    guide.Find("QuestionButtons").SetActive(!flag);
    if (flag) {
        guide.Find<Label>("Message/Message").SetText(Message::NotificationGuideMessage);
        guide.Find<Label>("Message/I_Explanation/GuideMessage").SetText(Message::IosNotificationGuideMessage);
        // Of the two explanations, only the Android one is shown; the other gets its text but
        // stays hidden.
        guide.Find("Message/I_Explanation").SetActive(false);
        Node& explanation = guide.Find("Message/A_Explanation");
        explanation.SetActive(true);
        explanation.Find<Label>("GuideMessage").SetText(Message::AndroidNotificationGuideMessage);
        explanation.position.y = 0;
        explanation.Find("Image").SetActive(false);
        explanation.Find<Label>("Note").SetText(Message::AndroidNotificationNote);
        guide.Find<Label>("GuideButtons/Setting/Label").SetText(Message::SettingLabel);
        guide.Find<Label>("GuideButtons/Later/Label").SetText(Message::LaterLabel);
    } else {
        guide.Find<Label>("AttentionMessage").SetText(Message::NotificationAttensionMessage);
        guide.Find<Label>("QuestionButtons/Yes/Label").SetText(Message::Yes);
        guide.Find<Label>("QuestionButtons/No/Label").SetText(Message::No);
    }
}

void NotificationSettingPopup::OnCloseGuidePanel() {
    // In the room the guide is not followed by the settings page, so the whole popup closes
    // instead.
    if (SessionData::Get(SessionDataKey::SCENE_NAME) == SceneName::MyRoomScene) return OnCloseButton();
    Node& page = Component::Find("SettingPanel");
    Component::Find("GuidePanel").SetActive(false);
    page.SetActive(true);
    FadeIn(page);
}

void NotificationSettingPopup::OnTapAllOffButton() {
    OnCloseGuidePanel();
    // The panel is restored first, and the settings page then redraws when the request has ended.
    StartTask(SetPushNoticeDataandLayout(0, ALL_NOTIFICATION_TYPE, BUTTON_OFF));
}

void NotificationSettingPopup::OnTapApplicationSetting() {
    ApplicationSettinsPlugin::OpenApplicationSetting();
    // Outside the room this returns to the settings page and leaves the regist fields alone, so
    // the stored switch is still there for the resume hook.
    OnCloseGuidePanel();
}

void NotificationSettingPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
