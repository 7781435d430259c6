// The ways into the economy from the rest of the app: the shop, unlocking a story, a chapter or its paid choices,
// the reader's coupons and reading tickets, gifts, the monthly passes and the time sale. Each shows what it opens over
// the running scene; `close` runs when that closes, and a screen that must hear more passes a callback made with
// `Bind`.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/core/SessionDataKey.h"
#include "app/data/user/UserRecords.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

struct HWCouponInfoDto;

// ---- The shop ----

/// Opens it on that tab: the small shop over the clear scenes, the full one elsewhere. `close` runs when the reader
/// comes back.
void OpenShop(ShopPopupTab tab, Action close = {});
/// Opens it on the tab that was set last (`SHOP_POPUP_TAB`); `isSmall` asks for the small shop anywhere.
void OpenShopAsSet(Action close = {}, bool isSmall = false);
/// Whether a shop is open in the running scene.
bool IsShopOpen();
/// The monthly passes' plan page, for a reader who has never held one.
void OpenSubscriptionPlans();

// ---- Unlocking ----

/// Coins for an exchange item (a chapter, a bundle, a room's item); `exchangeCount` of it where it is counted.
void OpenExchange(int exchangeItemId, Action close = {}, int exchangeCount = 0);
/// Coins for a story.
void OpenStoryExchange(int gstoryId, Action close = {});
/// Hearts for all of a story's paid choices at once.
void OpenAllChoiceExchange(int heartCount, int gstoryId, int allChoiceCount);

/// Who asks whether to spend a coupon on a story: each has its own price and its own way back.
enum class StoryCouponCaller { STORY_DEATIL, TITLELIST, SEEMORE, NEWLIST, SUBLIST, NEXT_STORY, USER_SALE };

struct StoryCouponOffer {
    int itemId = 0;  // the story's exchange item
    int storyId = 0;
    StoryCouponCaller modeFlag = StoryCouponCaller::STORY_DEATIL;
    int idx = 0;  // the story's place in the caller's list
    bool saleFlag = false;
    bool detailHwFlag = false;  // what is on offer is all the story's paid choices
    /// What a list does when the reader turns the coupon down for its ordinary way to buy.
    Action declined;
};

/// Asks a reader who holds a coupon for the story whether to use it.
void OpenStoryCouponExchange(StoryCouponOffer offer, Action close = {});
/// Looks up the reader's coupons for the offer's story first: with none, `noCoupon` runs; with some, the question
/// opens for the exchange item that came with them.
Task OfferStoryCoupon(StoryCouponOffer offer, Action noCoupon, Action close = {});

/// A story given to a friend.
void OpenGift();

// ---- Coupons ----

/// The coupons received that have not been announced yet, from `first` on; `done` runs after the last.
void ShowReceivedCoupons(Action done = {}, std::size_t first = 0);
/// Announces one coupon received, or a birthday's.
void ShowCouponGot(const GetCouponInfoDto& coupon, Action close = {});
void ShowBirthdayCouponGot(const BirthdayCouponListDto& coupon, Action close = {});
/// The reader's coupons.
void OpenCouponList(Action close = {});
/// A coupon's detail in its small form; a beginner's ticket shows as a ticket unless `asTicket` is false.
void OpenCouponDetail(int getItemId, int couponType, Action close = {}, bool asTicket = true);
/// The coupons that take hearts off a paid choice: `use` gets the choice's index and the coupon marked, `quit` shows
/// the choices again.
void OpenHeartCoupons(int heartNumber, bool isSale, const std::vector<HWCouponInfoDto>& coupons,
                      std::function<void(int index, int couponId)> use, Action quit);

// ---- Reading tickets ----

/// The beginner's free hour in its wide form, after a chapter.
void OpenBeginnerTicketUse(Action close = {});
/// The titles that the unlimited ticket covers.
void OpenUnlimitedTicketTitles();
/// That a ticket's time is over; the unlimited ticket's notice also offers the way to the shop.
std::string TicketTimeOverText(const TimedTicketDto& ticket);
void ShowUnlimitedTicketEnd(const TimedTicketDto& ticket);
void ShowBeginnerTicketEnd(const TimedTicketDto& ticket);

// ---- The time sale ----

/// The sale's story, opened by the reader. `changed` runs when what the home shows of the sale may have changed.
void OpenStoryTimeSale(Action changed = {});
/// Shows the sale by itself if there is one that has not been shown yet, tells the server so, and ends when it
/// closes. `changed` as above.
Task ShowTimeSaleOnce(Action changed = {});
