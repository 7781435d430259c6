// Gacha events: series that run for a while, whose items a reader draws with hearts, a free play or a coupon, never
// the same item twice. A past series can be unlocked for coins. Draws follow the reader's seed, so that a run can be
// repeated. The series are in catalogue/gacha.json.
#include <algorithm>
#include <random>

#include "sample/server/core/Feature.h"
#include "sample/server/core/Pages.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Gacha.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Passes.h"
#include "sample/server/features/Wallet.h"

namespace {

// Serves the draw events from list to prize. A request finds its series in the catalogue, joins it
// with what the reader has done in that series (items owned, free plays used, plays made,
// unlocked) and builds a reply from both. A play checks the status, takes one payment, lets Draw
// choose among the items still lacking and has Keep record them; the order matters, as a refusal
// must cost nothing and the reply's counts are read last. Item lists are rebuilt from the
// catalogue on each use, and event dates are reckoned from the current week.
constexpr int64_t kDay = 24 * 3600, kWeek = 7 * kDay;
// StatusOf picks one of these, and ShowTop sends the bare number as active_status, so the values
// are part of the reply's format.
enum Status { kActive = 0, kComplete = 1, kNotOpen = 2, kEnded = 3, kMembersOnly = 4 };
// Only kFixRare and kNoFixRare let a multi play through: Play pairs them with kMultiRare and
// kMultiNoRare.
enum MultiStatus { kNoMulti = 0, kFixRare = 1, kNoFixRare = 2, kShortage = 3 };
enum PlayStatus { kPlayed = 0, kTooFewHearts = 1, kOver = 2, kCompleted = 3, kImpossible = 4 };
enum ReleaseStatus { kReleased = 0, kTooFewCoins = 1, kCannotRelease = 2 };
// These numbers stand in the catalogue's item rows and go out again as item_type, so both sides
// depend on them.
enum Kind { kStory = 1, kPicture = 2, kMusic = 8, kOutfit = 16, kCommentPack = 17 };
enum Type { kSingle = 1, kMultiRare = 2, kMultiNoRare = 3 };
constexpr int kGachaCoupon = 3;

// One prize, held by value: Draw can erase from its own list without touching the catalogue.
struct Item {
    int id = 0;
    std::string name;
    // A higher rate is rarer, and 2 or more counts as a rare in a multi play. Every kind needs a
    // storyId, music too, because ItemInfo finds the character and the pictures through it.
    int rate = 1, kind = kPicture, storyId = 0;
    int closetId = 0;  // what an outfit or a comment pack puts in its character's closet
};

View Gacha(const Call& call) {
    return call.catalogue.File("gacha");
}

// Counts days from the start of the current seven-day block since the epoch, so the dates move on
// by a week whenever a new block begins. With now at 1000000 the block starts at 604800, and day 3
// is 604800 + 259200 = 864000. Negative days reach back into earlier blocks.
int64_t WeekDay(const Call& call, View days) {
    return (call.now / kWeek) * kWeek + days.Long() * kDay;
}

// Throws rather than returning an empty view, so callers can use the series without testing it.
View FindSeries(const Call& call, int id) {
    for (View series : Gacha(call)["series"].Items()) {
        if (series["id"].Int() == id) return series;
    }
    throw ApiError("There is no such event.");
}

// Builds the full prize list: first the rows written out in the catalogue, then the generated
// stills. The order is the same on every call for the same catalogue, which Draw needs to repeat a
// run.
std::vector<Item> Items(const Call& call, View series) {
    std::vector<Item> items;
    for (View row : series["items"].Items()) {
        // Cells go by position: id, name, rate, kind, story and, for closet items only, the closet
        // id.
        const std::vector<View> cells = row.Items();
        if (cells.size() < 5) throw std::runtime_error("A gacha item needs five values");
        Item item{cells[0].Int(), cells[1].Text(), cells[2].Int(),
                  cells[3].Int(), cells[4].Int(),  cells.size() > 5 ? cells[5].Int() : 0};
        // Both sides are booleans, so this catches a closet kind without a closet id as well as a
        // closet id on any other kind.
        if ((item.kind == kOutfit || item.kind == kCommentPack) != (item.closetId != 0)) {
            throw std::runtime_error("A gacha item names a closet item exactly when it is an outfit or a comment pack");
        }
        // A story prize is the story itself, under its own name.
        if (item.kind == kStory) item.name = call.catalogue.GetStory(item.storyId).name;
        items.push_back(item);
    }
    // A long series takes a still of each story in turn.
    std::vector<const Story*> stories;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) stories.push_back(&story);
    }
    // The test for an empty list also guards the remainder below against division by zero.
    for (int n = 0; n < series["repeat"].Int() && !stories.empty(); ++n) {
        const Story& story = *stories[n % stories.size()];
        // With three stories, n = 4 takes the second story and names it "No. 2", as 4 / 3 + 1 = 2.
        // Ids start at the series id times 1000 plus 1, so series 2 begins at 2001; a repeat above
        // 1000 would run into the ids of series 3. Every seventeenth still, from the first on, has
        // rate 2.
        items.push_back({series["id"].Int() * 1000 + n + 1,
                         story.name + " No. " + std::to_string(n / stories.size() + 1), n % 17 == 0 ? 2 : 1, kPicture,
                         story.id});
    }
    return items;
}

