#include "app/core/SessionData.h"
#include "app/data/MasterDao.h"
#include "app/gacha/GachaKeys.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/itemdetail/GachaItemDetailPopup.h"
#include "tests/app/core/CoreTest.h"

class ItemDetailTest : public CoreTest {
protected:
    ItemDetailTest() {
        RegisterReader();
        Await(MasterDao::Using(false));
    }

    static GachaItemDetailPopup& Open(int itemId, int releaseFlag) {
        auto& popup = CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL);
        popup.ShowItemDetailPopupTask(itemId, releaseFlag, false, "");
        return popup;
    }
};

// A story item read from its id alone: the service picks where the reader goes on.
TEST_F(ItemDetailTest, AStoryItemStartsReadingItsStory) {
    GachaItemDetailPopup& popup = Open(100'101, 1);
    RunSeconds(1);
    EXPECT_EQ(popup.Find<Label>("ItemName").PlainText(), "A Light Left Burning");
    EXPECT_FALSE(popup.Find("ItemIcon/Mask").IsActiveSelf());
    Press("Read Story");
    EXPECT_TRUE(Reaches(SceneName::StoryScene));
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_GSTORY_ID), 101);
    EXPECT_EQ(SessionData::Get(SessionDataKey::GACHA_ITEM_DETAIL_STORY_PLAY_FLAG), 1);
}

// After a detail that did not come, nothing of the item before is shown, and there is nothing to tap.
TEST_F(ItemDetailTest, AFailedLoadShowsNoItemAndNoAction) {
    Open(100'101, 1);
    RunSeconds(1);
    CommonPopupManager::ClosePopup();
    service.Command("fail /api/get_item_detail_api.php http 408 times 1");
    GachaItemDetailPopup& popup = Open(100'102, 0);
    GiveUp();
    RunSeconds(1);
    EXPECT_EQ(popup.Find<Label>("ItemName").PlainText(), "");
    EXPECT_FALSE(popup.Find("GoButton").IsActiveSelf());

    // A story item whose story is null is as damaged as one that did not come.
    CommonPopupManager::ClosePopup();
    service.Command("fail /api/get_item_detail_api.php patch m_gstory_id null times 1");
    GachaItemDetailPopup& nameless = Open(100'101, 1);
    RunSeconds(1);
    EXPECT_FALSE(nameless.Find("GoButton").IsActiveSelf());
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("Read Story")));
}

TEST_F(ItemDetailTest, AnItemTheReaderLacksIsMaskedAndTakesNoTap) {
    GachaItemDetailPopup& popup = Open(100'103, 0);
    RunSeconds(1);
    EXPECT_TRUE(popup.Find("ItemIcon/Mask").IsActiveSelf());
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("Read Story")));
}
