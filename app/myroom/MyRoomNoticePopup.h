// The room's two notice switches: the points that a finished story earned, kept on the device, and the end of his
// break, kept at the server as push type 6 and shown on only while the phone allows the app's notices.
#pragma once

#include <functional>

#include "platform/core/Binder.h"
#include "platform/data/Json.h"

class MyRoomNoticePopup : public Component {
public:
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;
    static constexpr int ENDOFBREAK_NOTIFICATION_TYPE = 6;

    static void Describe(Binder<MyRoomNoticePopup>& bind);

    void SetLayout(bool buttonNonActionFlag);
    Task StartSetPushNoticeData(int type, int pushFlag, Action callback = {});
    Task SetPushNoticeData(int type, int pushFlag);
    Json GetRegistParamDic() const;

    void OnTapScoreClearNoticeChangeButton();
    void OnTapEndofBreakNoticeChangeButton();
    void OnHelpButton();
    void OnCloseButton();

    int registPushFlag = 0;

protected:
    void OnCreate() override;

private:
    /// Back from the system's settings, the break's switch that waited for them.
    void FinishWaitingSwitch();
    void ShowSwitch(const char* row, bool on);
    bool IsOn(const char* row) const;

    Action _callbackSetData;
};
