/*
 * Checks how the prizes of a gacha play are presented, in the result popup alone and in the whole
 * result scene. Both take their prizes from the static GachaPlayDao::getItemInfoList, so it is
 * cleared and refilled before either is opened. The scene shows the prizes one by one while its
 * meter climbs, then offers its buttons and opens the result popup by itself. After that the play
 * button is tried with different reader data, until a free play gets through and its request
 * reaches the service.
 */
#include "app/gacha/result/GachaEventResultPopup.h"

#include <functional>

#include "app/core/popup/CommonPopupManager.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaMessage.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/GachaPictures.h"
#include "platform/data/Format.h"
#include "platform/draw/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "tests/app/core/CoreTest.h"

namespace {

using testing::ElementsAre;

class GachaEventResultPopupTest : public CoreTest {};

// The names that the reader sees in the popup's cells, in the tree's order.
std::vector<std::string> ShownNames(const Node& node) {
    std::vector<std::string> names;
    // A std::function lets the lambda call itself. Parents are visited before their children, and
    // an inactive node ends the walk at that point, so names inside a hidden template are not
    // collected.
    const std::function<void(const Node&)> visit = [&](const Node& at) {
        if (!at.IsActive()) return;
        if (at.name == "ItemName") names.push_back(at.Get<Label>().PlainText());
        for (const Node* child : at.Children()) visit(*child);
    };
    visit(node);
    return names;
}

TEST_F(GachaEventResultPopupTest, EveryCellShownHoldsAPrize) {
    // The list is static and may still hold another test's prizes, which would add cells.
    GachaPlayDao::getItemInfoList.clear();
    for (const char* name : {"first", "second", "third"}) {
        GetItemInfoDto item;
        item.itemName = name;
        item.rate = 1;
        GachaPlayDao::getItemInfoList.push_back(item);
    }
    auto& popup = CommonPopupManager::ShowPopup<GachaEventResultPopup>(KestleConfig::POPUP_GACHA_MULTI_RESULT);
    popup.ShowGachaResultPopup();
    RunFrames(2);
    const Node& node = popup.GetNode();
    // Three prizes need only two numbered cells, because the first one has a place of its own
    // outside the grid, RareItemBase.
    EXPECT_TRUE(node.Find("Grid/0001").IsActive());
    EXPECT_TRUE(node.Find("Grid/0002").IsActive());
    // The cell template, taken out of the grid, shows no prize: left shown it would be an empty cell on the popup.
    EXPECT_FALSE(node.Find("ItemBase").IsActive());
    // ElementsAre wants exactly these names in this order, so a visible cell too many fails the
    // test as surely as a missing prize.
    EXPECT_THAT(ShownNames(node), ElementsAre("first", "second", "third"));
}

}  // namespace

#include "app/core/SessionData.h"
#include "app/core/popup/MessagePopup.h"
#include "app/data/UserDao.h"
#include "app/gacha/play/GachaPlayExchangePopup.h"
#include "app/gacha/result/GachaEventResultSceneController.h"
#include "app/gacha/result/GachaResultEffectController.h"
#include "platform/core/Scene.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

class GachaResultSceneTest : public CoreTest {
protected:
    // Fills in what the scene reads as it loads, so the values must be in place before LoadScene.
    // A test may change them later for the next tap.
    GachaResultSceneTest() {
        GachaPlayDao::getItemInfoList.clear();
        // One prize of each look: 3 is drawn with the super rare frame, 2 with the rare frame and
        // 1 with none.
        for (int rate : {3, 2, 1}) {
            GetItemInfoDto item;
            item.itemName = "prize " + std::to_string(rate);
            item.rate = rate;
            GachaPlayDao::getItemInfoList.push_back(item);
        }
        // The count after the play, its prizes included. With three prizes the scene has to start
        // from 7 - 3 = 4.
        GachaPlayDao::getCount = 7;
        GachaPlayDao::maxGetCount = 20;
        GachaPlayDao::multiPlayFlag = true;
        GachaPlayDao::freePlayFlag = 0;
        GachaPlayDao::exchangeHeartNumber = 50;
        GachaPlayDao::couponFlag = true;
        GachaPlayDao::myroomTrialStatus = false;
        SessionData::Set(SessionDataKey::GACHA_EVENT_SCENE_GACHA_ID, 12);
    }

