#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/story/bundle/BundleDetailDao.h"
#include "app/story/bundle/BundleDetailPopup.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

class BundleDetailTest : public CoreTest {
protected:
    BundleDetailTest() {
        service.Command("set tutorialsDone true");
        RegisterReader();
        Await(MasterDao::Using(false));
    }
};

// A set of one keeps its card in the first column and a set of two fills its line from the left, as the first line of
// a longer set does; the sheet holds the lines of cards, and the warning stands a quarter of a world unit under the
// last card.
TEST_F(BundleDetailTest, CardsFillTheirLinesFromTheLeft) {
    const auto items = [](std::initializer_list<int> stories) {
        std::string list;
        for (int sort = 1; int story : stories) {
            const std::string n = std::to_string(sort++);
            list += (list.empty() ? "[" : ",") + std::string(R"({"bgiid":)") + n + R"(,"bid":1,"giid":)" +
                    std::to_string(100'000 + story) + R"(,"gict":1,"sort":)" + n + "}";
        }
        return list + "]";
    };
    struct Case {
        std::string items;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {items({202}), {-140}}, {items({202, 204}), {-140, 0}}, {items({202, 204, 205, 206}), {-140, 0, 140, -140}}};
    for (const Case& each : cases) {
        service.Command("fail /api/bundle_detail_api.php patch bundle_item_list " + each.items + " times 1");
        BundleDetailPopup::Show(1);
        RunSeconds(2);
        const Node& tab = Scene::Find("BundleDetailPopup(Clone)").Find("PopupPanel/ScrollPanel/Content/StoryTab");
        const Node& grid = tab.Find("StoryGrid");
        const int count = static_cast<int>(each.xs.size());
        ASSERT_EQ(grid.ChildCount(), count);
        for (int i = 0; i < count; ++i) {
            EXPECT_FLOAT_EQ(grid.position.x + grid.Child(i).position.x, each.xs[i]) << count << " cards";
        }
        const int lines = (count + 2) / 3;
        EXPECT_EQ(tab.Find<Widget>("TabBackground").Height(), lines * 184 + 10);
        EXPECT_NEAR(tab.Find("WarningPanel").WorldPosition().y, grid.Child(count - 1).WorldPosition().y - 0.25f, 1e-4f);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The note on where the room's items are worn stands on every set, also on one of stories only.
// A reply that names no items or price leaves the set with none, not with those of the set shown before.
TEST_F(BundleDetailTest, ASetWhoseReplyLeavesItsItemsOutShowsNoneOfTheSetBefore) {
    ASSERT_TRUE(Await(BundleDetailDao::Using({{"m_bundle_id", 1}})));
    ASSERT_FALSE(BundleDetailDao::bundleItemList.empty());
    ASSERT_TRUE(BundleDetailDao::bundleItemInfo);
    service.Command("fail /api/bundle_detail_api.php patch bundle_item_list times 1");
    Await(BundleDetailDao::Using({{"m_bundle_id", 1}}));
    EXPECT_TRUE(BundleDetailDao::bundleItemList.empty());
    EXPECT_TRUE(BundleDetailDao::bundleItemInfo);
    service.Command("fail /api/bundle_detail_api.php patch bundle_info times 1");
    Await(BundleDetailDao::Using({{"m_bundle_id", 1}}));
    EXPECT_FALSE(BundleDetailDao::bundleItemInfo);
    EXPECT_FALSE(BundleDetailDao::bundleItemList.empty());
}

TEST_F(BundleDetailTest, EverySetTellsWhereItsRoomItemsAreWorn) {
    BundleDetailPopup::Show(1);
    RunSeconds(2);
    const Node& tab = Scene::Find("BundleDetailPopup(Clone)").Find("PopupPanel/ScrollPanel/Content/StoryTab");
    ASSERT_GT(tab.Find("StoryGrid").ChildCount(), 0);
    const auto& warning = tab.Find<Label>("WarningPanel/WarningLabel");
    EXPECT_TRUE(warning.GetNode().IsActive());
    EXPECT_EQ(warning.Text(),
              "*Outfits, Dialogues, Backgrounds and BGM can only be set\nby going to \"His Room\" inside "
              "the VIP Room.");
}

// The caption is in the navy of body text. The buy button says the set's state; on a sale it holds the old price,
// struck through in red, over the price charged, with the saving above it, and the note on owned items only when they
// take the price below the set's own. Every set priced in Coins carries the exchange on its button, also where the
// cover keeps taps from it.
TEST_F(BundleDetailTest, TheBuyButtonSaysTheStateAndASaleShowsBothPrices) {
    const struct {
        const char* info;  // exchange type, default before and after, this reader's before and after
        const char* label;
        bool isSale, isNote, isMasked, isBound;
    } cases[] = {
        {"0,1000,800,900,700", "900 Coins           \n      ⇒ 700 Coins", true, true, false, true},
        {"0,1000,800,1000,800", "1000 Coins           \n      ⇒ 800 Coins", true, false, false, true},
        {"0,800,800,800,800", "800 Coins", false, false, false, true},
        // A set that cannot be bought says why under a cover, and takes no tap.
        {"1,1000,800,900,700", "Purchased", false, false, true, false},
        {"2,1000,800,900,700", "Cannot be Exchanged", false, false, true, false},
        {"0,1000,800,0,700", "Already Exchanged", false, false, true, true},
        {"0,1000,800,900,0", "Cannot be Exchanged", false, false, true, true},
    };
    for (const auto& c : cases) {
        int p[5];
        std::sscanf(c.info, "%d,%d,%d,%d,%d", &p[0], &p[1], &p[2], &p[3], &p[4]);
        service.Command(Format(R"(fail /api/bundle_detail_api.php patch bundle_info {{"bundle_exchange_item_id":9,)"
                               R"("bundle_exchange_type":{0},"result_status":1,"default_before_point":{1},)"
                               R"("default_after_point":{2},"need_user_before_point":{3},)"
                               R"("need_user_after_point":{4},"diff_point":200}} times 1)",
                               p[0], p[1], p[2], p[3], p[4]));
        BundleDetailPopup::Show(1);
        RunSeconds(2);
        const Node& button = Scene::Find("Button2");
        EXPECT_TRUE(button.Find<Label>("../CaptionLabel").Text().starts_with("[0e1438]"));
        EXPECT_EQ(button.Find<Label>("Label").Text(), c.label) << c.info;
        if (p[0] == 0)
            EXPECT_EQ(button.Find<Sprite>("MarkSprite").SpriteName(), "story_detail_icon_point_en") << c.info;
        const Node& cross = button.Find("Label/textCrossLabel");
        EXPECT_EQ(cross.IsActiveSelf(), c.isSale) << c.info;
        if (c.isSale) EXPECT_EQ(cross.Get<Label>().Text(), "[FF0000FF][s]----------[/s][-]");
        EXPECT_EQ(button.Find("SaleObject").IsActiveSelf(), c.isSale) << c.info;
        if (c.isSale) EXPECT_EQ(button.Find<Label>("SaleObject/DiscountLabel").Text(), "200 Coins\nOFF");
        EXPECT_EQ(button.Find("../Note").IsActiveSelf(), c.isNote) << c.info;
        EXPECT_EQ(button.Find("Mask").IsActiveSelf(), c.isMasked) << c.info;
        EXPECT_EQ(button.Get<TapArea>().IsEnabled(), !c.isMasked) << c.info;
        EXPECT_EQ(!button.Get<TapArea>().onTap.IsEmpty(), c.isBound) << c.info;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// An item the reader owns is marked by the purchased band, a little lower than the card lays it, and opens its detail.
TEST_F(BundleDetailTest, AnOwnedItemCarriesThePurchasedBand) {
    service.Command(
        R"(fail /api/bundle_detail_api.php patch . {"bundle_info":{"bundle_exchange_item_id":55,)"
        R"("bundle_exchange_type":0,"result_status":1,"default_before_point":1500,"default_after_point":1000,)"
        R"("need_user_before_point":1200,"need_user_after_point":900,"diff_point":300},)"
        R"("bundle_item_list":[{"bgiid":1,"bid":1,"giid":10,"gict":1,"sort":1},)"
        R"({"bgiid":2,"bid":1,"giid":12,"gict":16,"sort":2}],"gstory_list":{"10":999},)"
        R"("dress_list":[{"m_get_item_id":12,"m_exchange_get_item_id":70,"exchange_flag":1,"name":"Dress",)"
        R"("point":100,"score":5,"img":"","info_flag":0,"release_flag":1,"voice_pack_flag":0}]} times 1)");
    BundleDetailPopup::Show(1);
    RunSeconds(2);
    const Node& grid =
        Scene::Find("BundleDetailPopup(Clone)").Find("PopupPanel/ScrollPanel/Content/StoryTab/StoryGrid");
    ASSERT_EQ(grid.ChildCount(), 1) << "a story the masters do not know takes no card and no place";
    const Node& card = grid.Child(0);
    EXPECT_EQ(card.name, "00000");
    const Node& band = card.Find("PurchasedBand");
    EXPECT_TRUE(band.IsActiveSelf());
    EXPECT_EQ(band.Get<Sprite>().SpriteName(), "purchased_band_en");
    EXPECT_FLOAT_EQ(band.position.y, -30.5f);
}
