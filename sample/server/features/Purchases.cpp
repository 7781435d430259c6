// Buying stories and chapters with coins.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Bundles.h"
#include "sample/server/features/Closet.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Offers.h"
#include "sample/server/features/ProfileIcons.h"
#include "sample/server/features/Tickets.h"
#include "sample/server/features/Vote.h"
#include "sample/server/features/Wallet.h"

namespace {

// What is asked for, with its price and ownership worked out once, so that showing an item and
// buying it agree. It refers to the catalogue's story and chapter and does not own them.
struct Item {
    const Story& story;
    const Chapter* chapter;  // null for the whole story
    int price;
    bool isOwned;
    int couponId = 0;
};

Item StoryItem(const Call& call, const Story& story) {
    Item item{story, nullptr, PriceOf(call, story), Owns(call, story), call.params["coupon_m_get_item_id"].Int()};
    // Without a coupon the plain price stands. For a story owned already the coupon is not even
    // checked, so the answer is that it is owned and not an error about the coupon.
    if (item.couponId == 0 || item.isOwned) return item;
    const View coupon = call.catalogue.File("coupons")[item.couponId];
    const bool isForCoins = coupon.Exists() && coupon["type"].Int() <= 1 && TermsOf(call, coupon).isValid;
    // An unusable coupon stops the call with an error, even when the item is only being shown.
    if (!isForCoins || call.reader["coupons"][item.couponId].Int() < 1) {
        throw ApiError("This coupon is no longer valid.");
    }
    // A discount above the price gives 0: a story of 300 coins with a coupon of 500 costs nothing,
    // and the rest is lost.
    item.price = std::max(item.price - coupon["discount"].Int(), 0);
    return item;
}

// Turns an item id back into a story or chapter by taking off the base of its range. The chapters'
// range is tested first because it lies above the stories'.
Item RequestedItem(const Call& call) {
    const int id = call.Param("m_exchange_item_id").Int();
    if (id >= kChapterItems) {
        const Chapter& chapter = call.catalogue.GetChapter(id - kChapterItems);
        const Story& story = call.catalogue.GetStory(chapter.storyId);
        // The id must match the item that the chapter has now, or the call ends as not for sale.
        // No coupon is read for a chapter, so couponId stays 0.
        if (ItemOf(call, chapter) == id) return {story, &chapter, PriceOf(call, chapter), Owns(call, chapter)};
    } else if (id >= kStoryItems) {
        const Story& story = call.catalogue.GetStory(id - kStoryItems);
        if (ItemOf(story) == id) return StoryItem(call, story);
    }
    throw ApiError("This is not for sale.");
}

// The ending set of a story, bought once.
const Story* EndingSetOf(const Call& call, int itemId) {
    // The range is open at both ends, so the base id itself is no ending set.
    if (itemId <= kEndingSetItems || itemId >= kEndingSetItems + kStoryItems) return nullptr;
    const Story& story = call.catalogue.GetStory(itemId - kEndingSetItems);
    // A story in the range whose ending set has another item id, or none, is passed over, and the
    // caller goes on to the next kind of item.
    return EndingSetItemOf(story) == itemId ? &story : nullptr;
}

Object GetEndingSet(const Call& call, const Story& story) {
    return {{"item_name", "“" + story.name + "” Ending Set"},
            {"exchange_point", story.row["endingSet"]["price"].Int()},
            {"is_exchange", call.reader["endingSets"][story.id].Flag()}};
}

Object BuyEndingSet(Call& call, const Story& story) {
    if (call.reader["endingSets"][story.id].Flag()) return {{"exchange_result", false}};
    // The mark is set only after the coins are taken, so a failed payment gives nothing away.
    if (!Spend(call, kCoins, story.row["endingSet"]["price"].Int())) return {{"exchange_result", false}};
    call.reader["endingSets"][story.id] = true;
    return {{"exchange_result", true}};
}

Object GetItemId(Call& call) {
    // The reply's m_gstory_id holds the exchange item of the story, not the story id that was sent
    // under the same name.
    return {{"m_gstory_id", ItemOf(call.catalogue.GetStory(call.Param("m_gstory_id").Int()))}};
}

// Passes the item on by its id's range. The order matters: the icons' ids, from 800001, are also
// above kRewardItems at 300000, so the open-ended reward test has to come after the narrower ones.
Object GetItem(Call& call) {
    if (call.Param("m_exchange_item_id").Int() >= kBundleItems) return GetBundleItem(call);
    if (IsIconItem(call.Param("m_exchange_item_id").Int())) return GetIconItem(call);
    if (IsClosetItem(call, call.Param("m_exchange_item_id").Int())) return GetClosetItem(call);
    if (IsRoomKeyItem(call.Param("m_exchange_item_id").Int())) return GetRoomKeyItem(call);
    if (IsRoomItem(call, call.Param("m_exchange_item_id").Int())) return GetRoomItem(call);
    if (const Story* story = EndingSetOf(call, call.Param("m_exchange_item_id").Int())) {
        return GetEndingSet(call, *story);
    }
    if (const int id = call.Param("m_exchange_item_id").Int(); id >= kRewardItems) {
        // A reward has only a name, as it is opened by a video and has no price.
        return {{"item_name", RewardItemName(call, id)}};
    }
    const Item item = RequestedItem(call);
    return {{"item_name", "“" + (item.chapter ? item.chapter->name : item.story.name) + "”"},
            {"exchange_point", item.price},
            {"is_exchange", item.isOwned}};
}

// What is owned already is refused, as a second purchase of it is: a retry of a purchase whose answer was lost is given
// that answer again before it comes here, so only another call, such as the same tap sent twice or from a second
// device, finds the story owned. Of calls made at once, one buys and the others are refused.
Object BuyItem(Call& call) {
    // These two purchases are known by a parameter of their own, so they are tested before the
    // item id is looked at. The remaining tests follow the order of GetItem.
    if (call.params["random_free_id"].Exists()) return BuyRandomFreeStory(call);
    if (call.params["ticket_m_get_item_id"].Exists()) return UseBeginnerTicket(call);
    if (call.Param("m_exchange_item_id").Int() >= kBundleItems) return BuyBundle(call);
    if (IsIconItem(call.Param("m_exchange_item_id").Int())) return BuyIcon(call);
    if (IsClosetItem(call, call.Param("m_exchange_item_id").Int())) return BuyClosetItem(call);
    if (IsRoomKeyItem(call.Param("m_exchange_item_id").Int())) return BuyRoomKey(call);
    if (IsRoomItem(call, call.Param("m_exchange_item_id").Int())) return BuyRoomItem(call);
    if (const Story* story = EndingSetOf(call, call.Param("m_exchange_item_id").Int())) {
        return BuyEndingSet(call, *story);
    }
    const Item item = RequestedItem(call);
    if (item.isOwned) return {{"exchange_result", false}};
    if (!Spend(call, kCoins, item.price)) return {{"exchange_result", false}};

    // This comes after Spend, so a purchase that fails for want of coins uses up no coupon.
    if (item.couponId != 0) call.reader["coupons"][item.couponId] -= 1;
    if (item.chapter) call.reader["ownedChapters"][item.chapter->id] = true;
    // The story's price is asked after the chapter is marked, so the new chapter counts. If
    // nothing is left to pay, the reader owns the whole story as well.
    if (!item.chapter || PriceOf(call, item.story) == 0) call.reader["ownedStories"][item.story.id] = true;
    // The attribution event of a story bought, which the app reports with the reader's device ids.
    if (const View token = call.catalogue.File("shop")["storyExchangeToken"]; token.Exists()) {
        call.user["story_exchange_token"] = token.Text();
    }
    Object reply{{"exchange_result", true}};
    // The key is sent only when tickets were won.
    if (Object won = WinVoteTickets(call); !won.empty()) reply["get_vote_ticket"] = std::move(won);
    return reply;
}

// Lists the owned stories and counts them by title: two owned stories of title 7 give that title a
// 2. Chapters bought singly do not appear until their story is owned.
void AddToUser(Call& call, Field user) {
    for (const auto& [id, isOwned] : call.reader["ownedStories"].Members()) {
        if (!isOwned.Flag()) continue;
        const Story& story = call.catalogue.GetStory(std::stoi(id));
        user["purchase_gstory_list"].Add(story.id);
        user["purchase_title_list"][story.titleId] += 1;
    }
}

const Feature kPurchases([](Routes& routes) {
    routes.Api("/api/get_exchange_item_id_api.php", GetItemId);
    routes.Api("/api/get_exchange_item_api.php", GetItem);
    routes.Api("/api/post_exchange_item_api.php", BuyItem);
    routes.UserBlock(AddToUser);
});

}  // namespace
