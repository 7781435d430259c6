#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/MessagePopup.h"
#include "app/core/scene/SceneName.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/release/GachaEventReleasePopup.h"
#include "platform/io/Settings.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"

namespace {

class GachaReleaseTest : public CoreTest {
protected:
    GachaReleaseTest() {
        for (const char* scene : {"GachaEventTopScene", "GachaEventItemListScene"}) {
            Files::Write(dataDir.path / "assets" / "Scenes" / (std::string(scene) + ".xml"), "<Screen/>");
        }
        service.Command("set tutorialsDone true");
        RegisterReader();
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    }
};

}  // namespace

// Each answer to an unlock has its message and leads on from its button. One outside the three has no text of its own
// and takes the general failure's; it leads to the event's top, as a refusal does.
TEST_F(GachaReleaseTest, EachAnswerSaysWhatItMeansAndLeadsOn) {
    const struct {
        const char* status;
        const char* text;
        SceneName next;
    } cases[] = {
        {"1", "You do not have enough Coins.", SceneName::GachaEventTopScene},
        {"2", "An error has occurred", SceneName::GachaEventItemListScene},
        {"7", "An error has occurred", SceneName::GachaEventTopScene},
        {"-1", "An error has occurred", SceneName::GachaEventTopScene},
        {"", "An error has occurred", SceneName::GachaEventItemListScene},  // no status at all
    };
    Settings::Set("DEVELOPMENT_BUILD", true);
    for (const auto& c : cases) {
        service.Command("fail /api/gacha_back_number_release.php patch use_status" +
                        (*c.status ? " " + std::string(c.status) : "") + " times 1");
        auto& popup =
            CommonPopupManager::ShowPopup<GachaReleaseExchangePopup>(KestleConfig::POPUP_GACHA_RELEASE_EXCAHNGE);
        popup.ShowPopup(4, 300, "Winter Ball");
        testing::internal::CaptureStderr();
        popup.OnGachaPlayExecute();
        EXPECT_EQ(ShownMessage(), c.text) << c.status;
        const std::string log = testing::internal::GetCapturedStderr();
        if (!*c.status) {
            // The reply that lacks the status is logged as one that does not fit, with where it was read.
            EXPECT_THAT(log, testing::HasSubstr("error: データ取得失敗（インターフェースが異なる）\nexception: "));
        }
        Press("OK");
        EXPECT_TRUE(Reaches(c.next)) << c.status;
        Layout::LoadScene("HomeScene");
        RunFrames(2);
    }
}

// Each OK that reaches the confirmation posts the unlock once. The unlocked message leads to the event's top by its
// button; closed otherwise, it loads no scene.
TEST_F(GachaReleaseTest, EachOkPostsOnceAndTheUnlockedMessageLeadsOnByItsButton) {
    auto& popup = CommonPopupManager::ShowPopup<GachaReleaseExchangePopup>(KestleConfig::POPUP_GACHA_RELEASE_EXCAHNGE);
    popup.ShowPopup(4, 300, "Winter Ball");
    service.Command("forget-calls");
    service.Command("fail /api/gacha_back_number_release.php patch use_status 0 times 2");
    popup.OnGachaPlayExecute();
    popup.OnGachaPlayExecute();
    EXPECT_EQ(ShownMessage(), "\"Winter Ball\"\nUnlocked");
    EXPECT_EQ(service.Calls("/api/gacha_back_number_release.php").size(), 2u);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Event Page"}));
    while (CommonPopupManager::IsShowingPopup() && Scene::FindComponent<MessagePopup>()) {
        CommonPopupManager::ClosePopup();
        RunFrames(2);
    }
    RunSeconds(2);
    EXPECT_FALSE(IsRunningScene(SceneName::GachaEventTopScene));
}

// Short of the price, the reader is told both sums and offered the shop's Coins tab; back from the shop with enough,
// the check runs again and the confirmation shows the balance before and after.
TEST_F(GachaReleaseTest, TooFewCoinsLeadThroughTheShopBackToTheConfirmation) {
    service.Command("set coins 149");
    service.Command("set chargedCoins 0");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    auto& popup = CommonPopupManager::ShowPopup<GachaEventReleasePopup>(KestleConfig::POPUP_GACHA_EVENT_RELEASE);
    popup.ShowGachaEventReleasePopup(4, 150, "", "Winter Ball");
    popup.OnExchangeReleaseButton(4, 150, "Winter Ball");
    EXPECT_EQ(ShownMarkup(),
              "[0e1438]You do not have enough Coins.\nWould you like to add more？\n\nCoins needed：  150\n"
              "Current Coins：  149");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Yes", "Close"}));
    Press("Yes");
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB), ShopPopupTab::POINT);
    service.Command("set coins 150");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    while (!Scene::FindComponent<GachaReleaseExchangePopup>() && CommonPopupManager::IsShowingPopup()) {
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    const auto* confirmation = Scene::FindComponent<GachaReleaseExchangePopup>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->Find<Label>("MessageLabel").PlainText(), "Unlock\n\"Winter Ball\"\n?");
    EXPECT_EQ(confirmation->Find<Label>("CostBack/UseHeartLabel").PlainText(), "Current Coins：150 > 0");
}
