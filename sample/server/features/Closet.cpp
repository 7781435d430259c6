// The closets of catalogue/closet.json. Each character has outfits, dialogue packs, backgrounds and music; the room
// wears his defaults until the reader chooses others she owns. A reader owns an item that is given to all, that his
// level has brought, or that she has bought for coins. Candies and clips end his break: candies are bought for coins,
// clips are a few a day, and a clip counts only once its start was reported.
#include "sample/server/features/Closet.h"

#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Wallet.h"

namespace {

// What a room shows is worked out at each call from the catalogue and the reader's record: a
// stored choice comes first, the catalogue's default stands in for it, and ownership is derived
// from flags, level and purchases. ApplyClosetSetting and BuyClosetItem write that record;
// GetCloset and LookOf read it through the same helpers, so the list and the room agree. Settings,
// purchases, clips and the break are kept for each character, while candies are one stock for all.
// A clip needs NoteRoomClip before UseCandy, and a candy purchase needs an offer from
// GetClosetItem first.
enum Type { kDress = 1, kPack = 2, kBackground = 3, kMusic = 4 };
// The most in one purchase, not a limit on the stock. It also keeps price times count within an
// int for prices up to about 2.1 million.
constexpr int kMostCandies = 999;

View Closet(const Call& call) {
    return call.catalogue.File("closet");
}

// Keeps the catalogue's order, which decides the sort numbers, which default is found first, and
// which outfit GetCloset copies.
std::vector<View> ItemsOf(const Call& call, int charaId, int type) {
    std::vector<View> items;
    for (View item : Closet(call)["items"].Items())
        if (item["chara"].Int() == charaId && item["type"].Int() == type) items.push_back(item);
    return items;
}

std::optional<View> ItemById(const Call& call, int id) {
    for (View item : Closet(call)["items"].Items())
        if (item["id"].Int() == id) return item;
    return std::nullopt;
}

// The field can be written through even though the call is const; the setters below rely on this.
Field Keeping(const Call& call, int charaId) {
    return call.reader["myroom"]["charas"][charaId];
}

// Never below 1, so an item of level 1 is owned from the start.
int LevelOf(const Call& call, int charaId) {
    return std::max(1, Keeping(call, charaId)["level"].Int());
}

// An item level of 0 means that no level brings it. One of level 5 is not owned at level 4 and is
// owned at 5, with nothing to store when the level rises.
bool Owns(const Call& call, View item) {
    const int charaId = item["chara"].Int();
    const int level = item["level"].Int();
    return item["owned"].Flag() || item["default"].Flag() || (level > 0 && LevelOf(call, charaId) >= level) ||
           Keeping(call, charaId)["closet"]["owned"][item["id"].Int()].Flag();
}

// The one item of a single-choice type that is in his room; none for music switched off.
std::optional<View> ChosenOf(const Call& call, int charaId, int type) {
    const Field chosen = Keeping(call, charaId)["setting"][type];
    // A stored 0 is music switched off, while no stored value at all means the default. Without
    // this line, switching it off would bring the default back.
    if (type == kMusic && chosen.Exists() && chosen.Int() == 0) return std::nullopt;
    const std::vector<View> items = ItemsOf(call, charaId, type);
    for (View item : items)
        if (chosen.Exists() && item["id"].Int() == chosen.Int()) return item;
    // Reached with no choice stored, or with one whose item the catalogue no longer lists for him.
    for (View item : items)
        if (item["default"].Flag()) return item;
    return std::nullopt;
}

// A stored list replaces the defaults even when it is empty, so a reader who switched all packs
// off keeps them off.
std::vector<int> PacksOf(const Call& call, int charaId) {
    const Field chosen = Keeping(call, charaId)["setting"][kPack];
    std::vector<int> packs;
    if (chosen.Exists()) {
        for (View id : chosen.Items()) packs.push_back(id.Int());
    } else {
        for (View item : ItemsOf(call, charaId, kPack))
            if (item["default"].Flag()) packs.push_back(item["id"].Int());
    }
    return packs;
}

// Several packs can be active at once, so they are looked up in the list; the other types compare
// with the single chosen item. With music off, no music is active.
bool IsActive(const Call& call, View item) {
    const int charaId = item["chara"].Int(), type = item["type"].Int();
    if (type == kPack) return std::ranges::count(PacksOf(call, charaId), item["id"].Int()) > 0;
    const std::optional<View> chosen = ChosenOf(call, charaId, type);
    return chosen && (*chosen)["id"].Int() == item["id"].Int();
}

std::string PictureOf(View item) {
    const int type = item["type"].Int();
    return "myroom/closet/" + item["id"].Text() + (type == kDress || type == kPack ? ".png" : ".jpg");
}

// The ids sent are the item's own plus an offset: item 35 is 720035 for its purchase and 740035
// for its detail, or 0 where it has no price or no detail. An owned item keeps its purchase id,
// but its exchange flag is 0.
Object Row(const Call& call, View item, int sortNumber, bool isNew) {
    const int id = item["id"].Int();
    const bool isOwned = Owns(call, item);
    const int price = item["price"].Int();
    return {{"id", id},
            {"type", item["type"].Int()},
            {"m_get_item_id", item["info"].Flag() ? kClosetDetails + id : 0},
            {"m_exchange_get_item_id", price > 0 ? kClosetItems + id : 0},
            {"exchange_flag", price > 0 && !isOwned ? 1 : 0},
            {"name", item["name"].Text()},
            {"point", price},
            {"score", item["score"].Int()},
            {"img", call.catalogue.WeeklyCached(PictureOf(item))},
            {"active_flag", IsActive(call, item) ? 1 : 0},
            {"new_flag", isNew ? 1 : 0},
            {"info_flag", item["info"].Flag() ? 1 : 0},
            {"release_flag", isOwned ? 1 : 0},
            {"release_date", ""},
            {"sort_number", sortNumber},
            {"voice_pack_flag", item["voice"].Flag() ? 1 : 0},
            {"bundle_id", 0}};
}

// One character's closet. Marks of new items are sent once. `closetCopies` lengthens his outfits with copies that
// are not for sale, for measuring a long list.
Object GetCloset(Call& call) {
    const int charaId = call.Param("chara_id").Int();
    // A character is known by having an outfit. This also ensures that the list is not empty where
    // its last item is taken below.
    if (ItemsOf(call, charaId, kDress).empty()) throw ApiError("There is no such closet.");
    Field keeping = Keeping(call, charaId);
    Object reply;
    const std::pair<int, const char*> lists[] = {
        {kDress, "dress"}, {kPack, "comment_pack"}, {kBackground, "bg_image"}, {kMusic, "bgm"}};
    for (const auto& [type, name] : lists) {
        Array rows;
        int owned = 0;
        for (View item : ItemsOf(call, charaId, type)) {
            const bool isNew = keeping["closet"]["new"][item["id"].Int()].Flag();
            rows.push_back(Row(call, item, static_cast<int>(rows.size()) + 1, isNew));
            owned += Owns(call, item) ? 1 : 0;
        }
        if (type == kDress) {
            const int copies = std::clamp(call.reader["closetCopies"].Int(), 0, 500);
            const View model = ItemsOf(call, charaId, kDress).back();
            // The first copy has id 90001 and the model's name with " 2". Copies raise the total
            // but not the owned count; what is not overwritten here, such as the picture, stays
            // the model's.
            for (int copy = 1; copy <= copies; ++copy) {
                Object row = Row(call, model, static_cast<int>(rows.size()) + 1, false);
                row["id"] = 90'000 + copy;
                row["name"] = model["name"].Text() + " " + std::to_string(copy + 1);
                row["m_exchange_get_item_id"] = 0;
                row["exchange_flag"] = 0;
                row["active_flag"] = 0;
                row["release_flag"] = 0;
                rows.push_back(std::move(row));
            }
        }
        // The rich world sends the counts as text, as some servers do.
        const int all = static_cast<int>(rows.size());
        if (call.isRichWorld) {
            reply[std::string(name) + "_release_count"] = std::to_string(owned);
            reply[std::string(name) + "_all_count"] = std::to_string(all);
        } else {
            reply[std::string(name) + "_release_count"] = owned;
            reply[std::string(name) + "_all_count"] = all;
        }
        reply[std::string(name) + "_list"] = std::move(rows);
    }
    // Cleared only after all four lists have read the marks, together with the room's own mark
    // that a purchase sets.
    keeping["closet"]["new"].Remove();
    keeping["closetNew"] = 0;
    return reply;
}

// Lets a setting call send either one value or a list. A missing value gives an empty list, which
// ApplyClosetSetting refuses.
std::vector<View> Listed(View value) {
    const std::vector<View> items = value.Items();
    return items.empty() && value.Exists() ? std::vector<View>{value} : items;
}

// Until the first candy is used or bought, the catalogue's starting stock counts and nothing is
// stored. Once stored, the number stands, even at 0.
int Candies(const Call& call) {
    const Field candies = call.reader["myroom"]["candies"];
    return candies.Exists() ? candies.Int() : Closet(call)["candy"]["start"].Int();
}

int64_t BreakLeft(const Call& call, int charaId) {
    return std::max<int64_t>(0, Keeping(call, charaId)["breakEnd"].Long() - call.now);
}

// 3725 seconds give 01:02:05. Hours do not turn over into days: 90,000 seconds give 25:00:00.
std::string ClockText(int64_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Both candy calls pass through here, so they act only on the character who is in the room now,
// not on another one named by the request.
int CurrentChara(const Call& call) {
    const int current = call.reader["myroom"]["current"].Int();
    if (!MyRoomIsOpen(call) || current == 0) throw ApiError("Your VIP Room is closed.");
    if (call.Param("chara_id").Int() != current) throw ApiError("He is not in your room now.");
    return current;
}

Object CheckCandies(Call& call) {
    const int charaId = CurrentChara(call);
    const View candy = Closet(call)["candy"];
    const int count = Candies(call);
    const int64_t left = BreakLeft(call, charaId);
    Object reply{{"myroom_data", MyRoomReply(call)}};
    reply["m_get_item_id"] = candy["getItemId"].Int();
    reply["m_exchange_get_item_id"] = candy["exchangeItemId"].Int();
    reply["exchange_flag"] = candy["price"].Int() > 0 ? 1 : 0;
    reply["point"] = candy["price"].Int();
    reply["coffee_count"] = count;
    reply["limit_time"] = ClockText(left);
    // Needs both a candy and a break: 3 candies with no break left give 0, the same rule by which
    // UseCandy spends one.
    reply["usable_flag"] = count > 0 && left > 0 ? 1 : 0;
    return reply;
}

int Today(const Call& call) {
    return static_cast<int>(call.now / 86'400);
}

// A candy (1) or a clip that has been started (2) ends his break. Neither is spent without a break to end.
Object UseCandy(Call& call) {
    const int charaId = CurrentChara(call);
    Field keeping = Keeping(call, charaId);
    const bool isBreak = BreakLeft(call, charaId) > 0;
    if (call.Param("use_type").Int() == 2) {
        Field clip = keeping["clips"];
        const bool mayEnd = isBreak && clip["started"].Flag() && ClipsLeft(call, charaId) > 0;
        // The start is used up even if the clip could not end a break, so one reported start
        // serves one claim; a repeated claim gets a result of 0.
        clip["started"] = false;
        if (mayEnd) {
            // The count belongs to the stored day, so it must be reset before that day is
            // overwritten. With 2 clips from yesterday, today's first one makes the count 1.
            if (clip["day"].Int() != Today(call)) clip["count"] = 0;
            clip["day"] = Today(call);
            clip["count"] += 1;
            // Moving the end to now makes BreakLeft 0 at once, so the room data below is built
            // with the break over.
            keeping["breakEnd"] = call.now;
        }
        Object reply{{"reward_result", mayEnd ? 1 : 0}};
        reply["myroom_data"] = MyRoomReply(call);
        return reply;
    }
    if (call.Param("use_type").Int() != 1) throw ApiError("There is no such way to end a break.");
    const int count = Candies(call);
    const bool isUsed = isBreak && count > 0;
    if (isUsed) {
        // The first use also stores the stock: a catalogue start of 5 becomes a stored 4.
        call.reader["myroom"]["candies"] = count - 1;
        keeping["breakEnd"] = call.now;
    }
    Object reply{{"use_result", isUsed ? 1 : 0}, {"coffee_count", Candies(call)}};
    reply["myroom_data"] = MyRoomReply(call);
    return reply;
}

const Feature kCloset([](Routes& routes) {
    routes.Api("/api/myroom_closet_api.php", GetCloset);
    routes.Api("/api/myroom_coffee_check_api.php", CheckCandies);
    routes.Api("/api/myroom_coffee_use_api.php", UseCandy);
});

}  // namespace

ClosetLook LookOf(const Call& call, int charaId) {
    ClosetLook look;
    if (const auto dress = ChosenOf(call, charaId, kDress)) {
        look.dressId = (*dress)["id"].Int();
        look.pictures = (*dress)["pictures"].Text();
    }
    if (const auto background = ChosenOf(call, charaId, kBackground))
        look.background = call.catalogue.WeeklyCached((*background)["picture"].Text());
    // When music is off the field stays empty; the suffix is added only to a real file.
    if (const auto music = ChosenOf(call, charaId, kMusic)) look.music = (*music)["music"].Text() + "?v=1";
    for (const int id : PacksOf(call, charaId)) {
        const std::optional<View> pack = ItemById(call, id);
        // A stored pack that the catalogue no longer has is passed over, and the others still
        // speak.
        if (!pack) continue;
        // Such a pack has its lines in the room catalogue, under the character, instead of in its
        // own entry.
        if ((*pack)["roomComments"].Flag()) {
            for (View person : call.catalogue.File("myroom")["characters"].Items())
                if (person["id"].Int() == charaId)
                    for (View comment : person["comments"].Items()) look.comments.push_back(comment);
        } else {
            for (View comment : (*pack)["comments"].Items()) look.comments.push_back(comment);
        }
    }
    return look;
}

// Reads the two parameters in pairs, the first type with the first id. Types 2, 2, 4 with ids 11,
// 12, 0 store packs 11 and 12 and switch the music off.
void ApplyClosetSetting(const Call& call, int charaId) {
    const std::vector<View> types = Listed(call.params["setting_type"]), ids = Listed(call.params["setting_id"]);
    if (types.empty() || types.size() != ids.size()) throw ApiError("The setting is not complete.");
    Field setting = Keeping(call, charaId)["setting"];
    // Stays unset while the call names no pack, so the stored packs are then left alone. An empty
    // list is different: it switches them all off.
    std::optional<Array> packs;
    for (size_t at = 0; at < types.size(); ++at) {
        const int type = types[at].Int(), id = ids[at].Int();
        if (type < kDress || type > kMusic) throw ApiError("There is no such setting.");
        // Only packs and music can be switched off. For an outfit or a background, 0 is looked up
        // like any other id.
        if (id == 0 && (type == kPack || type == kMusic)) {
            if (type == kPack && !packs) packs = Array{};
            if (type == kMusic) setting[kMusic] = 0;
            continue;
        }
        const std::optional<View> item = ItemById(call, id);
        // The id comes from the request, so it must be an item of this character and of the type
        // it is sent for; otherwise another's outfit could be stored here.
        if (!item || (*item)["chara"].Int() != charaId || (*item)["type"].Int() != type)
            throw ApiError("That is not in his closet.");
        if (!Owns(call, *item)) throw ApiError("That is not yours yet.");
        if (type == kPack) {
            if (!packs) packs = Array{};
            // A pack named twice is kept once, at its first place, so LookOf does not add its
            // comments twice.
            if (std::ranges::find(*packs, Json(id)) == packs->end()) packs->push_back(id);
        } else {
            setting[type] = id;
        }
    }
    if (packs) setting[kPack] = std::move(*packs);
}

// The stored count holds only for its own day: with 3 a day, 2 used today leave 1, and 2 used
// yesterday leave 3. It stays at 0 if the catalogue's number drops below what was used.
int ClipsLeft(const Call& call, int charaId) {
    const Field clip = Keeping(call, charaId)["clips"];
    const int used = clip["day"].Int() == Today(call) ? clip["count"].Int() : 0;
    return std::max(0, Closet(call)["clipsPerDay"].Int() - used);
}

// A mark, not a counter: several starts before one claim are worth one. Character 0 is ignored.
void NoteRoomClip(const Call& call, int charaId) {
    if (charaId != 0) Keeping(call, charaId)["clips"]["started"] = true;
}

// Besides the candy's own id, accepts ids strictly between the two offsets whose item exists,
// 720001 to 739999. GetClosetItem and BuyClosetItem take the item without testing for it, so an id
// must pass here first.
bool IsClosetItem(const Call& call, int exchangeItemId) {
    if (exchangeItemId == Closet(call)["candy"]["exchangeItemId"].Int()) return true;
    return exchangeItemId > kClosetItems && exchangeItemId < kClosetDetails &&
           ItemById(call, exchangeItemId - kClosetItems);
}

Object GetClosetItem(Call& call) {
    const int id = call.Param("m_exchange_item_id").Int();
    const View candy = Closet(call)["candy"];
    if (id == candy["exchangeItemId"].Int()) {
        const int count = std::max(1, call.params["exchange_count"].Int(1));
        // Each showing of the price is an offer that one purchase takes, so that two devices each buy theirs.
        Field offers = call.reader["myroom"]["candyOffer"];
        offers = offers.Int() + 1;
        return {{"item_name", "Candy × " + std::to_string(count)},
                {"exchange_point", candy["price"].Int() * count},
                {"is_exchange", false}};
    }
    const View item = *ItemById(call, id - kClosetItems);
    return {{"item_name", "“" + item["name"].Text() + "”"},
            {"exchange_point", item["price"].Int()},
            {"is_exchange", Owns(call, item)}};
}

Object BuyClosetItem(Call& call) {
    const int id = call.Param("m_exchange_item_id").Int();
    const View candy = Closet(call)["candy"];
    if (id == candy["exchangeItemId"].Int()) {
        const int count = call.Param("exchange_count").Int();
        // Checked before the count is multiplied by the price.
        if (count < 1 || count > kMostCandies) throw ApiError("That is not a number of candies.");
        Field offers = call.reader["myroom"]["candyOffer"];
        // Every offer was taken already (a retry whose answer was lost is given that answer before it comes here).
        if (offers.Int() < 1) return {{"exchange_result", false}};
        // A failed payment returns here with the offer still open and the stock unchanged, so the
        // purchase can be tried again.
        if (!Spend(call, kCoins, candy["price"].Int() * count, "Candy × " + std::to_string(count)))
            return {{"exchange_result", false}};
        // Candies supplies the starting stock on a first purchase: 5 and 10 bought are stored as
        // 15.
        call.reader["myroom"]["candies"] = Candies(call) + count;
        offers = offers.Int() - 1;
        return {{"exchange_result", true}};
    }
    const View item = *ItemById(call, id - kClosetItems);
    // Asked before payment, so buying an owned item again costs nothing. It also comes before the
    // price, so an owned item without one gets a plain refusal, not an error.
    if (Owns(call, item)) return {{"exchange_result", false}};
    if (item["price"].Int() <= 0) throw ApiError("This is not for sale.");
    if (!Spend(call, kCoins, item["price"].Int(), item["name"].Text())) return {{"exchange_result", false}};
    Field keeping = Keeping(call, item["chara"].Int());
    // Written only once the coins are spent. The first mark gives ownership; the other two
    // announce the item until GetCloset has shown it.
    keeping["closet"]["owned"][item["id"].Int()] = true;
    keeping["closet"]["new"][item["id"].Int()] = true;
    keeping["closetNew"] = 1;
    return {{"exchange_result", true}};
}

std::optional<Object> ClosetItemDetail(const Call& call, int getItemId) {
    const std::optional<View> item = ItemById(call, getItemId - kClosetDetails);
    if (!item || !(*item)["info"].Flag()) return std::nullopt;
    // Indexed by the item's type, which starts at 1, so the first entry only fills place 0; an
    // outfit gives 16 and music gives 8.
    constexpr int kDetailTypes[] = {0, 16, 17, 18, 8};
    const int type = (*item)["type"].Int();
    // Only music and backgrounds name a file to download; for outfits and packs it stays empty.
    const std::string file = type == kMusic        ? (*item)["music"].Text()
                             : type == kBackground ? (*item)["picture"].Text()
                                                   : "";
    return Object{{"item_name", (*item)["name"].Text()},
                  {"item_image", call.catalogue.WeeklyCached(PictureOf(*item))},
                  {"item_details", (*item)["details"].Text((*item)["name"].Text())},
                  {"item_type", kDetailTypes[type]},
                  {"m_gstory_id", 0},
                  {"download_file_name", file}};
}
