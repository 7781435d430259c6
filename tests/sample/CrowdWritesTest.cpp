// The local service under a crowd that does every kind of write at once, some readers from two devices. What the crowd
// leaves is checked against the service's own ledgers and each reader's state.
#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "tests/sample/ServiceTest.h"

namespace {

// Readers are numbered in the order they register, so account i is reader kFirstReader + i. Kept
// relies on it to look at the right one.
constexpr int kFirstReader = 100001;
constexpr int kVoteEvent = 7, kTicketsPerHeart = 10;
constexpr int kCandyItem = 730001, kRoomChara = 760000, kReviewed[] = {101, 201, 301};
// Bought for coins alone: no gift, prize, set or ticket of the crowd gives these.
constexpr int kBoughtItems[] = {100103, 100303, 100402, 202022, 202023, 202062, 202063, 203022, 203023, 204032};
// A chapter's id is its story's id times ten plus its number: 2032 is chapter 2 of story 203.
constexpr int kWaitChapters[] = {2032, 2033, 3052, 3053, 1042, 1043};
constexpr int kPassStories[] = {605, 626, 627, 632};
// Three tickets for the four stories of kPassStories, so an account cannot open them all and two
// devices can compete for the last ticket.
constexpr int kPassTickets = 3, kCoins = 3000, kBoughtCoins = 400, kHearts = 600, kBoughtHearts = 200;
// A draw's price in hearts, by series; a series' free draws are not charged.
constexpr std::pair<int, int> kDrawHearts[] = {{1, 30}, {2, 20}, {3, 40}, {4, 30}, {5, 30}, {6, 10}};
// A candidate with the division he is voted in (0 is the general ranking).
constexpr std::pair<int, int> kCandidates[] = {{1100, 0}, {31, 2}, {42, 3}, {11, 0}};

// What one account's clients saw accepted, to set beside what the service kept.
struct Seen {
    // Accounts used from two devices have two threads adding here, so both methods take the lock.
    std::mutex mutex;
    std::map<std::string, int> counts;

    void Add(const std::string& what, int amount = 1) {
        std::lock_guard lock(mutex);
        counts[what] += amount;
    }
    // A name that was not counted yet reads as 0, since the map adds it on the way. The count is
    // returned as a copy, which needs no lock afterwards.
    int operator[](const std::string& what) {
        std::lock_guard lock(mutex);
        return counts[what];
    }
};

// A number of a saved state, where a missing one is `fallback`.
int64_t Number(const Json& value, int64_t fallback = 0) {
    return value.HasValue() ? value.ToLong() : fallback;
}

// The id that a key of a saved map is.
int IdOf(const std::string& key) {
    // stoi throws for a key that does not start with a number. The error is thrown again with the
    // key in it, so that a failing run shows which entry was odd.
    try {
        return std::stoi(key);
    } catch (const std::exception&) {
        throw std::runtime_error("not an id: " + key);
    }
}

bool Succeeded(const Json& reply) {
    return reply["result"] == Json(true);
}

std::string MessageOf(const Json& reply) {
    // Falls back to the whole reply, so a wrong answer of unforeseen form still shows up in the
    // failures.
    return reply["error"]["error_message"].IsString() ? reply["error"]["error_message"].AsString() : reply.Dump();
}

// One kind of write: it makes its calls and says whether the reply was accepted, refused for a reason of the
// reader's state, or wrong.
struct Client {
    // The device and the counts can be shared with a second client of the account and are held by
    // reference; the random numbers belong to this client's thread and need no lock.
    const Device& device;
    int account;
    std::minstd_rand random;
    Seen& seen;
    int Pick(int count) { return static_cast<int>(random() % count); }
    template <class T, size_t N>
    T Of(const T (&list)[N]) {
        return list[Pick(N)];
    }
};
// The values also serve as the index into the three counts kept for each kind of write, so their
// order and number have to match those arrays.
enum Outcome { kAccepted, kRefused, kWrong };
using Write = std::function<Outcome(Client&, std::string& why)>;

class CrowdWritesTest : public ServiceTest {
protected:
    // A value of one reader's saved state.
    Json Kept(int account, const std::string& key) {
        // Two commands: the first picks the reader that the second reads from. Another command in
        // between could change the reader, so this is called after the clients and the clock
        // thread have ended.
        Run("reader " + std::to_string(kFirstReader + account));
        return Json::Parse(Run("get " + key));
    }

    // Each currency's free and bought balance is what its ledger added and took.
    void ExpectBalancesFollowLedger(int account) {
        // An entry of type 0 adds and another type takes. The presets put a Start entry in both
        // ledgers, so the sums begin at the opening balance: 3000 free coins and a later charge of
        // 120 give 2880. Free and bought amounts are summed apart, so a charge booked against the
        // wrong one shows even when the total is right.
        for (auto [ledger, free, bought, freeKey, boughtKey] :
             {std::tuple{"coinLedger", "coins", "chargedCoins", "free_point", "charge_point"},
              std::tuple{"heartLedger", "hearts", "chargedHearts", "heart_number", "charge_heart"}}) {
            int64_t sums[2] = {0, 0};
            const Json entries = Kept(account, ledger);
            for (const Json& entry : entries.Items()) {
                const int sign = entry["type"].ToInt() == 0 ? 1 : -1;
                sums[0] += sign * entry[freeKey].ToLong();
                sums[1] += sign * entry[boughtKey].ToLong();
            }
            const int64_t freeLeft = Number(Kept(account, free)), boughtLeft = Number(Kept(account, bought));
            EXPECT_GE(freeLeft, 0) << account << " " << free;
            EXPECT_GE(boughtLeft, 0) << account << " " << bought;
            EXPECT_EQ(freeLeft, sums[0]) << account << " " << free;
            EXPECT_EQ(boughtLeft, sums[1]) << account << " " << bought;
        }
    }