// The reader's record for one series. Play, Draw, Keep and Release write through the returned
// Field, while the other helpers only read it.
Field State(const Call& call, View series) {
    return call.reader["gacha"][series["id"].Int()];
}

bool Owns(const Call& call, View series, int itemId) {
    return State(call, series)["owned"].Contains(Json(itemId));
}

bool IsMember(const Call& call) {
    return IsPassMember(call);
}

// The character whose closet a room item goes to; 0 for any other item.
int RoomCharaOf(const Call& call, const Item& item) {
    if (item.closetId == 0) return 0;
    // A closet id missing from closet.json is a mistake in the catalogue, so it ends in an
    // exception instead of passing for an item without a room.
    for (View row : call.catalogue.File("closet")["items"].Items())
        if (row["id"].Int() == item.closetId) return row["chara"].Int();
    throw std::runtime_error("A gacha item names a closet item that is not there");
}

// Whether the reader may use a room item: its character is open to her.
bool IsForOpenRoom(const Call& call, const Item& item) {
    const int charaId = RoomCharaOf(call, item);
    // The 0 of an ordinary item must be ruled out first, since it names no character to look up.
    return charaId != 0 && IsRoomCharaOpen(call, RoomCharacter(call, charaId));
}

std::string DetailsOf(const Item& item) {
    switch (item.kind) {
        case kStory: return "A story of its own, to read as often as you like.";
        case kMusic: return "Music of the event, to play in your room.";
        case kOutfit: return "An outfit for his room, to wear once he is yours to visit.";
        case kCommentPack: return "New words for his room, once he is yours to visit.";
        default: return "A picture of a moment to remember.";
    }
}

bool IsRunning(const Call& call, View series) {
    // Both ends count as running, and IsPast starts one second after the end, so a series is never
    // both.
    return WeekDay(call, series["startDays"]) <= call.now && call.now <= WeekDay(call, series["endDays"]);
}

bool IsPast(const Call& call, View series) {
    return call.now > WeekDay(call, series["endDays"]);
}

// A past series plays like a running one once it is unlocked.
bool IsOpen(const Call& call, View series) {
    return IsRunning(call, series) || (IsPast(call, series) && State(call, series)["unlocked"].Flag());
}

int OwnedCount(const Call& call, View series) {
    return static_cast<int>(State(call, series)["owned"].Items().size());
}

int FreeLeft(const Call& call, View series) {
    // An unlocked past series gets its unused free plays as well, because IsOpen covers it.
    if (!IsOpen(call, series)) return 0;
    // The floor at 0 matters if freePlays in the catalogue is lowered below what the reader has
    // already used.
    return std::max(0, series["freePlays"].Int() - State(call, series)["freeUsed"].Int());
}

int StatusOf(const Call& call, View series) {
    // Membership is tested before the dates, so a reader without a pass gets kMembersOnly whether
    // or not the event is open.
    if (series["membersOnly"].Flag() && !IsMember(call)) return kMembersOnly;
    if (!IsOpen(call, series)) return IsPast(call, series) ? kNotOpen : kEnded;
    // Reached only for an open series; a reader who owns everything in a closed one is told that
    // it is closed.
    return OwnedCount(call, series) >= static_cast<int>(Items(call, series).size()) ? kComplete : kActive;
}

