// Offers the beginner's hour of free reading: use the ticket now, or keep it for later. The wide form follows the end
// of a chapter and reads on at once; the tall one comes from a coupon list.
#pragma once

#include "platform/core/Binder.h"

class BeginnerTicketUsePopup : public Component {
public:
    enum class POPUP_MODE { VERTICAL = 1, HORIZONTAL = 2 };
    /// The first look at the ticket in the wide form.
    static constexpr char UNLIMITED_BEGINNER_LP[] = "unlimited_beginner_lp_en";

    static void Describe(Binder<BeginnerTicketUsePopup>& bind);

    void ShowPopup(POPUP_MODE mode, int getItemId);

    /// Spends the ticket. True when the server took it; only then is it remembered as used.
    static TaskOf<bool> Using(int getItemId);
    static bool CheckUseBeginnerTicket();

private:
    void SetVerticalMode();
    void SetHorizontalMode();
    Task OnUseButton();
    Task OnUseAndReadButton();
    bool IsTicketRunning() const;
    void OnTapCloseButton();

    POPUP_MODE popupMode_ = POPUP_MODE::HORIZONTAL;
    int mGetItemId_ = 0;
    bool isRoll_ = false;
    bool isUsing_ = false;
};
