// A reader gives a story to a friend named by the friend's support id: the sender pays its price before any sale in
// coins, and the story waits in the friend's gift box for three months.
#include "sample/server/features/Gifts.h"

#include "sample/server/core/Feature.h"
#include "sample/server/core/Identity.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Wallet.h"

namespace {

constexpr int64_t kCollectDays = 90;

// Heartwoven stories, bundles and ending sets are not given: only a story that is sold as a whole or by chapter.
bool IsGiftable(const Story& story) {
    return ItemOf(story) != 0;
}

const Story& GiftedStory(const Call& call, int itemId) {
    if (itemId > kStoryItems && itemId < kChapterItems) {
        const Story& story = call.catalogue.GetStory(itemId - kStoryItems);
        if (IsGiftable(story) && ItemOf(story) == itemId) return story;
    }
    throw ApiError("This story cannot be given.");
}

int FullPrice(const Story& story) {
    return story.row["priceBeforeSale"].Int(story.Price());
}

bool IsOnSale(const Call& call, const Story& story) {
    return story.sold == "sale" || IsOnTimeSale(call, story.id);
}

// A friend who has the story, or any chapter of it, already has it.
bool Has(View friendState, const Story& story) {
    if (friendState["ownedStories"][story.id].Flag()) return true;
    for (const Chapter& chapter : story.chapters) {
        if (friendState["ownedChapters"][chapter.id].Flag()) return true;
    }
    for (View gift : friendState["gifts"].Items()) {
        if (gift["kind"].Text() == "story" && gift["story"].Int() == story.id) return true;
    }
    return false;
}

// Ids that name nobody are counted for the reader who tries them: after a few in a day, each further look-up must
// wait, longer each time, so that accounts cannot be listed by trying ids.
constexpr int kFreeMisses = 5, kFirstWait = 30, kLongestWait = 3600;
constexpr int64_t kMissesKept = 86400;

void CountMiss(Call& call) {
    Field misses = call.reader["supportIdMisses"];
    const int count = call.now - misses["at"].Long() > kMissesKept ? 1 : misses["count"].Int() + 1;
    misses["count"] = count;
    misses["at"] = call.now;
    if (count >= kFreeMisses)
        misses["until"] = call.now + std::min(kLongestWait, kFirstWait << std::min(count - kFreeMisses, 10));
}

// Another reader, never the sender.
std::optional<Reader> Friend(Call& call, const std::string& supportId) {
    if (call.now < call.reader["supportIdMisses"]["until"].Long()) {
        throw ApiError("Too many attempts. Please wait a while and try again.");
    }
    std::optional<Reader> found = FindByUserId(call.site, call.store, supportId);
    if (!found || found->id == 0) CountMiss(call);
    if (!found || found->id == call.reader.id || found->id == 0) return std::nullopt;
    return found;
}

Object LookUp(Call& call) {
    const Story& story = GiftedStory(call, call.Param("exchange_item_id").Int());
    const std::optional<Reader> receiver = Friend(call, call.Param("receive_user_id").Text());
    Object reply{{"exchange_point", FullPrice(story)},
                 {"expired_date", DateText(call.now + kCollectDays * 86400)},
                 {"attention_flag", IsOnSale(call, story)},
                 {"check_result", receiver.has_value()}};
    if (!receiver) return reply;
    const Reader& other = *receiver;
    reply["last_name"] = other["lastName"].Text();
    reply["first_name"] = other["firstName"].Text();
    reply["nickname"] = other["nickname"].Text(other["firstName"].Text());
    reply["birthday"] = other["birthday"].Int();
    return reply;
}

// A friend who has it already gets nothing and the sender pays nothing; too few coins is refused outright.
Object Send(Call& call) {
    const Story& story = GiftedStory(call, call.Param("m_exchange_item_id").Int());
    const std::optional<Reader> receiver = Friend(call, call.Param("receive_user_id").Text());
    if (!receiver) throw ApiError("There was an error in the Support ID you entered.");
    const Reader& other = *receiver;
    if (Has(other, story)) return {{"exchange_result", false}};
    if (!Spend(call, kCoins, FullPrice(story), "Gift: " + story.name)) throw ApiError("Not enough coins.");

    const int id = other["nextGiftId"].Int(1);
    other["nextGiftId"] = id + 1;
    const std::string from = call.reader["nickname"].Text(call.reader["firstName"].Text("A friend"));
    other["gifts"].Add(Object{{"id", id},
                              {"kind", "story"},
                              {"story", story.id},
                              {"amount", 1},
                              {"from", "A gift from " + from},
                              {"deadline", call.now + kCollectDays * 86400},
                              {"addedAt", call.now}});
    other["giftsLatest"] = call.now;
    return {{"exchange_result", true}};
}

const Feature kGifts([](Routes& routes) {
    routes.Api("/api/get_gift_user_info.php", LookUp);
    routes.Api("/api/post_gift_api.php", Send);
});

}  // namespace

Object GiftInfo(const Call& call, const Story& story) {
    const bool isOwned = Owns(call, story);
    return {{"display_flag", IsGiftable(story) ? 1 : 0}, {"contains_flag", isOwned ? 1 : 0}};
}
