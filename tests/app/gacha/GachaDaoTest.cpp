#include "app/gacha/GachaDao.h"

#include <functional>
#include <set>

#include "app/gacha/GachaEventItemListDao.h"
#include "platform/core/Scene.h"
#include "platform/data/DateTime.h"
#include "platform/io/Settings.h"
#include "tests/app/core/CoreTest.h"

class GachaDaoTest : public CoreTest {
protected:
    GachaDaoTest() {
        service.Command("set coupons.5 2");
        RegisterReader();
    }

    static bool Play(int series, int type, int number, int coupon = 0) {
        GachaPlayDao::Reset();
        return Await(GachaPlayDao::Using(series, type, number, coupon, coupon ? 1 : 0));
    }
};

// A coupon's texts that the reply sends as null, or leaves out, are none, and a null coupon is a record of defaults;
// a coupon without a start counts from when it was read.
TEST_F(GachaDaoTest, ACouponsMissingTextsAreNone) {
    service.Command(R"(fail /api/gacha_top_api.php patch gacha_coupon_list )"
                    R"([null, {"m_get_item_id": "55", "count": 2, "name": null, "start_date": "0000-00-00 00:00:00"}])"
                    R"( times 1)");
    const std::string now = DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(Await(GachaEventTopDao::Using(1)));
    const auto& coupons = GachaEventTopDao::gachaCouponList;
    ASSERT_EQ(coupons.size(), 2u);
    EXPECT_EQ(coupons[0].mGetItemId, 0);
    EXPECT_EQ(coupons[0].name, std::nullopt);
    EXPECT_EQ(coupons[0].startDate, std::nullopt);
    EXPECT_EQ(coupons[1].name, std::nullopt);
    EXPECT_EQ(coupons[1].caption, std::nullopt);
    EXPECT_EQ(coupons[1].mGetItemId, 55);
    EXPECT_EQ(coupons[1].count, 2);
    EXPECT_EQ(coupons[1].startDate, now);
}

// A page that failed to load must not keep the price, the coupons or the odds' series of the one before.
TEST_F(GachaDaoTest, AFailedTopCallLeavesNoRecord) {
    ASSERT_TRUE(Await(GachaEventTopDao::Using(1)));
    ASSERT_TRUE(GachaEventTopDao::mDto);
    EXPECT_TRUE(GachaEventTopDao::mDto->freePlayFlag);
    EXPECT_EQ(GachaEventTopDao::mDto->maxGetCount, 12);
    EXPECT_FALSE(GachaEventTopDao::gachaCouponList.empty());
    EXPECT_FLOAT_EQ(GachaEventTopDao::oddsSr, 5);

    service.Command("fail /api/gacha_top_api.php garbage times 1");
    EXPECT_FALSE(Await(GachaEventTopDao::Using(2)));
    EXPECT_FALSE(GachaEventTopDao::mDto);
    EXPECT_TRUE(GachaEventTopDao::gachaCouponList.empty());
    EXPECT_EQ(GachaEventTopDao::mGachaId, 2);

    // A reply that names no coupons has none: those of the series before are not offered on this one.
    ASSERT_TRUE(Await(GachaEventTopDao::Using(1)));
    ASSERT_FALSE(GachaEventTopDao::gachaCouponList.empty());
    service.Command("fail /api/gacha_top_api.php patch gacha_coupon_list times 1");
    ASSERT_TRUE(Await(GachaEventTopDao::Using(2)));
    EXPECT_TRUE(GachaEventTopDao::gachaCouponList.empty());

    // Every key but the free-play start is needed, and the free flag must be a boolean there.
    service.Command("fail /api/gacha_top_api.php patch free_play_flag 1 times 1");
    EXPECT_FALSE(Await(GachaEventTopDao::Using(1)));
    service.Command("fail /api/gacha_top_api.php patch title times 1");
    EXPECT_FALSE(Await(GachaEventTopDao::Using(1)));
}

