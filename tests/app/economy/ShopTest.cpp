#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/economy/shop/HistoryPopup.h"
#include "app/economy/shop/ShopDao.h"
#include "app/economy/shop/ShopPopup.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"

class ShopDaoTest : public CoreTest {
protected:
    ShopDaoTest() { RegisterReader(); }
};

TEST_F(ShopDaoTest, AListOfAnotherKindIsEmptyAndANumericTextIsANumber) {
    service.Command("fail /api/get_shop_api.php patch point_item {\"a\":1} times 1");
    Await(ShopDao::Using());
    EXPECT_TRUE(ShopDao::isDone);
    EXPECT_TRUE(ShopDao::MPointItemList().empty());
    EXPECT_FALSE(ShopDao::MHeartItemList().empty());
    service.Command("fail /api/get_shop_api.php patch month_total_payment \"1200\" times 1");
    Await(ShopDao::Using());
    EXPECT_FALSE(ShopDao::MPointItemList().empty());
    EXPECT_EQ(ShopDao::MMonthTotalPayment, 1200);
}

TEST_F(ShopDaoTest, AFlagThatIsANumberStopsTheReadingThere) {
    service.Command("fail /api/get_shop_api.php patch appli_continue_flag 1");
    // The error scene that follows waits for the reader.
    Node::Create("Fetch").StartTask(ShopDao::Using());
    RunSeconds(3);
    TakeFailures();
    EXPECT_FALSE(ShopDao::MPointItemList().empty());
    EXPECT_FALSE(ShopDao::SaleLabel.empty());
    EXPECT_FALSE(ShopDao::BuyPriceFlag);
    EXPECT_EQ(ShopDao::NowDatetime, "");
}

TEST(ShopTextTest, HistoryAmounts) {
    EXPECT_EQ(ShopPopup::PointAmount(0, 0, 5, 3), "+5 Coins");
    EXPECT_EQ(ShopPopup::PointAmount(0, 1, 5, 3), "+8 Coins");
    EXPECT_EQ(ShopPopup::PointAmount(1, 0, 5, 3), "-8 Coins");
    EXPECT_EQ(ShopPopup::PointAmount(2, 0, 5, 3), "");
    EXPECT_EQ(ShopPopup::HeartAmount(0, 5, 3), "+8 Hearts");
    EXPECT_EQ(ShopPopup::HeartAmount(1, 5, 3), "-8 Hearts");
}

TEST(ShopTextTest, ALimitedOfferCountsDaysThenHours) {
    const DateTime now(2027, 1, 7, 12);
    EXPECT_EQ(ShopPopup::SetEndLimitedItemTime(now, now.AddDays(2).AddHours(5)), "2 days left");
    EXPECT_EQ(ShopPopup::SetEndLimitedItemTime(now, now.AddHours(3).AddMinutes(5).AddSeconds(9)), "03:05:09 left");
}

TEST_F(ShopDaoTest, TheHistoryPopupOpensOnTheCoinsAndLeavesThemForItsShop) {
    Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_HISTORY);
    RunSeconds(3);
    Node& grid = popup.Find("ShopMenu/HistoryScroll/ScrollPanel/Lists/PointHistoryContainer/Grid");
    EXPECT_TRUE(grid.IsActive());
    EXPECT_EQ(grid.Find<Label>("00000/ReasonLabel").Text(), "Welcome gift");
    EXPECT_EQ(grid.Find<Label>("00000/PointLabel").Text(), "+1000 Coins");
    popup.Get<HistoryPopup>().OnShopButton();
    EXPECT_FALSE(grid.IsActive());
    EXPECT_EQ(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB), ShopPopupTab::POINT);
}
