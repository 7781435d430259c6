// The reader's profile: the icons owned and for sale, the introduction, the privacy switch and the birthday, which
// cannot change once its registration is marked. Icons are in catalogue/personal.json.
#include "sample/server/features/ProfileIcons.h"

#include "sample/server/core/Feature.h"
#include "sample/server/core/Fields.h"
#include "sample/server/features/Wallet.h"

namespace {

constexpr int kBirthdayRegistration = 27;

// Keeps the catalogue's order, on which the first icon of a new reader and the order of the lists
// depend.
std::vector<View> Icons(const Call& call) {
    return call.catalogue.File("personal")["icons"].Items();
}

std::optional<View> IconById(const Call& call, int id) {
    for (const View& icon : Icons(call)) {
        if (icon["id"].Int() == id) return icon;
    }
    return std::nullopt;
}

std::optional<View> IconForSale(const Call& call, int exchangeItemId) {
    for (const View& icon : Icons(call)) {
        // An icon's exchange item is its id above kIconItems, so icon 42 is item 800042. Icons
        // with a price of 0 are never found here, which keeps them from being bought.
        if (icon["price"].Int() > 0 && kIconItems + icon["id"].Int() == exchangeItemId) return icon;
    }
    return std::nullopt;
}

bool Owns(const Call& call, const View& icon) {
    return call.reader["icons"][icon["id"].Int()].Flag();
}

// Not yet looked at in the icon list: an icon earned since, or one newly on sale.
bool IsNew(const Call& call, const View& icon) {
    return call.reader["iconsNew"][icon["id"].Int()].Flag();
}

// In the richer world a reader has earned an icon in a story and finds one newly on sale.
void AddToNewReader(Call& call, Field reader) {
    for (const View& icon : Icons(call)) {
        const int id = icon["id"].Int();
        if (icon["starter"].Flag()) reader["icons"][id] = true;
        if (!call.isRichWorld) continue;
        if (icon["earned"].Flag()) reader["icons"][id] = true;
        if (icon["earned"].Flag() || icon["newOnSale"].Flag()) reader["iconsNew"][id] = true;
    }
    // The catalogue's first icon is the picture to begin with, so the list must not be empty. It
    // should be a starter icon, as ownership is not checked here.
    reader["profileImage"] = Icons(call).front()["id"].Int();
}

void AddMasterTable(Call& call, Field master) {
    for (const View& icon : Icons(call)) {
        master["m_profile_image"].Add(
            Object{{"m_profile_image_id", icon["id"].Int()}, {"image_file_name", icon["image"].Text()}});
    }
}

// Sorts the icons by ownership. Although it is a read, it changes the reader: the new marks are
// cleared, so AddProfileMarks reports nothing new afterwards.
Object GetIconList(Call& call) {
    Array owned, others;
    for (const View& icon : Icons(call)) {
        Object row{{"m_get_item_id", icon["item"].Int()}, {"title_id", icon["title"].Int()},
                   {"name", icon["name"].Text()},         {"caption", icon["caption"].Text()},
                   {"image_url", icon["image"].Text()},   {"new_flag", IsNew(call, icon) ? 1 : 0}};
        if (Owns(call, icon)) {
            row["m_profile_image_id"] = icon["id"].Int();
            owned.push_back(row);
        } else {
            const int price = icon["price"].Int();
            // An icon that is not for sale is still listed among the others, with item 0 and a
            // price of 0.
            row["m_exchange_get_item_id"] = price > 0 ? kIconItems + icon["id"].Int() : 0;
            row["point"] = price;
            others.push_back(row);
        }
    }
    // Each is marked new in one list only; the badges go with it.
    call.reader["iconsNew"].Remove();
    return {{"acquired_list", owned}, {"unacquired_list", others}};
}

bool IsBirthdayLocked(const Call& call) {
    const Field flag = call.reader["tutorials"][0][kBirthdayRegistration];
    // The registration's own mark decides if there is one, even a mark of 0 on a reader whose
    // tutorials are done. Only without it does the general mark count.
    const bool isMarked = flag.Exists() ? flag.Int() == 1 : call.reader["tutorialsDone"].Flag();
    // A birthday of 0 is one not yet given, so it can still be filled in after the registration is
    // marked.
    return isMarked && call.reader["birthday"].Int() != 0;
}

Object EditProfile(Call& call) {
    const int imageId = call.Param("profile_image_id").Int();
    const std::optional<View> icon = IconById(call, imageId);
    // An id of 0 passes and leaves the present picture as it is. Any other must be of an icon that
    // the reader owns.
    if (imageId != 0 && (!icon || !Owns(call, *icon))) throw ApiError("This icon is not yours yet.");
    const int birthday = BirthdayParam(call, "birthday");
    // The form sends the birthday with each edit, so a locked one is accepted as long as it is
    // unchanged.
    if (IsBirthdayLocked(call) && birthday != call.reader["birthday"].Int()) {
        throw ApiError("The birthday cannot be changed.");
    }
    // As the profile editor allows them.
    for (auto [param, key, most] :
         {std::tuple{"nickname", "nickname", 30}, {"first_name", "firstName", 10}, {"last_name", "lastName", 10}}) {
        call.reader[key] = TextParam(call, param, most);
    }
    call.reader["introduction"] = TextParam(call, "introduction", 95, 0);
    // Only 1 makes the profile private; other values are stored as 0.
    call.reader["profilePrivate"] = call.Param("private_flag").Int() == 1 ? 1 : 0;
    call.reader["birthday"] = birthday;
    if (imageId != 0) call.reader["profileImage"] = imageId;
    return {};
}

}  // namespace