int MultiStatusOf(const Call& call, View series) {
    const int multi = series["multi"].Int();
    if (multi < 2) return kNoMulti;
    const int left = static_cast<int>(Items(call, series).size()) - OwnedCount(call, series);
    // A multi play must be filled completely: with a multi of 10 and 45 of 50 items owned, the 5
    // left are a shortage and only single plays remain.
    if (left < multi) return kShortage;
    return series["rares"].Int() > 0 ? kFixRare : kNoFixRare;
}

std::string StillOf(const Call& call, int storyId) {
    const Story& story = call.catalogue.GetStory(storyId);
    return call.catalogue.GetTitle(story.titleId).Path("stories/" + std::to_string(story.id) + "/still.jpg");
}

// In the richer world the second event's banner is its title's picture: 960 by 540, a shape near the banners' own
// 750 by 420 that their frames still do not take.
std::string BannerOf(const Call& call, View series) {
    if (call.isRichWorld && series["id"].Int() == 2) {
        return call.catalogue.GetTitle(series["titleId"].Int()).Path("intro.jpg");
    }
    return "common/gacha/" + std::to_string(series["id"].Int()) + "/banner.jpg";
}

std::string FreeStart(const Call& call, View series) {
    // The empty text means that no free play is left; GachaFreeStart relies on it sorting before
    // every date.
    return FreeLeft(call, series) > 0 ? DateText(WeekDay(call, series["startDays"])) : "";
}

// The richer world's chances have fractions, and one of them comes as text, as a server may write a decimal.
Object Odds(const Call& call) {
    if (call.isRichWorld) return {{"odds_normal", 69.7}, {"odds_rare", "25.3"}, {"odds_sr", 5}};
    const View odds = Gacha(call)["odds"];
    return {{"odds_normal", odds["1"].Number()}, {"odds_rare", odds["2"].Number()}, {"odds_sr", odds["3"].Number()}};
}

// A coupon of catalogue/coupons.json of the gacha kind names the series it pays a single draw of.
bool Takes(View coupon, View series) {
    if (coupon["type"].Int() != kGachaCoupon) return false;
    for (View row : coupon["series"].Items()) {
        if (row["id"].Int() == series["id"].Int()) return true;
    }
    return false;
}

// The coupons the reader holds that this series takes.
Array Coupons(const Call& call, View series) {
    Array list;
    for (const auto& [id, count] : call.reader["coupons"].Members()) {
        const View coupon = call.catalogue.File("coupons")[id];
        // Spent coupons can keep a row with a count of zero, and coupons of other kinds share the
        // same list, so both are passed over here.
        if (count.Int() < 1 || !Takes(coupon, series)) continue;
        const CouponTerms terms = TermsOf(call, coupon);
        if (!terms.isValid) continue;
        list.push_back(Object{{"m_get_item_id", std::stoi(id)},
                              {"coupon_type", kGachaCoupon},
                              {"name", coupon["name"].Text()},
                              {"count", count.Int()},
                              {"start_date", terms.start},
                              {"end_date", terms.end},
                              {"get_latest_date", terms.start},
                              {"caption", coupon["caption"].Text()},
                              {"image_url", coupon["image"].Text()}});
    }
    return list;
}

Object Counts(const Call& call, View series) {
    return {{"max_get_count", static_cast<int>(Items(call, series).size())}, {"get_count", OwnedCount(call, series)}};
}

Object ListRow(const Call& call, View series) {
    // Only a past series with a price can be unlocked; a price of 0 means that it is not for sale,
    // as in Release.
    const bool unlockable = IsPast(call, series) && series["unlockCoins"].Int() > 0;
    const bool unlocked = State(call, series)["unlocked"].Flag();
    return {{"m_gacha_id", series["id"].Int()},
            {"release_point", series["unlockCoins"].Int()},
            {"exchange_flag", unlockable && !unlocked ? 1 : 0},
            {"title", series["title"].Text()},
            {"detail", unlocked ? "Unlocked" : series["detail"].Text()},
            {"banner_image", call.catalogue.WeeklyCached(BannerOf(call, series))},
            {"end_date", DateText(WeekDay(call, series["endDays"]))},
            {"release_point_display_flag", unlocked ? 0 : 1},
            {"free_gacha_start_date", FreeStart(call, series)}};
}

