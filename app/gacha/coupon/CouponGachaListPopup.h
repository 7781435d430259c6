// The coupons that pay for a single draw of a series: the reader picks one (its cell is framed), may look at a
// coupon's detail by its picture, and confirms.
#pragma once

#include "app/gacha/GachaDao.h"
#include "platform/core/Binder.h"

class CouponGachaListPopup : public Component {
public:
    static void Describe(Binder<CouponGachaListPopup>& bind);

    void SetLayout(int selectGachaSeriesId, int selectGachaType);
    void OnTapSelectButton();
    void OnTapCloseButton();

    /// "Valid: 2024/5/1 - Indefinite" and the like; empty for a date that cannot be read.
    static std::string ValidityText(const std::string& startDate, const std::string& endDate);

    int nowSelectCoupon = 0;

private:
    void CreateList();
    void OnTapIcon(GachaCouponDto dto);
    void OnTapSelectCoupon(int index);

    Ref<Node> couponPanel_;
    int gachaSeriesId_ = 0, gachaType_ = 0;
    std::string nowSelectCouponName_;
    int nowSelectCouponCount_ = 0;
};
