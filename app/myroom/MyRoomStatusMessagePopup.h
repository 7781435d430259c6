// The room's entrance notices: the trial's start and end, the reset of affection ahead and done. The home screen
// opens it too, for the trial's end, with the trial of its own data. Each notice stores that it was shown.
#pragma once

#include "platform/core/Binder.h"

class MyRoomStatusMessagePopup : public Component {
public:
    static void Describe(Binder<MyRoomStatusMessagePopup>& bind);

    void OnTapSubscription();
    void OnCloseButton();

protected:
    void OnStart() override;

private:
    void SetRoomNotice();
    void SetHomeNotice();
    void SetTrialEnd(const std::string& trialName, int month, int day);
};
