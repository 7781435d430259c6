#include "app/economy/subscription/SubscribeHistoryDao.h"
#include "tests/app/core/CoreTest.h"

namespace {

// Whether a row's text was sent, rather than null.
[[maybe_unused]] bool IsGiven(const std::string&) {
    return true;
}
[[maybe_unused]] bool IsGiven(const std::optional<std::string>& text) {
    return text.has_value();
}

}  // namespace

class SubscriptionTest : public CoreTest {
protected:
    SubscriptionTest() { RegisterReader(); }
};

TEST_F(SubscriptionTest, TheHistoryIsTheMembersAndAFailureLeavesItEmpty) {
    ASSERT_TRUE(Await(SubscribeHistoryDao::Using()));
    EXPECT_TRUE(SubscribeHistoryDao::subscribeHistoryList.empty());

    service.Command(R"(set passLedger [{"planname":"Monthly Access Pass","date":"2027-01-01","name":"1,000 Coins"}])");
    ASSERT_TRUE(Await(SubscribeHistoryDao::Using()));
    ASSERT_EQ(SubscribeHistoryDao::subscribeHistoryList.size(), 1u);
    EXPECT_EQ(SubscribeHistoryDao::subscribeHistoryList[0].planname, "Monthly Access Pass");
    EXPECT_EQ(SubscribeHistoryDao::subscribeHistoryList[0].name, "1,000 Coins");

    service.Command(
        R"(fail /api/get_subscription_history_api.php patch u_subscription_history [{"planname":"x"}] times 1)");
    EXPECT_FALSE(Await(SubscribeHistoryDao::Using()));
    EXPECT_FALSE(SubscribeHistoryDao::isDone);
    EXPECT_TRUE(SubscribeHistoryDao::subscribeHistoryList.empty());

    // A text must be one or null, and a null stays null: the rows before a number in its place stay, and the
    // reading stops there.
    service.Command(R"(fail /api/get_subscription_history_api.php patch u_subscription_history )"
                    R"([{"planname":null,"date":null,"name":"b"},{"planname":"c","date":"d","name":5}] times 1)");
    EXPECT_FALSE(Await(SubscribeHistoryDao::Using()));
    ASSERT_EQ(SubscribeHistoryDao::subscribeHistoryList.size(), 1u);
    EXPECT_FALSE(IsGiven(SubscribeHistoryDao::subscribeHistoryList[0].planname));
    EXPECT_FALSE(IsGiven(SubscribeHistoryDao::subscribeHistoryList[0].date));
    EXPECT_TRUE(IsGiven(SubscribeHistoryDao::subscribeHistoryList[0].name));
}

TEST_F(SubscriptionTest, TheBonusKindFollowsOnlyAnAnswerThatNamesOne) {
    // Only a member of the custom pass has a bonus to choose.
    Node::Create("Choice").StartTask(SubscriptionSelectDao::Using(3));
    EXPECT_EQ(ShownMessage(), "Only members of the Custom Monthly Access Pass choose a bonus.");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    EXPECT_EQ(service.Command("get pass.bonusKind"), "null");
    service.Command("set pass.newMonths 1");
    SubscriptionSelectDao::subscriptionSelectType = 0;
    ASSERT_TRUE(Await(SubscriptionSelectDao::Using(3)));
    EXPECT_EQ(SubscriptionSelectDao::subscriptionSelectType, SubscriptionSelectDao::HEART);
    EXPECT_EQ(service.Command("get pass.bonusKind"), "3");

    const std::pair<const char*, int> replies[] = {
        {"patch subscription_select_type", 3},         // left out: the kind stays
        {"patch subscription_select_type null", 3},    // null: the same
        {R"(patch subscription_select_type "2")", 2},  // a number written as text counts
    };
    for (const auto& [fault, expected] : replies) {
        service.Command(std::string("fail /api/post_subscription_select_api.php ") + fault + " times 1");
        Await(SubscriptionSelectDao::Using(1));
        EXPECT_EQ(SubscriptionSelectDao::subscriptionSelectType, expected) << fault;
    }
}
