/*
 * Lists the coupons held in GachaEventTopDao and passes the chosen one on to the exchange popup.
 * SetLayout is the entry: it keeps the series and draw type, then builds one cell per coupon.
 * Tapping a cell stores its id, name and count in the nowSelect members and moves the highlight,
 * and the select button hands these over with the kept series. Cells are matched to coupons by
 * their index, which is also their name.
 */
#include "app/gacha/coupon/CouponGachaListPopup.h"

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/economy/EconomyOpeners.h"
#include "app/gacha/GachaMessage.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/play/GachaPlayExchangePopup.h"
#include "platform/animation/Tween.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using namespace CommonPopupManager;

REGISTER_COMPONENT(CouponGachaListPopup);

namespace {

/// Where the list stands in its panel: its top, just under the panel's edge.
constexpr Vec2 GRID_POSITION_COUPON_LIST{0, 200};

}  // namespace

void CouponGachaListPopup::Describe(Binder<CouponGachaListPopup>& bind) {
    bind.Field("couponPanel", &CouponGachaListPopup::couponPanel_);
    bind.Handler("OnTapSelectButton", &CouponGachaListPopup::OnTapSelectButton);
    bind.Handler("OnTapCloseButton", &CouponGachaListPopup::OnTapCloseButton);
}

// A start of 2024/5/1 with an end in year 9999 takes the no-limit text, which is given just the
// start's three numbers; any other end year adds its own three.
std::string CouponGachaListPopup::ValidityText(const std::string& startDate, const std::string& endDate) {
    const auto start = DateTime::TryParse(startDate);
    const auto end = DateTime::TryParse(endDate);
    if (!start || !end) return {};
    if (end->Year() == 9999) return Format(Message::CouponNoLimitDate, start->Year(), start->Month(), start->Day());
    return Format(Message::CouponLimitDate, start->Year(), start->Month(), start->Day(), end->Year(), end->Month(),
                  end->Day());
}

void CouponGachaListPopup::SetLayout(int selectGachaSeriesId, int selectGachaType) {
    gachaSeriesId_ = selectGachaSeriesId;
    gachaType_ = selectGachaType;
    Find<Label>("GuideMessage").SetText(Message::CouponGuideMessage);
    Find<Label>("SelectButton/Label").SetText(Message::CouponDecide);
    Find<Label>("CancelButton/Label").SetText(Message::CouponCancel);
    CreateList();
}

// Call it once per popup, since each call adds another copy named "Grid" to the panel.
void CouponGachaListPopup::CreateList() {
    // The list is a copy of its template, which stays hidden; the copy's "ItemBase" is the cell's template.
    Node& list = couponPanel_->Find("CouponBase");
    list.SetActive(true);
    Node& grid = list.Clone(*couponPanel_);
    list.SetActive(false);
    grid.scale = {1, 1};
    grid.position = GRID_POSITION_COUPON_LIST;
    // OnTapSelectCoupon looks the copy up by this name.
    grid.name = "Grid";
    Node& base = grid.Find("ItemBase");
    const std::vector<GachaCouponDto> coupons = GachaEventTopDao::GachaCouponList();
    for (std::size_t i = 0; i < coupons.size(); ++i) {
        const GachaCouponDto& coupon = coupons[i];
        Node& cell = base.Clone(grid);
        // Four digits from the zero-based index, so the third coupon is "0002"; OnTapSelectCoupon
        // builds the same text to find the cell.
        cell.name = Format("{0:D4}", static_cast<int>(i));
        cell.SetActive(true);
        auto& picture = cell.Find<Picture>("Texture");
        // The callback ignores the texture it is given, so the Loading child is hidden whether or
        // not a picture came.
        LazyLoadTexture::Show(picture, coupon.ImageUrl(), [picture = Ref(picture)](const TexturePtr&) {
            if (!picture) return;
            picture->Find("Loading").SetActive(false);
            if (auto* fade = picture->TryGet<TweenAlpha>()) fade->Restart();
        });
        cell.Find<Button>("Texture").onTap.Set(Bind(&CouponGachaListPopup::OnTapIcon, coupon));
        cell.Find<Label>("Name").SetText(coupon.name.value_or(""));
        cell.Find<Label>("Count").SetText(Format(Message::CouponCountNumber, coupon.count));
        cell.Find<Label>("UseLimit").SetText(ValidityText(coupon.startDate.value_or(""), coupon.endDate.value_or("")));
        cell.Find<Button>("TapField").onTap.Set(Bind(&CouponGachaListPopup::OnTapSelectCoupon, static_cast<int>(i)));
        cell.Find("Frame").SetActive(false);
        cell.Find("Sprite").SetActive(false);
    }
    base.SetActive(false);
    grid.Get<Arranger>().Reposition();
}

void CouponGachaListPopup::OnTapSelectCoupon(int index) {
    const auto& coupons = GachaEventTopDao::GachaCouponList();
    // The list is read afresh here, so an index from the time the cells were built is checked
    // before use.
    if (index < 0 || index >= static_cast<int>(coupons.size())) return;
    nowSelectCoupon = coupons[index].mGetItemId;
    nowSelectCouponName_ = coupons[index].name.value_or("");
    nowSelectCouponCount_ = coupons[index].count;
    const std::string chosen = Format("{0:D4}", index);
    // The hidden "ItemBase" is among these children too; its name never equals four digits, so it
    // just takes the unselected state.
    for (Node* cell : couponPanel_->Find("Grid").Children()) {
        const bool on = cell->name == chosen;
        cell->Find("Frame").SetActive(on);
        cell->Find("Sprite").SetActive(!on);
    }
}

void CouponGachaListPopup::OnTapIcon(GachaCouponDto dto) {
    OpenCouponDetail(dto.mGetItemId, dto.couponType, {}, false);
}

void CouponGachaListPopup::OnTapSelectButton() {
    // Zero stands for no choice, the member's starting value, so the popup asks for one instead of
    // going on.
    if (nowSelectCoupon == 0) {
        ShowSmallPopupMessage("[0e1438]" + std::string(Message::CouponNotSelect), {}, 20, {Message::Yes, ClosePopup});
        return;
    }
    ShowPopup<GachaPlayExchangePopup>(KestleConfig::POPUP_GACHA_PLAY_EXCHANGE)
        .ShowCouponUsePopup(gachaSeriesId_, gachaType_, 1, nowSelectCoupon, nowSelectCouponName_,
                            nowSelectCouponCount_);
}

void CouponGachaListPopup::OnTapCloseButton() {
    ClosePopup();
}
