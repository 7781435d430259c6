// Calls that spend the same thing, sent at once over connections of their own: one spends, and the others are
// answered as a second try is (the story is owned, no key is left), in the calls' own result codes. A number in a
// request must be whole.
#include <thread>

#include "tests/sample/ServiceTest.h"

namespace {

constexpr const char* kExchange = "/api/post_exchange_item_api.php";
constexpr const char* kRelease = "/api/myroom_chara_release_api.php";
constexpr int kFoxItem = 100102, kAnyStoryCoupon = 4, kGarrick = 760032;

class SpendsAtOnceTest : public ServiceTest {
protected:
    // The envelopes of `count` equal calls, all sent before any is answered.
    std::vector<Json> AtOnce(int count, const std::string& path, const Json& body) {
        std::vector<Json> replies(count);
        std::vector<std::thread> threads;
        for (int i = 0; i < count; ++i) threads.emplace_back([&, i] { replies[i] = CallAlone(reader, path, body); });
        for (std::thread& thread : threads) thread.join();
        return replies;
    }

    static std::vector<Json> Of(const std::vector<Json>& replies, const char* key) {
        std::vector<Json> values;
        for (const Json& reply : replies) {
            EXPECT_EQ(reply["result"], Json(true)) << reply.Dump();
            values.push_back(reply["data"][key]);
        }
        return values;
    }

    Device reader = Register();
};

TEST_F(SpendsAtOnceTest, OneOfSixBuysOfAStoryWithOneCouponBuysIt) {
    Run("clock set 1798000000");
    Run("set coupons.4 1");
    const std::vector<Json> results =
        Of(AtOnce(6, kExchange, {{"m_exchange_item_id", kFoxItem}, {"coupon_m_get_item_id", kAnyStoryCoupon}}),
           "exchange_result");
    EXPECT_EQ(std::ranges::count(results, Json(true)), 1);
    EXPECT_EQ(std::ranges::count(results, Json(false)), 5);
    EXPECT_EQ(Run("get coins"), "990") << "60 less the coupon's 50, once";
    EXPECT_EQ(Run("get coupons.4"), "0");
    EXPECT_EQ(Run("get ownedStories.102"), "true");
}

TEST_F(SpendsAtOnceTest, OneOfFourUsesOfOneKeyOpensTheRoom) {
    Run("set myroom.keys 1");
    const std::vector<Json> replies = AtOnce(4, kRelease, {{"m_get_item_id", kGarrick}});
    const std::vector<Json> results = Of(replies, "use_result");
    EXPECT_EQ(std::ranges::count(results, Json(1)), 1);
    EXPECT_EQ(std::ranges::count(results, Json(0)), 3);
    for (const Json& reply : replies) EXPECT_EQ(reply["data"]["myroom_key_count"], Json(0));
    EXPECT_EQ(Run("get myroom.keys"), "0");
}

// Every kind of item sold for coins: a second purchase, sent after the first was answered, is refused and costs
// nothing.
TEST_F(SpendsAtOnceTest, ASecondPurchaseOfWhatIsOwnedIsRefusedForEveryKind) {
    Run("set coins 5000");
    // A chapter, a story, a closet item, a room item, a profile icon and a discount set.
    for (const int item : {202022, 100103, 723103, 700002, 800003, 900001}) {
        const int before = std::stoi(Run("get coins"));
        EXPECT_EQ(Data(reader, kExchange, {{"m_exchange_item_id", item}})["exchange_result"], Json(true)) << item;
        const int after = std::stoi(Run("get coins"));
        EXPECT_LT(after, before) << item;
        EXPECT_EQ(Data(reader, kExchange, {{"m_exchange_item_id", item}})["exchange_result"], Json(false)) << item;
        EXPECT_EQ(std::stoi(Run("get coins")), after) << item;
    }
}

// All of a story's paid choices at once: the second purchase is answered as an error (9), and costs nothing.
TEST_F(SpendsAtOnceTest, TheChoicesOfAStoryAreBoughtOnce) {
    constexpr const char* kAllChoices = "/api/post_exchange_all_choice_api.php";
    Run("set hearts 100");
    EXPECT_EQ(Data(reader, kAllChoices, {{"m_gstory_id", 401}})["exchange_result"], Json(1));
    EXPECT_EQ(Data(reader, kAllChoices, {{"m_gstory_id", 401}})["exchange_result"], Json(9));
    EXPECT_EQ(Run("get hearts"), "70");
}

// A retry of a use whose answer was lost is given that answer; a new use for him is refused.
TEST_F(SpendsAtOnceTest, ARetryHasItsAnswerAgainAndAnotherUseIsRefused) {
    Run("set myroom.keys 2");
    EXPECT_EQ(Data(reader, kRelease, {{"m_get_item_id", kGarrick}})["use_result"], Json(1));
    EXPECT_EQ(Data(reader, kRelease, {{"m_get_item_id", kGarrick}, {"retry_count", 1}})["use_result"], Json(1));
    EXPECT_EQ(Data(reader, kRelease, {{"m_get_item_id", kGarrick}})["use_result"], Json(0));
    EXPECT_EQ(Run("get myroom.keys"), "1");
}

// Vote tickets cost a heart each: hearts must be a whole number, in whatever form it is written.
TEST_F(SpendsAtOnceTest, ANumberOfARequestMustBeWhole) {
    constexpr const char* kVote = "/api/use_vote_ticket_exchange_api.php";
    Run("set hearts 100");
    struct Case {
        Json use;
        int spent;  // -1: refused
    };
    const Case cases[] = {{Json(2), 2},
                          {Json::Parse("1e1"), 10},
                          {Json("1e1"), 10},
                          {Json::Parse("3.0"), 3},
                          {Json("2"), 2},
                          {Json::Parse("1.5"), -1},
                          {Json("1.5"), -1},
                          {Json::Parse("0.5"), -1},
                          {Json::Parse("1e-1"), -1}};
    int left = 100;
    for (const Case& test : cases) {
        const Json reply = Json::Parse(Post(reader, kVote, {{"vote_id", 7}, {"use_heart", test.use}}).Body());
        if (test.spent < 0) {
            EXPECT_EQ(reply["error"].Get("error_status", 0), 1000) << test.use.Dump();
            EXPECT_EQ(reply["error"]["error_message"], Json("The request could not be read.")) << test.use.Dump();
        } else {
            EXPECT_EQ(reply["result"], Json(true)) << test.use.Dump() << reply.Dump();
            left -= test.spent;
        }
        EXPECT_EQ(std::stoi(Run("get hearts")), left) << test.use.Dump();
    }
}

}  // namespace
