// The column of icon buttons beside the home blocks (the running vote, today's daily free story, the random free
// stories, a time sale), the footer's badges for challenges and free gacha, and the notice of a renewed pass.
#pragma once

#include "app/data/home/HomeDao.h"
#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class HomeIconButtons : public Component {
public:
    static void Describe(Binder<HomeIconButtons>& bind);
    /// Empty outside the home scene.
    static Ref<HomeIconButtons> Singleton();

    /// Builds the column afresh.
    void SetIconButton();
    void RepositionIconGroup();
    /// After the user check: the challenge and free gacha badges of the footer.
    void SetFooterBadge();
    /// Tells of a pass renewed since the last time.
    static void CheckSubscriptionUpdate();

    void TapVoteHomeButton();
    void TapNewDailyFreeButton();
    void TapRandomFreeButton(int randomFreeId);
    void TapTimeSaleButton();
    /// What the time sale, wherever the home opened it, tells when its story was bought.
    static void SaleBought();

private:
    Node& AddButton(const std::string& name, const std::string& imageUrl, bool isEvent);
    void SetButtonIconImage(Node& button, const std::string& imageUrl, bool isEvent);
    Task UseExchangeHeartInfo(int mdailyFreeId);
    static Task RefreshSaleButton();

    Ref<Node> buttonGroupGrid_;
    std::optional<DateTime> challengeStartDate_, checkedChallengeStartDate_, freeGachaStartDate_,
        checkedFreeGachaStartDate_;
    bool isExchanging_ = false;
};
