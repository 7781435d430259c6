/*
 * Lets the reader mark a coupon and confirm its use on a choice paid with hearts, then hands the
 * choice's index and the coupon's id to the caller's callback. The tapped row's name leads back to
 * its coupon, whose id, name and discount are kept until confirmation. While the list is open its
 * parent panel is raised, and the old depth must come back however the list is closed.
 */
#include "app/economy/coupon/CouponHWListPopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/popup/PopupPanel.h"
#include "app/data/UserDao.h"
#include "app/economy/coupon/CouponDetailPopup.h"
#include "app/economy/coupon/CouponMessage.h"
#include "app/economy/unlock/CouponStoryListPopup.h"
#include "app/economy/unlock/UnlockMessage.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(CouponHWListPopup);

using namespace SessionDataKey;

namespace {

// Where the first coupon lies in the list's frame.
constexpr Vec2 GRID_POSITION_COUPON_LIST{0, 80};
constexpr int kFontSize = 20;

}  // namespace

void CouponHWListPopup::Describe(Binder<CouponHWListPopup>& bind) {
    bind.Handler("OnTapCloseButton", &CouponHWListPopup::OnTapCloseButton);
}

void CouponHWListPopup::OnCreate() {
    Find<Label>("GuideMessage").SetText(Message::CouponHWGuide);
    Node* parent = GetNode().Parent();
    if (Panel* panel = parent ? parent->FindAbove<Panel>() : nullptr) {
        raisedPanel_ = *panel;
        // Takes the old depth and raises the panel in one step, so the value to restore is saved
        // before it is overwritten. Without a panel above, nothing is raised or restored.
        depthBefore_ = std::exchange(panel->depth, parentDepth);
    }
}

void CouponHWListPopup::OnLateUpdate() {
    const auto* stack = raisedPanel_ ? raisedPanel_->TryGet<PopupPanel>() : nullptr;
    // Covers closings that do not pass through `ClosePopup`: once the stack no longer lays this
    // popup out, the panel is lowered.
    if (stack && stack->LayoutOf(GetNode()).empty()) LowerPanel();
}

// The panel goes back to its depth once the list has left the stack. Left at 1020 for the rest of the scene, the stack
// would lie over its input guard and the loading indicator (700) under every later popup: taps would reach popups
// while they fade, and the indicator would be dimmed out behind them.
void CouponHWListPopup::LowerPanel() {
    if (raisedPanel_) raisedPanel_->depth = depthBefore_;
    // Forgetting the panel makes a second call harmless, so a depth that someone sets later is not
    // overwritten.
    raisedPanel_ = {};
}

void CouponHWListPopup::SetLayout(int heart_number, bool sale_flag, std::vector<HWCouponInfoDto> coupons,
                                  Answer answer) {
    heartNumber_ = heart_number;
    isSale_ = sale_flag;
    answer_ = std::move(answer);
    // Stored before `CreateList`, which reads the member and makes one row per entry.
    couponList_ = std::move(coupons);
    CreateList();
    SetButton();
}

void CouponHWListPopup::CreateList() {
    Node& grid = CouponChoice::MakeGrid(Find("CouponScroll/CouponPanel"), GRID_POSITION_COUPON_LIST);
    const Node& item = grid.Find("ItemBase");
    for (int i = 0; i < std::ssize(couponList_); ++i) {
        const HWCouponInfoDto& coupon = couponList_[i];
        Node& row = item.Clone(grid);
        const CouponChoice::Card card{coupon.name, coupon.count, coupon.startDate, coupon.endDate, coupon.ImageUrl()};
        // The icon's handler owns a copy of the coupon, while the selecting handler refers to the
        // row, whose name must be its index for `OnTapSelectCoupon`.
        CouponChoice::ShowItem(i, row, card, Bind([this, coupon] { OnTapIcon(coupon); }),
                               Bind([this, &row] { OnTapSelectCoupon(row); }));
    }
    grid.Find("ItemBase").SetActive(false);
    if (auto* layout = grid.TryGet<Grid>()) layout->Reposition();
}

void CouponHWListPopup::SetButton() {
    CouponChoice::SetButtons(GetNode(), Message::CouponHWConfirm, Bind(&CouponHWListPopup::OnTapSelectButton),
                             Message::CouponHWQuit, Bind(&CouponHWListPopup::OnTapCloseButton));
}

void CouponHWListPopup::OnTapIcon(const HWCouponInfoDto& coupon) {
    CouponDetailPopup::Show(coupon.mGetItemId, coupon.couponType, CouponDetailPopup::MINI);
}

void CouponHWListPopup::OnTapSelectCoupon(Node& row) {
    const int index = std::stoi(row.name);
    // An index outside the list is ignored, so the earlier mark stays.
    if (index < 0 || index >= std::ssize(couponList_)) return;
    const HWCouponInfoDto& coupon = couponList_[index];
    selectCouponId_ = coupon.mGetItemId;
    selectCouponName_ = coupon.name;
    selectCouponDiscountPt_ = coupon.discountPoint;
    CouponChoice::SwicthSelectIcon(*row.Parent(), row);
}

void CouponHWListPopup::OnTapSelectButton() {
    using namespace CommonPopupManager;
    // An id of 0 means that no coupon is marked yet; the reader is told and the list stays open.
    if (selectCouponId_ == 0) {
        ShowSmallPopupMessage(Message::CouponNotSelect, {}, kFontSize);
        return;
    }
    // The cost is shown after the discount: 50 hearts with 20 off give 30, and 10 with 20 off give
    // 0, not -10.
    const std::string text = Format(isSale_ ? Message::CouponHWUseSale : Message::CouponHWUse, selectCouponName_,
                                    HeartsNeeded(heartNumber_, selectCouponDiscountPt_), UserDao::Heart());
    const Action yes = Bind([this] {
        // The confirmation is on top and goes first; the later `ClosePopup` then takes the list
        // itself.
        CommonPopupManager::ClosePopup();
        const int index = SessionData::Get(SELECT_PAY_CHOICED_INDEX);
        // Index, id and callback are copied to locals before the list closes, since its members
        // may be gone by the time the callback runs. The index is also read before its session
        // entry is deleted.
        const int couponId = selectCouponId_;
        const auto use = answer_.use;
        SessionData::Delete(SELECT_PAY_CHOICED_INDEX);
        ClosePopup();
        // The player sends the answer as its own task, once this list is gone.
        if (use) use(index, couponId);
    });
    ShowSmallPopupMessage(text, {}, kFontSize, {Message::Yes, yes, Message::No, CommonPopupManager::ClosePopup});
}

void CouponHWListPopup::OnTapCloseButton() {
    // Here the callback runs before closing, the reverse of the order for using a coupon.
    if (answer_.quit) answer_.quit();
    ClosePopup();
}

void CouponHWListPopup::ClosePopup() {
    CommonPopupManager::ClosePopup();
    // Lowered at once instead of waiting for the check in `OnLateUpdate`, which then finds nothing
    // left to do.
    LowerPanel();
}
