/*
 * Opens the exchange popups over a service whose balances and replies are set by command, then
 * checks the labels, the calls made and the session values left behind. Opening the popup asks for
 * the item and its price, Yes posts the exchange, and Close runs the opener's callback once the
 * messages about granted items are done. The opener and the popup talk through SessionData: the
 * opener sets its flags before Show, and the popup writes its result there. A patched or failing
 * reply must be ordered before the step that makes the call, and time must be run on before the
 * reply can be seen.
 */
#include "app/economy/unlock/ExchangePopup.h"

#include "app/data/FunctionDao.h"
#include "app/data/MasterDao.h"
#include "app/economy/unlock/GstoryExchangePopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/UserDao.h"
#include "app/economy/coupon/CouponGetPopup.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

class ExchangePopupTest : public CoreTest {
protected:
    // Costs 100 coins; coupon 1 takes 20 off, which gives the 80 seen in the tests below.
    static constexpr int kStoryOf100Coins = 100103;

    ExchangePopupTest() { RegisterReader(); }
};

// The exchange sent again is charged the coupon's price, which the popup still shows.
TEST_F(ExchangePopupTest, TheCouponOutlastsAPostWithoutAnAnswer) {
    service.Command("set coupons.1 1");
    Tarnix::TXPermanentData::SetData(PrefsDataKey::SELECT_COUPON_ITEM_ID, "1");
    // This flag says that an opener is waiting; the popup answers by setting
    // CLEAR_POPUP_EXCHANGE_COMP_FLAG to 1 when the exchange is done.
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    auto& popup = ExchangePopup::Show(kStoryOf100Coins);
    // The stored id is taken away right after opening, so the popup has to work from the coupon it
    // read in Show. Reading the store again at the post would lose the discount.
    Tarnix::TXPermanentData::Delete(PrefsDataKey::SELECT_COUPON_ITEM_ID);

    // The failure covers one call, so the second Yes below reaches the service.
    service.Command("fail /api/post_exchange_item_api.php http 408 times 1");
    Press("Yes");
    GiveUp();
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 0);
    EXPECT_EQ(popup.Find<Label>("ExchangeContainer/ItemPoint").PlainText(), "80 Coins");
    Press("Yes");
    RunSeconds(1);
    // 1000 coins less the coupon's price of 80. Without the coupon the balance would be 900.
    EXPECT_EQ(UserDao::TotalPoint(), 920);
    EXPECT_EQ(service.Command("get coupons.1"), "0");
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 1);
}

// Only an exchange made here tells a waiting opener that it is done: one whose answer could not be read is found the
// reader's on asking again, while an item that was hers before the popup opened is told as such and nothing more.
TEST_F(ExchangePopupTest, OnlyAnExchangeMadeHereTellsTheOpenerItIsDone) {
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    service.Command("fail /api/post_exchange_item_api.php patch exchange_result times 1");
    auto& popup = ExchangePopup::Show(kStoryOf100Coins);
    RunSeconds(1);
    Press("Yes");
    RunSeconds(2);
    EXPECT_EQ(popup.Find<Label>("MessageContainer/MessageLabel").PlainText(), "Exchanged.");
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 1);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // Put back to 0, or the 1 left by the first exchange would hide whether the second popup sets
    // it.
    SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 0);
    auto& owned = ExchangePopup::Show(kStoryOf100Coins);
    RunSeconds(1);
    EXPECT_EQ(owned.Find<Label>("MessageContainer/MessageLabel").PlainText(), "Exchanged.");
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 0);
    // One post for both popups: the unreadable answer was settled without posting again, which
    // could have charged twice, and the popup for the owned item posted nothing.
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_EXCHANGE_ITEM).size(), 1u);
}

// With no price to show, the popup says the exchange cannot be made and keeps its close button, rather than staying
// blank with no way out.
TEST_F(ExchangePopupTest, AReaderWhoGivesUpOnThePriceCanStillLeave) {
    service.Command("fail /api/get_exchange_item_api.php http 408 times 1");
    bool isClosed = false;
    auto& popup = ExchangePopup::Show(kStoryOf100Coins, [&] { isClosed = true; });
    // The price request has failed and the reader declines to try again, so the popup has no item
    // to offer.
    GiveUp();
    RunSeconds(1);
    EXPECT_FALSE(popup.Find("ExchangeContainer").IsActiveSelf());
    EXPECT_EQ(popup.Find<Label>("MessageContainer/MessageLabel").PlainText(), "Could not exchange.");
    Press("Close");
    EXPECT_TRUE(isClosed);
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_EXCHANGE_ITEM).size(), 0u);
}

