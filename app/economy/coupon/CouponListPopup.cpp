#include "app/economy/coupon/CouponListPopup.h"

#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/economy/coupon/CouponDetailPopup.h"
#include "app/economy/coupon/CouponMessage.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(CouponListPopup);

namespace Store = Tarnix::TXPermanentData;

namespace {

constexpr char kDatePattern[] = "yyyy-MM-dd HH:mm:ss";

DateTime DateOf(const std::string& text) {
    return DateTime::TryParse(text).value_or(DateTime());
}

std::vector<CouponListDto>& CouponList() {
    return CampaignTitleListDao::CouponDataDic();
}

}  // namespace

void CouponListPopup::Describe(Binder<CouponListPopup>& bind) {
    bind.Handler("OnCloseButton", &CouponListPopup::OnCloseButton);
}

void CouponListPopup::ShowCouponListPopup() {
    Find<ScrollView>("ScrollPanel").ResetPosition();
    StartTask(SetCouponData());
    auto& pullDown = Find<PullDownList>("Sort/SortPullDown");
    pullDown.Clear();
    pullDown.items = {Message::CouponSortByDate, Message::CouponSortByExpiration};
    pullDown.SetValue(Message::CouponSortByDate, Notify::No);
    pullDown.Find<Label>("Label").SetText(Message::CouponSortByDate);
    pullDown.onChange.Set(Bind(&CouponListPopup::OnChangePullDown));
}

bool CouponListPopup::CompareGetDate(const CouponListDto& a, const CouponListDto& b) {
    if (a.expiredFlag != b.expiredFlag) return !a.expiredFlag;
    return DateOf(a.getDate) > DateOf(b.getDate);
}

bool CouponListPopup::CompareEndDate(const CouponListDto& a, const CouponListDto& b) {
    if (a.expiredFlag != b.expiredFlag) return !a.expiredFlag;
    return DateOf(a.endDate) < DateOf(b.endDate);
}

bool CouponListPopup::IsNew(const CouponListDto& coupon) {
    if (!Store::HasKeyAndNullOrEmptyCheck(PrefsDataKey::COUPON_LATEST_GET_DATE)) return true;
    return coupon.getDate > Store::GetData(PrefsDataKey::COUPON_LATEST_GET_DATE);
}

Task CouponListPopup::SetCouponData() {
    co_await CampaignTitleListDao::Using();
    SortList();
    SetCouponList();
    Find<Grid>("ScrollPanel/CouponGrid").Reposition();
    Find<ScrollView>("ScrollPanel").ResetPosition();
}

void CouponListPopup::SortList() {
    std::ranges::stable_sort(CouponList(), selectSort_ == SORT::END_DATE ? CompareEndDate : CompareGetDate);
}

void CouponListPopup::SetCouponList() {
    const bool isEmpty = CouponList().empty();
    Find("NoCouponLabel").SetActive(isEmpty);
    Find<Label>("NoCouponLabel").SetText(Message::CouponNoCoupon);
    Find("Sort/SortPullDown").SetActive(!isEmpty);
    AddRows(couponListFirstDisplayCount);
}

void CouponListPopup::AddRows(int count) {
    const std::vector<CouponListDto>& coupons = CouponList();
    const int end = std::min<int>(couponListIdx + count, std::ssize(coupons));
    for (; couponListIdx < end; ++couponListIdx) CreateCouponList(couponListIdx, coupons[couponListIdx]);
}

void CouponListPopup::CreateCouponList(int index, const CouponListDto& coupon) {
    Node& row = Find("ScrollPanel/CouponBase").Clone(Find("ScrollPanel/CouponGrid"));
    row.name = std::to_string(index + 1);
    row.SetActive(true);
    Node& card = row.Find("Coupon");
    if (!coupon.expiredFlag) {
        const int mode = CouponDetailPopup::ModeFor(coupon.couponType, CouponDetailPopup::NORMAL);
        card.Find<Button>("Button").onTap.Set(
            Bind(&CouponListPopup::OnTapCoupon, coupon.couponGetItemId, coupon.couponType, mode));
    }
    Ref<Node> kept = &card;
    auto& picture = card.Find<Picture>("Texture");
    picture.texture = nullptr;
    LazyLoadTexture::Show(picture, coupon.ImageUrl(), [kept](const TexturePtr&) {
        if (!kept) return;
        kept->Find("Texture/Loading").SetActive(false);
        TweenAlpha::Begin(kept->Find("Texture"), 1, 0.2f).Restart(0, 1);
    });
    card.Find<Label>("Name").SetText(coupon.name);
    card.Find<Label>("Count/Number").SetText(std::to_string(coupon.count));
    card.Find<Label>("UseLimit").SetText(CouponDetailPopup::ValidText(coupon));
    card.Find("New").SetActive(IsNew(coupon));
    card.Find("Mask").SetActive(coupon.expiredFlag);
}

void CouponListPopup::OnUpdate() {
    const ScrollView* scroll = TryFind<ScrollView>("ScrollPanel");
    if (!scroll || !readMore_.Update(*scroll)) return;
    if (couponListIdx < std::ssize(CouponList())) {
        StartTask(ReadMore());
    } else {
        readMore_.Finish();
    }
}

Task CouponListPopup::ReadMore() {
    {
        const LoadingScope loading;
        co_await WaitSeconds(0.5);
        AddRows(couponListMoreDisplayCount);
        Find<Grid>("ScrollPanel/CouponGrid").Reposition();
    }
    readMore_.Finish();
}

void CouponListPopup::OnTapCoupon(int couponGetItemId, int type, int mode) {
    CouponDetailPopup::Show(couponGetItemId, type, mode, Bind(&CouponListPopup::OnCouponDetailClosed));
    SetNewFlagDate();
}

// The coupon may have been spent meanwhile: the list is fetched again and starts from its first page.
void CouponListPopup::OnCouponDetailClosed() {
    CampaignTitleListDao::Reset();
    DestroyRows();
    StartTask(SetCouponData());
}

void CouponListPopup::SetNewFlagDate() {
    Store::SetData(PrefsDataKey::COUPON_LATEST_GET_DATE, DateTime::Now().ToString(kDatePattern));
}

void CouponListPopup::OnChangePullDown() {
    const std::string value = Find<PullDownList>("Sort/SortPullDown").Value();
    if (value.empty()) return;
    if (std::exchange(isOnChangeFirst_, false)) return;
    Find<Label>("Sort/SortPullDown/Label").SetText(value);
    selectSort_ = value == Message::CouponSortByDate ? SORT::GET_DATE : SORT::END_DATE;
    DestroyRows();
    StartTask(SetCouponData());
}

void CouponListPopup::DestroyRows() {
    couponListIdx = 0;
    readMore_.Reset();
    Find("ScrollPanel/CouponGrid").DestroyChildren();
}

void CouponListPopup::OnCloseButton() {
    SetNewFlagDate();
    CommonPopupManager::ClosePopup();
}
