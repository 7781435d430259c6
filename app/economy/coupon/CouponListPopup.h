// Every coupon the reader holds, ten at a time: picture, name, count, validity, a mark on those received since the
// list was last seen and a veil over expired ones, by date received or by expiry. A coupon opens its detail.
//
//     CommonPopupManager::ShowPopup<CouponListPopup>(KestleConfig::POPUP_COUPON_LIST, close).ShowCouponListPopup();
#pragma once

#include <vector>

#include "app/core/widgets/ScrollReadMore.h"
#include "app/data/CampaignTitleListDao.h"
#include "platform/core/Binder.h"

class CouponListPopup : public Component {
public:
    enum class SORT { GET_DATE, END_DATE };
    static constexpr int couponListFirstDisplayCount = 10, couponListMoreDisplayCount = 10;

    static void Describe(Binder<CouponListPopup>& bind);

    void ShowCouponListPopup();

    /// Unexpired first; then the latest received, or the soonest to end.
    static bool CompareGetDate(const CouponListDto& a, const CouponListDto& b);
    static bool CompareEndDate(const CouponListDto& a, const CouponListDto& b);
    /// Received after the list was last seen, or never seen.
    static bool IsNew(const CouponListDto& coupon);

    int couponListIdx = 0;

protected:
    void OnUpdate() override;

private:
    Task SetCouponData();
    void SortList();
    void SetCouponList();
    void CreateCouponList(int index, const CouponListDto& coupon);
    void AddRows(int count);
    Task ReadMore();
    void OnTapCoupon(int couponGetItemId, int type, int mode);
    void OnCouponDetailClosed();
    static void SetNewFlagDate();
    void OnChangePullDown();
    void OnCloseButton();
    void DestroyRows();

    SORT selectSort_ = SORT::GET_DATE;
    bool isOnChangeFirst_ = true;
    ScrollReadMore readMore_;
};
