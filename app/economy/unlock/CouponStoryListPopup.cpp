/*
 * Lets the reader choose a coupon before a story is exchanged, in one popup for a story and
 * another for the story offered after a chapter. Both build their list with the CouponChoice
 * helpers: a cloned grid, one item for each coupon, and a decide and a cancel button. A tap on an
 * item keeps its id and type in the popup, and the decide button acts on them. A beginner ticket
 * goes to its own popup; any other coupon reaches the exchange through the SELECT_COUPON_ITEM_ID
 * entry of the permanent store.
 */
#include "app/economy/unlock/CouponStoryListPopup.h"

#include "app/core/Message.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/coupon/CouponDetailDao.h"
#include "app/economy/coupon/CouponDetailPopup.h"
#include "app/economy/ticket/BeginnerTicketUsePopup.h"
#include "app/economy/unlock/ExchangeAllChoicePopup.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/economy/unlock/UnlockMessage.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(CouponStoryListPopup);
REGISTER_COMPONENT(CouponNextStoryListPopup);

using namespace CommonPopupManager;
namespace Store = Tarnix::TXPermanentData;

namespace {

// Where the first coupon lies in each list's frame.
constexpr Vec2 kStoryGridPosition{0, 200}, kNextStoryGridPosition{0, 80};

void ShowNotSelected() {
    ShowSmallPopupMessage(Message::CouponNotSelect, {Message::Yes, ClosePopup});
}

// The ticket's own popup takes the list's place: closing it closes the list beneath too.
void ShowBeginnerTicket(BeginnerTicketUsePopup::POPUP_MODE mode, int getItemId) {
    ShowPopup<BeginnerTicketUsePopup>(KestleConfig::POPUP_BEGINNER_TICKET_USE, ClosePopup).ShowPopup(mode, getItemId);
}

}  // namespace

// The template is switched on only while it is copied, so the copy starts active and the template
// stays out of sight. Each call adds one more grid to the panel, so it is meant to run once for a
// popup.
Node& CouponChoice::MakeGrid(Node& panel, Vec2 position) {
    Node& base = panel.Find("CouponBase");
    base.SetActive(true);
    Node& grid = base.Clone(panel);
    base.SetActive(false);
    grid.name = "Grid";
    grid.scale = {1, 1};
    grid.position = position;
    return grid;
}

void CouponChoice::SetButtons(Node& popup, const char* decide, Action onDecide, const char* cancel, Action onCancel) {
    auto& select = popup.Find<Button>("SelectButton");
    select.Find<Label>("Label").SetText(decide);
    // Set puts this handler in place of an earlier one, so calling SetButtons again does not make
    // one tap act twice.
    select.onTap.Set(std::move(onDecide));
    auto& quit = popup.Find<Button>("CancelButton");
    quit.Find<Label>("Label").SetText(cancel);
    quit.onTap.Set(std::move(onCancel));
}

std::string CouponChoice::UseLimit(const std::string& startDate, const std::string& endDate) {
    // A start date that cannot be read counts as today.
    const DateTime start = DateTime::TryParse(startDate).value_or(DateTime::Now());
    const std::optional<DateTime> end = DateTime::TryParse(endDate);
    // An end in the year 9999 means no end, as does one that cannot be read. The text then gives
    // the start date alone.
    if (!end || end->Year() == 9999) {
        return Format(Message::CouponNoLimitDate, start.Year(), start.Month(), start.Day());
    }
    return Format(Message::CouponLimitDate, start.Year(), start.Month(), start.Day(), end->Year(), end->Month(),
                  end->Day());
}

void CouponChoice::ShowItem(int index, Node& item, const CouponInfoDto& coupon, Action onIcon, Action onSelect) {
    // Both coupon types are reduced to a Card, so the drawing is written once for the two lists.
    ShowItem(index, item, Card{coupon.name, coupon.count, coupon.startDate, coupon.endDate, coupon.ImageUrl()},
             std::move(onIcon), std::move(onSelect));
}