    // Joins the two labels and the bar's value into one text, such as "5/20 0.250000".
    // std::to_string writes six decimals, so the expected texts are built with it too.
    static std::string Meter(const GachaEventResultSceneController& scene) {
        const Node& meter = *scene.meterObject;
        return meter.Find<Label>("MeterNumber/GetLabel").Text() + meter.Find<Label>("MeterNumber/MaxLabel").Text() +
               " " + std::to_string(meter.Find<ProgressBar>("ProgressBar").Value());
    }

    // Gives the empty text when no message popup is open, so a refusal that never appears fails a
    // comparison instead of crashing. Colour codes such as [0e1438] stay in the text.
    static std::string ShownText() {
        const MessagePopup* message = Scene::FindComponent<MessagePopup>();
        return message ? message->Find<Label>("Label").Text() : "";
    }
};

TEST(GachaResultViewTest, AWidePictureShowsItsMiddleSquare) {
    // The square is given as fractions of the picture. At 300 x 200 its side is 200, and the 100
    // left over is split in two: x is 50/300 and the width 200/300. At 301 the half of 101 is cut
    // to 50.
    const Rect square = GachaResultCharaViewController::SquareOf(300, 200);
    EXPECT_FLOAT_EQ(square.x, 50.f / 300);
    EXPECT_FLOAT_EQ(square.width, 200.f / 300);
    EXPECT_EQ(GachaResultCharaViewController::SquareOf(301, 200).x, 50.f / 301);  // the half in whole pixels
    Picture picture;
    EXPECT_TRUE(GachaPictures::ShowSquare(picture, *Texture::Create(300, 200), 132));
    EXPECT_EQ(picture.Size(), Vec2(132, 132));
    EXPECT_EQ(GachaEventResultSceneController::AddNewLineText("abcdefg", 3), "abc\ndef\ng");
    // A break goes in only when more text follows: six letters in threes get one break and none at
    // the end.
    EXPECT_EQ(GachaEventResultSceneController::AddNewLineText("abcdef", 3), "abc\ndef");
    EXPECT_EQ(GachaEventResultSceneController::AddNewLineText("abc", 3), "abc");
}

