// The rich world's stories: a long story page with its ending set, and what is offered after its chapters.
#include "tests/sample/ServiceTest.h"

namespace {

constexpr const char* kDetail = "/api/story_detail_api.php";
constexpr const char* kOffer = "/api/story_end_next_detail_api.php";
constexpr const char* kItem = "/api/get_exchange_item_api.php";
constexpr const char* kBuy = "/api/post_exchange_item_api.php";
constexpr int kFox = 102, kEndingSet = 400'102;

class StoryWorldTest : public ServiceTest {
protected:
    StoryWorldTest() { Run("clock set 1799323200"); }

    Json Page() { return Data(reader, kDetail, {{"gstory_id", kFox}, {"reward_chapter_appli_flag", 1}}); }
    Json Offer(int chapterId, int nextId) {
        return Data(reader, kOffer, {{"gstory_id", kFox}, {"chapter_id", chapterId}, {"next_chapter_id", nextId}});
    }
    // The offer's members laid over one another, as the app reads them.
    static Json Merged(const Json& offer) {
        Json merged = Json::Object();
        for (const char* part : {"gstory_info", "chapter_info"}) {
            for (const auto& [key, value] : offer[part].Members()) merged.Set(key, value);
        }
        return merged;
    }

    Device reader = Register();
};

}  // namespace

TEST_F(StoryWorldTest, TheRichWorldIsSwitchedOnAndOffWhileTheServiceRuns) {
    EXPECT_EQ(Run("world"), "plain");
    const Json plain = Page();
    EXPECT_EQ(plain["chapter_info"].Size(), 3u);
    EXPECT_FALSE(plain.Has("special_item_info"));
    EXPECT_FALSE(plain.Has("hw_coupon_flag"));

    Run("world rich");
    EXPECT_EQ(Run("world"), "rich");
    const Json rich = Page();
    // Seven chapters and, listed among them as a deployment may, the two secret ones.
    EXPECT_EQ(rich["chapter_info"].Size(), 9u);
    EXPECT_EQ(rich["secret_story_info"].Size(), 2u);
    EXPECT_EQ(rich["chapter_info"]["7"].Get("chapter_name", ""), "The Last Crescent");
    EXPECT_EQ(rich["special_item_info"].Get("exchange_item_id", 0), kEndingSet);
    EXPECT_EQ(rich["special_item_info"].Get("point", 0), 120);
    EXPECT_EQ(rich.Get("choice_story_multi_end_flag", 0), 1);
    EXPECT_EQ(rich.Get("hw_coupon_flag", 0), 1);
    EXPECT_EQ(rich["gstory_info"].Get("special_info_flag", 0), 1);
    // Each kind of release: free, for coins, for a chapter's clip and for the story's clip.
    std::vector<int> releases;
    for (const char* n : {"1", "2", "4", "6"}) releases.push_back(rich["chapter_info"][n].Get("release_type", -1));
    EXPECT_EQ(releases, (std::vector{1, 2, 5, 4}));
    // More pictures than a line holds, the unfinished one named as a deployment names it.
    EXPECT_EQ(rich["album_info"].Size(), 14u);
    EXPECT_EQ(rich["album_info"]["12"].Get("thumbnail_file_name", ""), "UNKNOWN");
    EXPECT_EQ(rich["album_info"]["05"].Get("album_type", 0), 2);

    EXPECT_THROW(Run("world grand"), std::runtime_error);
    EXPECT_EQ(Run("world"), "rich") << "an unknown world changes nothing";
    Run("world plain");
    EXPECT_EQ(Page()["chapter_info"].Size(), 3u);
}

// The ending set is sold once (a second purchase is refused), and what it gives shows on the page.
TEST_F(StoryWorldTest, TheEndingSetIsBoughtOnceAndGivesItsPictures) {
    Run("world rich");
    Run("set coins 300");
    EXPECT_EQ(Data(reader, kItem, {{"m_exchange_item_id", kEndingSet}}).Get("exchange_point", 0), 120);
    EXPECT_EQ(Page()["album_info"]["13"].Get("release_flag", -1), 0);
    for (const bool isBought : {true, false}) {
        const Json bought = Data(reader, kBuy, {{"m_exchange_item_id", kEndingSet}});
        EXPECT_EQ(bought.Get("exchange_result", !isBought), isBought);
    }
    EXPECT_EQ(Run("get coins"), "180");
    const Json page = Page();
    EXPECT_EQ(page["special_item_info"].Get("special_item_exchange_flag", 0), 1);
    EXPECT_EQ(page["album_info"]["13"].Get("release_flag", 0), 1);
    EXPECT_TRUE(Data(reader, kItem, {{"m_exchange_item_id", kEndingSet}}).Get("is_exchange", false));
}

