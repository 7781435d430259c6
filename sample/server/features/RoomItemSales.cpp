// The room's items of catalogue/items.json (outfits, dialogues, backgrounds and music) sold one at a time for coins,
// through the common exchange call. One owned already is refused, as a story is.
#include "sample/server/core/Feature.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Wallet.h"

namespace {

std::optional<View> ItemForSale(const Call& call, int exchangeItemId) {
    for (View item : call.catalogue.File("items")["items"].Items())
        if (item["id"].Int() == exchangeItemId && item["price"].Int() > 0) return item;
    return std::nullopt;
}

View RequestedItem(const Call& call) {
    const std::optional<View> item = ItemForSale(call, call.Param("m_exchange_item_id").Int());
    if (!item) throw ApiError("This is not for sale.");
    return *item;
}

}  // namespace

bool IsRoomItem(const Call& call, int exchangeItemId) {
    return ItemForSale(call, exchangeItemId).has_value();
}

Object GetRoomItem(Call& call) {
    const View item = RequestedItem(call);
    return {{"item_name", "“" + item["name"].Text() + "”"},
            {"exchange_point", item["price"].Int()},
            {"is_exchange", call.reader["ownedItems"][item["id"].Int()].Flag()}};
}

Object BuyRoomItem(Call& call) {
    const View item = RequestedItem(call);
    Field owned = call.reader["ownedItems"][item["id"].Int()];
    if (owned.Flag()) return {{"exchange_result", false}};
    if (!Spend(call, kCoins, item["price"].Int(), "Room item")) return {{"exchange_result", false}};
    owned = true;
    return {{"exchange_result", true}};
}
