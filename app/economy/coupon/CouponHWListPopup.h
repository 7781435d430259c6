// Spends a coupon on a choice that costs hearts, in a story being read: the coupons that take hearts off, one to mark,
// and the hearts that will be taken. Quitting shows the choices again.
//
//     CommonPopupManager::ShowPopup<CouponHWListPopup>(KestleConfig::POPUP_COUPON_HW_LIST)
//         .SetLayout(heartNumber, isSale, paidChoices);
#pragma once

#include <string>
#include <vector>

#include "app/story/play/choice/HWCouponInfoDto.h"
#include "platform/core/Binder.h"

class PaidChoices;

class CouponHWListPopup : public Component {
public:
    static void Describe(Binder<CouponHWListPopup>& bind);

    /// `owner` is the player's part that asked: its coupons are listed and it sends the answer.
    void SetLayout(int heart_number, bool sale_flag, PaidChoices& owner);
    /// The hearts that the choice will cost with a coupon: never below nothing.
    static int HeartsNeeded(int heartNumber, int discountPoint) { return std::max(0, heartNumber - discountPoint); }

    void ClosePopup();

protected:
    void OnCreate() override;

private:
    void CreateList();
    void SetButton();
    void OnTapIcon(const HWCouponInfoDto& coupon);
    void OnTapSelectCoupon(Node& row);
    void OnTapSelectButton();
    void OnTapCloseButton();

    int heartNumber_ = 0;
    bool isSale_ = false;
    std::vector<HWCouponInfoDto> couponList_;
    int selectCouponId_ = 0;
    std::string selectCouponName_;
    int selectCouponDiscountPt_ = 0;
    Ref<PaidChoices> owner_;
};
