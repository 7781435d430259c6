// The characters a room may be kept with, and the room keys that open the locked ones. A key is bought for coins
// (through the common exchange call) and counted; using one opens one character for good. Each character keeps his
// own level and points, whichever is in the room. These replies carry no room block: it would spend the new
// character's one-shot flags before his room is opened.
#include "sample/server/core/Feature.h"
#include "sample/server/core/Text.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Wallet.h"

namespace {

// What a key's use answers: 1 opened him, any other value is a refusal.
constexpr int kKeyRefused = 0, kKeyUsed = 1;

std::vector<View> Characters(const Call& call) {
    return call.catalogue.File("myroom")["characters"].Items();
}

Field Keys(const Call& call) {
    return call.reader["myroom"]["keys"];
}

// The character whose key is sold under that item, if any is.
std::optional<View> KeyFor(const Call& call, int exchangeItemId) {
    for (View person : Characters(call))
        if (kRoomKeyItems + person["id"].Int() == exchangeItemId && person["keyPrice"].Int() > 0) return person;
    return std::nullopt;
}

Object CharaRow(const Call& call, View person, int sortNumber) {
    const int charaId = person["id"].Int();
    Field keeping = RoomKeeping(call, charaId);
    const bool isOpen = IsRoomCharaOpen(call, person);
    const int price = person["keyPrice"].Int();
    return {{"m_title_id", person["title"].Int()},
            {"m_chara_id", charaId},
            {"m_get_item_id", kRoomCharaItems + charaId},
            {"m_exchange_get_item_id", price > 0 ? kRoomKeyItems + charaId : 0},
            {"exchange_flag", !isOpen && price > 0 ? 1 : 0},
            {"point", price},
            {"img", call.catalogue.WeeklyCached("myroom/" + person["key"].Text() + "/face1.png")},
            {"release_flag", isOpen ? 1 : 0},
            {"active_flag", call.reader["myroom"]["current"].Int() == charaId ? 1 : 0},
            {"compel_message_flag", isOpen && RoomWaitingMessage(call, person) != 0 ? 1 : 0},
            {"get_date", keeping["unlockedAt"].Exists() ? DateText(keeping["unlockedAt"].Long()) : ""},
            {"sort_number", sortNumber},
            {"is_story_flag", person["levelStories"].Members().empty() ? 0 : 1},
            {"level", RoomLevel(keeping)},
            {"total_score", keeping["total"].Int()},
            {"lite_flag", person["lite"].Flag() ? 1 : 0}};
}

Object CharaList(Call& call) {
    Array list;
    for (int sort = 1; View person : Characters(call)) list.push_back(CharaRow(call, person, sort++));
    return {{"chara_list", list}, {"myroom_key_count", Keys(call).Int()}};
}

// A use for a character opened already spends no key and is refused, as one with no key left is (a retry whose answer
// was lost is given that answer before it comes here). One whose key is not sold is not opened by a key either.
Object UseKey(Call& call) {
    const int itemId = call.Param("m_get_item_id").Int();
    View person = RoomCharacter(call, itemId - kRoomCharaItems);
    const bool isUsed = !IsRoomCharaOpen(call, person) && Keys(call).Int() >= 1 && person["keyPrice"].Int() > 0;
    if (isUsed) {
        Keys(call) -= 1;
        Field keeping = RoomKeeping(call, person["id"].Int());
        keeping["unlocked"] = true;
        keeping["unlockedAt"] = call.now;
    }
    return {{"use_result", isUsed ? kKeyUsed : kKeyRefused}, {"myroom_key_count", Keys(call).Int()}};
}

}  // namespace

bool IsRoomKeyItem(int exchangeItemId) {
    return exchangeItemId > kRoomKeyItems && exchangeItemId < kRoomCharaItems;
}

Object GetRoomKeyItem(Call& call) {
    const std::optional<View> person = KeyFor(call, call.Param("m_exchange_item_id").Int());
    if (!person) throw ApiError("This is not for sale.");
    return {{"item_name", "Room Key"}, {"exchange_point", (*person)["keyPrice"].Int()}, {"is_exchange", false}};
}

// Keys are counted, so one more may always be bought.
Object BuyRoomKey(Call& call) {
    const std::optional<View> person = KeyFor(call, call.Param("m_exchange_item_id").Int());
    if (!person) throw ApiError("This is not for sale.");
    if (!Spend(call, kCoins, (*person)["keyPrice"].Int(), "Room key")) return {{"exchange_result", false}};
    Keys(call) += 1;
    return {{"exchange_result", true}};
}

namespace {

const Feature kMyRoomKeys([](Routes& routes) {
    routes.Api("/api/myroom_chara_list_api.php", CharaList);
    routes.Api("/api/myroom_chara_release_api.php", UseKey);
});

}  // namespace