// Splits the new marks by who owns the icon now. An icon marked new while on sale moves from the
// balloon to the badge once it is bought, since buying does not clear its mark.
void AddProfileMarks(const Call& call, Field home) {
    bool isOwnedNew = false, isOfferNew = false;
    for (const View& icon : Icons(call)) {
        if (!IsNew(call, icon)) continue;
        (Owns(call, icon) ? isOwnedNew : isOfferNew) = true;
    }
    home["profile_image_badge_flag"] = isOwnedNew ? 1 : 0;
    home["profile_image_balloon_flag"] = isOfferNew ? 1 : 0;
}

std::pair<int, std::string> ChosenIcon(const Call& call) {
    const std::optional<View> icon = IconById(call, call.reader["profileImage"].Int());
    // This also covers a chosen icon that has since left the catalogue.
    if (!icon) return {0, "UNKNOWN"};
    return {(*icon)["id"].Int(), (*icon)["image"].Text()};
}

bool IsIconItem(int exchangeItemId) {
    // Both ends are left out, so the items run from 800001 to 899999.
    return exchangeItemId > kIconItems && exchangeItemId < kIconItems + 100'000;
}

// An icon owned already is still described, with its price, and is_exchange tells that it is
// owned.
Object GetIconItem(Call& call) {
    const std::optional<View> icon = IconForSale(call, call.Param("m_exchange_item_id").Int());
    if (!icon) throw ApiError("This is not for sale.");
    return {{"item_name", "“" + (*icon)["name"].Text() + "”"},
            {"exchange_point", (*icon)["price"].Int()},
            {"is_exchange", Owns(call, *icon)}};
}

// An icon owned already is refused, as a story is.
Object BuyIcon(Call& call) {
    const std::optional<View> icon = IconForSale(call, call.Param("m_exchange_item_id").Int());
    if (!icon) throw ApiError("This is not for sale.");
    if (Owns(call, *icon)) return {{"exchange_result", false}};
    // Too few coins give the same answer as an icon owned already, and the icon is marked as owned
    // only after the coins are taken.
    if (!Spend(call, kCoins, (*icon)["price"].Int(), "Profile icon")) return {{"exchange_result", false}};
    call.reader["icons"][(*icon)["id"].Int()] = true;
    return {{"exchange_result", true}};
}

namespace {

// The functions above that stand outside the unnamed namespace are called from other features.
// Reading and buying an icon item have no route here, as the general exchange calls pass them on.
const Feature kProfileIcons([](Routes& routes) {
    routes.Api("/api/get_profile_image_list_api.php", GetIconList);
    routes.Api("/api/profile_edit_api.php", EditProfile);
    routes.NewReader(AddToNewReader);
    routes.MasterBlock(AddMasterTable);
});

}  // namespace
