/*
 * Opens the popup that unlocks a story's choices for hearts, presses its buttons, and compares
 * what it shows, what it posts and what the service holds afterwards. The chosen coupon's id
 * travels through the permanent store while its count and discount go to Show, so a test fills the
 * store before opening the popup. RunSeconds gives replies and closings time to finish before they
 * are checked.
 */
#include "app/economy/unlock/ExchangeAllChoicePopup.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"
#include "framework/store/TXPermanentData.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "tests/app/core/CoreTest.h"

namespace Store = Tarnix::TXPermanentData;
using enum ExchangeAllChoicePopup::DISPLAY_MODE;

class ExchangeAllChoicePopupTest : public CoreTest {
protected:
    static constexpr int kSongStory = 401;  // 30 hearts for its two paid choices
    // The coupon item's id, as text; the same 2 names its stock in the service, coupons.2.
    static constexpr char kFiveHeartsOff[] = "2";

    ExchangeAllChoicePopupTest() { RegisterReader(); }
    ~ExchangeAllChoicePopupTest() override {
        // A popup left open by a test is closed here. The bound of five rounds ends the loop even
        // if one stays.
        for (int i = 0; i < 5 && Scene::FindComponent<ExchangeAllChoicePopup>(); ++i) {
            CommonPopupManager::ClosePopup();
            RunSeconds(1);
        }
    }

    static std::string Text(const ExchangeAllChoicePopup& popup, const std::string& label) {
        return popup.Find<Label>(label).PlainText();
    }
};

// The one test here that talks to the service: too few hearts first, then enough with two coupons.
TEST_F(ExchangeAllChoicePopupTest, TheServiceSetsThePriceTakesNoMoreThanThereIsAndChargesOnce) {
    service.Command("set hearts 25");
    service.Command("set coupons.2 2");
    const auto& short_ = ExchangeAllChoicePopup::Show(30, kSongStory, 2);
    Press("Yes");
    RunSeconds(1);
    EXPECT_EQ(Text(short_, "MessageContainer/MessageLabel"), "You do not have enough Hearts.");
    EXPECT_EQ(service.Command("get hearts"), "25");
    Press("Close");
    RunSeconds(1);

    Store::SetData(PrefsDataKey::SELECT_COUPON_ITEM_ID, kFiveHeartsOff);
    // The app believes in a bigger discount than the service gives: its price goes below zero.
    const auto& popup = ExchangeAllChoicePopup::Show(30, kSongStory, 2, QTY, 2, 50);
    // In QTY mode the first Yes leads to the question and posts nothing; the next one posts.
    Press("Yes");
    EXPECT_EQ(Text(popup, "ExchangeContainer/MessageLabel"), "Unlock all story choices for\n0 Hearts.");

    service.Command("fail /api/post_exchange_all_choice_api.php http 408 times 1");
    Press("Yes");
    GiveUp();
    EXPECT_EQ(Store::GetData(PrefsDataKey::SELECT_COUPON_ITEM_ID), kFiveHeartsOff);
    Press("Yes");
    RunSeconds(1);
    const auto& posts = service.Calls(KestleConfig::API_POST_EXCHANGE_ALL_CHOICE);
    // Three posts: the one refused at 25 hearts, the one that failed with 408, and the one that
    // went through.
    ASSERT_EQ(posts.size(), 3u);
    const Json& sent = posts.back()["params"];
    EXPECT_EQ(sent["coupon_m_get_item_id"].ToString(), kFiveHeartsOff);
    EXPECT_EQ(sent["all_choice_heart_number"].ToInt(), -70);
    // The service works out its own price: 30 less 2 coupons of 5 is 20, and 25 - 20 leaves 5. The
    // app's own sum was 30 - 2 * 50 = -70.
    EXPECT_EQ(UserDao::Heart(), 5);
    EXPECT_EQ(service.Command("get hearts"), "5");
    EXPECT_EQ(service.Command("get coupons.2"), "0");
    EXPECT_FALSE(Store::HasKey(PrefsDataKey::SELECT_COUPON_ITEM_ID));
}

TEST_F(ExchangeAllChoicePopupTest, ClosingWithoutPostingForgetsTheCoupon) {
    Store::SetData(PrefsDataKey::SELECT_COUPON_ITEM_ID, kFiveHeartsOff);
    ExchangeAllChoicePopup::Show(30, kSongStory, 2, QTY, 1, 5);
    Press("Close");
    RunSeconds(1);
    EXPECT_FALSE(Store::HasKeyAndNullOrEmptyCheck(PrefsDataKey::SELECT_COUPON_ITEM_ID));
}

TEST(ExchangeAllChoiceCount, OnlyAPlainNumberOfThreeDigitsCounts) {
    for (const char* text : {"", "1000", "1 ", "-1", "1.5", "+1", "1\u3000"}) {
        EXPECT_FALSE(ExchangeAllChoicePopup::Validation(text)) << text;
    }
    for (const char* text : {"0", "7", "999"}) EXPECT_TRUE(ExchangeAllChoicePopup::Validation(text)) << text;
}