Object ListEvents(Call& call) {
    const bool past = call.Param("get_list_type").Int() == 1;
    Array list;
    for (View series : Gacha(call)["series"].Items()) {
        const bool running = IsRunning(call, series);
        // A series that has not begun is neither past nor running, so it shows in neither list.
        if (past ? IsPast(call, series) : running) list.push_back(ListRow(call, series));
    }
    return {{"active_gacha_list", list}};
}

Object ShowTop(Call& call) {
    const View series = FindSeries(call, call.Param("m_gacha_series_id").Int());
    // Read once, because the free plays decide several fields: while one is left, the multi play
    // is reported as kNoMulti.
    const int free = FreeLeft(call, series);
    Object top{{"active_status", StatusOf(call, series)},
               {"exchange_heart_number", series["hearts"].Int()},
               {"back_number_release_point", series["unlockCoins"].Int()},
               {"exchange_flag", IsPast(call, series) && series["unlockCoins"].Int() > 0 ? 1 : 0},
               {"free_play_count", free},
               {"gacha_get_status", Counts(call, series)},
               {"free_play_flag", free > 0},
               {"multi_play_status", free > 0 ? kNoMulti : MultiStatusOf(call, series)},
               {"multi_play_number", series["multi"].Int()},
               {"definite_rare_number", series["rares"].Int()},
               {"title", series["title"].Text()},
               {"end_date", DateText(WeekDay(call, series["endDays"]))},
               {"banner_image", call.catalogue.WeeklyCached(BannerOf(call, series))},
               {"gacha_top_image",
                call.catalogue.WeeklyCached(call.catalogue.GetTitle(series["titleId"].Int()).Path("intro.jpg"))},
               {"bgm_file_name", series["bgm"].Text()},
               {"beginner_set_heart_status_flag", false},
               {"gacha_item_odds", Odds(call)},
               {"gacha_coupon_list", Coupons(call, series)}};
    if (free > 0) top["free_gacha_start_date"] = FreeStart(call, series);
    return top;
}

std::string CharacterPicture(const Call& call, int storyId) {
    const Story& story = call.catalogue.GetStory(storyId);
    const Title& title = call.catalogue.GetTitle(story.titleId);
    const Character& character = call.catalogue.GetCharacter(story.characterId);
    return title.Path("characters/" + character.row["key"].Text() + "_intro1.jpg");
}

std::string CharacterLine(const Item& item) {
    if (item.rate >= 3) return "You found it… our very own story. I was hoping it would be you.";
    if (item.rate == 2) return "This one is special. Keep it close, will you?";
    return "For you. I hope it makes you smile.";
}

// Describes a drawn item for the result screen. Music has no still of its own, so it shows a
// common picture and downloads the series' tune, while the other kinds use their story's still for
// both.
Object ItemInfo(const Call& call, View series, const Item& item) {
    return {{"item_name", item.name},
            {"item_details", DetailsOf(item)},
            {"item_image",
             call.catalogue.WeeklyCached(item.kind == kMusic ? "common/gift/heart.png" : StillOf(call, item.storyId))},
            {"rate", item.rate},
            {"item_type", item.kind},
            {"m_gstory_id", item.kind == kStory ? item.storyId : 0},
            {"m_chara_id", call.catalogue.GetStory(item.storyId).characterId},
            {"chara_comment", CharacterLine(item)},
            {"chara_image", call.catalogue.WeeklyCached(CharacterPicture(call, item.storyId))},
            {"performance_image", call.catalogue.WeeklyCached(StillOf(call, item.storyId))},
            {"download_file_name", item.kind == kMusic ? series["bgm"].Text() : StillOf(call, item.storyId)},
            {"releas_chara_id", RoomCharaOf(call, item)},
            {"myroom_releas_flag", IsForOpenRoom(call, item)}};
}

