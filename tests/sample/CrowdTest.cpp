// The local service under many readers at once.
#include <atomic>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "tests/sample/ServiceTest.h"

namespace {

constexpr const char* kExchange = "/api/use_vote_ticket_exchange_api.php";
constexpr const char* kVote = "/api/post_vote_ticket_api.php";
constexpr const char* kTickets = "/api/get_vote_ticket_check_api.php";

class CrowdTest : public ServiceTest {};

// Fifty clients, two to an account, exchange hearts for vote tickets and vote them as fast as they can, for a second
// (AMBERWICK_CROWD_SECONDS=60 gives the full minute). Whatever interleaves, no call fails but for want of hearts, no
// balance goes below zero, and each account's hearts and tickets are what its clients' accepted calls left.
TEST_F(CrowdTest, FiftyClientsAtOnceLoseNoUpdateAndOverdrawNothing) {
    const char* asked = std::getenv("AMBERWICK_CROWD_SECONDS");
    // atof gives 0 for text that is no number; the deadline has then passed at once and the
    // clients make no calls.
    const auto lasting = std::chrono::duration<double>(asked ? std::atof(asked) : 1.0);
    constexpr int kAccounts = 25, kClientsEach = 2, kHearts = 400, kRatio = 10;
    // Set before the accounts register; the sums at the end count each one from these 400.
    Run("set hearts " + std::to_string(kHearts));
    std::vector<Device> accounts;
    for (int i = 0; i < kAccounts; ++i) accounts.push_back(Register());

    struct Tally {
        // Atomic because two clients add to the same account's tally.
        std::atomic<int> hearts = 0, tickets = 0;
    };
    std::vector<Tally> spent(kAccounts);
    std::atomic<int> calls = 0, refusals = 0;
    std::vector<std::string> failures;
    std::mutex failing;
    const auto deadline = std::chrono::steady_clock::now() + lasting;
    std::vector<std::jthread> clients;
    for (int client = 0; client < kAccounts * kClientsEach; ++client) {
        // client is copied, as the loop changes it while the thread runs. The rest is taken by
        // reference, so it has to be declared before the threads and outlive them.
        clients.emplace_back([&, client] {
            const int account = client / kClientsEach;
            const Device& device = accounts[account];
            std::minstd_rand random(client);
            auto fail = [&](const std::string& what) {
                std::lock_guard lock(failing);
                failures.push_back(what);
            };
            while (std::chrono::steady_clock::now() < deadline) {
                const int hearts = 1 + static_cast<int>(random() % 30);
                Json reply = CallAlone(device, kExchange, {{"vote_id", 7}, {"use_heart", hearts}});
                ++calls;
                if (reply["result"] == Json(true)) {
                    spent[account].hearts += hearts;
                } else if (reply["error"]["error_message"] == Json("You don't have enough Hearts.")) {
                    // At 15 or so hearts a call, 400 are soon gone, so this refusal is part of a
                    // normal run.
                    ++refusals;
                } else {
                    fail(reply.Dump());
                }
                const int tickets = 1 + static_cast<int>(random() % 200);
                reply = CallAlone(device, kVote,
                                  {{"vote_id", 7}, {"vote_chara_id", 1100}, {"group_id", 0}, {"use_ticket", tickets}});
                ++calls;
                // A vote that was not counted can still have a true result; vote_status 1 tells
                // that it was. Without that test the sum below would take off tickets that were
                // not spent.
                if (reply["result"] != Json(true)) fail(reply.Dump());
                if (reply["data"]["vote_status"] == Json(1)) spent[account].tickets += tickets;
            }
        });
    }
    // Destroying a jthread joins it. The tallies and failures below are read after this, when no
    // client can change them.
    clients.clear();

    EXPECT_THAT(failures, testing::IsEmpty());
    for (int account = 0; account < kAccounts; ++account) {
        const int hearts = User(accounts[account])["heart"].ToInt();
        EXPECT_GE(hearts, 0);
        EXPECT_EQ(hearts, kHearts - spent[account].hearts) << account;
        const int tickets = Data(accounts[account], kTickets, {{"vote_id", 7}})["total_ticket"].ToInt();
        EXPECT_GE(tickets, 0);
        // 12 hearts bring 120 tickets; after a vote of 90, 30 have to be left. A lost update on
        // either side breaks the sum.
        EXPECT_EQ(tickets, spent[account].hearts * kRatio - spent[account].tickets) << account;
    }
    std::cout << calls << " calls in " << lasting.count() << " s, " << refusals << " refused for want of hearts\n";
}

}  // namespace
