/*
 * Passes calls from the rest of the app on to this feature's popups, so that callers need none of
 * the popup headers. The plain openers either call a popup's own static function or have
 * CommonPopupManager show one from its layout path and then call the method that fills it. A
 * `close` callback comes in by value and is moved on to the popup. `OfferStoryCoupon` and
 * `ShowTimeSaleOnce` are coroutines that ask the server first and may end without a popup. No
 * state is kept here: it sits in SessionData and in the static data of the Dao classes.
 */
#include "app/economy/EconomyOpeners.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/economy/coupon/CouponDetailPopup.h"
#include "app/economy/coupon/CouponGetPopup.h"
#include "app/economy/coupon/CouponHWListPopup.h"
#include "app/economy/coupon/CouponListPopup.h"
#include "app/economy/sale/StoryTimeSalePopup.h"
#include "app/economy/sale/TimeSaleDao.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/economy/subscription/ShopSubscriptionPopups.h"
#include "app/economy/ticket/BeginnerTicketUsePopup.h"
#include "app/economy/ticket/TicketEndNotice.h"
#include "app/economy/ticket/UnlimitedTicketTitlePopup.h"
#include "app/economy/unlock/ExchangeAllChoicePopup.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/economy/unlock/GetCouponListDao.h"
#include "app/economy/unlock/GiftPopup.h"
#include "app/economy/unlock/GstoryExchangeCouponPopup.h"
#include "app/economy/unlock/GstoryExchangePopup.h"
#include "platform/core/Scene.h"

// The tab travels through SessionData, not as an argument, so it must be set before the shop
// opens. It stays there afterwards: a later `OpenShopAsSet` opens on the same tab unless something
// else has set another.
void OpenShop(ShopPopupTab tab, Action close) {
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, tab);
    ShopPopup::Open(std::move(close));
}

void OpenShopAsSet(Action close, bool isSmall) {
    ShopPopup::Open(std::move(close), isSmall);
}

// Asks the scene on each call, so there is no flag here to keep in step when a shop closes.
bool IsShopOpen() {
    return Scene::FindComponent<ShopPopup>() != nullptr;
}

void OpenSubscriptionPlans() {
    CommonPopupManager::ShowPopup<ShopSubscriptionPopup>(KestleConfig::POPUP_SHOP_SUBSCRIPTION).ShowPopup();
}

void OpenExchange(int exchangeItemId, Action close, int exchangeCount) {
    ExchangePopup::Show(exchangeItemId, std::move(close), exchangeCount);
}

void OpenStoryExchange(int gstoryId, Action close) {
    GstoryExchangePopup::Show(gstoryId, std::move(close));
}

void OpenAllChoiceExchange(int heartCount, int gstoryId, int allChoiceCount) {
    ExchangeAllChoicePopup::Show(heartCount, gstoryId, allChoiceCount);
}

void OpenStoryCouponExchange(StoryCouponOffer offer, Action close) {
    GstoryExchangeCouponPopup::Show(std::move(offer), std::move(close));
}

// The parameters are taken by value because the coroutine outlives the caller's statement: its
// frame keeps the offer and the callbacks while the request is under way.
Task OfferStoryCoupon(StoryCouponOffer offer, Action noCoupon, Action close) {
    GetCouponListDao::Reset();
    co_await GetCouponListDao::Using(offer.storyId);
    // An empty list ends the offer here, and `close` does not run on this path; a caller that has
    // to go on without a coupon does so in `noCoupon`, which may be left empty.
    if (GetCouponListDao::GetCouponList().empty()) {
        if (noCoupon) noCoupon();
        co_return;
    }
    // Replaces whatever item id the caller put in the offer, so callers of this function need not
    // fill it. `OpenStoryCouponExchange` makes no such lookup and uses the offer as given.
    offer.itemId = GetCouponListDao::mExchangeGetItemId;
    GstoryExchangeCouponPopup::Show(std::move(offer), std::move(close));
}

void OpenGift() {
    CommonPopupManager::ShowPopup<GiftPopup>(KestleConfig::POPUP_GIFT).ShowPopup();
}

void ShowReceivedCoupons(Action done, std::size_t first) {
    CouponGetPopup::ShowReceived(std::move(done), first);
}