void CouponChoice::ShowItem(int index, Node& item, const CouponCheckDto& coupon, Action onIcon, Action onSelect) {
    ShowItem(index, item,
             Card{coupon.name.value_or(""), coupon.count, coupon.startDate.value_or(""), coupon.endDate.value_or(""),
                  coupon.ImageUrl()},
             std::move(onIcon), std::move(onSelect));
}

void CouponChoice::ShowItem(int index, Node& item, const Card& coupon, Action onIcon, Action onSelect) {
    // The name holds the coupon's position, 12 as "0012". CouponStoryListPopup::OnTapSelectCoupon
    // reads it back as a number, so it must stay numeric.
    item.name = Format("{0:D4}", index);
    item.SetActive(true);
    // The picture may arrive after the item is gone, so the callback holds a Ref and tests it
    // before touching the node.
    Ref<Node> kept = &item;
    auto& picture = item.Find<Picture>("Texture");
    LazyLoadTexture::Show(picture, coupon.imageUrl, [kept](const TexturePtr&) {
        if (!kept) return;
        kept->Find("Texture/Loading").SetActive(false);
        TweenAlpha::Begin(kept->Find("Texture"), 1, 0.2f).Restart(0, 1);
    });
    // The picture and the rest of the item answer to different taps: this one opens the details,
    // while TapField selects the coupon.
    item.Find<Button>("Texture").onTap.Set(std::move(onIcon));
    item.Find<Label>("Name").SetText(coupon.name);
    item.Find<Label>("Count").SetText(Format(Message::CouponCountNumber, coupon.count));
    item.Find<Label>("UseLimit").SetText(UseLimit(coupon.startDate, coupon.endDate));
    item.Find<Button>("TapField").onTap.Set(std::move(onSelect));
    // An item starts unselected, with the frame off and the sprite on, the same pair that
    // SwicthSelectIcon swaps.
    item.Find("Frame").SetActive(false);
    item.Find("Sprite").SetActive(true);
}

void CouponChoice::SwicthSelectIcon(Node& grid, const Node& chosen) {
    for (Node* item : grid.Children()) {
        Node* frame = item->TryFind("Frame");
        if (!frame) continue;
        // The chosen item is known by its address, so selecting one clears the mark of the others
        // in the same pass. Children without a frame are passed over.
        frame->SetActive(item == &chosen);
        item->Find("Sprite").SetActive(item != &chosen);
    }
}

// The list for a story

void CouponStoryListPopup::Describe(Binder<CouponStoryListPopup>& bind) {
    bind.Handler("OnTapCloseButton", &CouponStoryListPopup::OnTapCloseButton);
}

CouponStoryListPopup& CouponStoryListPopup::Show(int itemId, int storyId, int flag, Action close) {
    auto& popup = ShowPopup<CouponStoryListPopup>(KestleConfig::POPUP_COUPON_STORY_LIST, std::move(close));
    // Show does not wait for the task: when the detail has to be fetched first, the caller gets
    // the popup before its list is filled.
    popup.StartTask(popup.SetLayout(itemId, storyId, flag));
    return popup;
}

void CouponStoryListPopup::OnCreate() {
    Find<Label>("GuideMessage").SetText(Message::CouponGuideMessage);
}

Task CouponStoryListPopup::SetLayout(int itemId, int storyId, int flag) {
    // A flag above 0 fetches the story detail anew; otherwise the list is built from what
    // StoryDetailDao already holds.
    if (flag > 0) co_await StoryDetailDao::Using({{"gstory_id", storyId}, {"reward_chapter_appli_flag", 1}});
    couponList_.clear();
    // The coupons are copied, so the list keeps its own values if the DAO is loaded again.
    for (const auto& coupon : StoryDetailDao::CouponInfoList()) couponList_.push_back(*coupon);
    CreateList();
    SetBasicAction(itemId);
}

