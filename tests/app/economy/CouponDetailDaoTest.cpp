/*
 * Drives the coupon detail query and the coupon list query against a scripted service and checks
 * the static members they fill. A test first sets the service's state or a one-time reply, then
 * awaits Using, then reads the results, so a reply has to be in place before the query it is meant
 * for. The detail query asks the service at each Using and replaces the stories and series of the
 * one before; the list query keeps its answer until Reset. GetDtoList then filters the fetched
 * stories and reports through the shared PurchasedFlag, so the flag tells of the latest call.
 */
#include "app/economy/coupon/CouponDetailDao.h"
#include "app/economy/unlock/GetCouponListDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"
#include "platform/io/Settings.h"
#include "tests/app/core/CoreTest.h"

class CouponDetailDaoTest : public CoreTest {
protected:
    // GoogleTest builds a new fixture for each test, so the reader is registered before every test
    // body.
    CouponDetailDaoTest() { RegisterReader(); }
};

// A gacha coupon's banners are its own: the next coupon, which has none, shows none.
TEST_F(CouponDetailDaoTest, EachFetchStandsAlone) {
    service.Command("set coupons.1 1");
    // The patch lasts for one call, so the second Using gets the plain reply, which has no series.
    service.Command(
        R"(fail /api/get_coupon_detail_api.php patch applicable_gacha_series_list [{"m_gacha_series_id":4,"banner_image":"b.png"}] times 1)");
    Await(CouponDetailDao::Using(1));
    ASSERT_TRUE(CouponDetailDao::isDone);
    EXPECT_EQ(CouponDetailDao::getMGachaDtoList.size(), 1u);
    Await(CouponDetailDao::Using(1));
    EXPECT_TRUE(CouponDetailDao::getMGachaDtoList.empty());
}

TEST_F(CouponDetailDaoTest, BoughtStoriesAreLeftOutAndSaidSo) {
    service.Command("set coupons.1 1");
    Await(CouponDetailDao::Using(1));
    // Title 0 means stories of every title.
    const auto all = CouponDetailDao::GetDtoList(CouponDetailDao::MAIN, 0, true);
    ASSERT_FALSE(all.empty());
    EXPECT_FALSE(CouponDetailDao::PurchasedFlag);
    const int bought = all.front().gstoryId, title = all.front().titleId;

    // The purchase list is read when GetDtoList runs, so the stories already fetched need no
    // second query.
    UserDao::purchaseGstoryList.push_back(bought);
    const auto rest = CouponDetailDao::GetDtoList(CouponDetailDao::MAIN, title, false);
    EXPECT_TRUE(CouponDetailDao::PurchasedFlag);
    EXPECT_TRUE(std::ranges::none_of(rest, [&](const auto& story) { return story.gstoryId == bought; }));
    EXPECT_TRUE(std::ranges::all_of(rest, [&](const auto& story) { return story.titleId == title; }));
    // A genre without a list gives an empty result.
    EXPECT_TRUE(CouponDetailDao::GetDtoList(7, 0, true).empty());
}

// A story whose coupon reply names no exchange item offers no coupons: the item kept from the story before would be
// what a coupon bought.
TEST_F(CouponDetailDaoTest, ACouponListWithoutTheStorysExchangeItemOffersNone) {
    service.Command("set coupons.1 1");
    Await(GetCouponListDao::Using(205));
    // The first story has to leave an item behind, or the zero checked below would prove nothing.
    ASSERT_NE(GetCouponListDao::mExchangeGetItemId, 0);
    // A patch that gives a path and no value takes that key out of the reply.
    service.Command("fail /api/get_coupon_list_api.php patch m_exchange_get_item_id times 1");
    GetCouponListDao::Reset();
    Await(GetCouponListDao::Using(202));
    EXPECT_EQ(GetCouponListDao::mExchangeGetItemId, 0);
    EXPECT_TRUE(GetCouponListDao::getCouponList.empty());
}