void ShowCouponGot(const GetCouponInfoDto& coupon, Action close) {
    CommonPopupManager::ShowPopup<CouponGetPopup>(KestleConfig::POPUP_COUPON_GET, std::move(close)).showPopup(coupon);
}

// Uses the same popup and layout as `ShowCouponGot`; the two differ in the record they take and
// the method that fills the popup.
void ShowBirthdayCouponGot(const BirthdayCouponListDto& coupon, Action close) {
    CommonPopupManager::ShowPopup<CouponGetPopup>(KestleConfig::POPUP_COUPON_GET, std::move(close))
        .showBirthdayPopup(coupon);
}

void OpenCouponList(Action close) {
    CommonPopupManager::ShowPopup<CouponListPopup>(KestleConfig::POPUP_COUPON_LIST, std::move(close))
        .ShowCouponListPopup();
}

// With `asTicket` false the mode is MINI whatever the coupon's type; otherwise `ModeFor` picks it
// from the type, with MINI passed along.
void OpenCouponDetail(int getItemId, int couponType, Action close, bool asTicket) {
    const int mini = CouponDetailPopup::MINI;
    CouponDetailPopup::Show(getItemId, couponType, asTicket ? CouponDetailPopup::ModeFor(couponType, mini) : mini,
                            std::move(close));
}

// No close callback goes to the popup manager here: both ways out, `use` and `quit`, are handed
// over together in `SetLayout`.
void OpenHeartCoupons(int heartNumber, bool isSale, const std::vector<HWCouponInfoDto>& coupons,
                      std::function<void(int index, int couponId)> use, Action quit) {
    CommonPopupManager::ShowPopup<CouponHWListPopup>(KestleConfig::POPUP_COUPON_HW_LIST)
        .SetLayout(heartNumber, isSale, coupons, {.use = std::move(use), .quit = std::move(quit)});
}

void OpenBeginnerTicketUse(Action close) {
    CommonPopupManager::ShowPopup<BeginnerTicketUsePopup>(KestleConfig::POPUP_BEGINNER_TICKET_USE, std::move(close))
        .ShowPopup(BeginnerTicketUsePopup::POPUP_MODE::HORIZONTAL, 0);
}

void OpenUnlimitedTicketTitles() {
    UnlimitedTicketTitlePopup::Show();
}

std::string TicketTimeOverText(const TimedTicketDto& ticket) {
    return TicketEndNotice::TimeOverText(ticket);
}

void ShowUnlimitedTicketEnd(const TimedTicketDto& ticket) {
    TicketEndNotice::ShowUnlimited(ticket);
}

void ShowBeginnerTicketEnd(const TimedTicketDto& ticket) {
    TicketEndNotice::ShowBeginner(ticket);
}

// `bought` is set on the popup after `Open` has returned, so nothing that runs inside `Open`
// itself can reach this callback.
void OpenStoryTimeSale(Action changed) {
    StoryTimeSalePopup::Open().bought = std::move(changed);
}

Task ShowTimeSaleOnce(Action changed) {
    TimeSaleDao::Reset();
    // A failed lookup ends the task quietly, before the sale data is read.
    if (!co_await TimeSaleDao::Using()) co_return;
    const TimeSaleDto& sale = TimeSaleDao::timeSalaData;
    // A story id of 0 means there is no sale to show, and `isAutoViewFlag` that it has already
    // been shown by itself. `sale` refers to the Dao's static data and is not a copy, so it is
    // read here, before the task waits again.
    if (sale.gstoryId == 0 || sale.isAutoViewFlag) co_return;
    // The task waits until the popup runs the `close` it is given, which is why `close` has to
    // reach ShowPopup. `changed` is captured by copy, so the popup gets its own.
    co_await CommonPopupManager::UntilClosed([changed](Action close) {
        auto& popup =
            CommonPopupManager::ShowPopup<StoryTimeSalePopup>(KestleConfig::POPUP_STORY_TIME_SALE, std::move(close));
        popup.bought = changed;
        popup.OneShowTimeSale();
        // Started as a task of its own: the popup is already up, and its closing does not wait for
        // the server's answer.
        Scene::StartTask(TimeSaleDao::SendParametersRequest());
    });
}
