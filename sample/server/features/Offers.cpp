// The daily free character and the story drawn at random. Both run on the service's clock: a character is replaced
// when its day is over, and a drawn story opens its free chapters one at a time, each a while after the one before
// was read. The reader may hurry either along with hearts; the prices are decided here, never taken from the app.
#include "sample/server/features/Offers.h"

#include <algorithm>
#include <ctime>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/Wallet.h"

namespace {

constexpr int64_t kHour = 3600;
// A hundred years in seconds, about 3.15 billion. That is more than 32 bits can hold, hence the LL
// on the first factor. Added to the present time it serves as an end that is not reached.
constexpr int64_t kForGood = 100LL * 365 * 24 * kHour;
// Statuses of the heart exchange.
constexpr int kLacksHearts = 2, kMayExchange = 3;

// Midnight in the server's own time zone, not the reader's: 14:30 local time gives 00:00 of the
// same date. mktime turns the local fields back into seconds.
int64_t StartOfDay(int64_t now) {
    const std::time_t time = now;
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    return std::mktime(&local);
}

View Offers(const Call& call) {
    return call.catalogue.File("offers");
}

// Anything but "novel" is sent as mode 1.
int PlayModeOf(const Story& story) {
    return story.row["presentation"].Text() == "novel" ? 2 : 1;
}

std::string PortraitOf(const Call& call, const Character& character) {
    return call.catalogue.GetTitle(character.titleId)
        .Path("characters/" + character.row["key"].Text() + "_standing.png");
}

// The character's round icon, at the size of the home screen's icon buttons.
std::string BadgeOf(const Call& call, const Character& character) {
    return call.catalogue.GetTitle(character.titleId).Path("characters/" + character.row["key"].Text() + "_badge.png");
}

// A position is a chapter's id with one more digit behind it, so dividing by 10 leaves the
// chapter: 10253 gives 1025. With no position the answer is 0.
int ChapterOfPosition(const Call& call, const Story& story) {
    const int position = Progress(call, story).Position();
    return position == 0 ? 0 : position / 10;
}

// Both offers describe their chapters with this row. The continue flag is set on the chapter that
// holds the reader's saved position in the story.
Object ChapterRow(const Call& call, const Chapter& chapter) {
    const Story& story = call.catalogue.GetStory(chapter.storyId);
    return {{"display_flag", 1},
            {"chapter_id", chapter.id},
            {"scenario_id", Script::OpeningOf(chapter)},
            {"chapter_name", chapter.name},
            {"chapter_clear_type", Progress(call, story).ClearedAt(chapter) ? 1 : 0},
            {"is_continue_flag", ChapterOfPosition(call, story) == chapter.id}};
}

// ---- The daily free character

struct Daily {
    View offer, character;
    // Points into the catalogue and is not owned here.
    const Story* story;
    // The place in the list of characters, already wrapped. The reader's own dailyFree index keeps
    // growing and is wrapped only when read.
    int index;
    int64_t since, until;  // the character's day
};

void RequireDailyId(const Call& call, const View& id) {
    if (id.Int() != Offers(call)["dailyFree"]["id"].Int()) throw ApiError("This offer has ended.");
}

// The character of today, moving on by as many days as have passed since the last one arrived. The first arrives at
// the start of the day on which the reader first looks.
Daily CurrentDaily(const Call& call) {
    // Looking at the offer is also what moves it on: nothing runs at midnight, so the days missed
    // are made up here and written to the reader's record. Every handler that deals with the daily
    // character must go through this function to see the right one.
    const View offer = Offers(call)["dailyFree"];
    const Field state = call.reader["dailyFree"];
    // The catalogue's hours must be above 0, as the next steps divide by this length.
    const int64_t day = offer["hours"].Int() * kHour;
    if (!state["since"].Exists()) state["since"] = StartOfDay(call.now);
    // Only whole days are added, so the hour of the change stays the same however late the reader
    // comes. With a day of 24 hours and a last arrival 50 hours ago, days is 2, since moves on by
    // 48 hours, and the present character has been there for 2.
    if (const int64_t days = (call.now - state["since"].Long()) / day; days > 0) {
        state["since"] += days * day;
        state["index"] += days;
    }
    const std::vector<View> characters = offer["characters"].Items();
    // Starts again after the last character: with 3 of them, index 7 gives place 1. The list must
    // not be empty.
    const int index = state["index"].Int() % static_cast<int>(characters.size());
    const View character = characters[index];
    const int64_t since = state["since"].Long();
    return {offer, character, &call.catalogue.GetStory(character["story"].Int()), index, since, since + day};
}

// The first main story of the character within his own title, or 0 if he has none there.
int MainStoryOf(const Call& call, const Character& character) {
    for (const Story& story : call.catalogue.GetTitle(character.titleId).stories) {
        if (story.characterId == character.id && story.isMain) return story.id;
    }
    return 0;
}

Object GetDailyFree(Call& call) {
    RequireDailyId(call, call.Param("m_daily_free_id"));
    const Daily daily = CurrentDaily(call);
    const Character& character = call.catalogue.GetCharacter(daily.character["character"].Int());
    const Story& story = *daily.story;
    // Remembers which arrival the reader has met. AddOffersToHome compares it with since, so the
    // character stops being new on the home until another one arrives.
    call.reader["dailyFree"]["metSince"] = daily.since;

    Object chapters;
    for (const Chapter& chapter : story.chapters) {
        // Takes the later of the two ends, so a chapter that is already open for longer, as one
        // from the random story may be, is not cut down to the character's day.
        call.reader["openUntil"][chapter.id] = std::max(call.reader["openUntil"][chapter.id].Long(), daily.until);
        chapters[std::to_string(chapter.number)] = ChapterRow(call, chapter);
    }
    const Title& title = call.catalogue.GetTitle(story.titleId);
    // The character's place goes out counted from 1, while Daily counts it from 0.
    return {{"daily_free_info", Object{{"chara_image", PortraitOf(call, character)},
                                       {"chara_detail", daily.character["detail"].Text()},
                                       {"chara_comment", daily.character["comment"].Text()},
                                       {"next_release_time", DateText(daily.until)},
                                       {"now_time", DateText(call.now)},
                                       {"main_part_gstory_id", MainStoryOf(call, character)},
                                       {"m_daily_free_chara_id", daily.index + 1},
                                       {"m_chara_id", character.id}}},
            {"gstory_info", Object{{"gstory_id", story.id},
                                   {"title_id", title.id},
                                   {"title_name", title.name},
                                   {"gstory_name", story.name},
                                   {"caption", story.row["caption"].Text()},
                                   {"play_mode", PlayModeOf(story)}}},
            {"chapter_info", chapters},
            {"check_result", 1}};
}

struct HeartPrice {
    int hours, hearts;
};

// A heart takes a few hours off the wait; a part of those hours costs a whole heart.
HeartPrice PriceToMeetNext(const Call& call, const Daily& daily) {
    // Keeps the divisor at 1 or more when the catalogue gives no usable number.
    const int perHeart = std::max(daily.offer["hoursPerHeart"].Int(), 1);
    // Both divisions round up. With 5 hours and 1 minute left the wait counts as 6 hours, and at 4
    // hours to a heart that costs (6 + 3) / 4 = 2 hearts. CurrentDaily leaves until later than
    // now, so the price is at least one heart.
    const int hours = static_cast<int>((daily.until - call.now + kHour - 1) / kHour);
    return {hours, (hours + perHeart - 1) / perHeart};
}

// Free and bought hearts are kept apart and count together towards a price.
int Hearts(const Call& call) {
    return call.reader[kHearts.free].Int() + call.reader[kHearts.bought].Int();
}

// Only quotes the price and takes no hearts. UseHeartExchange works it out again with the same
// function, so the two agree unless an hour has gone by or another character has come in between.
Object CheckHeartExchange(Call& call) {
    RequireDailyId(call, call.Param("daily_free_id"));
    const Daily daily = CurrentDaily(call);
    const HeartPrice price = PriceToMeetNext(call, daily);
    return {{"check_heart_count", price.hearts},
            {"check_result", Hearts(call) < price.hearts ? kLacksHearts : kMayExchange},
            {"check_hour", price.hours},
            {"heart_time", daily.offer["hoursPerHeart"].Int()}};
}

// The next character arrives now, and the day of the one left behind is over.
Object UseHeartExchange(Call& call) {
    RequireDailyId(call, call.Param("daily_free_id"));
    const Daily daily = CurrentDaily(call);
    const HeartPrice price = PriceToMeetNext(call, daily);
    // Paid before anything is changed, so a refusal leaves the present character and his chapters
    // as they were.
    if (!Spend(call, kHearts, price.hearts)) return {{"exchange_heart_count", 0}, {"exchange_result", kLacksHearts}};
    for (const Chapter& chapter : daily.story->chapters) call.reader["openUntil"][chapter.id] = call.now;
    call.reader["dailyFree"]["index"] += 1;
    // The new character gets a full day from this moment. Later changes then come at this hour
    // too, no longer at midnight.
    call.reader["dailyFree"]["since"] = call.now;
    return {{"exchange_heart_count", price.hearts}, {"exchange_result", kMayExchange}};
}

// ---- The story drawn at random

struct Draw {
    View offer;
    // A handle on the reader's own record, not a snapshot: GetRandomFree and UnlockRandomFree
    // write through it.
    Field state;
    const Story* story;
    const Chapter* chapter;  // the one on offer, or the first after the free ones once they are read
    // Set once the free chapters are all read. From then on isReadable is false and opensAt is 0;
    // before that it is saleEndsAt that is 0.
    bool isOnSale;
    bool isReadable;
    int64_t opensAt, saleEndsAt;
};

// Puts another story on offer and begins its record afresh. The pick is a place in the catalogue's
// list and wraps at its end: with 4 stories, pick 4 gives the first again. GetRandomFree passes
// the last pick plus one, so paid draws go through the list in order.
void DrawStory(const Call& call, int pick) {
    const View offer = Offers(call)["randomFree"];
    const Field state = call.reader["randomFree"];
    const std::vector<View> stories = offer["stories"].Items();
    const Story& story = call.catalogue.GetStory(stories[pick % stories.size()].Int());
    // Grows with every draw and serves as the draw's id, by which UnlockRandomFree tells a request
    // made for an earlier story.
    state["number"] += 1;
    state["pick"] = pick % static_cast<int>(stories.size());
    state["drawnAt"] = call.now;
    // Settled at the time of the draw, because reading the offered chapters would later make any
    // story look like one the reader already had.
    state["had"] = Owns(call, story) || Progress(call, story).ReadAt() != 0;
    state["seen"] = false;
    // Chapters opened with hearts count for one draw only, so the old marks must not carry over
    // when the same story comes round again.
    state["unlocked"].Remove();
}

// Works out the state of the offer from the reading progress each time instead of storing it. The
// first call ever makes the first draw, so the record exists for whoever asks.
Draw CurrentDraw(const Call& call) {
    const View offer = Offers(call)["randomFree"];
    const Field state = call.reader["randomFree"];
    if (!state["number"].Exists()) DrawStory(call, 0);
    const Story& story = call.catalogue.GetStory(offer["stories"].Items().at(state["pick"].Int()).Int());
    const Progress progress(call, story);
    // A story shorter than the number of free chapters is free as a whole. Both numbers must be at
    // least 1, since the last free chapter is looked up below.
    const std::size_t free = std::min<std::size_t>(offer["freeChapters"].Int(), story.chapters.size());

    // Counts the chapters read from the start without a gap. If the first and third are read but
    // not the second, the second is the one on offer.
    std::size_t next = 0;
    while (next < free && progress.ClearedAt(story.chapters[next])) ++next;
    if (next == free) {
        // The sale runs from the moment the last free chapter was read: with 24 sale hours it ends
        // 86400 seconds after that.
        const int64_t saleEndsAt = progress.ClearedAt(story.chapters[free - 1]) + offer["saleHours"].Int() * kHour;
        // With 3 free chapters out of 5 this is the fourth, where reading goes on after the
        // purchase. With 3 out of 3 none is left, and the last one stands in so that the pointer
        // stays valid.
        return {offer, state, &story, &story.chapters[std::min(free, story.chapters.size() - 1)],
                true,  false, 0,      saleEndsAt};
    }
    const Chapter& chapter = story.chapters[next];
    // The first chapter opens with the draw itself. Each later one waits from the time the chapter
    // before it was read, not from the time that one opened.
    const int64_t opensAt = next == 0 ? state["drawnAt"].Long()
                                      : progress.ClearedAt(story.chapters[next - 1]) + offer["waitHours"].Int() * kHour;
    // Any one of the three is enough: the wait is over, hearts were paid during this draw, or the
    // reader owns the chapter.
    const bool isReadable = opensAt <= call.now || state["unlocked"][chapter.id].Flag() || Owns(call, chapter);
    return {offer, state, &story, &chapter, false, isReadable, opensAt, 0};
}

void RequireRandomId(const Call& call, const View& id) {
    if (id.Int() != Offers(call)["randomFree"]["id"].Int()) throw ApiError("This offer has ended.");
}

// Whole coins, rounded down: 350 with a discount of 15 gives 29750 / 100 = 297. The page and the
// purchase both use this function, which the purchase's comparison of prices depends on.
int SalePrice(const Draw& draw) {
    return draw.story->Price() * (100 - draw.offer["discount"].Int()) / 100;
}

// Shows the present draw, after replacing it first if the reader asked for another story. Showing
// a readable chapter is also what opens it for reading.
Object GetRandomFree(Call& call) {
    RequireRandomId(call, call.Param("m_random_free_id"));
    if (call.params["next_story_flag"].Int() == 1) {
        // Taken before the new draw for its price and its pick. It describes the old story, so the
        // draw is read again afterwards.
        const Draw before = CurrentDraw(call);
        // The hearts are taken before the draw, so a reader with too few keeps the present story.
        if (!Spend(call, kHearts, before.offer["drawHearts"].Int())) throw ApiError("Not enough ♡.");
        DrawStory(call, before.state["pick"].Int() + 1);
    }
    const Draw draw = CurrentDraw(call);
    const Story& story = *draw.story;
    // A chapter that has become readable is left open for good and does not close when another
    // story is drawn.
    if (draw.isReadable) call.reader["openUntil"][draw.chapter->id] = call.now + kForGood;
    // Read before the mark is set on the next line. The effect and the notice of a story already
    // had therefore appear once for each draw.
    const bool isFirstLook = !draw.state["seen"].Flag();
    draw.state["seen"] = true;

    const Character& character = call.catalogue.GetCharacter(story.characterId);
    Object chapter = ChapterRow(call, *draw.chapter);
    return {{"random_free_info", Object{{"m_random_free_story_id", draw.state["number"].Int()},
                                        {"re_lottery_heart", draw.offer["drawHearts"].Int()},
                                        {"free_chapter_number", draw.offer["freeChapters"].Int()},
                                        {"unlock_heart", draw.offer["unlockHearts"].Int()},
                                        {"discount_percentage", draw.offer["discount"].Int()},
                                        {"discount_time", draw.offer["saleHours"].Int()},
                                        {"effect_flag", isFirstLook ? 1 : 0},
                                        {"read_flag", draw.isReadable ? 1 : 0},
                                        {"exchange_story_flag", draw.isOnSale ? 1 : 0},
                                        {"have_reading_story_flag", isFirstLook && draw.state["had"].Flag() ? 1 : 0},
                                        {"unlock_time", DateText(draw.opensAt)},
                                        {"sale_limit_time", DateText(draw.saleEndsAt)},
                                        {"now_time", DateText(call.now)}}},
            {"gstory_info", Object{{"gstory_id", story.id},
                                   {"get_item_id", 0},
                                   {"title_id", story.titleId},
                                   {"chara_id", character.id},
                                   {"chara_image", PortraitOf(call, character)},
                                   {"chara_comment", character.row["description"].Text()},
                                   {"gstory_name", story.name},
                                   {"caption", story.row["caption"].Text()},
                                   {"play_mode", PlayModeOf(story)}}},
            {"chapter_info", chapter},
            {"discount_gstory_info", Object{{"m_exchange_get_item_id", ItemOf(story)},
                                            {"m_get_item_id", 0},
                                            {"item_type", 1},
                                            {"need_points", SalePrice(draw)}}},
            {"check_result", 1}};
}

// Answers 1 once the chapter is open, and 0 for a draw that is no longer the reader's or a price not met.
Object UnlockRandomFree(Call& call) {
    RequireRandomId(call, call.Param("random_free_id"));
    const Draw draw = CurrentDraw(call);
    // The number has to be that of the present draw, so a late request for a replaced story costs
    // nothing. Once the story is on sale there is no free chapter left to unlock.
    if (call.Param("random_free_story_id").Int() != draw.state["number"].Int() || draw.isOnSale) return {{"result", 0}};
    // A chapter that is already readable is not charged, so a repeated request, or one that
    // arrives just after the wait has ended, still answers 1 and takes no hearts.
    if (!draw.isReadable) {
        if (!Spend(call, kHearts, draw.offer["unlockHearts"].Int())) return {{"result", 0}};
        // Kept with the draw, so that CurrentDraw goes on calling the chapter readable before its
        // time has come.
        draw.state["unlocked"][draw.chapter->id] = true;
    }
    call.reader["openUntil"][draw.chapter->id] = call.now + kForGood;
    return {{"result", 1}};
}

}  // namespace