// The play reply's free flag is a number; a reply with no items has none, rather than those of the play before.
TEST_F(GachaDaoTest, APlayShowsOnlyWhatItsOwnReplySays) {
    ASSERT_TRUE(Play(1, 1, 1));
    EXPECT_EQ(GachaPlayDao::playStatus, 0);
    EXPECT_EQ(GachaPlayDao::getItemInfoList.size(), 1u);
    EXPECT_EQ(GachaPlayDao::freePlayFlag, 0);
    EXPECT_EQ(GachaPlayDao::getCount, 1);
    EXPECT_EQ(GachaPlayDao::bonusPopupDisplayFlag, 1);

    // A second play without a reset sends nothing.
    EXPECT_TRUE(Await(GachaPlayDao::Using(1, 1, 1, 0, 0)));
    EXPECT_EQ(GachaPlayDao::getCount, 1);

    service.Command("fail /api/gacha_play_api.php garbage times 1");
    EXPECT_FALSE(Play(1, 1, 1));
    EXPECT_FALSE(GachaPlayDao::isDone);

    service.Command("fail /api/gacha_play_api.php patch get_item_info times 1");
    ASSERT_TRUE(Play(1, 1, 1));
    EXPECT_TRUE(GachaPlayDao::getItemInfoList.empty());
    EXPECT_EQ(GachaPlayDao::getCount, 2);
}

// The service never gives an item twice, keeps its promise of rares, and refuses what the reader cannot pay for.
TEST_F(GachaDaoTest, DrawsNeverRepeatAndChargeWhatTheyCost) {
    service.Command("set hearts 1000");
    service.Command("set gacha.1.freeUsed 1");
    ASSERT_TRUE(Play(1, 2, 10));
    ASSERT_EQ(GachaPlayDao::getItemInfoList.size(), 10u);
    EXPECT_GE(GachaPlayDao::getItemInfoList.front().rate, 2);
    std::set<std::string> names;
    for (const auto& item : GachaPlayDao::getItemInfoList) names.insert(item.itemName);
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(service.Command("get hearts"), "700");

    // Two left: a multi play is not offered and is refused; single plays finish the series.
    EXPECT_TRUE(Await(GachaEventTopDao::Using(1)));
    EXPECT_EQ(GachaEventTopDao::mDto->multiPlayStatus, 3);
    ASSERT_TRUE(Play(1, 2, 10));
    EXPECT_EQ(GachaPlayDao::playStatus, 4);
    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(Play(1, 1, 1));
        names.insert(GachaPlayDao::getItemInfoList.at(0).itemName);
    }
    EXPECT_EQ(names.size(), 12u);
    ASSERT_TRUE(Play(1, 1, 1));
    EXPECT_EQ(GachaPlayDao::playStatus, 3);
    EXPECT_EQ(service.Command("get hearts"), "640");

    service.Command("set hearts 10");
    ASSERT_TRUE(Play(2, 1, 1));
    EXPECT_EQ(GachaPlayDao::playStatus, 1);
    ASSERT_TRUE(Play(4, 1, 1));
    EXPECT_EQ(GachaPlayDao::playStatus, 2);
    ASSERT_TRUE(Play(3, 1, 1));
    EXPECT_EQ(GachaPlayDao::playStatus, 4);
    // A coupon of a kind the reader does not hold pays for nothing.
    service.Command("set coupons.5 0");
    ASSERT_TRUE(Play(2, 1, 1, 5));
    EXPECT_EQ(GachaPlayDao::playStatus, 4);
}

// After a failed load the prize list is empty: nothing of the series before is shown or stored under this one.
TEST_F(GachaDaoTest, AFailedItemListIsEmpty) {
    ASSERT_TRUE(Await(GachaEventItemListDao::Using(1)));
    EXPECT_EQ(GachaEventItemListDao::gachaItemList.size(), 12u);
    EXPECT_NE(GachaEventItemListDao::completeImage.value_or(""), "");
    EXPECT_FALSE(GachaEventItemListDao::GetDto(999));
    ASSERT_TRUE(GachaEventItemListDao::GetDto(101));
    EXPECT_EQ(GachaEventItemListDao::GetDto(101)->itemType, 1);

    GachaEventItemListDao::Reset();
    service.Command("fail /api/gacha_item_list_api.php garbage times 1");
    EXPECT_FALSE(Await(GachaEventItemListDao::Using(2)));
    EXPECT_TRUE(GachaEventItemListDao::gachaItemList.empty());
    EXPECT_EQ(GachaEventItemListDao::maxGetCount, 0);
    EXPECT_FALSE(GachaEventItemListDao::completeImage);

    GachaEventItemListDao::Reset();
    ASSERT_TRUE(Await(GachaEventItemListDao::Using(6)));
    EXPECT_GE(GachaEventItemListDao::gachaItemList.size(), 100u);
}

