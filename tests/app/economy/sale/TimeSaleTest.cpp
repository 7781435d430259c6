#include "app/economy/sale/StoryTimeSalePopup.h"
#include "app/economy/sale/TimeSaleDao.h"

#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"

class TimeSaleTest : public CoreTest {
protected:
    TimeSaleTest() {
        service.Command("set tutorialsDone true");
        RegisterReader();
        Await(MasterDao::Using(false));
        service.Command("clock set 1799323200");
    }

    static std::string Text(const char* path) { return Scene::Find(path).Get<Label>().PlainText(); }
};

// The sale's own story is shown, its clock counts a day as 24 hours, and the service charges the sale's price.
TEST_F(TimeSaleTest, TheSaleStoryIsBoughtAtItsPriceAndItsPageFollows) {
    service.Command(R"(set timeSale {"story":303,"price":40,"endsAt":1799416800,"after":"Episode 3"})");
    StoryTimeSalePopup::Open();
    RunSeconds(1);
    EXPECT_EQ(Text("SalePopup/TitleLabel"), "Terms of Surrender");
    EXPECT_THAT(Text("SalePopup/TimeText"), testing::StartsWith("25:59:5"));
    Press("Purchase");
    Press("Yes");
    Press("Close");
    RunSeconds(2);
    EXPECT_EQ(service.Command("get coins"), "960");
    EXPECT_TRUE(UserDao::isGstoryPurchase(303));
    EXPECT_EQ(Scene::FindComponent<StoryTimeSalePopup>(), nullptr);
    EXPECT_NE(Scene::FindComponent<StoryDetailPopup>(), nullptr);
}

// Showing the popup again keeps the sale fetched before; showing a sale afresh asks for it again.
TEST_F(TimeSaleTest, ShowingAgainKeepsTheSaleHeldAndOnlyAFreshShowAsksAgain) {
    service.Command(R"(set timeSale {"story":303,"price":40,"endsAt":1799416800,"after":"Episode 3"})");
    StoryTimeSalePopup& popup = StoryTimeSalePopup::Open();
    RunSeconds(1);
    service.Command(R"(set timeSale {"story":305,"price":40,"endsAt":1799416800,"after":"Episode 1"})");
    popup.Show();
    RunSeconds(1);
    EXPECT_EQ(service.Calls("/api/user_time_sale_api.php").size(), 1u);
    EXPECT_EQ(Text("SalePopup/TitleLabel"), "Terms of Surrender");
    popup.ShowStoryTimeSale(55);
    RunSeconds(1);
    EXPECT_EQ(service.Calls("/api/user_time_sale_api.php").size(), 2u);
    EXPECT_EQ(TimeSaleDao::timeSalaData.gstoryId, 305);
    EXPECT_NE(Text("SalePopup/TitleLabel"), "Terms of Surrender");
}

TEST_F(TimeSaleTest, TheDeadlineTurnsTheSaleIntoTheTimedOutPanel) {
    const auto isShown = [](const char* panel) {
        return Scene::FindComponent<StoryTimeSalePopup>()->GetNode().Find(panel).IsActiveSelf();
    };
    service.Command(R"(set timeSale {"story":303,"price":40,"endsAt":1799323205,"after":"Episode 3"})");
    StoryTimeSalePopup::Open();
    RunSeconds(1);
    EXPECT_TRUE(isShown("SalePopup"));
    RunSeconds(6);
    EXPECT_FALSE(isShown("SalePopup"));
    EXPECT_TRUE(isShown("ClosePopup"));
    EXPECT_EQ(Text("ClosePopup/MessageLabel"), "Sale has timed out.");
}

// A sale of a story the masters do not know is shown from the reply alone, without its picture; a deadline that
// cannot be read leaves nothing to count down to, and the sale reads as timed out.
TEST_F(TimeSaleTest, AnUnknownStoryIsStillOnSaleAndAnUnreadableDeadlineHasTimedOut) {
    const auto isShown = [](const char* panel) {
        return Scene::FindComponent<StoryTimeSalePopup>()->GetNode().Find(panel).IsActiveSelf();
    };
    service.Command(R"(set timeSale {"story":303,"price":40,"endsAt":1799416800,"after":"Episode 3"})");
    service.Command("fail /api/user_time_sale_api.php patch time_sale_data.gstory_id 987654 times 1");
    StoryTimeSalePopup& popup = StoryTimeSalePopup::Open();
    RunSeconds(1);
    EXPECT_TRUE(isShown("SalePopup"));
    EXPECT_FALSE(isShown("ClosePopup"));
    EXPECT_EQ(Text("SalePopup/TitleLabel"), "Terms of Surrender");
    EXPECT_THAT(Text("SalePopup/TimeText"), testing::StartsWith("25:59:5"));

    service.Command(R"(fail /api/user_time_sale_api.php patch time_sale_data.time_sale_limit "soon" times 1)");
    popup.ShowStoryTimeSale(0);
    RunSeconds(1);
    EXPECT_FALSE(isShown("SalePopup"));
    EXPECT_TRUE(isShown("ClosePopup"));
}

// A coupon that lacks one of its keys spoils the whole reply: the sale held before stays, and so do its coupons.
TEST_F(TimeSaleTest, ACouponWithoutAllItsKeysKeepsTheSaleBefore) {
    service.Command(R"(set timeSale {"story":303,"price":40,"endsAt":1799416800,"after":"Episode 3"})");
    service.Command("set coupons.1 1");
    TimeSaleDao::Reset();
    ASSERT_TRUE(Await(TimeSaleDao::Using()));
    ASSERT_EQ(TimeSaleDao::timeSalaData.gstoryId, 303);
    ASSERT_EQ(TimeSaleDao::couponInfoList.size(), 1u);

    service.Command(R"(set timeSale {"story":305,"price":40,"endsAt":1799416800,"after":"Episode 1"})");
    service.Command(R"(fail /api/user_time_sale_api.php patch story_coupon_list.1.end_date times 1)");
    TimeSaleDao::Reset();
    EXPECT_FALSE(Await(TimeSaleDao::Using()));
    EXPECT_FALSE(TimeSaleDao::isDone);
    EXPECT_EQ(TimeSaleDao::timeSalaData.gstoryId, 303);
    EXPECT_EQ(TimeSaleDao::couponInfoList.size(), 1u);
}