// The answer is kept until Reset, also one that broke off in a coupon, which has not reached the exchange item.
TEST_F(CouponDetailDaoTest, TheListIsAskedOnceUntilResetEvenWhenItBrokeOff) {
    service.Command("set coupons.1 1");
    Await(GetCouponListDao::Using(205));
    Await(GetCouponListDao::Using(205));
    EXPECT_EQ(service.Calls(KestleConfig::API_GET_COUPON_LIST).size(), 1u);
    EXPECT_FALSE(GetCouponListDao::getCouponList.empty());

    GetCouponListDao::Reset();
    // The coupon has only one of its keys, so reading stops inside coupon_list and the 5 that
    // follows is never stored. The query still counts as done.
    service.Command(R"(fail /api/get_coupon_list_api.php patch . )"
                    R"({"coupon_list": {"1": {"m_get_item_id": 1}}, "m_exchange_get_item_id": 5} times 1)");
    Await(GetCouponListDao::Using(205));
    EXPECT_TRUE(GetCouponListDao::isDone);
    EXPECT_TRUE(GetCouponListDao::getCouponList.empty());
    EXPECT_EQ(GetCouponListDao::mExchangeGetItemId, 0);
    Await(GetCouponListDao::Using(205));
    // One call came before Reset and one after it; the broken answer was kept, so the last Using
    // sent nothing.
    EXPECT_EQ(service.Calls(KestleConfig::API_GET_COUPON_LIST).size(), 2u);
}

// Each coupon of the list is read from its seven keys, its dates as sent; Reset only lets the next question ask again.
TEST_F(CouponDetailDaoTest, TheListsCouponsAreItsOwnRecordsAndResetKeepsTheAnswerUntilTheNextQuestion) {
    // The key "x" shows that coupons need no numeric key, and 0000-00-00, which is no calendar
    // date, shows that dates stay text.
    service.Command(R"(fail /api/get_coupon_list_api.php patch . {"coupon_list": {"x": {"m_get_item_id": 301, )"
                    R"("coupon_type": 1, "name": "Half off", "count": 3, "start_date": "0000-00-00 00:00:00", )"
                    R"("end_date": "9999-12-31 00:00:00", "image_url": "u1"}}, "m_exchange_get_item_id": 5} times 1)");
    Await(GetCouponListDao::Using(205));
    ASSERT_EQ(GetCouponListDao::GetCouponList().size(), 1u);
    const GetCouponListDto& coupon = *GetCouponListDao::GetCouponList()[0];
    EXPECT_EQ(std::tie(coupon.mGetItemId, coupon.couponType, coupon.name, coupon.count),
              std::tuple(301, 1, std::string("Half off"), 3));
    EXPECT_EQ(coupon.startDate, "0000-00-00 00:00:00");
    EXPECT_EQ(coupon.endDate, "9999-12-31 00:00:00");
    EXPECT_EQ(coupon.imageUrl, "u1");

    // Only isDone falls; the coupon and the item 5 can still be read.
    GetCouponListDao::Reset();
    EXPECT_FALSE(GetCouponListDao::isDone);
    EXPECT_EQ(GetCouponListDao::getCouponList.size(), 1u);
    EXPECT_EQ(GetCouponListDao::mExchangeGetItemId, 5);
}

