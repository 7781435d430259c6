#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/myroom/MyRoomBonusChanceDao.h"
#include "app/myroom/MyRoomBonusChancePopup.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"

class BonusChanceTest : public CoreTest {
protected:
    BonusChanceTest() { RegisterReader(); }

    static std::string Offered(int seriesId) {
        MyRoomBonusChanceDao::Reset();
        Await(MyRoomBonusChanceDao::Using(seriesId));
        return std::to_string(MyRoomBonusChanceDao::bonusFreePlayCount) + " " +
               std::to_string(MyRoomBonusChanceDao::bonusHeartNumber);
    }
};

// Each series has its figures; a figure the reply leaves out, or a reply that fails, keeps the one before.
TEST_F(BonusChanceTest, EachSeriesHasItsFiguresAndAMissingOneIsKept) {
    EXPECT_EQ(Offered(2), "5 150");
    service.Command("fail /api/myroom_bonus_chance_api.php patch bonus_heart_number times 1");
    EXPECT_EQ(Offered(1), "3 150");
    EXPECT_TRUE(MyRoomBonusChanceDao::isDone);
    service.Command("fail /api/myroom_bonus_chance_api.php garbage times 1");
    EXPECT_EQ(Offered(1), "3 150");
    TakeFailures();
    EXPECT_FALSE(MyRoomBonusChanceDao::isDone);
    EXPECT_EQ(Offered(1), "3 90");
}

// The offer tells its series' free plays, its noun agreeing with the count, and the hearts saved; a figure the reply
// leaves null keeps the one before.
TEST_F(BonusChanceTest, TheOfferTellsItsFreePlaysAndHeartsInItsOwnColours) {
    const struct {
        const char* reply;
        const char* plays;
        const char* hearts;
    } rows[] = {
        {R"({"bonus_free_play_count": 3, "bonus_heart_number": 150})",
         "[0E143A]You can play free\n[CE5296]3 more times[-]\nfor this event![-]",
         "Don't miss this chance to save 150 ♥!"},
        {R"({"bonus_free_play_count": 1, "bonus_heart_number": null})",
         "[0E143A]You can play free\n[CE5296]1 more time[-]\nfor this event![-]",
         "Don't miss this chance to save 150 ♥!"},
    };
    for (const auto& [reply, plays, hearts] : rows) {
        SCOPED_TRACE(reply);
        service.Command(std::string("fail /api/myroom_bonus_chance_api.php patch . ") + reply + " times 1");
        Node& offer = CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_BONUS_CHANCE);
        offer.Get<MyRoomBonusChancePopup>().ShowPopup(2);
        RunSeconds(2);
        EXPECT_EQ(offer.Find<Label>("Message1").Text(),
                  "[0E143A]Become a Monthly Access Pass member to spin again![-]");
        EXPECT_EQ(offer.Find<Label>("Message2").Text(), plays);
        EXPECT_EQ(offer.Find<Label>("Box/Label").Text(), hearts);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// Only "Quit" tells the service, and it leads to the series that was offered.
TEST_F(BonusChanceTest, TurningTheOfferDownTellsTheServiceOnce) {
    Node& offer = CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_BONUS_CHANCE);
    offer.Get<MyRoomBonusChancePopup>().ShowPopup(2);
    RunSeconds(2);
    TakePaths();
    Press("No, thanks");
    Press("Don't quit");
    EXPECT_NE(Scene::FindComponent<MyRoomBonusChancePopup>(), nullptr);
    EXPECT_THAT(TakePaths(), testing::IsEmpty());

    Press("No, thanks");
    Press("Quit");
    RunSeconds(2);
    // The event's page, which it goes on to, makes calls of its own.
    EXPECT_THAT(TakePaths(), testing::Contains("/api/post_bonus_chance_reject_api.php").Times(1));
    EXPECT_EQ(SessionData::Get(SessionDataKey::GACHA_EVENT_SCENE_GACHA_ID), 2);
    EXPECT_EQ(Scene::FindComponent<MyRoomBonusChancePopup>(), nullptr);
    EXPECT_EQ(service.Command("get bonusChance.rejected.2") != "null", true);
}

// Joining opens the shop on its plans; the offer goes when the shop closes on a member, and stays otherwise.
TEST_F(BonusChanceTest, JoiningClosesTheOfferOnlyForANewMember) {
    for (const bool joins : {false, true}) {
        SCOPED_TRACE(joins);
        UserDao::subscriptionContinuedMonths = UserDao::newSubscriptionContinuedMonths = 0;
        Node& offer = CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_BONUS_CHANCE);
        offer.Get<MyRoomBonusChancePopup>().ShowPopup(2);
        RunSeconds(2);
        offer.Get<MyRoomBonusChancePopup>().OnJoinButton();
        RunSeconds(2);
        EXPECT_EQ(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB), ShopPopupTab::SUBSCRIBE);
        ASSERT_TRUE(IsShopOpen());
        if (joins) UserDao::subscriptionContinuedMonths = 1;
        // The shop may show a popup of its own over it.
        for (int popup = 0; popup < 5 && IsShopOpen(); ++popup) {
            CommonPopupManager::ClosePopup();
            RunSeconds(1);
        }
        ASSERT_FALSE(IsShopOpen());
        EXPECT_EQ(Scene::FindComponent<MyRoomBonusChancePopup>() != nullptr, !joins);
        while (CommonPopupManager::IsShowingPopup()) {
            CommonPopupManager::ClosePopup();
            RunSeconds(1);
        }
    }
}
