#include "app/economy/coupon/CouponDetailDao.h"
#include "app/economy/unlock/GetCouponListDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"
#include "tests/app/core/CoreTest.h"

class CouponDetailDaoTest : public CoreTest {
protected:
    CouponDetailDaoTest() { RegisterReader(); }
};

// A gacha coupon's banners are its own: the next coupon, which has none, shows none.
TEST_F(CouponDetailDaoTest, EachFetchStandsAlone) {
    service.Command("set coupons.1 1");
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
    const auto all = CouponDetailDao::GetDtoList(CouponDetailDao::MAIN, 0, true);
    ASSERT_FALSE(all.empty());
    EXPECT_FALSE(CouponDetailDao::PurchasedFlag);
    const int bought = all.front().gstoryId, title = all.front().titleId;

    UserDao::purchaseGstoryList.push_back(bought);
    const auto rest = CouponDetailDao::GetDtoList(CouponDetailDao::MAIN, title, false);
    EXPECT_TRUE(CouponDetailDao::PurchasedFlag);
    EXPECT_TRUE(std::ranges::none_of(rest, [&](const auto& story) { return story.gstoryId == bought; }));
    EXPECT_TRUE(std::ranges::all_of(rest, [&](const auto& story) { return story.titleId == title; }));
    EXPECT_TRUE(CouponDetailDao::GetDtoList(7, 0, true).empty());
}

// A story whose coupon reply names no exchange item offers no coupons: the item kept from the story before would be
// what a coupon bought.
TEST_F(CouponDetailDaoTest, ACouponListWithoutTheStorysExchangeItemOffersNone) {
    service.Command("set coupons.1 1");
    Await(GetCouponListDao::Using(205));
    ASSERT_NE(GetCouponListDao::mExchangeGetItemId, 0);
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
    service.Command(R"(fail /api/get_coupon_list_api.php patch . )"
                    R"({"coupon_list": {"1": {"m_get_item_id": 1}}, "m_exchange_get_item_id": 5} times 1)");
    Await(GetCouponListDao::Using(205));
    EXPECT_TRUE(GetCouponListDao::isDone);
    EXPECT_TRUE(GetCouponListDao::getCouponList.empty());
    EXPECT_EQ(GetCouponListDao::mExchangeGetItemId, 0);
    Await(GetCouponListDao::Using(205));
    EXPECT_EQ(service.Calls(KestleConfig::API_GET_COUPON_LIST).size(), 2u);
}