TEST_F(ExchangePopupTest, YesBuysNothingBeforeTheItemHasComeNorTwice) {
    auto& popup = ExchangePopup::Show(kStoryOf100Coins);
    // No time has run since Show, so the item's reply is not in yet. The tap is dropped, not kept
    // for later: a second afterwards there is still no post.
    popup.OnExchangeButton();
    RunSeconds(1);
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_EXCHANGE_ITEM).size(), 0u);
    popup.OnExchangeButton();
    // The second tap comes while the first one's post is still under way, and must not start
    // another.
    popup.OnExchangeButton();
    RunSeconds(1);
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_EXCHANGE_ITEM).size(), 1u);
}

TEST_F(ExchangePopupTest, VoteTicketsAreToldBeforeItCloses) {
    bool isClosed = false;
    ExchangePopup::Show(kStoryOf100Coins, [&] { isClosed = true; });
    service.Command(
        R"(fail /api/post_exchange_item_api.php patch get_vote_ticket {"ticket_name":"Votes","ticket_number":2})");
    Press("Yes");
    Press("Close");
    EXPECT_THAT(ShownMessage(), testing::StartsWith("You got 2 Votes"));
    // The opener's callback waits behind the ticket message; it runs when that message is
    // answered, not when Close is pressed.
    EXPECT_FALSE(isClosed);
    Press("Yes");
    EXPECT_TRUE(isClosed);
}

TEST_F(ExchangePopupTest, AMemberWhoIsShortReadsOnForFreeWhereTheOpenerAllowsIt) {
    // One coin below the price of 100, so the exchange itself is out of reach.
    service.Command("set coins 99");
    // Membership arrives in the common data of the item's own reply, so the popup has to judge it
    // after that reply and not when it opens.
    service.Command("fail /api/get_exchange_item_api.php patch common_user_data.subscription_continued_months 1");
    SessionData::Set(CLEAR_POPUP_MEMBER_FREE_STORY_FLAG, 1);
    SessionData::Set(CLEAR_POPUP_MEMBER_FREE_SCENARIO_ID, 10321);
    ExchangePopup::Show(kStoryOf100Coins);
    Press("Yes");
    EXPECT_TRUE(Reaches(SceneName::StoryScene));
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 10321);
    // Both values are used up by going to the story, so the leave given for this one does not
    // carry over to a later popup.
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_MEMBER_FREE_STORY_FLAG), 0);
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_MEMBER_FREE_SCENARIO_ID), 0);
    EXPECT_EQ(service.Command("get coins"), "99");
}

// A story that the pass cannot buy keeps a grey ticket button that still explains itself; a reader without the pass
// (under the two-plan shop) gets a grey one that takes no tap.
TEST_F(ExchangePopupTest, TheTicketButtonIsGreyedWhereThePassCannotHaveTheStory) {
    constexpr int kStoryOffPass = 626, kStoryOnPass = 402;
    service.Command("world rich");
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    UserDao::subscriptionContinuedMonths = 1;
    // The return type is spelled out because a lambda's deduced type would drop the reference and
    // try to copy the button.
    const auto ticketOf = [](const GstoryExchangePopup& popup) -> Button& {
        return popup.Find<Button>("TicketButton");
    };

    auto& offPass = GstoryExchangePopup::Show(kStoryOffPass);
    RunSeconds(1);
    EXPECT_EQ(ticketOf(offPass).Get<Sprite>().color, Color::Gray());
    ticketOf(offPass).onTap();
    EXPECT_EQ(ShownMessage(), "This story cannot be\npurchased with a Monthly Access Pass.");
    // OK puts away the explanation; the exchange popup beneath it is closed separately on the next
    // line.
    Press("OK");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    auto& onPass = GstoryExchangePopup::Show(kStoryOnPass);
    RunSeconds(1);
    EXPECT_NE(ticketOf(onPass).Get<Sprite>().color, Color::Gray());
    EXPECT_TRUE(ticketOf(onPass).IsEnabled());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // Checked first because the disabled button below belongs to the two-plan shop; with that
    // switched off the last expectations would test another case.
    ASSERT_TRUE(FunctionDao::Singleton().isEnableNewSubscription());
    UserDao::subscriptionContinuedMonths = 0;
    // The same story as before, so the missing pass is the one thing that differs from the enabled
    // button above.
    auto& noPass = GstoryExchangePopup::Show(kStoryOnPass);
    RunSeconds(1);
    EXPECT_EQ(ticketOf(noPass).Get<Sprite>().color, Color::Gray());
    EXPECT_FALSE(ticketOf(noPass).IsEnabled());
}