// A cleared chapter whose picture was given is marked apart, and a value set for the page is sent as set.
TEST_F(StoryWorldTest, ThePageMarksPicturesOfClearedChaptersAndTakesWhatIsSetForIt) {
    Run("world rich");
    Run("set stories.102.cleared {\"1021\":1799000000,\"1022\":1799000100}");
    Run("set stories.102.page {\"special_item_info\":null,\"chapter_info\":{\"3\":{\"display_flag\":0}},"
        "\"album_info\":{}}");
    const Json page = Page();
    EXPECT_EQ(page["chapter_info"]["1"].Get("chapter_clear_type", -1), 2);
    EXPECT_EQ(page["chapter_info"]["2"].Get("chapter_clear_type", -1), 1) << "no picture of its own";
    EXPECT_EQ(page["chapter_info"]["3"].Get("chapter_clear_type", -1), 0);
    EXPECT_TRUE(page["special_item_info"].IsNull());
    EXPECT_TRUE(page["album_info"].IsObject());
    EXPECT_EQ(page["album_info"].Size(), 0u);
    EXPECT_EQ(page["chapter_info"]["3"].Get("display_flag", -1), 0);
    EXPECT_EQ(page["chapter_info"]["3"].Get("chapter_name", ""), "Honest, for Once");
}

TEST_F(StoryWorldTest, AfterAChapterTheNextIsOfferedForAClipToMembersOrOnTheReadersTimeSale) {
    Run("world rich");
    struct Case {
        int chapter, next;
        int chapterReward, reward, memberFree, chapterExchange;
    };
    for (const Case& expected : {Case{1023, 1024, 1, 0, 0, 0}, Case{1025, 1026, 0, 1, 0, 0},
                                 Case{1024, 1025, 0, 0, 1, 1}, Case{1021, 1022, 0, 0, 0, 1}}) {
        const Json offer = Merged(Offer(expected.chapter, expected.next));
        SCOPED_TRACE(expected.next);
        EXPECT_EQ(offer.Get("chapter_reward_flag", -1), expected.chapterReward);
        EXPECT_EQ(offer.Get("reward_flag", -1), expected.reward);
        EXPECT_EQ(offer.Get("member_free_flag", -1), expected.memberFree);
        EXPECT_EQ(offer.Get("chapter_exchange_flag", -1), expected.chapterExchange);
        EXPECT_FALSE(offer.Get("time_sale_flag", true));
    }
    EXPECT_EQ(Merged(Offer(1023, 1024)).Get("chapter_exchange_item_id", 0), 301'024);

    Run("set timeSale {\"story\":102,\"price\":90,\"endsAt\":1799326800}");
    const Json sale = Merged(Offer(1021, 1022));
    EXPECT_TRUE(sale.Get("time_sale_flag", false));
    EXPECT_EQ(sale.Get("point", 0), 90);
    EXPECT_EQ(sale.Get("sale_before_point", 0), 180) << "nothing of it bought";
    // Both in the same form, the deadline an hour after the service's now.
    EXPECT_GT(sale.Get("sale_time_limit", ""), sale.Get("sale_time_limit_now", ""));
    EXPECT_EQ(sale.Get("sale_time_limit", "").size(), std::string("2027-01-07 13:00:00").size());

    // The chapter that is free to members opens for a member, and only for one.
    const Json start = {{"scenario_id", 10251}};
    EXPECT_NE(ErrorOf(reader, "/api/story_start_api.php", start), 0);
    Run("set pass.months 1");
    EXPECT_EQ(ErrorOf(reader, "/api/story_start_api.php", start), 0);

    // A story that no pass opens says so after its chapters, and takes no member's ticket.
    Run("set pass.tickets 2");
    EXPECT_EQ(Merged(Data(reader, kOffer, {{"gstory_id", 202}, {"chapter_id", 2021}, {"next_chapter_id", 2022}}))
                  .Get("no_subscription_exchange_flag", 0),
              1);
    EXPECT_EQ(Data(reader, "/api/post_ticket_use_api.php", {{"m_gstory_id", 202}}).Get("status", -1), 3);
    EXPECT_EQ(Run("get pass.tickets"), "2");
}
