// What follows the bonuses at the start of the home screen, each popup opened when the one before is closed: the
// server's start-up pages, then the favourite titles, a my-room trial that ended, coupons received, birthday coupons,
// and one of the panels (continue reading, next free story, score clear). Beside them, the notices of tickets that
// ended, the bonus-chance offer and the time sale. Popups pushed in one frame are seen newest first.
#pragma once

#include "app/data/story/NextFreeStoryData.h"
#include "platform/core/Binder.h"

class HomePopupChain : public Component {
public:
    static void Describe(Binder<HomePopupChain>&) {}

    /// The start-up pages one by one, then the tail of the chain.
    void OpenPopup();
    void OpenFavoriteTitlePopup();
    void OpenMyroomTrialEndPopup();
    void OpenCouponGetPopup(std::size_t loopCount);
    void OpenBirthdayCouponPopup(std::size_t loopCount);
    void OpenSubscriptionAppealPopup();

    /// Each calls `callback` with whether its panel opened, before it returns.
    void OpenContinuePanel(std::function<void(bool)> callback);
    void OpenNextFreeStoryRecommendPanel(std::function<void(bool)> callback);
    void OpenScoreClearPanel();

    void UnlimitedTicketFinishPopup();
    void BonusChancePopup();
    Task SetSalePopup();

    /// The next start-up page.
    std::size_t num = 0;

private:
    void OpenTail();
    /// When the continue panel did not open, the next-free one; when neither did, the score-clear one.
    void PanelCallback(bool opened);
};