// Stories are split by genre, bought ones left out before the title filter so that the flag tells of bought stories of
// other titles too, and the titles keep the order in which the reply first names them.
TEST_F(CouponDetailDaoTest, StoriesSplitByGenreAndBoughtOnesAreToldBeforeTheTitleFilter) {
    service.Command("set coupons.1 1");
    // Replaces the whole body of the next detail reply, once, so it is called anew before each
    // Using.
    const auto reply = [this](const std::string& data) {
        service.Command("fail /api/get_coupon_detail_api.php patch . " + data + " times 1");
    };
    // Leaves one series behind, so that the empty series list checked later shows that the next
    // fetch cleared it.
    reply(R"({"applicable_gacha_series_list": [{"m_gacha_series_id": 70}]})");
    Await(CouponDetailDao::Using(1));
    // B sends its title and genre as strings, which are read as numbers.
    reply(R"({"applicable_gstory_list": [{"name": "A", "m_gstory_id": 10, "m_title_id": 5, "genre_type": 1},
        {"name": "B", "m_gstory_id": 11, "m_title_id": "3", "genre_type": "1"},
        {"name": "C", "m_gstory_id": 12, "m_title_id": 3, "genre_type": 1},
        {"name": "D", "m_gstory_id": 13, "m_title_id": 7, "genre_type": 3},
        {"name": "E", "m_gstory_id": 14, "m_title_id": 5, "genre_type": 2}]})");
    Await(CouponDetailDao::Using(1));
    EXPECT_EQ(service.Calls(KestleConfig::API_GET_COUPON_DETAIL).back()["params"]["m_get_item_id"], Json(1));
    ASSERT_TRUE(CouponDetailDao::isDone);
    // The stories name titles 5, 3, 3, 7, 5, which leaves 5, 3, 7: neither sorted nor repeated.
    EXPECT_THAT(CouponDetailDao::CouponTitleDic, testing::ElementsAre(5, 3, 7));
    EXPECT_FALSE(CouponDetailDao::getBeginnerDto);
    // Story 12 is C, of title 3 and genre 1.
    UserDao::purchaseGstoryList.push_back(12);
    const auto names = [](const std::vector<CouponDetailDto>& stories) {
        std::vector<std::string> names;
        for (const auto& story : stories) names.push_back(story.name);
        return names;
    };
    // C is not of title 5, yet it raises the flag, because the purchase check runs over the whole
    // genre first.
    EXPECT_THAT(names(CouponDetailDao::GetDtoList(1, 5, true)), testing::ElementsAre("A"));
    EXPECT_TRUE(CouponDetailDao::PurchasedFlag);
    // The last argument turns the order round: false gives B, A and true gives A, B.
    EXPECT_THAT(names(CouponDetailDao::GetDtoList(1, 0, false)), testing::ElementsAre("B", "A"));
    EXPECT_THAT(names(CouponDetailDao::GetDtoList(1, 0, true)), testing::ElementsAre("A", "B"));
    // Genre 2 holds only E, of title 5, so title 9 leaves nothing; E is not bought, so the flag
    // goes back to false.
    EXPECT_THAT(names(CouponDetailDao::GetDtoList(2, 9, true)), testing::ElementsAre());
    EXPECT_FALSE(CouponDetailDao::PurchasedFlag);
    // Set by hand so that an untouched flag can be told from one reset to false. D has genre 3,
    // but that genre has no list, so the call returns before it writes the flag.
    CouponDetailDao::PurchasedFlag = true;
    EXPECT_THAT(names(CouponDetailDao::GetDtoList(3, 0, true)), testing::ElementsAre());
    EXPECT_TRUE(CouponDetailDao::PurchasedFlag) << "no list, no change";
    EXPECT_TRUE(CouponDetailDao::getMGachaDtoList.empty()) << "the series were the coupon before's";

    service.Command("fail /api/get_coupon_detail_api.php http 408 times 1");
    // Started as a task, not awaited, so that the test can go on to GiveUp while the query is
    // still open.
    Scene::StartTask(CouponDetailDao::Using(1));
    RunSeconds(1);
    GiveUp();
    RunSeconds(1);
    EXPECT_FALSE(CouponDetailDao::isDone);
    // A failed query leaves none of the stories or titles fetched before it.
    EXPECT_TRUE(CouponDetailDao::GetDtoList(1, 0, true).empty());
    EXPECT_TRUE(CouponDetailDao::CouponTitleDic.empty());

    // An array in place of an object is still an answer: the query is done and has no titles.
    reply("[1]");
    Await(CouponDetailDao::Using(1));
    EXPECT_TRUE(CouponDetailDao::isDone);
    EXPECT_TRUE(CouponDetailDao::CouponTitleDic.empty());

    reply(R"({"ticket_info": {"title_id": 4, "m_gstory_id": 9, "hours": 2, "minutes": 5, "title_list": [1, 2]}})");
    Await(CouponDetailDao::Using(1));
    // The title list is static and gathers over fetches without repeats: 1, 2 and then 2, 3 give
    // 1, 2, 3.
    reply(R"({"ticket_info": {"title_id": 4, "title_list": [2, 3]}})");
    Await(CouponDetailDao::Using(1));
    ASSERT_TRUE(CouponDetailDao::getBeginnerDto);
    EXPECT_EQ(CouponDetailDao::getBeginnerDto->titleId, 4);
    EXPECT_THAT(BeginnerTicketDto::BeginnerTicketTitleList, testing::ElementsAre(1, 2, 3));

    // Unlike the string "3" above, "ten" cannot be read as a number, so this query does not end as
    // done.
    reply(R"({"applicable_gstory_list": [{"name": "A", "m_gstory_id": "ten"}]})");
    Settings::Set("DEVELOPMENT_BUILD", true);
    // Capture has to start before the query, which writes the message while it runs.
    testing::internal::CaptureStderr();
    Await(CouponDetailDao::Using(1));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("クーポン詳細データ取得失敗（インターフェースが異なる）"));
    EXPECT_FALSE(CouponDetailDao::isDone);
}
