/*
 * Prices and sells sets of stories and room items, and describes them to the app. Each call looks
 * its set up in the catalogue's `bundles` file and works out afresh, from the ownership flags in
 * the reader's document, what this reader has to pay. The detail view, the item's price and the
 * purchase all take their figures from PricesOf, so they agree while the reader's document and the
 * catalogue stay the same. Buying sets the very flags that PricesOf reads, so a set once bought
 * shows as owned. The master block lists the sets without regard to the reader.
 */
#include "sample/server/features/Bundles.h"

#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Wallet.h"

namespace {

// Values of `bundle_exchange_type`: the first when the reader has nothing left to pay for, the
// second otherwise.
constexpr int kBought = 1, kOnSale = 3;
// The `gict` of a story; a room item sends its own type there.
constexpr int kStoryCategory = 1;
// The item types that have a list of their own in the detail reply.
constexpr int kMusic = 8, kOutfit = 16, kDialogues = 17, kBackground = 18;

// A room item of catalogue/items.json; a bad id fails the call.
View ItemById(const Call& call, int id) {
    for (View item : call.catalogue.File("items")["items"].Items()) {
        if (item["id"].Int() == id) return item;
    }
    throw ApiError("There is no such item");
}

// Reads the flag that BuyBundle sets.
bool OwnsItem(const Call& call, int id) {
    return call.reader["ownedItems"][id].Flag();
}

// As the closet lists it.
Object ClosetRow(const Call& call, View item) {
    const int id = item["id"].Int();
    return {{"id", id},
            {"type", item["type"].Int()},
            {"m_get_item_id", id},
            {"m_exchange_get_item_id", id},
            {"exchange_flag", item["price"].Int() > 0 ? 1 : 0},
            {"name", item["name"].Text()},
            {"point", item["price"].Int()},
            {"score", item["score"].Int()},
            {"img", call.catalogue.WeeklyCached(item["image"].Text())},
            {"active_flag", 0},
            {"new_flag", 0},
            {"info_flag", 1},
            {"release_flag", OwnsItem(call, id) ? 1 : 0},
            {"release_date", ""},
            {"sort_number", id},
            {"voice_pack_flag", item["type"].Int() == kDialogues ? 1 : 0},
            {"bundle_id", 0}};
}

// Throws when no set has the id, so callers use the result unchecked; BundleOf answers a miss with
// an empty View instead.
View BundleById(const Call& call, int id) {
    for (View bundle : call.catalogue.File("bundles")["bundles"].Items()) {
        if (bundle["id"].Int() == id) return bundle;
    }
    throw ApiError("There is no such set");
}

// The `default` pair counts the whole set, the other pair only what this reader lacks; `before` is
// the sum of the single prices, `after` the price at the set's rate.
struct Prices {
    int defaultBefore = 0, defaultAfter = 0, before = 0, after = 0;
};

// The reader pays only for what they lack, at the set's rate.
Prices PricesOf(const Call& call, View bundle) {
    Prices prices;
    for (View id : bundle["stories"].Items()) {
        const Story& story = call.catalogue.GetStory(id.Int());
        prices.defaultBefore += story.Price();
        if (!Owns(call, story)) prices.before += PriceOf(call, story);
    }
    for (View id : bundle["items"].Items()) {
        const int price = ItemById(call, id.Int())["price"].Int();
        prices.defaultBefore += price;
        if (!OwnsItem(call, id.Int())) prices.before += price;
    }
    prices.defaultAfter = bundle["price"].Int();
    // Multiplying before dividing keeps the rate from being cut to 0 in whole numbers; the result
    // is rounded down. With single prices of 600 in all, a set price of 450 and 300 still lacking,
    // the reader pays 300 * 450 / 600 = 225. The test keeps a set worth 0 from dividing by zero.
    // The product is an int and must stay within its range.
    prices.after = prices.defaultBefore == 0 ? 0 : prices.before * prices.defaultAfter / prices.defaultBefore;
    return prices;
}

Object GetDetail(Call& call) {
    View bundle = BundleById(call, call.Param("m_bundle_id").Int());
    const Prices prices = PricesOf(call, bundle);
    Array items;
    Object stories;
    for (int sort = 0; View id : bundle["stories"].Items()) {
        const int item = kStoryItems + id.Int();
        // `sort` is raised in the first field and read in the last; a braced list is evaluated
        // from left to right, so both use the same number. The second story of set 7 gets 702 and
        // sort 2. The ids of neighbouring sets stay apart up to 100 entries a set.
        items.push_back(Object{{"bgiid", bundle["id"].Int() * 100 + ++sort},
                               {"bid", bundle["id"].Int()},
                               {"giid", item},
                               {"gict", kStoryCategory},
                               {"sort", sort}});
        stories[std::to_string(item)] = id.Int();
    }
    // as_array below needs a key that already holds an array, so all four lists are made here, and
    // one without items is sent empty.
    Object closet{
        {"dress_list", Array()}, {"comment_pack_list", Array()}, {"bg_image_list", Array()}, {"bgm_list", Array()}};
    // The numbering goes on after the stories: with two of them, the first room item has sort 3.
    for (int sort = static_cast<int>(items.size()); View id : bundle["items"].Items()) {
        View item = ItemById(call, id.Int());
        const int type = item["type"].Int();
        items.push_back(Object{{"bgiid", bundle["id"].Int() * 100 + ++sort},
                               {"bid", bundle["id"].Int()},
                               {"giid", id.Int()},
                               {"gict", type},
                               {"sort", sort}});
        // An item of another type stands in `bundle_item_list` alone.
        const char* list = type == kOutfit       ? "dress_list"
                           : type == kDialogues  ? "comment_pack_list"
                           : type == kBackground ? "bg_image_list"
                           : type == kMusic      ? "bgm_list"
                                                 : nullptr;
        if (list) closet[list].as_array().push_back(ClosetRow(call, item));
    }
    return {{"bundle_info", Object{{"bundle_exchange_item_id", kBundleItems + bundle["id"].Int()},
                                   {"bundle_exchange_type", prices.before == 0 ? kBought : kOnSale},
                                   {"result_status", 1},
                                   {"default_before_point", prices.defaultBefore},
                                   {"default_after_point", prices.defaultAfter},
                                   {"need_user_before_point", prices.before},
                                   {"need_user_after_point", prices.after},
                                   {"diff_point", prices.before - prices.after}}},
            {"bundle_item_list", items},
            {"gstory_list", stories},
            {"dress_list", closet["dress_list"]},
            {"comment_pack_list", closet["comment_pack_list"]},
            {"bg_image_list", closet["bg_image_list"]},
            {"bgm_list", closet["bgm_list"]}};
}

void AddToMaster(Call& call, Field master) {
    for (View bundle : call.catalogue.File("bundles")["bundles"].Items()) {
        const Title& title = call.catalogue.GetTitle(bundle["title"].Int());
        // `giid` is the set's id moved up by kBundleItems, so set 7 is 900007; GetBundleItem and
        // BuyBundle subtract it again.
        master["m_bundle"].Add(Object{{"bid", bundle["id"].Int()},
                                      {"giid", kBundleItems + bundle["id"].Int()},
                                      {"epn", bundle["price"].Int()},
                                      {"name", bundle["name"].Text()},
                                      {"label", bundle["label"].Text()},
                                      {"caption", bundle["caption"].Text()},
                                      {"img", title.Path("banner.jpg")},
                                      {"sort", bundle["id"].Int()}});
        // Counts the stories in the same order as GetDetail, so that a story has the same `bgiid`
        // in both replies. Room items are left out here.
        for (int sort = 0; View id : bundle["stories"].Items()) {
            master["m_bundle_get_item"].Add(Object{{"bgiid", bundle["id"].Int() * 100 + ++sort},
                                                   {"bid", bundle["id"].Int()},
                                                   {"gsid", id.Int()},
                                                   {"sort", sort}});
        }
    }
}

const Feature kBundles([](Routes& routes) {
    routes.Api("/api/bundle_detail_api.php", GetDetail);
    routes.MasterBlock(AddToMaster);
});

}  // namespace

