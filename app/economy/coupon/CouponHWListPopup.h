// Spends a coupon on a choice that costs hearts, in a story being read: the coupons that take hearts off, one to mark,
// and the hearts that will be taken. Quitting shows the choices again.
//
//     CommonPopupManager::ShowPopup<CouponHWListPopup>(KestleConfig::POPUP_COUPON_HW_LIST)
//         .SetLayout(heartNumber, isSale, coupons, {.use = Bind(&PaidChoices::UsingchoiceAnswerApi),
//                                                   .quit = Bind(&PaidChoices::ReDisplaySelector)});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/data/story/HWCouponInfoDto.h"
#include "platform/core/Binder.h"

class Panel;

class CouponHWListPopup : public Component {
public:
    static void Describe(Binder<CouponHWListPopup>& bind);

    /// What the player's part that asked does with the answer: `use` sends the choice of that index with the coupon
    /// marked, once this list is gone; `quit` shows the choices again. Make them with `Bind`.
    struct Answer {
        std::function<void(int index, int couponId)> use;
        Action quit;
    };
    /// `coupons` are those that the player's part that asked offers.
    void SetLayout(int heart_number, bool sale_flag, std::vector<HWCouponInfoDto> coupons, Answer answer);
    /// The hearts that the choice will cost with a coupon: never below nothing.
    static int HeartsNeeded(int heartNumber, int discountPoint) { return std::max(0, heartNumber - discountPoint); }

    void ClosePopup();

    /// The drawing depth of the popup's parent panel while it is open: above the player and its choices.
    static constexpr int parentDepth = 1020;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void CreateList();
    void SetButton();
    void OnTapIcon(const HWCouponInfoDto& coupon);
    void OnTapSelectCoupon(Node& row);
    void OnTapSelectButton();
    void OnTapCloseButton();
    void LowerPanel();

    int heartNumber_ = 0;
    bool isSale_ = false;
    std::vector<HWCouponInfoDto> couponList_;
    int selectCouponId_ = 0;
    std::string selectCouponName_;
    int selectCouponDiscountPt_ = 0;
    Answer answer_;
    Ref<Panel> raisedPanel_;
    int depthBefore_ = 0;
};