// Rarity by the odds, then an item of it that the reader lacks; with none of that rarity left, any that is left.
std::vector<Item> Draw(Call& call, View series, int count, int rares) {
    // Starting from the items the reader lacks, and erasing each one as it is drawn, keeps an item
    // from coming twice, within one play or across plays.
    std::vector<Item> left;
    for (const Item& item : Items(call, series)) {
        if (!Owns(call, series, item.id)) left.push_back(item);
    }
    Field state = State(call, series);
    const int draws = state["draws"].Int();
    // The counter goes into the seed, so it must grow with every play; otherwise the next play
    // would repeat the same rolls.
    state["draws"] = draws + 1;
    // With the default seed 7, series 2 and two earlier plays this gives 55433 + 209458 + 2 =
    // 264893. The standard leaves the algorithm of uniform_int_distribution open, so a run repeats
    // exactly only with the same library.
    std::mt19937 random(
        static_cast<uint32_t>(call.reader["gachaSeed"].Int(7) * 7919 + series["id"].Int() * 104729 + draws));
    const View odds = Gacha(call)["odds"];
    std::vector<Item> drawn;
    for (int n = 0; n < count && !left.empty(); ++n) {
        // The last places of a multi play keep its promise of rares.
        const int rareDrawn = static_cast<int>(std::ranges::count_if(drawn, [](const Item& i) { return i.rate >= 2; }));
        // True once the places left are no more than the rares still owed. For 10 draws with 1
        // rare promised and none drawn, n = 8 gives 1 >= 2, false, and n = 9 gives 1 >= 1, true.
        // With rares at 0 it is never true, as at least one place is left.
        const bool mustBeRare = rares - rareDrawn >= count - n;
        int roll = std::uniform_int_distribution<int>(1, 100)(random);
        // The rarest band comes first. If the odds were 5 for "3" and 25 for "2", rolls 1 to 5
        // would give 3, rolls 6 to 30 would give 2 and the rest 1; the odds for "1" are not read.
        int rate = roll <= odds["3"].Int() ? 3 : roll <= odds["3"].Int() + odds["2"].Int() ? 2 : 1;
        if (mustBeRare && rate < 2) rate = 2;
        std::vector<size_t> pool;
        for (size_t i = 0; i < left.size(); ++i) {
            // On a forced place a rate of 2 accepts any rare, 3 included, while a rolled 3 looks
            // only for items of rate 3.
            if (mustBeRare ? left[i].rate >= 2 && (left[i].rate == rate || rate == 2) : left[i].rate == rate)
                pool.push_back(i);
        }
        // Happens when a 3 was rolled on a forced place but none is left: any other rare still
        // keeps the promise.
        if (pool.empty() && mustBeRare) {
            for (size_t i = 0; i < left.size(); ++i) {
                if (left[i].rate >= 2) pool.push_back(i);
            }
        }
        // The last resort takes whatever is left. As the loop ends when left is empty, the pool
        // now has an entry and pool.size() - 1 below cannot wrap around.
        if (pool.empty()) {
            for (size_t i = 0; i < left.size(); ++i) pool.push_back(i);
        }
        const size_t pick = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
        drawn.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // The rarest comes first: it is the one the draw shows.
    std::ranges::stable_sort(drawn, std::greater{}, &Item::rate);
    return drawn;
}

// Records a prize everywhere it counts: the series' owned list, which later draws and the
// completion count read, then the story or closet it opens, and gachaItems across all series. A
// closet item is stored even while its character is not open yet.
void Keep(Call& call, View series, const Item& item) {
    State(call, series)["owned"].Add(item.id);
    if (item.kind == kStory) call.reader["ownedStories"][item.storyId] = true;
    if (item.closetId != 0) RoomKeeping(call, RoomCharaOf(call, item))["closet"]["owned"][item.closetId] = true;
    call.reader["gachaItems"][item.id] = Object{{"series", series["id"].Int()}, {"kind", item.kind}, {"at", call.now}};
}

// A refusal carries the status alone, without the counts and items of a played reply.
Object Refuse(int status) {
    return {{"play_status", status}};
}

Object Play(Call& call) {
    const View series = FindSeries(call, call.Param("m_gacha_series_id").Int());
    const int type = call.Param("gacha_type").Int();
    // The debug menu's auto play names no kind of play: for a debug reader that is one play.
    const bool isDebugPlay = call.reader["debug"].Flag() && type == 0 && call.Param("play_number").Int() == 0;
    const int number = isDebugPlay ? 1 : call.Param("play_number").Int();
    const int couponId = call.Param("coupon_m_get_item_id").Int();
    const bool withCoupon = call.Param("coupon_number").Int() > 0;
    // Only kActive goes on, which means that at least one item is left, so Draw returns something
    // for the payment.
    const int status = StatusOf(call, series);
    if (status == kMembersOnly) return Refuse(kImpossible);
    if (status == kComplete) return Refuse(kCompleted);
    if (status != kActive) return Refuse(kOver);

    const bool isMulti = type == kMultiRare || type == kMultiNoRare;
    // A coupon goes before a free play, and a free play before hearts. A multi play never uses up
    // a free one.
    const bool free = !isMulti && !withCoupon && FreeLeft(call, series) > 0;
    // The kind of multi play asked for must match what the series offers now, so a shortage or a
    // series without multi plays is refused. Any type other than the two multi ones is treated as
    // a single play and must ask for exactly one.
    if (isMulti ? number != series["multi"].Int() ||
                      MultiStatusOf(call, series) != (type == kMultiRare ? kFixRare : kNoFixRare)
                : number != 1) {
        return Refuse(kImpossible);
    }
    Field state = State(call, series);
    if (withCoupon) {
        Field held = call.reader["coupons"][couponId];
        const View coupon = call.catalogue.File("coupons")[couponId];
        // Everything about the coupon is checked before one is taken, so a refused coupon stays
        // with the reader.
        if (isMulti || !Takes(coupon, series) || !TermsOf(call, coupon).isValid || held.Int() < 1) {
            return Refuse(kImpossible);
        }
        held -= 1;
    } else if (free) {
        // Counted before the draw, so that FreeLeft further down already reports the plays that
        // remain.
        state["freeUsed"] += 1;
    } else if (!Spend(call, kHearts, series["hearts"].Int() * number, "Offered in " + series["title"].Text())) {
        return Refuse(kTooFewHearts);
    }

    // Payment is done at this point. The rares are promised only to kMultiRare; other plays pass 0
    // and follow the odds alone.
    const std::vector<Item> drawn = Draw(call, series, number, type == kMultiRare ? series["rares"].Int() : 0);
    for (const Item& item : drawn) Keep(call, series, item);
    // A reader without a pass is offered the room's bonus chance once a series, unless it was turned down; the home
    // offers it too, until it is answered.
    const bool offer = !IsMember(call) && !state["bonusOffered"].Flag() &&
                       !call.reader["bonusChance"]["rejected"][std::to_string(series["id"].Int())].Exists();
    // The flag in the series' state stops a second offer there, while pending holds a single
    // series id, so an offer from another series replaces it.
    if (offer) {
        state["bonusOffered"] = true;
        call.reader["bonusChance"]["pending"] = series["id"].Int();
    }
    // Read after payment and Keep, like the counts and coupon_flag below, so the app sees what is
    // left for the next play.
    const int freeLeft = FreeLeft(call, series);
    return {{"play_status", kPlayed},
            {"exchange_heart_number", series["hearts"].Int()},
            {"free_play_flag", freeLeft > 0 ? 1 : 0},
            {"free_play_count", freeLeft},
            {"gacha_get_status", Counts(call, series)},
            {"myroom_trial_status", IsMember(call) || call.reader["myroomTrial"].Flag(true)},
            {"get_item_info", Each(drawn, [&](const Item& item) { return ItemInfo(call, series, item); })},
            {"beginner_set_heart_status_flag", false},
            {"bonus_popup_display_flag", offer ? 1 : 0},
            {"multi_play_flag", isMulti},
            {"coupon_flag", !Coupons(call, series).empty()}};
}

Object Release(Call& call) {
    const View series = FindSeries(call, call.Param("m_gacha_series_id").Int());
    Field state = State(call, series);
    // Refusing a series that is already unlocked keeps the reader from paying for it twice.
    if (!IsPast(call, series) || series["unlockCoins"].Int() < 1 || state["unlocked"].Flag()) {
        return {{"use_status", kCannotRelease}};
    }
    // The coins must be taken before the flag is set, since unlocked alone makes IsOpen treat the
    // past series as playable.
    if (!Spend(call, kCoins, series["unlockCoins"].Int(), "Unlocked " + series["title"].Text())) {
        return {{"use_status", kTooFewCoins}};
    }
    state["unlocked"] = true;
    return {{"use_status", kReleased}};
}

Object ListItems(Call& call) {
    const View series = FindSeries(call, call.Param("m_gacha_series_id").Int());
    // The first item's story stands for the whole event: its still serves as both the completion
    // image and the low quality one.
    const int mainStory = Items(call, series).front().storyId;
    Array items;
    for (const Item& item : Items(call, series)) {
        // Every item is listed, with get_flag marking those owned. The room score is 10 for rate
        // 2, 15 for rate 3 and 0 for common items.
        items.push_back(Object{
            {"m_gacha_item_id", item.id},
            {"name", item.name},
            {"rate", item.rate},
            {"item_image",
             call.catalogue.WeeklyCached(item.kind == kMusic ? "common/gift/heart.png" : StillOf(call, item.storyId))},
            {"item_details", DetailsOf(item)},
            {"get_flag", Owns(call, series, item.id)},
            {"item_type", item.kind},
            {"m_gstory_id", item.kind == kStory ? item.storyId : 0},
            {"download_file_name", item.kind == kMusic ? series["bgm"].Text() : StillOf(call, item.storyId)},
            {"get_myroom_score", item.rate >= 2 ? item.rate * 5 : 0},
            {"releas_chara_id", RoomCharaOf(call, item)},
            {"myroom_releas_flag", IsForOpenRoom(call, item)}});
    }
    return {{"gacha_get_status", Counts(call, series)},
            {"complete_image", call.catalogue.WeeklyCached(StillOf(call, mainStory))},
            {"low_quality_image", call.catalogue.WeeklyCached(StillOf(call, mainStory))},
            {"banner_image", call.catalogue.WeeklyCached(BannerOf(call, series))},
            {"myroom_trial_status", IsMember(call) || call.reader["myroomTrial"].Flag(true)},
            {"gacha_item_list", items},
            {"gacha_item_odds", Odds(call)}};
}

// The home's mark on the footer: a running event has a free draw, since the latest such start.
void AddToHome(Call& call, Field home) {
    const std::string latest = GachaFreeStart(call);
    home["free_gacha_flag"] = !latest.empty();
    home["free_gacha_start_date"] = latest;
}

// The prize list and the odds: the page names the rarities' chances that the app passes on.
Response ShowPrizes(Call& call) {
    // This handler reads raw request parameters, and its rows and banner come from the catalogue
    // without the reader's state, which suits a route registered with anyone set.
    const View series = FindSeries(call, call.params["gacha"].Int());
    Array rows;
    for (const Item& item : Items(call, series)) {
        rows.push_back(Object{{"name", item.name}, {"rank", item.rate == 3 ? "SR" : item.rate == 2 ? "R" : "N"}});
    }
    return RenderPage(call, "webview/gacha_event_common",
                      {{"title", series["title"].Text()},
                       {"picture", "/" + BannerOf(call, series)},
                       {"n", call.params["n"].Text()},
                       {"r", call.params["r"].Text()},
                       {"sr", call.params["sr"].Text()},
                       {"items", rows}});
}

// ShowPrizes is the one web page here; the rest answer the app's calls, and AddToHome adds its two
// fields to the home reply.
const Feature kGacha([](Routes& routes) {
    routes.Api("/api/gacha_list_api.php", ListEvents);
    routes.Api("/api/gacha_top_api.php", ShowTop);
    routes.Api("/api/gacha_play_api.php", Play);
    routes.Api("/api/gacha_back_number_release.php", Release);
    routes.Api("/api/gacha_item_list_api.php", ListItems);
    routes.HomeBlock(AddToHome);
    routes.Plain("/webview/gacha_event/gacha_event_common.php", ShowPrizes, {.anyone = true});
});

}  // namespace

std::string GachaFreeStart(const Call& call) {
    std::string latest;
    for (View series : Gacha(call)["series"].Items()) {
        // Dates in the form "yyyy-MM-dd HH:mm:ss" sort as text, so max finds the latest. Unlocked
        // past series are left out although FreeLeft counts their free plays.
        if (IsRunning(call, series)) latest = std::max(latest, FreeStart(call, series));
    }
    return latest;
}

bool HasPlayedGacha(const Call& call) {
    // Keep writes a gachaItems row for each drawn item whatever its series, so one look covers all
    // events.
    return !call.reader["gachaItems"].Members().empty();
}