void CouponStoryListPopup::CreateList() {
    Node& panel = Find("CouponScroll/CouponPanel");
    Node& grid = CouponChoice::MakeGrid(panel, kStoryGridPosition);
    const Node& base = grid.Find("ItemBase");
    for (int i = 0; i < std::ssize(couponList_); ++i) {
        Node& item = base.Clone(grid);
        const CouponInfoDto& coupon = couponList_[i];
        // The coupon is captured by value and so does not depend on couponList_ later. The item is
        // captured by reference, which holds because the button that uses it is part of that item.
        CouponChoice::ShowItem(i, item, coupon, Bind([this, coupon] { OnTapIcon(coupon); }),
                               Bind([this, &item] { OnTapSelectCoupon(item); }));
    }
    // The template is hidden only after the last copy is taken, and before the grid lays out its
    // children.
    grid.Find("ItemBase").SetActive(false);
    if (auto* layout = grid.TryGet<Grid>()) layout->Reposition();
}

void CouponStoryListPopup::SetBasicAction(int itemId) {
    CouponChoice::SetButtons(GetNode(), Message::CouponDecide, Bind([this, itemId] { OnTapSelectButton(itemId); }),
                             Message::CouponCancel, Bind(&CouponStoryListPopup::OnTapCloseButton));
}

void CouponStoryListPopup::OnTapIcon(const CouponInfoDto& dto) {
    CouponDetailPopup::Show(dto.mGetItemId, dto.couponType, CouponDetailPopup::MINI);
}

void CouponStoryListPopup::OnTapSelectCoupon(Node& item) {
    const int index = std::stoi(item.name);
    // The position is looked up in the DAO's list, not in the copy, so it may lie outside if that
    // list has become shorter. Such a tap leaves the selection unchanged.
    if (index < 0 || index >= std::ssize(StoryDetailDao::CouponInfoList())) return;
    const CouponInfoDto& coupon = *StoryDetailDao::CouponInfoList()[index];
    selectCouponId_ = coupon.mGetItemId;
    selectCouponType_ = coupon.couponType;
    // The count and discount are kept for the all-choice exchange, which takes them as arguments.
    selectCouponCount_ = coupon.count;
    selectCouponDiscount_ = coupon.discountPoint;
    CouponChoice::SwicthSelectIcon(*item.Parent(), item);
}

void CouponStoryListPopup::OnTapSelectButton(int itemId) {
    // An id of 0 means that nothing has been selected yet.
    if (selectCouponId_ == 0) return ShowNotSelected();
    // The ticket is sorted out before the store is written, so its id never ends up there as the
    // coupon for an exchange.
    if (CouponDetailDao::IsBeginnerTicket(selectCouponType_)) {
        return ShowBeginnerTicket(BeginnerTicketUsePopup::POPUP_MODE::VERTICAL, selectCouponId_);
    }
    Store::SetData(PrefsDataKey::SELECT_COUPON_ITEM_ID, std::to_string(selectCouponId_));
    if (StoryDetailDao::exchangeAllChoiceFlag == 1) {
        // The all-choice exchange takes the stored coupon when it posts.
        ExchangeAllChoicePopup::Show(StoryDetailDao::allChoiceHeartNumber, StoryDetailDao::gStoryinfo->gstoryId,
                                     StoryDetailDao::allChoiceCount, ExchangeAllChoicePopup::DISPLAY_MODE::QTY,
                                     selectCouponCount_, selectCouponDiscount_, ClosePopup);
        // This path leaves without deleting the stored id, because the exchange still needs it
        // after Show has returned.
        return;
    }
    ExchangePopup::Show(itemId, ClosePopup);
    // The id is stored only for the length of the call above. ExchangePopup has to read it inside
    // Show; anything it runs later would find the entry gone.
    Store::Delete(PrefsDataKey::SELECT_COUPON_ITEM_ID);
}

void CouponStoryListPopup::OnTapCloseButton() {
    ClosePopup();
}

