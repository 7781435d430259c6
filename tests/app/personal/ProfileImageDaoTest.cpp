#include "app/personal/profile/ProfileImageDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/data/UserDao.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/profile/IconItemPopups.h"

#include "platform/core/Scene.h"
#include "platform/io/Settings.h"
#include "tests/app/core/CoreTest.h"

namespace {

class ProfileImageDaoTest : public CoreTest {
protected:
    ProfileImageDaoTest() { RegisterReader(); }

    void Fetch(const std::string& patch) {
        if (!patch.empty()) service.Command("fail /api/get_profile_image_list_api.php patch " + patch + " times 1");
        ProfileImageDao::Reset();
        Await(ProfileImageDao::Using());
    }
};

// A damaged icon (a key missing, or a name that is not a text) stops the list there; a null name is none; what was read
// before it stays, and the reply counts as read.
TEST_F(ProfileImageDaoTest, ReadsEachFormOfAnIcon) {
    Fetch("");
    const std::size_t owned = ProfileImageDao::acquiredList.size(), others = ProfileImageDao::unacquiredList.size();
    ASSERT_GE(owned, 1u);
    ASSERT_GE(others, 1u);

    struct Case {
        const char* patch;
        std::size_t owned, others;
    };
    for (const Case& c :
         {Case{"acquired_list.0.title_id null", owned, others},
          Case{"acquired_list.0.m_profile_image_id \"4\"", owned, others}, Case{"unacquired_list", owned, 0},
          Case{"acquired_list.0.name null", owned, others}, Case{"acquired_list.0.caption", 0, 0},
          Case{"unacquired_list.0.name null", owned, others}, Case{"unacquired_list.0.name 5", owned, 0}}) {
        SCOPED_TRACE(c.patch);
        Fetch(c.patch);
        EXPECT_TRUE(ProfileImageDao::isDone);
        EXPECT_EQ(ProfileImageDao::acquiredList.size(), c.owned);
        EXPECT_EQ(ProfileImageDao::unacquiredList.size(), c.others);
    }
    Fetch("acquired_list.0.m_profile_image_id \"4\"");
    EXPECT_EQ(ProfileImageDao::acquiredList.front().mProfileImageId, 4);
    Fetch("acquired_list.0.title_id null");
    EXPECT_EQ(ProfileImageDao::acquiredList.front().titleId, 0);
    Fetch("acquired_list.0.name null");
    EXPECT_EQ(ProfileImageDao::acquiredList.front().name, std::nullopt);
    EXPECT_TRUE(ProfileImageDao::acquiredList.front().caption.has_value());
}

// The log tells what failed and what was running then.
TEST_F(ProfileImageDaoTest, ADamagedIconIsLoggedWithItsTrace) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Fetch("acquired_list.0.caption");
    const std::string log = testing::internal::GetCapturedStderr();
    const size_t error = log.find("error: データ取得失敗（インターフェースが異なる）\n");
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_THAT(log.substr(error), testing::HasSubstr("task static Task ProfileImageDao::Using")) << log;
}

// A list call that failed leaves both lists empty, not those of the call before, and the next call asks again.
TEST_F(ProfileImageDaoTest, AFailedCallLeavesBothListsEmptyAndIsAskedAgain) {
    Fetch("");
    ASSERT_FALSE(ProfileImageDao::acquiredList.empty());
    ASSERT_FALSE(ProfileImageDao::unacquiredList.empty());
    ProfileImageDao::Reset();
    service.Command("fail /api/get_profile_image_list_api.php http 408 times 1");
    Scene::StartTask(ProfileImageDao::Using());
    RunSeconds(1);
    GiveUp();
    RunSeconds(1);
    EXPECT_TRUE(ProfileImageDao::acquiredList.empty());
    EXPECT_TRUE(ProfileImageDao::unacquiredList.empty());
    EXPECT_FALSE(ProfileImageDao::isDone);
    TakePaths();
    Await(ProfileImageDao::Using());
    EXPECT_THAT(TakePaths(), testing::Contains("/api/get_profile_image_list_api.php"));
    EXPECT_TRUE(ProfileImageDao::isDone);
}

TEST_F(ProfileImageDaoTest, SendsNothingWhileAReplyIsHeld) {
    Fetch("");
    TakePaths();
    Await(ProfileImageDao::Using());
    EXPECT_TRUE(TakePaths().empty());
}

// The offer tells the price and the coins held, each with its count's noun; once the exchange closes, the offer and the
// editor under it go too, and the editor's opener hears of it.
TEST_F(ProfileImageDaoTest, AnIconOnOfferTellsItsPriceAndGoesWithTheEditorOnceTheExchangeCloses) {
    Fetch("");
    ASSERT_FALSE(ProfileImageDao::unacquiredList.empty());
    const int item = ProfileImageDao::unacquiredList.front().mExchangeGetItemId;
    CommonPopupManager::ShowSmallPopupMessage("the editor");
    int exchanged = 0;
    auto& offer = CommonPopupManager::ShowPopup<IconItemExchangePopup>(KestleConfig::POPUP_ICON_EXCHANGE_POPUP);
    for (const auto& [coins, text, balance] :
         {std::tuple{300, "Get by exchanging 300 coins?", "Current Coins：1250 coins"},
          {1, "Get by exchanging 1 coin?", "Current Coins：1 coin"}}) {
        UserDao::freePoint = coins == 1 ? 1 : 1000;
        UserDao::chargePoint = coins == 1 ? 0 : 250;
        offer.ShowProfileIconExchangePopup("Rose", coins, item, "", [&] { ++exchanged; });
        EXPECT_EQ(offer.Find<Label>("ExchangeButton/Label").PlainText(), "Purchase");
        EXPECT_EQ(offer.Find<Label>("Confirm").PlainText(), text);
        EXPECT_EQ(offer.Find<Label>("UserPoint").PlainText(), balance);
    }
    RunFrames(2);
    TakePaths();
    offer.OnExchangeButton(item);
    RunSeconds(1);
    ASSERT_NE(Scene::FindComponent<ExchangePopup>(), nullptr);
    EXPECT_THAT(TakePaths(), testing::Contains("/api/get_exchange_item_api.php"));
    CommonPopupManager::ClosePopup();
    RunFrames(3);
    EXPECT_EQ(exchanged, 1);
    EXPECT_EQ(CommonPopupManager::TopPopup(), nullptr);
}

}  // namespace
