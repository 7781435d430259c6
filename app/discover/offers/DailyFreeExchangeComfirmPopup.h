// Meeting the next daily free character before his time, for hearts. The server names the price and decides; every
// way out leads back to a freshly loaded daily free popup.
#pragma once

#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class DailyFreeExchangeComfirmPopup : public Component {
public:
    enum DISPLAY_MODE { ERROR = 0, OUTSERVICE = 1, NOHEART = 2, SUCCES = 3 };

    static void Describe(Binder<DailyFreeExchangeComfirmPopup>& bind);

    /// `diff` is the time left until the next character comes.
    void ShowPopupDailyFreeExchange(int dailyFreeId, TimeSpan diff);

    void OnExchangeButton();
    void OnCloseButton();
    void OnEffectButton();
    void OntapTutorialBackground();

    int mdailyFreeId = 0;
    /// Given to the daily free popup that this one opens again.
    Action met;
    TimeSpan diffTime;
    int needHeart = 0, checkResultStatus = ERROR, heartTime = 0, checkHour = 0;
    int exchangeHeart = 0, exchangeResultStatus = ERROR;
    int mTotalHeart = 0;

protected:
    void OnCreate() override;

private:
    Task CheckTask();
    Task UseTask();
    void ShowConfirmation();
    void ShowMessage(const std::string& message);
    void ShowTutorial();

    bool isUsing_ = false;
};