// Takes the sets in catalogue order, so a story that is in two of them yields the earlier.
View BundleOf(const Call& call, int storyId) {
    for (View bundle : call.catalogue.File("bundles")["bundles"].Items()) {
        for (View id : bundle["stories"].Items()) {
            if (id.Int() == storyId) return bundle;
        }
    }
    return {};
}

Object GetBundleItem(Call& call) {
    View bundle = BundleById(call, call.Param("m_exchange_item_id").Int() - kBundleItems);
    return {{"item_name", "“" + bundle["name"].Text() + "”"},
            {"exchange_point", PricesOf(call, bundle).after},
            {"is_exchange", PricesOf(call, bundle).before == 0}};
}

// The app posts the price as `exchange_count`; the service charges its own price, whatever that says.
Object BuyBundle(Call& call) {
    View bundle = BundleById(call, call.Param("m_exchange_item_id").Int() - kBundleItems);
    // Taken before anything is granted: once the flags below are set, the price comes to 0.
    const Prices prices = PricesOf(call, bundle);
    if (prices.before == 0) return {{"exchange_result", false}};  // all of it is owned already
    // A refusal by Spend returns before a flag is set, so nothing is handed over unpaid.
    if (!Spend(call, kCoins, prices.after, "A discount set")) return {{"exchange_result", false}};
    for (View id : bundle["stories"].Items()) call.reader["ownedStories"][id.Int()] = true;
    for (View id : bundle["items"].Items()) call.reader["ownedItems"][id.Int()] = true;
    return {{"exchange_result", true}};
}
