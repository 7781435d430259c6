// Push notifications on and off, for each kind and each title. The server keeps the switches; while the system blocks
// the app's notifications the server is told to send none, and a switch turned on waits while a guide sends the reader
// to the system settings. Back in the app, that waiting switch is finished.
//
//     CommonPopupManager::ShowPopup<NotificationSettingPopup>(KestleConfig::POPUP_NOTIFICATION_SETTING)
//         .ShowNotificationSettingPopup();
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/data/Row.h"
#include "app/data/user/UserRecords.h"
#include "app/personal/PersonalPaths.h"
#include "platform/core/Binder.h"
#include "platform/core/Geometry.h"

struct MTitleDto;

class NotificationSettingPopup : public Component {
public:
    static constexpr int ALL_NOTIFICATION_TYPE = 1, WHOLE_NOTIFICATION_TYPE = 2, TITLE_NOTIFICATION_TYPE = 3,
                         SUBSCRIPTION_NOTIFICATION_TYPE = 4, DAILYFREE_NOTIFICATION_TYPE = 5,
                         ENDOFBREAK_NOTIFICATION_TYPE = 6, HEARTWOVEN_NOTIFICATION_TYPE = 7;
    static constexpr int BUTTON_ON = 0, BUTTON_OFF = 1;

    static void Describe(Binder<NotificationSettingPopup>& bind);
    /// The one that is open, if any.
    static NotificationSettingPopup* Find();

    void ShowNotificationSettingPopup();
    Task ShowPopuptask();
    /// True: the way to the system settings; false: the question before every notification goes off.
    void ShowNotificationGuidePopup(bool flag);
    Task SetPushNoticeDataandLayout(int titleId, int type, int pushFlag);
    /// Null while no switch waits.
    std::optional<std::map<std::string, int>> GetRegistParamDic() const;

    void OnTapAllNotificationButton();
    void OnTapWholeNotifecationButton();
    void OnTapTitleNotificationButton();
    void OnTapSubscriptionNotificationButton();
    void OnTapDailyFreeNotificationButton();
    void OnTapEndofBreakNotificationButton();
    void OnTapHeartwovenNotificationButton();
    void OnTabTitleButton(int titleId, Node& titleObject);
    Task SwitchTitleDisplay();
    void OnCloseButton();
    void OnCloseGuidePanel();
    void OnTapAllOffButton();
    void OnTapApplicationSetting();

    // What the switches would be drawn from: for each entry in order, whether it shows on, by kind.
    struct Shown {
        bool masked = false;  // the whole table, when the list is empty or every notification is off
        std::map<int, bool> on;
    };
    static Shown ReadSwitches(const std::vector<UPushNoticeDto>& list);

    /// What finishes, back in the app, a switch of the opener's own that waited for the system's permission, in place
    /// of the popup's own: the room's notice switches open the guide for theirs. Make it with `Bind`.
    Action finishOpenersSwitch;

private:
    static Task SetPushNoticeData(int titleId, int type, int pushFlag);
    Task SetLayout();
    void CreateTitleButton(const MTitleDto& title);
    void SetPositionOfTitle();
    void SwitchButton(int type);
    Node& Group(int type) const;
    Node& Table() const;
    void Redraw();

    std::vector<Row<MTitleDto>> titleList;
    std::vector<UPushNoticeDto> notificationList;
    int registType = 0, registTitleId = 0, registPushFlag = 0;
    bool displayTitle = false;
    int titleCount = 0;
    std::optional<Vec2> panelPosition;  // the layout's place until a switch is tapped
};