// The list for the story offered after a chapter

void CouponNextStoryListPopup::Describe(Binder<CouponNextStoryListPopup>& bind) {
    bind.Handler("OnTapCloseButton", &CouponNextStoryListPopup::OnTapCloseButton);
}

CouponNextStoryListPopup& CouponNextStoryListPopup::Show(int itemId, Action close) {
    auto& popup = ShowPopup<CouponNextStoryListPopup>(KestleConfig::POPUP_COUPON_NEXT_STORY_LIST, std::move(close));
    // The coupons are already in StoryEndNextDetailDao, so there is no task here and the list is
    // complete when Show returns.
    popup.SetLayout(itemId);
    return popup;
}

void CouponNextStoryListPopup::OnCreate() {
    // It leaves the popup stack at its own depth.
    Find<Label>("GuideMessage").SetText(Message::CouponGuideMessage);
}

void CouponNextStoryListPopup::SetLayout(int itemId) {
    // The whole list is copied, and the items are drawn from that copy.
    couponList_ = StoryEndNextDetailDao::storyEndNextDetailData.couponInfoList;
    CreateList();
    SetButton(itemId);
}

void CouponNextStoryListPopup::CreateList() {
    Node& panel = Find("CouponScroll/CouponPanel");
    Node& grid = CouponChoice::MakeGrid(panel, kNextStoryGridPosition);
    const Node& base = grid.Find("ItemBase");
    for (int i = 0; i < std::ssize(couponList_); ++i) {
        Node& item = base.Clone(grid);
        const CouponCheckDto& coupon = couponList_[i];
        // Unlike the story list, the select handler carries its own copy of the coupon, so it
        // needs neither the item's name nor a range check.
        CouponChoice::ShowItem(i, item, coupon, Bind([this, coupon] { OnTapIcon(coupon); }),
                               Bind([this, &item, coupon] { OnTapSelectCoupon(item, coupon); }));
    }
    grid.Find("ItemBase").SetActive(false);
    if (auto* layout = grid.TryGet<Grid>()) layout->Reposition();
}

void CouponNextStoryListPopup::SetButton(int itemId) {
    CouponChoice::SetButtons(GetNode(), Message::CouponDecide, Bind([this, itemId] { OnTapSelectButton(itemId); }),
                             Message::CouponCancel, Bind(&CouponNextStoryListPopup::OnTapCloseButton));
}

void CouponNextStoryListPopup::OnTapIcon(const CouponCheckDto& dto) {
    CouponDetailPopup::Show(dto.mGetItemId, dto.couponType, CouponDetailPopup::MINI);
}

void CouponNextStoryListPopup::OnTapSelectCoupon(Node& item, const CouponCheckDto& dto) {
    // Only the id and type are kept, since this popup has no all-choice exchange to pass a count
    // or discount to.
    selectCouponId_ = dto.mGetItemId;
    selectCouponType_ = dto.couponType;
    CouponChoice::SwicthSelectIcon(*item.Parent(), item);
}

void CouponNextStoryListPopup::OnTapSelectButton(int itemId) {
    if (selectCouponId_ == 0) return ShowNotSelected();
    if (CouponDetailDao::IsBeginnerTicket(selectCouponType_)) {
        // The wide form is the one that follows the end of a chapter, which is where this list is
        // offered.
        return ShowBeginnerTicket(BeginnerTicketUsePopup::POPUP_MODE::HORIZONTAL, selectCouponId_);
    }
    Store::SetData(PrefsDataKey::SELECT_COUPON_ITEM_ID, std::to_string(selectCouponId_));
    ExchangePopup::Show(itemId, ClosePopup);
    // As in the story list, the stored id lives only while ExchangePopup::Show runs, so it cannot
    // carry over to a later exchange.
    Store::Delete(PrefsDataKey::SELECT_COUPON_ITEM_ID);
}

void CouponNextStoryListPopup::OnTapCloseButton() {
    ClosePopup();
}
