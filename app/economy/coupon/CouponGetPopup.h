// Tells the reader that a coupon was given: which, how many, and what for.
#pragma once

#include "app/data/user/UserRecords.h"
#include "platform/core/Binder.h"

class CouponGetPopup : public Component {
public:
    static void Describe(Binder<CouponGetPopup>& bind);

    /// Shows the coupons that `UserDao` has just received, one after another, then forgets them and calls `done`.
    static void ShowReceived(Action done = {}, std::size_t first = 0);

    void showPopup(const GetCouponInfoDto& dto);
    /// A birthday coupon has the same fields.
    void showBirthdayPopup(const GetCouponInfoDto& dto);

private:
    void Fill(const GetCouponInfoDto& dto);
    void OnCheckButton();
    void OnCloseButton();

    GetCouponInfoDto coupon_;
    int mode_ = 1;
};
