// The bonuses that the server granted today, shown in turn at the start of the home screen: the beginner and
// come-back series, then the daily login bonus and the login-bonus sets, which lead into the rest of the start-up
// popups. The server grants; this only shows, and counts the balances up from where they stood before.
#pragma once

#include "app/data/home/BonusRecords.h"
#include "app/rewards/RewardsOpeners.h"
#include "platform/core/Binder.h"

class HomeBonuses : public Component {
public:
    static void Describe(Binder<HomeBonuses>&) {}

    static constexpr int kBeginnerTagBase = 20000000, kComeBackTagBase = 1000000, kComeBackRemindTagBase = 10000000;

    /// Books the reminders of the beginner and come-back series again.
    static void BookReminders();
    /// Each ends when the last card of its series has been closed.
    Task StartBeginnerLoginBonus();
    Task StartComeBackBonus();
    /// The daily login bonus, or straight on to the sets and the rest.
    void CheckLoginBonus();

private:
    template <class Series>
    Task ShowSeries(std::vector<Series> records, BonusSeries series);
    void StartLoginBonus(std::size_t i);
    void OpenLoginBonusSetPopup();
    void StartLoginBonusSet(std::size_t i);
    void OpenChain(bool withBirthdayCoupons);

    std::vector<LoginBonusDto> loginBonuses_;
    std::vector<LoginBonusSalesDto> sets_;
    BeforeStatusDto before_;
    bool isCardClosed_ = false;
};