// Sells the drawn story at its discount while the sale lasts. Every refusal gives the same plain
// false and takes no coins.
Object BuyRandomFreeStory(Call& call) {
    RequireRandomId(call, call.Param("random_free_id"));
    const Draw draw = CurrentDraw(call);
    const Story& story = *draw.story;
    // The scenario is the opening of the draw's chapter, which during the sale is the first one
    // after the free chapters.
    const Object bought{{"exchange_result", true}, {"scenario_id", Script::OpeningOf(*draw.chapter)}};
    // Owned already, as by a second purchase sent with the first, it is refused like any other purchase of it.
    if (Owns(call, story)) return {{"exchange_result", false}};
    // The test against 0 keeps a story that has no item from matching a request that names item 0.
    // The sale's last moment is already outside it. In the condition that follows, Spend stands
    // last, so coins are taken only when the item, the time and the price have all been accepted.
    const bool isOffered = call.Param("m_exchange_item_id").Int() == ItemOf(story) && ItemOf(story) != 0 &&
                           draw.isOnSale && call.now < draw.saleEndsAt;
    // The reader agreed to the price that was shown; another one is not charged.
    if (!isOffered || call.Param("exchange_point").Int() != SalePrice(draw) || !Spend(call, kCoins, SalePrice(draw))) {
        return {{"exchange_result", false}};
    }
    // The same record the room's memories read to tell whether a gacha story is owned.
    call.reader["ownedStories"][story.id] = true;
    return bought;
}

