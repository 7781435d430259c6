/*
 * Shows two notification switches that are kept in different places. The score switch is a "1" or
 * "0" in TXPermanentData; the break switch is a push flag on the server and shows as on only while
 * the system allows notifications too. OnCreate sets only the texts, and SetLayout gives the
 * switches their state. A tap reads the present state back from the button nodes. If the system's
 * permission is missing when the break notice is turned on, the wanted flag is kept, a guide
 * opens, and FinishWaitingSwitch sends the flag later.
 */
#include "app/myroom/MyRoomNoticePopup.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/DeviceInfo.h"
#include "app/data/UserDao.h"
#include "app/myroom/MyRoomMessage.h"
#include "app/personal/mypage/NotificationSettingPopup.h"
#include "app/shell/ShellOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(MyRoomNoticePopup);

using namespace Tarnix;

namespace {

constexpr char kScoreRow[] = "ScoreClearNotice", kBreakRow[] = "EndofBreakNotice";

}  // namespace

void MyRoomNoticePopup::Describe(Binder<MyRoomNoticePopup>& bind) {
    bind.Handler("OnTapScoreClearNoticeChangeButton", &MyRoomNoticePopup::OnTapScoreClearNoticeChangeButton);
    bind.Handler("OnTapEndofBreakNoticeChangeButton", &MyRoomNoticePopup::OnTapEndofBreakNoticeChangeButton);
    bind.Handler("OnHelpButton", &MyRoomNoticePopup::OnHelpButton);
    bind.Handler("OnCloseButton", &MyRoomNoticePopup::OnCloseButton);
}

void MyRoomNoticePopup::OnCreate() {
    Find<Label>("Frame/ContentsHeader/Label").SetText(Message::MyRoomNoticeLabel);
    Find<Label>("Frame/ScoreClearNotice/LabelTitle/Label").SetText(Message::MyRoomNoticeScoreClear);
    Find<Label>("Frame/ScoreClearNotice/Explanation").SetText(Message::MyRoomNoticeScoreClearExplanation);
    Find<Label>("Frame/EndofBreakNotice/LabelTitle/Label").SetText(Message::MyRoomNoticeEndBreak);
    Find<Label>("Frame/EndofBreakNotice/Explanation").SetText(Message::MyRoomNoticeEndBreakExplanation);
}

// Leaves exactly one of the two nodes active, which is why IsOn can read the state from ButtonOn
// alone.
void MyRoomNoticePopup::ShowSwitch(const char* row, bool on) {
    Node& group = Find("Frame").Find(row).Find("ButtonGroup");
    group.Find("ButtonOn").SetActive(on);
    group.Find("ButtonOff").SetActive(!on);
}

bool MyRoomNoticePopup::IsOn(const char* row) const {
    return Find("Frame").Find(row).Find("ButtonGroup/ButtonOn").IsActiveSelf();
}

void MyRoomNoticePopup::SetLayout(bool buttonNonActionFlag) {
    // With nothing stored the notice counts as on, and that default is written down so that later
    // reads find it.
    if (TXPermanentData::GetData(PrefsDataKey::SCORE_CLEAR_NOTICE_FLAG).empty())
        TXPermanentData::SetData(PrefsDataKey::SCORE_CLEAR_NOTICE_FLAG, "1");
    ShowSwitch(kScoreRow, TXPermanentData::GetData(PrefsDataKey::SCORE_CLEAR_NOTICE_FLAG) == "1");

    const bool isServerOn = UserDao::pushFlag(ENDOFBREAK_NOTIFICATION_TYPE);
    const bool isAllowed = DeviceInfo::PushNotificationSettings();
    // The server would go on sending what the device refuses, so it is asked to stop: the flag
    // goes out as ignore_push_flag, where FLAG_ON means no notices.
    if (isServerOn && !isAllowed) StartTask(StartSetPushNoticeData(ENDOFBREAK_NOTIFICATION_TYPE, FLAG_ON));
    ShowSwitch(kBreakRow, isServerOn && isAllowed);
    Find("Frame/EndofBreakNotice/ButtonNo").SetActive(buttonNonActionFlag);
}

Task MyRoomNoticePopup::StartSetPushNoticeData(int type, int pushFlag, Action callback) {
    // A call without a callback keeps the one given earlier, which then runs after this request as
    // well.
    if (callback) _callbackSetData = std::move(callback);
    co_await SetPushNoticeData(type, pushFlag);
}

Task MyRoomNoticePopup::SetPushNoticeData(int type, int pushFlag) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(
        KestleConfig::API_PUSH_RESIST,
        {{"push_type", std::to_string(type)}, {"title_id", "0"}, {"ignore_push_flag", std::to_string(pushFlag)}});
    // Without a reply the callback does not run, so after a failed request the switches stay as
    // they were last shown.
    if (reply && _callbackSetData) _callbackSetData();
}

// Sends the flag that the tap left in registPushFlag. The row changes only after the server's
// reply, through SetLayout, which asks for the system's permission again: if it is still refused,
// the row stays off.
void MyRoomNoticePopup::FinishWaitingSwitch() {
    const Json pending = GetRegistParamDic();
    StartTask(StartSetPushNoticeData(pending["type"].ToInt(), pending["flag"].ToInt(),
                                     [room = Ref<MyRoomNoticePopup>(*this)] {
                                         // The popup may have been closed before the reply comes,
                                         // so the reference is tested first.
                                         if (room) room->SetLayout(false);
                                     }));
}

Json MyRoomNoticePopup::GetRegistParamDic() const {
    return {{"type", ENDOFBREAK_NOTIFICATION_TYPE}, {"flag", registPushFlag}, {"titleId", 0}};
}

void MyRoomNoticePopup::OnTapScoreClearNoticeChangeButton() {
    const bool on = !IsOn(kScoreRow);
    TXPermanentData::SetData(PrefsDataKey::SCORE_CLEAR_NOTICE_FLAG, on ? "1" : "0");
    ShowSwitch(kScoreRow, on);
}

void MyRoomNoticePopup::OnTapEndofBreakNoticeChangeButton() {
    const int on = IsOn(kBreakRow) ? FLAG_ON : FLAG_OFF;
    // Kept before the permission is tested, because FinishWaitingSwitch reads it back through
    // GetRegistParamDic after the guide.
    registPushFlag = on;  // 1 now asks to stop the notices, 0 to receive them
    if (on == FLAG_OFF && !DeviceInfo::PushNotificationSettings()) {
        // Only the guide to the system's settings: the switch waits until the reader is back.
        auto& guide = CommonPopupManager::ShowPopup<NotificationSettingPopup>(KestleConfig::POPUP_NOTIFICATION_SETTING);
        guide.finishOpenersSwitch = Bind(&MyRoomNoticePopup::FinishWaitingSwitch);
        guide.ShowNotificationGuidePopup(true);
        return;
    }
    StartTask(StartSetPushNoticeData(ENDOFBREAK_NOTIFICATION_TYPE, on));
    // Shown at once, without waiting for the reply. FLAG_OFF means that pushes are not ignored, so
    // it lights the switch.
    ShowSwitch(kBreakRow, on == FLAG_OFF);
}

void MyRoomNoticePopup::OnHelpButton() {
    OpenWebPage(KestleConfig::WEBVIEW_MYROOM_NOTICE_HELP());
}

void MyRoomNoticePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