// A reply that leaves out the banner or the counts shows none of the series loaded before it.
TEST_F(GachaDaoTest, AnItemListKeepsNothingOfTheSeriesBefore) {
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"banner_image", [] { return GachaEventItemListDao::GetBannerImageUrl().empty(); }},
        {"gacha_get_status", [] { return GachaEventItemListDao::maxGetCount == 0; }},
    };
    for (const auto& [key, isBlank] : cases) {
        GachaEventItemListDao::Reset();
        ASSERT_TRUE(Await(GachaEventItemListDao::Using(1)));
        ASSERT_FALSE(isBlank()) << key;
        GachaEventItemListDao::Reset();
        service.Command(std::string("fail /api/gacha_item_list_api.php patch ") + key + " times 1");
        ASSERT_TRUE(Await(GachaEventItemListDao::Using(2)));
        EXPECT_TRUE(isBlank()) << key;
    }
}

// The odds are those of the last reply that sent them: a reply without them, or a failed call, keeps them.
TEST_F(GachaDaoTest, TheItemListsOddsStayUntilAReplySendsOthers) {
    service.Command(R"(fail /api/gacha_item_list_api.php patch gacha_item_odds )"
                    R"({"odds_normal": "70.5", "odds_rare": 25, "odds_sr": 4.5} times 1)");
    ASSERT_TRUE(Await(GachaEventItemListDao::Using(1)));
    const std::map<std::string, float> sent{{"odds_normal", 70.5f}, {"odds_rare", 25}, {"odds_sr", 4.5f}};
    ASSERT_EQ(GachaEventItemListDao::oddsList, sent);
    for (const char* fault : {"patch gacha_item_odds", "garbage"}) {
        GachaEventItemListDao::Reset();
        service.Command(std::string("fail /api/gacha_item_list_api.php ") + fault + " times 1");
        Await(GachaEventItemListDao::Using(2));
        EXPECT_EQ(GachaEventItemListDao::oddsList, sent) << fault;
        EXPECT_FLOAT_EQ(GachaEventTopDao::oddsSr, 4.5f) << fault;
    }
}

// A list that failed shows no events, neither the other tab's nor an earlier visit's.
TEST_F(GachaDaoTest, AFailedListIsEmpty) {
    ASSERT_TRUE(Await(GachaEventListDao::Using(0)));
    EXPECT_FALSE(GachaEventListDao::mDtoList.empty());
    service.Command("fail /api/gacha_list_api.php garbage times 1");
    EXPECT_FALSE(Await(GachaEventListDao::Using(1)));
    EXPECT_TRUE(GachaEventListDao::mDtoList.empty());
    ASSERT_TRUE(Await(GachaEventListDao::Using(1)));
    ASSERT_FALSE(GachaEventListDao::mDtoList.empty());
    EXPECT_EQ(GachaEventListDao::mDtoList.front().exchangeFlag, 1);
    EXPECT_EQ(GachaEventListDao::mDtoList.front().releasePoint, 300);

    // An event that is no record makes the list damaged, rather than a banner of series 0.
    service.Command("fail /api/gacha_list_api.php patch active_gacha_list [null] times 1");
    EXPECT_FALSE(Await(GachaEventListDao::Using(0)));
    EXPECT_TRUE(GachaEventListDao::mDtoList.empty());

    // A reply that names no list has no events either.
    ASSERT_TRUE(Await(GachaEventListDao::Using(1)));
    ASSERT_FALSE(GachaEventListDao::mDtoList.empty());
    service.Command("fail /api/gacha_list_api.php patch active_gacha_list times 1");
    ASSERT_TRUE(Await(GachaEventListDao::Using(0)));
    EXPECT_TRUE(GachaEventListDao::mDtoList.empty());
}

