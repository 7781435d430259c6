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
    void showBirthdayPopup(const BirthdayCouponListDto& dto);

private:
    void Fill(const std::string& conditionType, const std::string& couponName, int count);
    /// The coupon's detail: a ticket as a ticket, any other as usual.
    void OnCheckButton(GetCouponInfoDto dto);
    /// A birthday coupon's detail, in the small form.
    void OnCheckSubButton(BirthdayCouponListDto dto);
    void OnCloseButton();
};
