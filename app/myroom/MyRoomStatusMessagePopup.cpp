/*
 * Fills one popup with the notice that suits the running scene. In the room, the status in
 * MyRoomDao picks the texts; on the home screen it is the trial's end, from HomeDao; in another
 * scene only the shop button's caption is set. Both ways to a trial's end share SetTrialEnd. Once
 * the labels are filled, each way stores its own mark under its own key, so a notice shown in one
 * place does not count as shown in the other.
 */
#include "app/myroom/MyRoomStatusMessagePopup.h"

#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomMessage.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(MyRoomStatusMessagePopup);

namespace {

// The year is dropped: "2024-03-05" gives 3 and 5. An empty or unreadable text gives 0 and 0, so
// callers always have a pair to format.
std::pair<int, int> MonthAndDay(const std::string& text) {
    const std::optional<DateTime> date = text.empty() ? std::nullopt : DateTime::TryParse(text);
    return date ? std::pair{date->Month(), date->Day()} : std::pair{0, 0};
}

// The defaults leave the label as the layout has it: a size of 0 and Auto change nothing, which is
// how the titles keep their own look.
void Set(Label& label, std::string text, int fontSize = 0, TextAlign align = TextAlign::Auto) {
    label.SetText(std::move(text));
    if (fontSize > 0) label.fontSize = fontSize;
    if (align != TextAlign::Auto) label.align = align;
}

}  // namespace

void MyRoomStatusMessagePopup::Describe(Binder<MyRoomStatusMessagePopup>& bind) {
    bind.Handler("OnTapSubscription", &MyRoomStatusMessagePopup::OnTapSubscription);
    bind.Handler("OnCloseButton", &MyRoomStatusMessagePopup::OnCloseButton);
}

void MyRoomStatusMessagePopup::OnStart() {
    Find<Label>("Panel/ShopButton/Label").SetText(Message::MyRoomMonthlyAccessPass);
    if (IsRunningScene(SceneName::MyRoomScene)) return SetRoomNotice();
    if (IsRunningScene(SceneName::HomeScene)) return SetHomeNotice();
}

// An empty name switches the title and the date together to their nameless texts; only the named
// title takes the name as an argument.
void MyRoomStatusMessagePopup::SetTrialEnd(const std::string& trialName, int month, int day) {
    Node& panel = Find("Panel");
    Set(panel.Find<Label>("TitleLabel"), trialName.empty() ? std::string(Message::MyRoomStatusTrialTitle)
                                                           : Format(Message::MyRoomStatusTrialName, trialName));
    Set(panel.Find<Label>("DateLabel"),
        Format(trialName.empty() ? Message::MyRoomStatusTrialDate : Message::MyRoomStatusTrialNameDate, month, day),
        22);
    Set(panel.Find<Label>("Label"), Message::MyRoomStatusTrialEndBody, 18, TextAlign::Center);
}

void MyRoomStatusMessagePopup::SetRoomNotice() {
    const int status = MyRoomDao::entrancePopupStatus;
    const auto [month, day] = MonthAndDay(MyRoomDao::entrancePopupDate);
    Node& panel = Find("Panel");
    Label& title = panel.Find<Label>("TitleLabel");
    Label& date = panel.Find<Label>("DateLabel");
    Label& body = panel.Find<Label>("Label");
    switch (status) {
        case MyRoomDao::MYROOM_POPUP_TRIAL_END: SetTrialEnd(MyRoomDao::entrancePopupTrialName, month, day); break;
        case MyRoomDao::MYROOM_POPUP_DATA_ERASE:
            Set(title, Message::MyRoomStatusEraseTitle);
            Set(date, Format(Message::MyRoomStatusEraseDate, month, day), 22);
            Set(body, Message::MyRoomStatusEraseBody, 18, TextAlign::Center);
            break;
        // The braces are needed because the case declares a reference: without them, the jump to a
        // later case would cross its initialization, which does not compile.
        case MyRoomDao::MYROOM_POPUP_RE_ENROLLMENT: {
            Set(title, Message::MyRoomStatusMessageReEnrollmentTitleLabel);
            Set(date, Message::MyRoomStatusReEnrollmentDate);
            Set(body, Message::MyRoomStatusReEnrollmentBody, 16, TextAlign::Center);
            Node& ok = panel.Find("OkButton");
            // The shop button is hidden for this notice, so the remaining button moves to x 0.
            ok.position.x = 0;
            panel.Find("ShopButton").SetActive(false);
            break;
        }
        case MyRoomDao::MYROOM_POPUP_TRIAL_FIRST:
            Set(title, MyRoomDao::entrancePopupTrialName.empty()
                           ? std::string(Message::MyRoomStatusTrialTitle)
                           : Format(Message::MyRoomStatusTrialName, MyRoomDao::entrancePopupTrialName));
            Set(date, Format(Message::MyRoomStatusTrialFirstDate, month, day), 19);
            Set(body, Message::MyRoomStatusTrialFirstBody, 14, TextAlign::Left);
            break;
        default: break;
    }
    // The key contains the trial's id, so each trial has its own mark, and the value is the
    // status, so a later notice of the same trial overwrites the earlier one. Status 0 stores
    // nothing and leaves the old mark.
    if (status != 0)
        Tarnix::TXPermanentData::SetData(Format(PrefsDataKey::MYROOM_ENTRANCE_POPUP_STATUS, MyRoomDao::myroomTrialId),
                                         std::to_string(status));
}

void MyRoomStatusMessagePopup::SetHomeNotice() {
    const auto [month, day] = MonthAndDay(HomeDao::trialEndDate);
    SetTrialEnd(HomeDao::trialName, month, day);
    // Here the key is fixed and the trial's id is the value, so there is one entry, which the next
    // trial overwrites.
    Tarnix::TXPermanentData::SetData(PrefsDataKey::MYROOM_TRIAL_END_HOME_POPUP_FLAG, std::to_string(HomeDao::trialId));
}

void MyRoomStatusMessagePopup::OnTapSubscription() {
    // The popup closes only if the reader is a member when the shop calls back; otherwise it stays
    // open.
    OpenShop(ShopPopupTab::SUBSCRIBE, Bind([this] {
                 if (UserDao::IsSubscriptionMember()) OnCloseButton();
             }));
}

void MyRoomStatusMessagePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