    // What the ledger of a currency took under names that start so.
    int64_t Charged(int account, const char* ledger, const std::string& reason, int* entries = nullptr) {
        int64_t taken = 0;
        const Json list = Kept(account, ledger);
        for (const Json& entry : list.Items()) {
            // Gains are passed over, as is a charge whose name starts otherwise. Matching the
            // start alone lets one reason cover names that go on with more text.
            if (entry["type"].ToInt() != 1 || !entry["name"].ToText().starts_with(reason)) continue;
            taken += entry[ledger == std::string("coinLedger") ? "free_point" : "heart_number"].ToLong() +
                     entry[ledger == std::string("coinLedger") ? "charge_point" : "charge_heart"].ToLong();
            if (entries) ++*entries;
        }
        return taken;
    }
};

// Fifty clients write as fast as they can, each a random mix of every kind of write that the service takes, for one
// second (AMBERWICK_CROWD_SECONDS=60 gives the full minute); ten of the accounts are used from two clients at once.
// Days pass meanwhile, so that the day's bonuses come again. Afterwards every balance is its ledger, none is below
// zero, every charge has its grant and every grant its charge, nothing is counted twice, the votes and reviews
// counted are those cast, and no call failed but for a reason of the reader's own state.
TEST_F(CrowdWritesTest, EveryKindOfWriteAtOnceLosesNothingAndCountsNothingTwice) {
    const char* asked = std::getenv("AMBERWICK_CROWD_SECONDS");
    const auto lasting = std::chrono::duration<double>(asked ? std::atof(asked) : 1.0);
    // Clients 0 to 39 have an account each; clients 40 to 49 go round to accounts 0 to 9, which
    // thereby have two devices.
    constexpr int kAccounts = 40, kTwoDevices = 10;
    constexpr int64_t kStart = 1'800'000'000;

    Run("clock set " + std::to_string(kStart));
    // Builds a ledger with one gain equal to the preset balance. Without it the balances would
    // start above what the ledgers account for, and ExpectBalancesFollowLedger would fail.
    const auto ledger = [](const char* free, const char* bought, int freeAmount, int boughtAmount) {
        return Json::Array(
                   {Json{{"type", 0}, {"data", 0}, {free, freeAmount}, {bought, boughtAmount}, {"name", "Start"}}})
            .Dump();
    };
    // These run before the accounts register, and the checks at the end count on each account
    // starting from them. The balances and their ledgers have to agree, and nextGiftId has to lie
    // above the ids of the two gifts given here.
    for (const std::string& preset : std::vector<std::string>{
             "coins " + std::to_string(kCoins),
             "chargedCoins " + std::to_string(kBoughtCoins),
             "hearts " + std::to_string(kHearts),
             "chargedHearts " + std::to_string(kBoughtHearts),
             "coinLedger " + ledger("free_point", "charge_point", kCoins, kBoughtCoins),
             "heartLedger " + ledger("heart_number", "charge_heart", kHearts, kBoughtHearts),
             std::string("tutorialsDone true"),
             std::string("vote.phase 1"),
             std::string("debug true"),
             "pass.months 1",
             "pass.newMonths 1",
             "pass.tickets " + std::to_string(kPassTickets),
             std::string("myroom.current 31"),
             std::string("webPayment.coins 30"),
             std::string(
                 "gifts [{\"id\":1,\"kind\":\"coins\",\"amount\":25,\"from\":\"The team\",\"deadline\":1900000000,"
                 "\"addedAt\":1799990000},{\"id\":2,\"kind\":\"hearts\",\"amount\":5,\"from\":\"The team\","
                 "\"deadline\":1900000000,\"addedAt\":1799990000}]"),
             "nextGiftId 3",
         }) {
        Run("set " + preset);
    }
    // The stories reviewed are read to their end, and the waiting ones to their first chapter.
    const auto cleared = [&](int story, int chapter) {
        // The key joins story and chapter: chapter 3 of story 101 is stored as 1013. For a waiting
        // chapter the story is found by dividing, 2032 / 10 = 203, and its chapter 2031 is marked.
        Run("set stories." + std::to_string(story) + ".cleared." + std::to_string(story * 10 + chapter) + " " +
            std::to_string(kStart));
    };
    for (int story : kReviewed) cleared(story, 3);
    for (int chapter : kWaitChapters) cleared(chapter / 10, 1);

    std::vector<Device> accounts;
    for (int i = 0; i < kAccounts; ++i) accounts.push_back(Register());
    // Prices are asked for before the threads start. The clients then look up keys that are
    // already there, and the final sums use the same prices that were quoted here.
    std::map<int, int> prices;
    for (int item : kBoughtItems)
        prices[item] =
            Data(accounts[0], "/api/get_exchange_item_api.php", {{"m_exchange_item_id", item}})["exchange_point"]
                .ToInt();
    for (int chapter : kWaitChapters)
        prices[chapter] =
            Data(accounts[0], "/api/get_play_limit_release_api.php", {{"chapter_id", chapter}})["exchange_point"]
                .ToInt();
    // Maps candidate and division to votes. The general ranking is stored under division 0, the
    // same number that kCandidates uses, so the two rankings of one candidate do not overwrite
    // each other.
    const auto standings = [&] {
        std::map<std::pair<int, int>, int64_t> votes;
        const Json ranking = Data(accounts[0], "/api/get_vote_ranking_api.php", {{"vote_id", kVoteEvent}});
        for (const Json& row : ranking["total_ranking"].Items())
            votes[{row["m_vote_chara_id"].ToInt(), 0}] = row["summary_total_count"].ToLong();
        for (const auto& [group, rows] : ranking["group_ranking"].Members())
            for (const Json& row : rows.Items())
                votes[{row["m_vote_chara_id"].ToInt(), IdOf(group)}] = row["summary_total_count"].ToLong();
        return votes;
    };
    const auto reviewTotals = [&] {
        std::map<int, int> totals;
        for (int story : kReviewed)
            totals[story] =
                Data(accounts[0], "/api/story_detail_api.php", {{"gstory_id", story}})["review_total_number"].ToInt();
        return totals;
    };
    // The rankings and review counts need not start at zero, so they are noted here and the
    // difference is compared at the end.
    const auto votesBefore = standings();
    const auto reviewsBefore = reviewTotals();

    std::vector<Seen> seen(kAccounts);
    // Guards failures, outcomes and reviewIds. Calls are made without holding it, as the clients
    // would otherwise wait for each other and their writes would no longer overlap.
    std::mutex failing;
    std::map<std::string, int> failures;
    std::map<std::string, std::array<int, 3>> outcomes;  // by kind of write, how often each outcome came
    std::vector<int> reviewIds;
    std::atomic<int> calls = 0, refusals = 0;
    const auto deadline = std::chrono::steady_clock::now() + lasting;

    const auto call = [&](Client& client, const std::string& path, Json body) {
        ++calls;
        return CallAlone(client.device, path, std::move(body));
    };
    // A reply that is an error is wrong, unless its message is one of those named.
    const auto judge = [](const Json& reply, std::string& why, std::initializer_list<const char*> explained = {}) {
        // why is filled for an error and left alone for a success. The texts have to match
        // exactly, so a reworded message of the service counts as wrong until it is named by the
        // caller.
        if (Succeeded(reply)) return kAccepted;
        why = MessageOf(reply);
        for (const char* message : explained)
            if (why == message) return kRefused;
        return kWrong;
    };
    const auto flag = [](const Json& reply, const char* key, const Json& yes) {
        // A call can succeed while its data says that nothing was done. That counts as refused,
        // not as wrong.
        return reply["data"][key] == yes ? kAccepted : kRefused;
    };

    // Each entry pairs a name for the report with a function that a client's thread calls. A write
    // returns early once a step is not accepted, and it adds to c.seen only what the reply
    // confirms, because those counts are later held against the saved state. An error that the
    // call to judge does not excuse by name makes the test fail.
    const std::vector<std::pair<std::string, Write>> writes = {
        {"buy a story or chapter",
         [&](Client& c, std::string& why) {
             const int item = c.Of(kBoughtItems);
             // The first call asks for the offer and the second takes it up. The account's other
             // device can act in between; a purchase that did not go through has exchange_result
             // false and counts as refused.
             Json reply = call(c, "/api/get_exchange_item_api.php", {{"m_exchange_item_id", item}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             reply = call(c, "/api/post_exchange_item_api.php", {{"m_exchange_item_id", item}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             return flag(reply, "exchange_result", Json(true));
         }},
        {"open a waiting chapter",
         [&](Client& c, std::string& why) {
             const int chapter = c.Of(kWaitChapters);
             const Json reply = call(c, "/api/post_play_limit_release_api.php", {{"chapter_id", chapter}});
             const Outcome outcome = judge(reply, why);
             // 1: it could be opened for coins, and was. Starting the story over closes it again.
             if (outcome == kAccepted && reply["data"]["exchange_result"] == Json(1))
                 c.seen.Add("opened for coins", prices[chapter]);
             return outcome;
         }},
        {"draw once",
         [&](Client& c, std::string& why) {
             const int series = 1 + c.Pick(6);
             const Json reply = call(c, "/api/gacha_play_api.php",
                                     {{"m_gacha_series_id", series},
                                      {"gacha_type", 1},
                                      {"play_number", 1},
                                      {"coupon_m_get_item_id", 0},
                                      {"coupon_number", 0}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             const int status = reply["data"]["play_status"].ToInt();
             if (status == 0) {
                 c.seen.Add("prizes", static_cast<int>(reply["data"]["get_item_info"].Size()));
                 c.seen.Add("plays " + std::to_string(series));
                 return kAccepted;
             }
             why = "play status " + std::to_string(status);
             // Too few hearts, all drawn, or a past series that was not opened.
             return status == 1 || status == 3 || (status == 2 && (series == 4 || series == 5)) ? kRefused : kWrong;
         }},
        {"draw many",
         [&](Client& c, std::string& why) {
             // Pairs of a series and the number drawn at once. The plays go up by that number, so
             // ten draws of series 1 are checked as 10 * 30 = 300 hearts, the same as ten single
             // ones.
             constexpr std::pair<int, int> kMulti[] = {{1, 10}, {2, 3}, {6, 10}};
             const auto [series, number] = c.Of(kMulti);
             const Json reply = call(c, "/api/gacha_play_api.php",
                                     {{"m_gacha_series_id", series},
                                      {"gacha_type", 2 + c.Pick(2)},
                                      {"play_number", number},
                                      {"coupon_m_get_item_id", 0},
                                      {"coupon_number", 0}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             const int status = reply["data"]["play_status"].ToInt();
             if (status == 0) {
                 c.seen.Add("prizes", static_cast<int>(reply["data"]["get_item_info"].Size()));
                 c.seen.Add("plays " + std::to_string(series), number);
                 return kAccepted;
             }
             why = "play status " + std::to_string(status);
             // Too few hearts, all drawn, or no draw of that kind left with so few prizes to go.
             return status == 1 || status == 3 || status == 4 ? kRefused : kWrong;
         }},
        {"open a past gacha",
         [&](Client& c, std::string& why) {
             // No message is excused, so opening it again, or from a second device, also has to be
             // accepted.
             return judge(call(c, "/api/gacha_back_number_release.php", {{"m_gacha_series_id", 4}}), why);
         }},
        {"exchange hearts for vote tickets",
         [&](Client& c, std::string& why) {
             const int hearts = 1 + c.Pick(20);
             const Json reply =
                 call(c, "/api/use_vote_ticket_exchange_api.php", {{"vote_id", kVoteEvent}, {"use_heart", hearts}});
             const Outcome outcome = judge(reply, why, {"You don't have enough Hearts."});
             if (outcome == kAccepted) c.seen.Add("hearts for tickets", hearts);
             return outcome;
         }},
        {"vote",
         [&](Client& c, std::string& why) {
             const auto [chara, group] = c.Of(kCandidates);
             const Json reply = call(c, "/api/post_vote_ticket_api.php",
                                     {{"vote_id", kVoteEvent},
                                      {"vote_chara_id", chara},
                                      {"group_id", group},
                                      {"use_ticket", 1 + c.Pick(60)}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             return flag(reply, "vote_status", Json(1));
         }},
        {"use a pass ticket",
         [&](Client& c, std::string& why) {
             return judge(call(c, "/api/post_ticket_use_api.php", {{"m_gstory_id", c.Of(kPassStories)}}), why);
         }},
        {"buy a paid choice",
         [&](Client& c, std::string& why) {
             return judge(call(c, "/api/story_choice_answer_api.php",
                               {{"scenario_id", "10111"}, {"sheet_id", 2}, {"choice_answer", 1}}),
                          why);
         }},
        {"buy all choices",
         [&](Client& c, std::string& why) {
             return judge(call(c, "/api/post_exchange_all_choice_api.php", {{"m_gstory_id", 101}}), why);
         }},
        {"meet the daily free character",
         [&](Client& c, std::string& why) {
             return judge(call(c, "/api/use_daily_free_heart_exchange_api.php", {{"daily_free_id", 1}}), why);
         }},
        {"draw a random free story",
         [&](Client& c, std::string& why) {
             // Two steps: the first may be refused for want of hearts, but once it is accepted the
             // second has to be accepted as well, whichever of the four stories is named.
             const Json reply =
                 call(c, "/api/get_random_free_detail_api.php", {{"m_random_free_id", 1}, {"next_story_flag", 1}});
             if (Outcome o = judge(reply, why, {"Not enough ♡."}); o != kAccepted) return o;
             return judge(call(c, "/api/use_random_free_unlock_api.php",
                               {{"random_free_id", 1}, {"random_free_story_id", 1 + c.Pick(4)}}),
                          why);
         }},
        {"buy candies",
         [&](Client& c, std::string& why) {
             const int count = 1 + c.Pick(3);
             // Both calls name the same count. One offer serves one purchase, as OneReaderTest
             // below shows, so a purchase with no offer left comes back with exchange_result
             // false.
             Json reply = call(c, "/api/get_exchange_item_api.php",
                               {{"m_exchange_item_id", kCandyItem}, {"exchange_count", count}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             reply = call(c, "/api/post_exchange_item_api.php",
                          {{"m_exchange_item_id", kCandyItem}, {"exchange_count", count}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             if (reply["data"]["exchange_result"] != Json(true)) return kRefused;
             c.seen.Add("candy purchases");
             c.seen.Add("candies bought", count);
             return kAccepted;
         }},
        {"tap him and end his break",
         [&](Client& c, std::string& why) {
             // The write that chooses a room can put someone else there at any moment, so this
             // message is excused wherever he has to be present.
             const char* room = "He is not in your room now.";
             Json reply = call(c, "/api/myroom_appeal_api.php", {{"chara_id", 31}});
             if (Outcome o = judge(reply, why, {room}); o != kAccepted) return o;
             // The clip has to be reported before use_type 2 is asked for. The other way uses a
             // candy, which is counted only when use_result is 1, as the reply can be accepted
             // without one being taken.
             if (c.Pick(2)) {  // a clip ends it
                 reply =
                     call(c, "/api/reward_play_api.php", {{"reward_type", 4}, {"play_flag", 0}, {"m_chara_id", 31}});
                 if (Outcome o = judge(reply, why); o != kAccepted) return o;
                 return judge(call(c, "/api/myroom_coffee_use_api.php", {{"chara_id", 31}, {"use_type", 2}}), why,
                              {room});
             }
             reply = call(c, "/api/myroom_coffee_use_api.php", {{"chara_id", 31}, {"use_type", 1}});
             if (Outcome o = judge(reply, why, {room}); o != kAccepted) return o;
             if (reply["data"]["use_result"] == Json(1)) c.seen.Add("candies used");
             return kAccepted;
         }},
        {"watch a clip for a chapter",
         [&](Client& c, std::string& why) {
             return judge(call(c, "/api/reward_play_api.php",
                               {{"reward_type", 2}, {"play_flag", 1}, {"m_exchange_item_id", 306013}}),
                          why);
         }},
        {"note a time sale as shown",
         [&](Client& c, std::string& why) {
             return judge(call(c, "/api/user_time_sale_popup_flag_change_api.php", {{"m_gstory_id", 303}}), why,
                          {"No such sale"});
         }},
        {"choose his room",
         [&](Client& c, std::string& why) {
             constexpr int kCharas[] = {31, 11, 32};
             return judge(call(c, "/api/myroom_setting_api.php", {{"chara_id", c.Of(kCharas)}}), why,
                          {"Unlock him with a room key first."});
         }},
        {"buy a room key and open a room",
         [&](Client& c, std::string& why) {
             // exchange_result is not looked at: what came of the purchase is checked at the end,
             // where the keys left must equal the keys charged less the rooms opened.
             Json reply = call(c, "/api/post_exchange_item_api.php", {{"m_exchange_item_id", 750032}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             reply =
                 call(c, "/api/myroom_chara_release_api.php", {{"m_get_item_id", kRoomChara + (c.Pick(2) ? 32 : 21)}});
             return judge(reply, why);
         }},
        {"buy a closet or room item",
         [&](Client& c, std::string& why) {
             constexpr int kItems[] = {723103, 723113, 721103, 700002, 700004, 800003, 800004, 900001, 900002};
             return judge(call(c, "/api/post_exchange_item_api.php", {{"m_exchange_item_id", c.Of(kItems)}}), why);
         }},
        {"give a story to a friend",
         [&](Client& c, std::string& why) {
             // Adds 1 to 39 and wraps at 40, so the friend is some other account: account 39 with
             // a pick of 0 gives account 0.
             const Device& other = accounts[(c.account + 1 + c.Pick(kAccounts - 1)) % kAccounts];
             const Json reply =
                 call(c, "/api/post_gift_api.php", {{"receive_user_id", other.uid}, {"m_exchange_item_id", 100102}});
             const Outcome outcome = judge(reply, why, {"Not enough coins."});
             if (outcome == kAccepted && reply["data"]["exchange_result"] == Json(true)) c.seen.Add("gifts sent");
             return outcome;
         }},
        {"take the gift box",
         [&](Client& c, std::string& why) {
             Json reply = call(c, "/api/stock_receive_api.php", {{"u_stock_id", ""}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             // Joins the ids with commas, as in "1,2". The other device may empty the box in
             // between, and the list may be empty from the start; the second call has to be
             // accepted in both cases.
             std::string ids;
             for (const Json& gift : reply["data"]["gift_box_list"].Items())
                 ids += (ids.empty() ? "" : ",") + gift["u_stock_id"].ToString();
             return judge(call(c, "/api/stock_receive_api.php", {{"u_stock_id", ids}}), why);
         }},
        {"spin the roulette",
         [&](Client& c, std::string& why) {
             // The clip comes first because a spin can be refused for want of one. The other
             // device can use up that clip or the day's last spin, hence both messages.
             Json reply =
                 call(c, "/api/reward_play_api.php", {{"reward_type", 1}, {"play_flag", 0}, {"m_roulette_id", 3}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             return judge(call(c, "/api/get_roulette_result_api.php", {{"m_roulette_id", 3}}), why,
                          {"That's all for today. Come play again tomorrow!", "Watch a clip to spin the roulette."});
         }},
        {"check the missions",
         [&](Client& c, std::string& why) {
             return judge(
                 call(c, "/api/check_challenge_api.php", c.Pick(2) ? Json{{"m_challenge_id", 11}} : Json::Object()),
                 why, {"Only a tap mission is done by a tap."});
         }},
        {"choose the pass's bonus",
         [&](Client& c, std::string& why) {
             return judge(
                 call(c, "/api/post_subscription_select_api.php", {{"m_subscription_select_id", 1 + c.Pick(3)}}), why);
         }},
        {"open the home, with the day's bonuses",
         [&](Client& c, std::string& why) { return judge(call(c, "/api/home_common_api.php", Json::Object()), why); }},
        {"collect a web payment",
         [&](Client& c, std::string& why) {
             return judge(call(c, "/api/get_xsolla_payment_notice_api.php", Json::Object()), why);
         }},
        {"debug grants",
         [&](Client& c, std::string& why) {
             return judge(call(c, "/api/debug_button_api.php", {{"debug_type", 1 + c.Pick(2)}}), why);
         }},
        {"change the profile",
         [&](Client& c, std::string& why) {
             // Both forms send a birthday, which cannot be changed once it is set. Picks run from
             // 19900101 to 19900127, real days of January, so a later call with another day gets
             // the excused message.
             if (c.Pick(2)) {
                 return judge(call(c, "/api/post_profile_api.php",
                                   {{"nickname", "Reader " + std::to_string(c.Pick(100))},
                                    {"first_name", "Kana"},
                                    {"last_name", "Reed"},
                                    {"birthday", 19900101 + c.Pick(27)}}),
                              why, {"The birthday cannot be changed."});
             }
             return judge(call(c, "/api/profile_edit_api.php",
                               {{"profile_image_id", 1 + c.Pick(2)},
                                {"birthday", 19900101},
                                {"first_name", "Kana"},
                                {"last_name", "Reed"},
                                {"nickname", "Kana"},
                                {"introduction", "Hello"},
                                {"private_flag", c.Pick(2)}}),
                          why, {"The birthday cannot be changed."});
         }},
        {"change the settings",
         [&](Client& c, std::string& why) {
             switch (c.Pick(5)) {
                 case 0:
                     return judge(
                         call(c, "/api/push_regist_api.php",
                              {{"push_type", 1 + c.Pick(7)}, {"title_id", 0}, {"ignore_push_flag", c.Pick(2)}}),
                         why);
                 case 1:
                     return judge(call(c, "/api/title_favorite_api.php",
                                       {{"title_id", 1 + c.Pick(6)}, {"favorite_flag", c.Pick(2)}}),
                                  why);
                 case 2:
                     return judge(call(c, "/api/story_favorite_api.php",
                                       {{"gstory_id", 101 + c.Pick(6)}, {"favorite_flag", c.Pick(2)}}),
                                  why);
                 case 3:
                     return judge(call(c, "/api/tutorial_regist_api.php",
                                       {{"title_id", 0}, {"tutorial_id", 1 + c.Pick(27)}, {"display_flag", 1}}),
                                  why);
                 default:
                     return judge(
                         call(c, "/api/tutorial_vote_regist_api.php", {{"vote_id", kVoteEvent}, {"tutorial_type", 1}}),
                         why);
             }
         }},
        {"rate and rank stories",
         [&](Client& c, std::string& why) {
             if (c.Pick(2))
                 return judge(call(c, "/api/story_rating_regist_api.php",
                                   {{"gstory_id", 101 + c.Pick(6)}, {"rating_number", 1 + c.Pick(5)}}),
                              why);
             return judge(
                 call(c, "/api/best_story_regist_api.php", {{"gstory_id", 101 + c.Pick(6)}, {"rank", 1 + c.Pick(3)}}),
                 why);
         }},
        {"write a review",
         [&](Client& c, std::string& why) {
             const Json reply = call(c, "/api/review_regist_api.php",
                                     {{"m_gstory_id", c.Of(kReviewed)},
                                      {"rating_number", 1 + c.Pick(5)},
                                      {"review_title", "Lovely"},
                                      {"review_comment", "I read it twice."},
                                      {"spoil_flag", 0},
                                      {"private_flag", 0}});
             const Outcome outcome = judge(reply, why);
             // The id is kept so that other clients can like or report the review. The lock is the
             // one that guards the failures, not the one in c.seen, since the list is shared by
             // all accounts.
             if (outcome == kAccepted) {
                 std::lock_guard lock(failing);
                 reviewIds.push_back(reply["data"]["u_story_review_id"].ToInt());
             }
             return outcome;
         }},
        {"like or report a review",
         [&](Client& c, std::string& why) {
             // Before the first review there is nothing to like, and no call is made. The id is
             // copied inside the block so that the lock is released before the call.
             int id = 0;
             {
                 std::lock_guard lock(failing);
                 if (reviewIds.empty()) return kRefused;
                 id = reviewIds[c.Pick(static_cast<int>(reviewIds.size()))];
             }
             // Pick(4) is 0 about one time in four, so likes are some three times as frequent as
             // reports. A reader can hit on his own review, which he may not report.
             if (c.Pick(4)) return judge(call(c, "/api/review_like_api.php", {{"u_story_review_id", id}}), why);
             return judge(call(c, "/api/review_report_api.php",
                               {{"u_story_review_id", id}, {"report_type", 1 + c.Pick(4)}, {"report_comment", ""}}),
                          why, {"You cannot report your own comment."});
         }},
        {"search the reviews",
         [&](Client& c, std::string& why) {
             return judge(call(c, "/api/add_review_search_history_api.php",
                               {{"m_gstory_id", c.Of(kReviewed)}, {"u_story_review_id", 0}, {"review_get_type", 1}}),
                          why);
         }},
        {"read a chapter",
         [&](Client& c, std::string& why) {
             const int script = 10111 + 10 * c.Pick(3);
             Json reply = call(c, "/api/story_start_api.php", {{"scenario_id", script}});
             if (Outcome o = judge(reply, why); o != kAccepted) return o;
             return judge(
                 call(c, "/api/story_end_api.php", {{"scenario_id", script}, {"choice_answer", Json::Object()}}), why);
         }},
        {"start a waiting story over",
         [&](Client& c, std::string& why) {
             // This closes opened chapters again, so one chapter can be charged more than once;
             // the check of coins at the end therefore uses what was seen and not what is still
             // open.
             return judge(call(c, "/api/post_play_limit_reset_api.php", {{"gstory_id", 203}}), why);
         }},
        {"answer the room's offers and notices",
         [&](Client& c, std::string& why) {
             switch (c.Pick(3)) {
                 case 0:
                     return judge(
                         call(c, "/api/post_bonus_chance_reject_api.php", {{"m_gacha_series_id", 1 + c.Pick(6)}}), why);
                 case 1:
                     return judge(
                         call(c, "/api/post_notification_api.php", {{"m_notification_popup_id", Json::Array({1, 2})}}),
                         why);
                 default:  // his message, unless another is in the room
                     return judge(call(c, "/api/post_compel_message_api.php",
                                       {{"m_gstory_id", 393}, {"play_message_type", 1 + c.Pick(2)}}),
                                  why, {"There is no such message."});
             }
         }},
    };

    // Days pass while the crowd writes.
    std::jthread days([&](std::stop_token stop) {
        // Sleeps for a fifth of the run at a time, so up to five days pass. The stop is asked for
        // again after the sleep, as the test may have ended meanwhile and the clock must then stay
        // put.
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(lasting / 5);
            if (!stop.stop_requested()) Run("clock add 86400");
        }
    });
    std::vector<std::jthread> clients;
    for (int client = 0; client < kAccounts + kTwoDevices; ++client) {
        clients.emplace_back([&, client] {
            const int account = client % kAccounts;
            // The seed is the client's number plus 1, so a client has the same random numbers in
            // each run, and the two devices of an account have different ones. The timing between
            // clients still varies.
            Client self{accounts[account], account, std::minstd_rand(client + 1), seen[account]};
            while (std::chrono::steady_clock::now() < deadline) {
                const auto& [name, write] = writes[self.Pick(static_cast<int>(writes.size()))];
                std::string why;
                Outcome outcome = kWrong;
                // An exception that left a thread's function would end the whole program. Here it
                // becomes a wrong outcome with its text as the reason.
                try {
                    outcome = write(self, why);
                } catch (const std::exception& error) {
                    why = error.what();
                }
                if (outcome == kRefused) ++refusals;
                // Taken after the write is done; the writes that lock the same mutex themselves
                // would otherwise lock it twice.
                std::lock_guard lock(failing);
                ++outcomes[name][outcome];
                if (outcome == kWrong) ++failures[name + ": " + why];
            }
        });
    }
    // The clients are joined first, then the clock thread. Both have to be over before the clock
    // is set back, or a late "clock add" would move it away from the hour at which the rankings
    // were first read.
    clients.clear();
    days.request_stop();
    days.join();

    EXPECT_THAT(failures, testing::IsEmpty());
    Run("clock set " + std::to_string(kStart));  // the rankings as they stood before, at the same hour
    const auto votesAfter = standings();
    const auto reviewsAfter = reviewTotals();

    std::map<std::pair<int, int>, int64_t> cast;
    std::map<int, int> written, likes;
    for (int account = 0; account < kAccounts; ++account) {
        SCOPED_TRACE("account " + std::to_string(account));
        ExpectBalancesFollowLedger(account);

        // Vote tickets: bought with hearts at the event's rate, spent on votes, never below zero.
        const Json mine = Kept(account, "vote.events." + std::to_string(kVoteEvent));
        int64_t ticketSum = 0, votedTickets = 0;
        for (const Json& entry : mine["ticketLedger"].Items()) ticketSum += Number(entry["change"]);
        for (const Json& vote : mine["history"].Items()) {
            votedTickets += Number(vote["tickets"]);
            cast[{static_cast<int>(Number(vote["chara"])), static_cast<int>(Number(vote["group"]))}] +=
                Number(vote["votes"]);
            // A vote in a division also gives half as much to the general ranking, rounded down
            // for each vote: 7 and 7 give 3 + 3 = 6. Halving their total would give 7 and not
            // match.
            if (static_cast<int>(Number(vote["group"])) != 0)
                cast[{static_cast<int>(Number(vote["chara"])), 0}] += Number(vote["votes"]) / 2;
        }
        EXPECT_GE(Number(mine["tickets"]), 0);
        EXPECT_EQ(Number(mine["tickets"]), ticketSum);
        const int64_t heartsForTickets = Charged(account, "heartLedger", "Vote tickets");
        EXPECT_EQ(heartsForTickets, seen[account]["hearts for tickets"]);
        // The ledger's changes carry their sign, so tickets left and tickets voted make up what
        // was bought: 12 hearts bring 120, a vote of 50 leaves 70, and 70 + 50 = 120.
        EXPECT_EQ(ticketSum + votedTickets, heartsForTickets * kTicketsPerHeart);

        // Draws: each prize once, each paid for.
        size_t prizes = 0;
        const Json gacha = Kept(account, "gacha");
        for (const auto& [series, state] : gacha.Members()) {
            // insert reports false for an id that is there already, so a prize drawn twice in a
            // series fails here even when the totals agree.
            std::set<int> owned;
            for (const Json& id : state["owned"].Items())
                EXPECT_TRUE(owned.insert(static_cast<int>(Number(id))).second) << "prize " << id.Dump();
            prizes += owned.size();
        }
        // The same number is found three ways: in the series' lists, in the items the reader holds
        // and in the replies. A prize lost on the way to one of them shows here.
        EXPECT_EQ(prizes, Kept(account, "gachaItems").Size());
        EXPECT_EQ(static_cast<int>(prizes), seen[account]["prizes"]);
        int64_t drawHearts = 0;
        for (const auto& [series, hearts] : kDrawHearts) {
            // Free draws are part of the plays seen but cost nothing, so the saved freeUsed is
            // taken off. Five plays of series 2, one of them free, make 4 * 20 = 80 hearts.
            const int paid = seen[account]["plays " + std::to_string(series)] -
                             static_cast<int>(Number(gacha[std::to_string(series)]["freeUsed"]));
            drawHearts += int64_t{paid} * hearts;
        }
        EXPECT_EQ(Charged(account, "heartLedger", "Offered in"), drawHearts);

        // Stories and chapters bought for coins, and chapters opened before their time: charged once each.
        int64_t owed = 0;
        const Json ownedStories = Kept(account, "ownedStories"), ownedChapters = Kept(account, "ownedChapters");
        const Json released = Kept(account, "releasedAt");
        for (int item : kBoughtItems) {
            // The item's range tells what it unlocks: 100103 is story 103 and 202022 is chapter
            // 2022. The saved maps use the id without the leading part.
            const bool owned = item < 200'000 ? Number(ownedStories[std::to_string(item - 100'000)]) != 0
                                              : Number(ownedChapters[std::to_string(item - 200'000)]) != 0;
            if (owned) owed += prices[item];
        }
        // A chapter can have been closed again by starting its story over, so those open now cost
        // at most what was paid. The charge is compared with the replies seen, which include the
        // ones closed since.
        int64_t stillOpen = 0;
        for (const auto& [chapter, at] : released.Members()) stillOpen += prices[IdOf(chapter)];
        EXPECT_LE(stillOpen, seen[account]["opened for coins"]);
        owed += seen[account]["opened for coins"];
        EXPECT_EQ(Charged(account, "coinLedger", "Unlocked a story"), owed);

        // Pass tickets: one for each story they opened.
        int ticketed = 0;
        // A true counts as 1. A story opened without its ticket, or two tickets taken for a story
        // that two devices opened together, upsets the difference.
        for (int story : kPassStories) ticketed += Number(ownedStories[std::to_string(story)]) != 0;
        EXPECT_EQ(Number(Kept(account, "pass.tickets")), kPassTickets - ticketed);

        // Candies: each purchase charged and given, each use taken.
        int candyCharges = 0;
        Charged(account, "coinLedger", "Candy", &candyCharges);
        EXPECT_EQ(candyCharges, seen[account]["candy purchases"]);
        const Json room = Kept(account, "myroom");
        // A reader starts with 1 candy, which is also what a state without the entry stands for.
        // Purchases of 2 and 3 and one use leave 1 + 5 - 1 = 5.
        EXPECT_EQ(Number(room["candies"], 1), 1 + seen[account]["candies bought"] - seen[account]["candies used"]);

        // Room keys: bought for coins, each spent on one room.
        int keyCharges = 0, opened = 0;
        Charged(account, "coinLedger", "Room key", &keyCharges);
        // A room counts as opened when its entry has a nonzero unlocked. Three keys charged and
        // two rooms opened leave one key; a key spent twice on one room would leave fewer.
        for (const auto& [chara, keeping] : room["charas"].Members()) opened += Number(keeping["unlocked"]) != 0;
        EXPECT_GE(Number(room["keys"]), 0);
        EXPECT_EQ(Number(room["keys"]), keyCharges - opened);

        // Gifts: each one sent was paid for.
        int giftCharges = 0;
        Charged(account, "coinLedger", "Gift:", &giftCharges);
        EXPECT_EQ(giftCharges, seen[account]["gifts sent"]);

        // myReviews has one entry for a story, so a reader who reviewed it several times counts
        // once. For a like its own value is added, so one saved as 0 does not count.
        const Json reviews = Kept(account, "myReviews"), liked = Kept(account, "reviewLikes");
        for (const auto& [story, id] : reviews.Members()) written[IdOf(story)] += 1;
        for (const auto& [id, on] : liked.Members()) likes[IdOf(id)] += static_cast<int>(Number(on));
    }

    // Asked first because the next loop goes through the rankings and would pass over a candidate
    // whose votes are missing from them.
    for (const auto& [key, votes] : cast) EXPECT_TRUE(votesAfter.contains(key)) << key.first << "/" << key.second;
    // A candidate without votes from the crowd reads as 0 in cast, so his standing has to be
    // unchanged. at throws for one who was not ranked before.
    for (const auto& [key, votes] : votesAfter)
        EXPECT_EQ(votes - votesBefore.at(key), cast[key]) << key.first << "/" << key.second;
    for (int story : kReviewed) EXPECT_EQ(reviewsAfter.at(story) - reviewsBefore.at(story), written[story]) << story;
    // Each review's likes are those of the readers who like it now.
    for (int story : kReviewed) {
        // pages starts at 1 so that the first page is fetched; its reply then tells how many there
        // are.
        for (int page = 1, pages = 1; page <= pages; ++page) {
            const Json list = Data(accounts[0], "/api/review_list_api.php",
                                   {{"m_gstory_id", story}, {"sort_type", 0}, {"page", page}});
            pages = list["max_page"].ToInt();
            for (const Json& row : list["review_list"].Items()) {
                const int id = row["u_review_id"].ToInt();
                if (std::ranges::find(reviewIds, id) != reviewIds.end())  // written by the crowd
                    EXPECT_EQ(row["total_like_count"].ToInt(), likes[id]) << id;
            }
        }
    }
    std::cout << calls << " calls in " << lasting.count() << " s, " << refusals
              << " refused for the reader's own reasons\n";
    for (const auto& [name, write] : writes) {
        // A write that was not tried gets three zeros here. It is printed and not failed, because
        // a run of one second may miss some; the list shows which writes the run did not see
        // succeed.
        const auto& [accepted, refused, wrong] = outcomes[name];
        if (accepted == 0) std::cout << "never accepted: " << name << " (" << refused << " refused)\n";
    }
}

}  // namespace

// The faults that the crowd found, each made to happen at once.
class OneReaderTest : public ServiceTest {
protected:
    // reader is a member with an initialiser, so it is already registered when this body runs.
    OneReaderTest() { Run("set tutorialsDone true"); }

    int64_t Balance(const char* key) { return Json::Parse(Run(std::string("get ") + key)).ToLong(); }
    // The coins and hearts, free and bought, that the ledgers add up to.
    std::vector<int64_t> LedgerSums() {
        // The order is free coins, bought coins, free hearts, bought hearts, the same as in
        // Balances, so that the two can be compared as whole lists.
        std::vector<int64_t> sums;
        for (auto [ledger, free, bought] : {std::tuple{"coinLedger", "free_point", "charge_point"},
                                            std::tuple{"heartLedger", "heart_number", "charge_heart"}}) {
            int64_t freeSum = 0, boughtSum = 0;
            const Json entries = Json::Parse(Run(std::string("get ") + ledger));
            for (const Json& entry : entries.Items()) {
                const int sign = entry["type"].ToInt() == 0 ? 1 : -1;
                freeSum += sign * Number(entry[free]);
                boughtSum += sign * Number(entry[bought]);
            }
            sums.insert(sums.end(), {freeSum, boughtSum});
        }
        return sums;
    }
    std::vector<int64_t> Balances() {
        return {Balance("coins"), Balance("chargedCoins"), Balance("hearts"), Balance("chargedHearts")};
    }

    Device reader = Register();
};

// The day's bonuses and the gift box's coins and hearts are written in the ledgers, as every other gain is.
TEST_F(OneReaderTest, BonusesAndGiftsAreInTheLedgers) {
    Run("set gifts [{\"id\":1,\"kind\":\"coins\",\"amount\":25,\"from\":\"The team\",\"deadline\":4000000000},"
        "{\"id\":2,\"kind\":\"hearts\",\"amount\":5,\"from\":\"The team\",\"deadline\":4000000000}]");
    Data(reader, "/api/stock_receive_api.php", {{"u_stock_id", "1,2"}});
    EXPECT_EQ(Balances(), LedgerSums());
    for (int day = 0; day < 3; ++day) {
        Data(reader, "/api/home_common_api.php");
        Run("clock add 86400");
    }
    Run("set bonuses.seriesDay 0");  // away for long: the come-back series begins
    Data(reader, "/api/home_common_api.php");
    // The right side is the opening amounts and the two gifts. More than that means that bonuses
    // did arrive, so the comparison below does not pass merely for want of them.
    EXPECT_GT(Balance("coins") + Balance("hearts"), 1000 + 100 + 25 + 5);
    EXPECT_EQ(Balances(), LedgerSums());
}

// Two devices that each show the price of candies each buy theirs.
TEST_F(OneReaderTest, TwoDevicesEachBuyTheCandiesTheyWereOffered) {
    const Json offer{{"m_exchange_item_id", kCandyItem}, {"exchange_count", 2}};
    // Two offers are left open at once. If the second replaced the first, the second purchase
    // below would find none and be refused.
    Data(reader, "/api/get_exchange_item_api.php", offer);
    Data(reader, "/api/get_exchange_item_api.php", offer);
    for (int device = 0; device < 2; ++device) {
        EXPECT_EQ(Data(reader, "/api/post_exchange_item_api.php", offer)["exchange_result"], Json(true));
    }
    // The reader starts with 1 candy and 1000 coins: two purchases of two candies at 40 coins each
    // bring 4 and cost 160, leaving 840.
    EXPECT_EQ(Balance("myroom.candies"), 1 + 4);
    EXPECT_EQ(Balance("coins"), 1000 - 2 * 2 * 40);
    // A purchase sent again after its answer was lost has that answer and takes nothing more; a third, with no offer
    // left, is refused.
    Json retry = offer;
    // retry_count marks this as a repeat. Its fields are otherwise the same as the offer's, so
    // without the mark it would be a third purchase.
    retry.Set("retry_count", 1);
    EXPECT_EQ(Data(reader, "/api/post_exchange_item_api.php", retry)["exchange_result"], Json(true));
    EXPECT_EQ(Data(reader, "/api/post_exchange_item_api.php", offer)["exchange_result"], Json(false));
    EXPECT_EQ(Balance("coins"), 1000 - 2 * 2 * 40);
}
