// The service's side of giving a story to a friend.
#include "tests/sample/ServiceTest.h"

namespace {

// A sender looks a friend up by uid, pays coins for a story, and the story waits in the friend's
// box until the friend asks for it by stock id. The tests follow that path from both devices,
// reading balances through `Run` and the rest through the service's answers. `Run` speaks for the
// device registered last, so `sender` has to stay declared after `friendOf`.
constexpr const char* kLookUp = "/api/get_gift_user_info.php";
constexpr const char* kSend = "/api/post_gift_api.php";
constexpr const char* kBox = "/api/stock_receive_api.php";
// Requests name the item, 100102, while the friend's list of owned stories holds the story's own
// id, 102.
constexpr int kFoxStory = 102, kFoxItem = 100102, kFreeStoryItem = 100101, kStoryGift = 3;

class GiftsTest : public ServiceTest {
protected:
    Json LookUp(const Device& to, int item = kFoxItem) {
        return Data(sender, kLookUp, {{"receive_user_id", to.uid}, {"exchange_item_id", item}});
    }
    Json Send() { return Data(sender, kSend, {{"receive_user_id", friendOf.uid}, {"m_exchange_item_id", kFoxItem}}); }

    Device friendOf = Register();
    Device sender = Register();  // the latest, whom `Run` addresses
};

TEST_F(GiftsTest, AStoryIsPaidOnceAndWaitsInTheFriendsBoxUntilTaken) {
    Run("set nickname \"Ash\"");
    const Json info = LookUp(friendOf);
    EXPECT_EQ(info["check_result"], Json(true));
    EXPECT_EQ(info["exchange_point"], Json(60));
    EXPECT_EQ(LookUp(sender)["check_result"], Json(false)) << "not to oneself";
    EXPECT_EQ(LookUp(Device{"9ZZZ"})["check_result"], Json(false)) << "nobody";
    EXPECT_NE(ErrorOf(sender, kLookUp, {{"receive_user_id", friendOf.uid}, {"exchange_item_id", kFreeStoryItem}}), 0);

    // The price of 60 leaves 1000 - 60 = 940, and the refused second send must leave the same 940.
    EXPECT_EQ(Send()["exchange_result"], Json(true));
    EXPECT_EQ(Run("get coins"), "940");
    EXPECT_EQ(Send()["exchange_result"], Json(false)) << "the friend has it waiting";
    EXPECT_EQ(Run("get coins"), "940");

    const Json box = Data(friendOf, kBox, {{"u_stock_id", ""}})["gift_box_list"];
    const auto story =
        std::ranges::find_if(box.Items(), [](const Json& gift) { return gift["item_type"] == Json(kStoryGift); });
    // An assertion rather than an expectation, since the lines below dereference the iterator.
    ASSERT_NE(story, box.Items().end());
    EXPECT_EQ((*story)["send_info"], Json("A gift from Ash"));
    const Json taken = Data(friendOf, kBox, {{"u_stock_id", (*story)["u_stock_id"].Dump()}});
    EXPECT_EQ(taken["gifts_acquired_status"], Json(2));
    const Json owned = User(friendOf)["purchase_gstory_list"];
    EXPECT_TRUE(std::ranges::any_of(owned.Items(), [](const Json& id) { return id == Json(kFoxStory); }));
}

TEST_F(GiftsTest, TooFewCoinsAreRefusedAndNothingIsGiven) {
    // One coin below the price of 60, so the refusal is tested right at its edge.
    Run("set coins 59");
    EXPECT_NE(ErrorOf(sender, kSend, {{"receive_user_id", friendOf.uid}, {"m_exchange_item_id", kFoxItem}}), 0);
    EXPECT_EQ(Run("get coins"), "59");
    const Json box = Data(friendOf, kBox, {{"u_stock_id", ""}})["gift_box_list"];
    EXPECT_TRUE(
        std::ranges::none_of(box.Items(), [](const Json& gift) { return gift["item_type"] == Json(kStoryGift); }));
}

// A support id is the scrambled number of its account, and the scrambler ships with the app.
TEST_F(GiftsTest, SupportIdsOfNewAccountsCannotBeCountedAndTryingIdsIsSlowed) {
    Run("clock set 1799323200");
    const Device counted{"901ak41vkt"};  // the first account's number alone, as it was before
    EXPECT_EQ(LookUp(counted)["check_result"], Json(false));
    EXPECT_NE(friendOf.uid, counted.uid);
    EXPECT_EQ(LookUp(friendOf)["check_result"], Json(true));

    const Json wait("Too many attempts. Please wait a while and try again.");
    // With `counted` above, these four make five misses; the successful lookup between them
    // doesn't clear the count.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LookUp(Device{"9ZZZ" + std::to_string(i)})["check_result"], Json(false));
    // While the wait lasts, an existing friend's id gets the same message as an unknown one, so
    // the answer doesn't tell them apart.
    for (const Device& tried : {Device{"9ZZZ"}, friendOf}) {
        const Json envelope =
            Json::Parse(Post(sender, kLookUp, {{"receive_user_id", tried.uid}, {"exchange_item_id", kFoxItem}}).Body());
        EXPECT_EQ(envelope["error"]["error_message"], wait) << tried.uid;
    }
    Run("clock add 31");
    EXPECT_EQ(LookUp(friendOf)["check_result"], Json(true));

    // An account made before ids had random digits keeps its id.
    Run("reader 100001");
    Run("set identity.secret \"\"");
    Run("clock add 3600");
    // The id that found nobody at the start of the test now finds an account.
    EXPECT_EQ(LookUp(counted)["check_result"], Json(true));
}

}  // namespace
