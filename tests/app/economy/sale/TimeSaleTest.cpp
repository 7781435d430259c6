#include "app/economy/sale/StoryTimeSalePopup.h"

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

// The sale's own story is shown, a day is left out of the clock, and the service charges the sale's price.
TEST_F(TimeSaleTest, TheSaleStoryIsBoughtAtItsPriceAndItsPageFollows) {
    service.Command(R"(set timeSale {"story":303,"price":40,"endsAt":1799416800,"after":"Episode 3"})");
    StoryTimeSalePopup::Open();
    RunSeconds(1);
    EXPECT_EQ(Text("SalePopup/TitleLabel"), "Terms of Surrender");
    EXPECT_THAT(Text("SalePopup/TimeText"), testing::StartsWith("01:59:5"));
    Press("Purchase");
    Press("Yes");
    Press("Close");
    RunSeconds(2);
    EXPECT_EQ(service.Command("get coins"), "960");
    EXPECT_TRUE(UserDao::isGstoryPurchase(303));
    EXPECT_EQ(Scene::FindComponent<StoryTimeSalePopup>(), nullptr);
    EXPECT_NE(Scene::FindComponent<StoryDetailPopup>(), nullptr);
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