// The meter climbs from what the reader held before the play; the end shows the return button with its coupon
// balloon, then the list of prizes; another play is refused in the message that fits the reader.
TEST_F(GachaResultSceneTest, TheMeterClimbsAndTheEndOffersWhatTheReaderMayDo) {
    Layout::LoadScene("GachaEventResultScene");
    RunFrames(3);
    auto& scene = *Scene::FindComponent<GachaEventResultSceneController>();
    EXPECT_EQ(scene.beforeItemCount, 4);
    // The first prize has no pictures to wait for: it counts itself at once, over the meter painted before it.
    EXPECT_EQ(Meter(scene), "5/20 " + std::to_string(0.25f));
    std::vector<std::string> meters, frames;
    const Node& view = *Scene::Find("ItemDisplay").Parent();
    // The condition runs over and over while it waits, so it also serves to record. It notes the
    // meter and the prize on view only when they differ from the last entry, and ends once the top
    // button shows.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (meters.empty() || meters.back() != Meter(scene)) meters.push_back(Meter(scene));
            const std::string shown = view.Find<Label>("ItemDisplay/ItemName").Text() + ":" +
                                      (view.Find("ItemDisplay/Thumbnail/RareFrame").IsActiveSelf() ? "R" : "") +
                                      (view.Find("ItemDisplay/Thumbnail/SuperRareFrame").IsActiveSelf() ? "S" : "");
            if (frames.empty() || frames.back() != shown) frames.push_back(shown);
            return scene.eventTopButtonObject->IsActiveSelf();
        },
        60));
    // A superset, so that other readings between the steps are allowed; only the three full steps
    // have to occur.
    EXPECT_THAT(meters, testing::IsSupersetOf({"5/20 " + std::to_string(0.25f), "6/20 " + std::to_string(0.3f),
                                               "7/20 " + std::to_string(0.35f)}));
    // An entry that starts with a colon was taken while no name was shown. With those gone, each
    // prize must appear once, in the order of the list.
    std::erase_if(frames, [](const std::string& f) { return f.starts_with(":"); });
    EXPECT_THAT(frames, ElementsAre("prize 3:S", "prize 2:R", "prize 1:"));
    EXPECT_EQ(Meter(scene), "7/20 " + std::to_string(0.35f));
    // The argument is the number of prizes counted so far, not an amount to add: from 7 the meter
    // falls to 4 + 1 = 5, and the 3 below brings it back to 4 + 3 = 7.
    scene.AddItemCount(1);
    EXPECT_EQ(Meter(scene), "5/20 " + std::to_string(0.25f));
    scene.AddItemCount(3);
    EXPECT_TRUE(scene.gachaTopButton->IsActiveSelf());
    EXPECT_EQ(scene.gachaTopButton->Get<Sprite>().SpriteName(), "vip_event_result_return_btn_en");
    EXPECT_EQ(scene.gachaTopButton->Find<Label>("CouponBalloon/Label").Text(), "Coupons Valid");
    EXPECT_TRUE(scene.gachaTopButton->Find("CouponBalloon").IsActiveSelf());
    EXPECT_FALSE(scene.gachaPlayButtonObject->Find("FreeGachaObject").IsActiveSelf());
    // Nothing is tapped here: the list of prizes opens by itself after the buttons have appeared.
    ASSERT_TRUE(RunUntil([] { return Scene::FindComponent<GachaEventResultPopup>() != nullptr; }, 3));
    const Node& popup = Scene::FindComponent<GachaEventResultPopup>()->GetNode();
    EXPECT_EQ(popup.Find<Label>("ItemList/RareItemBase/ItemName").Text(), "prize 3");
    EXPECT_EQ(popup.Find<Label>("Grid/0001/ItemName").Text(), "prize 2");
    EXPECT_EQ(popup.Find<Widget>("Grid/0001").depth, 701);
    EXPECT_EQ(popup.Find<Label>("Background/AttentionLabel").Text(), "Access the following from Received Gifts!");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // With both month counts at 0 the reader has no pass, and the play button answers with the
    // membership message.
    UserDao::subscriptionContinuedMonths = UserDao::newSubscriptionContinuedMonths = 0;
    scene.OnGachaPlayButton();
    RunSeconds(1);
    EXPECT_EQ(ShownText(), "[0e1438]Participation limited to Monthly Access Pass members.");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    // One month gets past the membership question, so the Hearts are what stops the play: 30 free
    // and 0 bought are fewer than the 50 it costs.
    UserDao::subscriptionContinuedMonths = 1;
    UserDao::freeHeart = 30;
    UserDao::chargeHeart = 0;
    scene.OnGachaPlayButton();
    RunSeconds(1);
    EXPECT_EQ(ShownText(),
              "[0e1438]You do not have enough Hearts.\nWould you like to add more？\n\nRequired Hearts：  50\n"
              "Current Hearts：  30");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    // The pass is taken away again and the Hearts are still too few, yet the play popup opens: a
    // free play is held back by neither.
    UserDao::subscriptionContinuedMonths = 0;
    GachaPlayDao::freePlayFlag = 1;
    GachaPlayDao::freePlayCount = 2;
    // Run again by hand so that the play button is redrawn with the free count just set.
    scene.OnFinish();
    EXPECT_EQ(scene.gachaPlayButtonObject->Find<Label>("FreeGachaObject/DiscountLabel").Text(), "2");
    scene.OnGachaPlayButton();
    RunSeconds(1);
    auto* play = Scene::FindComponent<GachaPlayExchangePopup>();
    ASSERT_NE(play, nullptr);
    // Both numbers are the 30 Hearts the reader holds; the price of 50 appears in neither.
    EXPECT_EQ(play->Find<Label>("CostBack/UseHeartLabel").Text(), Format(Message::GachaEventUseHeart, 30, 30));
    GachaPlayDao::isDone = false;
    play->OnGachaPlayExecute();
    RunSeconds(2);
    const auto sent = service.Calls(KestleConfig::API_GACHA_PLAY);
    ASSERT_FALSE(sent.empty());
    // The 12 that the fixture put in the session as the scene's gacha comes back as the series id
    // of the request.
    EXPECT_EQ(sent.back()["params"]["m_gacha_series_id"].ToInt(), 12);
    EXPECT_EQ(sent.back()["params"]["gacha_type"].ToInt(), 1);
    EXPECT_EQ(sent.back()["params"]["play_number"].ToInt(), 1);
    TakeFailures();
}

}  // namespace