// Loading the home starts both offers for a new reader, since CurrentDaily and CurrentDraw create
// their records. It marks nothing as met or seen; only the offers' own pages do that.
void AddOffersToHome(const Call& call, Field home) {
    const Daily daily = CurrentDaily(call);
    const View offer = daily.offer;
    const Character& character = call.catalogue.GetCharacter(daily.character["character"].Int());
    const bool isNew = call.reader["dailyFree"]["metSince"].Long() != daily.since;
    // In the richer world, once the reader has met the day's character, the next one costs hearts.
    const bool mustExchange = call.isRichWorld && !isNew;
    home["dailyfree_button_image"] = call.catalogue.WeeklyCached("common/home/daily_free.png");
    home["daily_free"] = Object{
        {"new_daily_free_info", Object{{"m_daily_free_id", offer["id"].Int()}, {"is_confirm_flag", mustExchange}}},
        {"daily_free_list", Array{Object{{"m_daily_free_id", offer["id"].Int()},
                                         {"name", offer["name"].Text()},
                                         {"image_file_name", PortraitOf(call, character)},
                                         {"is_first_flag", isNew},
                                         {"is_chara_update_flag", isNew}}}}};
    // The Draw is gone at the end of this line, but its story belongs to the catalogue, so the
    // reference stays good.
    const Story& drawn = *CurrentDraw(call).story;
    home["random_free"] =
        Array{Object{{"m_random_free_id", Offers(call)["randomFree"]["id"].Int()},
                     {"icon_file_name",
                      call.catalogue.WeeklyCached(BadgeOf(call, call.catalogue.GetCharacter(drawn.characterId)))}}};
}

namespace {

// Joins the handlers to their paths. BuyRandomFreeStory and AddOffersToHome get no path here and
// are plain functions for other features to call.
const Feature kOffers([](Routes& routes) {
    routes.Api("/api/get_daily_free_detail_api.php", GetDailyFree);
    routes.Api("/api/get_daily_free_heart_exchange_api.php", CheckHeartExchange);
    routes.Api("/api/use_daily_free_heart_exchange_api.php", UseHeartExchange);
    routes.Api("/api/get_random_free_detail_api.php", GetRandomFree);
    routes.Api("/api/use_random_free_unlock_api.php", UnlockRandomFree);
});

}  // namespace