// An event's texts that the reply leaves out or sends as null are none, not empty; its numbers read leniently, and
// the unlock badge shows unless the reply says otherwise.
TEST_F(GachaDaoTest, AnEventsMissingTextsAreNone) {
    service.Command(R"(fail /api/gacha_list_api.php patch active_gacha_list )"
                    R"([{"m_gacha_id": "7", "title": "Rose", "detail": null}] times 1)");
    ASSERT_TRUE(Await(GachaEventListDao::Using(1)));
    ASSERT_EQ(GachaEventListDao::mDtoList.size(), 1u);
    const GachaEventListDto& event = GachaEventListDao::mDtoList.front();
    EXPECT_EQ(event.mGachaId, 7);
    EXPECT_EQ(event.title, "Rose");
    EXPECT_EQ(event.detail, std::nullopt);
    EXPECT_EQ(event.endDate, std::nullopt);
    EXPECT_EQ(event.bannerImage, std::nullopt);
    EXPECT_EQ(event.freeGachaStartDate, std::nullopt);
    EXPECT_EQ(event.BannerImagePath(), "");
    EXPECT_EQ(event.releasePointDisplayFlag, 1);
}

// The odds of an item list: a null rate is left out and keeps the series' one; odds that lack a name keep the items
// read before them and leave the series' odds alone.
TEST_F(GachaDaoTest, ItemListOddsTakeOnlyTheRatesSent) {
    struct Case {
        const char* odds;
        std::map<std::string, float> list;
        float normal, rare, sr;
    };
    const Case cases[] = {
        {R"({"odds_normal": 80, "odds_rare": "15.5", "odds_sr": 4.5})",
         {{"odds_normal", 80}, {"odds_rare", 15.5f}, {"odds_sr", 4.5f}},
         80,
         15.5f,
         4.5f},
        {R"({"odds_normal": 70, "odds_rare": null, "odds_sr": 5})", {{"odds_normal", 70}, {"odds_sr", 5}}, 70, 1, 5},
        {R"({"odds_normal": 70, "odds_rare": 20})", {{"odds_normal", 70}, {"odds_rare", 20}}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.odds);
        GachaEventItemListDao::Clear();
        GachaEventTopDao::oddsNormal = GachaEventTopDao::oddsRare = GachaEventTopDao::oddsSr = 1;
        GachaEventItemListDao::Read(Json::Parse(std::string(R"({"gacha_item_list": [{"m_gacha_item_id": 7}],)") +
                                                R"("gacha_item_odds": )" + c.odds + "}"));
        EXPECT_EQ(GachaEventItemListDao::oddsList, c.list);
        EXPECT_FLOAT_EQ(GachaEventTopDao::oddsNormal, c.normal);
        EXPECT_FLOAT_EQ(GachaEventTopDao::oddsRare, c.rare);
        EXPECT_FLOAT_EQ(GachaEventTopDao::oddsSr, c.sr);
        EXPECT_TRUE(GachaEventItemListDao::GetDto(7));
    }
}

// What is read while its call runs is still the value from before, and the log says it was read too early.
TEST_F(GachaDaoTest, ReadingWhileACallRunsIsLogged) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    const auto logOfReads = [] {
        testing::internal::CaptureStderr();
        (void)GachaEventListDao::getMDtoList();
        (void)GachaEventTopDao::GetMDto();
        (void)GachaEventTopDao::GachaCouponList();
        return testing::internal::GetCapturedStderr();
    };
    const auto count = [](const std::string& log) {
        int found = 0;
        for (size_t at = log.find("DaoへのアクセスはUsing後!!"); at != std::string::npos;
             at = log.find("DaoへのアクセスはUsing後!!", at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count(logOfReads()), 0);
    ASSERT_TRUE(Await(GachaEventListDao::Using(0)));
    const std::size_t events = GachaEventListDao::mDtoList.size();
    // Each flag is up while its call runs.
    GachaEventListDao::isDone = GachaEventTopDao::isDone = true;
    EXPECT_EQ(GachaEventListDao::getMDtoList().size(), events);
    EXPECT_EQ(count(logOfReads()), 3);
    GachaEventListDao::isDone = GachaEventTopDao::isDone = false;
    EXPECT_EQ(count(logOfReads()), 0);
}