// Coins equal to the price are enough. The coupon goes with both calls, the completed exchange says so in its event and
// tells the new balance; closing tells of the vote tickets and, above that, of each coupon granted, one after another.
TEST_F(ExchangePopupTest, AnExchangeAtExactlyThePriceCompletesAndClosingTellsWhatItGranted) {
    service.Command("set coupons.1 1");
    // 100 less the coupon's 20 is 80, so the balance meets the price exactly and a check that
    // asked for more than the price would fail here.
    service.Command("set coins 80");
    Tarnix::TXPermanentData::SetData(PrefsDataKey::SELECT_COUPON_ITEM_ID, "1");
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    SessionData::Set(TAPLOG_BUY_ROUTE, 4);
    service.Command(
        "fail /api/get_exchange_item_api.php patch common_user_data.subscription_continued_months 3 times 1");
    bool isClosed = false;
    auto& popup = ExchangePopup::Show(kStoryOf100Coins, [&] { isClosed = true; });
    RunSeconds(1);
    const Json asked = service.Calls(KestleConfig::API_GET_EXCHANGE_ITEM).back()["params"];
    EXPECT_EQ(asked["m_exchange_item_id"], Json(kStoryOf100Coins));
    EXPECT_EQ(asked["coupon_m_get_item_id"], Json("1"));
    EXPECT_FALSE(asked.Has("exchange_count"));
    const Node& offer = popup.Find("ExchangeContainer");
    EXPECT_TRUE(offer.IsActiveSelf());
    // The item's name is left open; the escaped question mark stands for itself, and the pattern
    // has to match the whole text.
    EXPECT_THAT(offer.Find<Label>("MessageLabel").PlainText(), testing::MatchesRegex("Exchange Coins for .+\\?"));
    EXPECT_EQ(offer.Find<Label>("MessageLabel").fontSize, 20);
    EXPECT_EQ(offer.Find<Label>("ItemPointLabel").PlainText(), "Cost: ");
    EXPECT_EQ(offer.Find<Label>("OwnPointLabel").PlainText(), "Current Coins: ");
    EXPECT_EQ(offer.Find<Label>("ItemPoint").PlainText(), "80 Coins");
    EXPECT_EQ(offer.Find<Label>("OwnPoint").PlainText(), "80 Coins");
    // What would be left is not written here, so its row is not shown.
    EXPECT_EQ(offer.Find<Label>("DiffPoint").PlainText(), "");
    EXPECT_FALSE(offer.Find("DiffPoint").IsActiveSelf());
    EXPECT_FALSE(offer.Find("DiffPointLabel").IsActiveSelf());

    service.Command(R"(fail /api/post_exchange_item_api.php patch get_vote_ticket )"
                    R"({"ticket_name":"Vote Tickets","ticket_number":2} times 1)");
    Press("Yes");
    RunSeconds(1);
    const Json posted = service.Calls(KestleConfig::API_POST_EXCHANGE_ITEM).back()["params"];
    EXPECT_EQ(posted["m_exchange_item_id"], Json(kStoryOf100Coins));
    EXPECT_EQ(posted["coupon_m_get_item_id"], Json("1"));
    EXPECT_TRUE(posted["push_notification_setting_flag"].IsString());
    EXPECT_FALSE(posted.Has("exchange_count"));
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 1);
    // 80 - 80 leaves 0, so this line shows the balance after the exchange, not the one the popup
    // opened with.
    EXPECT_EQ(popup.Find<Label>("MessageContainer/MessageLabel").PlainText(), "Exchanged.\n\nCurrent Coins: 0 Coins");
    const auto logs = service.Calls("/api/log_call_api.php");
    // Calling back() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(logs.empty());
    // The route is the 4 set in TAPLOG_BUY_ROUTE, and the point is the discounted 80, not the full
    // 100.
    EXPECT_EQ(logs.back()["params"]["content"].ToString(),
              Format("BUY_ROUTE_EXCHANGE_POINT : buy_route=4 : exchange_get_item_id={0} : point=80", kStoryOf100Coins));
    const auto events = service.Calls(KestleConfig::API_EVENT_LOG);
    ASSERT_FALSE(events.empty());
    EXPECT_THAT(events.back()["params"]["params"].ToString(), testing::HasSubstr("|exchange_type=coupon|"));

    // Coupons granted come with the common data of a reply.
    service.Command(R"(fail /api/user_api.php patch get_coupon_data )"
                    R"([{"m_get_item_id":11,"coupon_type":1,"condition_type":1,"coupon_name":"c1","count":1},)"
                    R"({"m_get_item_id":12,"coupon_type":1,"condition_type":1,"coupon_name":"c2","count":1}] times 1)");
    // This call is made for its common data alone: reading the reply fills UserDao's list with the
    // two coupons that closing will tell of.
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    ASSERT_EQ(UserDao::mGetCouponInfoList.size(), 2u);
    Press("Close");
    EXPECT_FALSE(isClosed);
    RunSeconds(1);
    // The coupon's popup lies in front of the ticket message, so it has to be closed before that
    // message can be read.
    EXPECT_EQ(CommonPopupManager::TopPopup(), &Scene::Single<CouponGetPopup>()->GetNode());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    // Closing the first coupon's popup brings up one for the second. After that the list is empty,
    // so the same coupons are not told again.
    ASSERT_TRUE(Scene::Single<CouponGetPopup>());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    EXPECT_TRUE(UserDao::mGetCouponInfoList.empty());
    EXPECT_THAT(ShownMarkup(), testing::StartsWith("[0e1438]You got 2 Vote Tickets"));
    EXPECT_THAT(Buttons(), testing::ElementsAre("Yes"));
    EXPECT_EQ(ShownMessage(),
              "You got 2 Vote Tickets\n\n*You can view your History by tapping\nyour Votes on applicable Event pages.");
    Press("Yes");
    EXPECT_TRUE(isClosed);

    // One coin short: the shop's question, or for a member whose opener allows it, the next story for free.
    service.Command("set coins 79");
    service.Command("fail /api/user_api.php patch common_user_data.subscription_continued_months 3 times 1");
    // Brings the new balance and the membership into UserDao; the command above changed the
    // service alone.
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    ASSERT_EQ(UserDao::TotalPoint(), 79);
    // Price, balance and membership stay the same in both rounds, so the opener's flag alone
    // decides which container is shown.
    for (const int allowed : {0, 1}) {
        SessionData::Set(CLEAR_POPUP_MEMBER_FREE_STORY_FLAG, allowed);
        // The story was bought earlier in this test, so the reply has to say is_exchange false, or
        // the popup would report it as exchanged. The price is given as 80 because the coupon is
        // spent; against 79 coins that is one short.
        service.Command(R"(fail /api/get_exchange_item_api.php patch . )"
                        R"({"item_name": "Ep 3", "exchange_point": 80, "is_exchange": false} times 1)");
        auto& shortOne = ExchangePopup::Show(kStoryOf100Coins);
        RunSeconds(1);
        const char* shown = allowed ? "MessageFreeStoryContainer" : "ExchangeContainer";
        EXPECT_TRUE(shortOne.Find(shown).IsActiveSelf()) << allowed;
        EXPECT_EQ(shortOne.Find<Label>(std::string(shown) + "/MessageLabel").Text(),
                  allowed ? "[533B21]Continue[E878C0] to the next story for free?"
                          : "You do not have enough Coins. \nAdd more Coins?");
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}
