/*
 * Opens the gacha item popup in its two ways and checks what it shows and where its button leads.
 * ShowItemDetailPopupTask takes an id and loads the item through the detail API into
 * ItemDetailDao, while ShowItemDetailPopup is handed the item's values by its opener.
 * ItemDetailDao is static, so what one load leaves there could reach the next popup, and several
 * checks look for that. The test service is told how to answer before a popup opens; time then
 * runs on before nodes are read or tapped.
 */
#include "app/core/SessionData.h"
#include "app/data/MasterDao.h"
#include "app/gacha/GachaKeys.h"
#include "app/gacha/GachaMusic.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/itemdetail/GachaItemDetailPopup.h"
#include "app/gacha/itemdetail/ItemDetailDao.h"
#include "app/myroom/MyRoomClosetPopup.h"
#include "app/personal/album/BgmPlayPopup.h"
#include "app/personal/album/MediaFiles.h"
#include "framework/sound/TXSoundUtility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "tests/app/core/CoreTest.h"

class ItemDetailTest : public CoreTest {
protected:
    // GoogleTest builds a new fixture for each test, so each body starts with a registered reader
    // and the master load already awaited.
    ItemDetailTest() {
        RegisterReader();
        Await(MasterDao::Using(false));
    }

    // Opens by id alone; the last two arguments, which the music tests fill, stay false and empty.
    // It does not wait for the reply, so callers run time on before they read the popup.
    static GachaItemDetailPopup& Open(int itemId, int releaseFlag) {
        auto& popup = CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL);
        popup.ShowItemDetailPopupTask(itemId, releaseFlag, false, "");
        return popup;
    }
};

// A story item read from its id alone: the service picks where the reader goes on.
TEST_F(ItemDetailTest, AStoryItemStartsReadingItsStory) {
    // Nonzero on purpose: the 0 expected at the end then proves that starting the story cleared
    // it, where a value that was 0 all along would prove nothing.
    SessionData::Set(SessionDataKey::STORY_SCENARIO_ID, 9'001);  // the chapter of a story read before
    GachaItemDetailPopup& popup = Open(100'101, 1);
    RunSeconds(1);
    EXPECT_EQ(popup.Find<Label>("ItemName").PlainText(), "A Light Left Burning");
    EXPECT_FALSE(popup.Find("ItemIcon/Mask").IsActiveSelf());
    Press("Read Story");
    EXPECT_TRUE(Reaches(SceneName::StoryScene));
    // Open passed no story id, so the popup had to find 101 from the item itself.
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_GSTORY_ID), 101);
    EXPECT_EQ(SessionData::Get(SessionDataKey::GACHA_ITEM_DETAIL_STORY_PLAY_FLAG), 1);
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 0);
}

// After a detail that did not come, nothing of the item before is shown, and there is nothing to tap.
TEST_F(ItemDetailTest, AFailedLoadShowsNoItemAndNoAction) {
    // This load must succeed first. Without a name left over from it, the empty name expected
    // below would hold even if a failed load cleared nothing.
    Open(100'101, 1);
    RunSeconds(1);
    CommonPopupManager::ClosePopup();
    // Set only once the first popup has had its reply: `times 1` spends the failure on the next
    // request, which must be the one for 100'102.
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
    // No GiveUp here: this reply does arrive, with a null in it, so it is enough to let time pass.
    RunSeconds(1);
    EXPECT_FALSE(nameless.Find("GoButton").IsActiveSelf());
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("Read Story")));
}

// The release flag 0 makes the difference: with 1, the first test finds the mask off and can press
// "Read Story".
TEST_F(ItemDetailTest, AnItemTheReaderLacksIsMaskedAndTakesNoTap) {
    GachaItemDetailPopup& popup = Open(100'103, 0);
    RunSeconds(1);
    EXPECT_TRUE(popup.Find("ItemIcon/Mask").IsActiveSelf());
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("Read Story")));
}

// Loaded by its id, an item is shown as the closet shows it: no rarity, no closet button, and music named for its
// sample while the reader lacks it. Filled by its opener, a dress leads to the closet or tells why it cannot.
TEST_F(ItemDetailTest, TheLoadedItemAndTheFilledItemEachTakeTheirOwnAction) {
    // The patch path `.` stands for the whole reply, so the item has these fields and no others.
    // Type 8 is the music item, and its file name carries a query to show what becomes of it.
    service.Command(
        R"(fail /api/get_item_detail_api.php patch . {"item_name": "Song", "item_type": 8,)"
        R"( "download_file_name": "bgm/s1.mp3?v=2", "item_details": "D", "item_image": "img/i.png"} times 1)");
    auto& music = CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL);
    music.ShowItemDetailPopupTask(100'102, 0, true, "room.mp3");
    RunSeconds(1);
    EXPECT_EQ(service.Calls(KestleConfig::API_GET_ITEM_DETAIL).back()["params"]["m_get_item_id"], Json(100'102));
    // The two addresses are kept differently: the download name stays as it was sent, query
    // included, while the image goes through MasterDao::SetPathUrl.
    EXPECT_EQ(ItemDetailDao::GetDownloadFileUrl(), "bgm/s1.mp3?v=2");
    EXPECT_EQ(ItemDetailDao::GetItemImageUrl(), MasterDao::SetPathUrl("img/i.png"));
    EXPECT_EQ(music.Find<Label>("ItemName").PlainText(), "Song");
    EXPECT_EQ(music.Find<Label>("ItemDetail").PlainText(), "D");
    EXPECT_FALSE(music.Find("ItemIcon/RareFrame").IsActiveSelf());
    EXPECT_FALSE(music.Find("ItemIcon/SuperRareFrame").IsActiveSelf());
    EXPECT_EQ(music.Find<Label>("GoButton/Label").PlainText(), "Play Sample");
    EXPECT_TRUE(music.Find("ItemIcon/Mask").IsActiveSelf());
    // The button of a sample the reader lacks stays visible with its label, but is drawn at half
    // brightness and disabled; it is not hidden as after a failed load.
    EXPECT_EQ(music.Find<Sprite>("GoButton").color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(music.Find<Button>("GoButton").IsEnabled());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // What a reply leaves out is blank, not the item before's.
    service.Command(R"(fail /api/get_item_detail_api.php patch . {"item_type": 16} times 1)");
    auto& dress = CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL);
    dress.ShowItemDetailPopupTask(100'101, 1, false, "");
    RunSeconds(1);
    // The static itemName held "Song" from the load before, so an empty text here means the new
    // reply overwrote it although it had no such field.
    EXPECT_EQ(ItemDetailDao::itemName, "");
    EXPECT_EQ(dress.Find<Label>("ItemName").PlainText(), "");
    EXPECT_FALSE(dress.Find("GoButton").IsActiveSelf());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // The two ways a dress can be refused. Without membership the notice speaks of the pass,
    // whatever else is missing; only a member gets as far as being told that the character is
    // still locked.
    const struct {
        bool isMember, isReleased;
        const char *header, *message, *button;
    } cases[] = {
        {false, false, "[0E143A]His Room", "[CE5296]Only Monthly Access Pass Members[-][0E143A]\ncan use this feature.",
         "Monthly Access Pass details"},
        {true, false, "[0E143A]You haven't unlocked\n[CE5296]\"Theo\"[0E143A] yet.",
         "[0E143A]*Once you can visit him,\nyou can use Outfits and Dialogues acquired.", "Hang out with him"},
    };
    for (const auto& c : cases) {
        auto& filled = CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL);
        // ShowItemDetailPopup returns a task, which runs only when started on the popup. No
        // service answer is prepared, since the opener supplies the values; type 16 is the dress.
        filled.StartTask(
            filled.ShowItemDetailPopup(16, true, "Dress", "x", "", 0, "", 3, 21, c.isMember, c.isReleased, true, ""));
        RunSeconds(1);
        EXPECT_EQ(filled.Find<Label>("GoButton/Label").PlainText(), "Go to Closet");
        // The rarity frame appears for a filled item, where the music loaded by id showed neither
        // of the two frames.
        EXPECT_TRUE(filled.Find("ItemIcon/SuperRareFrame").IsActiveSelf());
        EXPECT_FALSE(filled.Find("ItemIcon/Loading").IsActiveSelf());
        Tap(filled.Find("GoButton"));
        RunSeconds(1);
        Node& notice = Scene::Single<GachaItemDetailNoticePopup>()->GetNode();
        EXPECT_EQ(notice.Find<Label>("Header").Text(), c.header);
        EXPECT_EQ(notice.Find<Label>("Message").Text(), c.message);
        EXPECT_EQ(notice.Find<Label>("OpenButton/Label").PlainText(), c.button);
        EXPECT_TRUE(filled.GetNode().IsActive()) << "the detail stays under the notice";
        // Popups close from the top: the first call takes the notice and the second the detail
        // under it, so the next case starts without either.
        CommonPopupManager::ClosePopup();
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }

    // A member whose character is released goes to the closet, on the tab of the item's kind.
    auto& closet = CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL);
    // With both flags true neither refusal applies, and the same tap opens the closet instead of a
    // notice.
    closet.StartTask(closet.ShowItemDetailPopup(16, true, "Dress", "x", "", 0, "", 3, 21, true, true, true, ""));
    RunSeconds(1);
    Tap(closet.Find("GoButton"));
    RunSeconds(2);
    ASSERT_TRUE(Scene::Single<MyRoomClosetPopup>());
    EXPECT_EQ(Scene::Single<MyRoomClosetPopup>()->nowSelectTab, MyRoomClosetTab::DRESS_TAB);
    EXPECT_TRUE(closet.GetNode().IsActive());
    CommonPopupManager::ClosePopup();
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // A Ref turns false once its node is gone. The two closes come with no frame between them, so
    // if the second were not ignored it would fall on this popup, and both checks at the end would
    // notice.
    const Ref<Node> below(CommonPopupManager::ShowSmallPopupMessage("Below").GetNode());
    auto& twice = CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL);
    RunSeconds(1);
    twice.OnCloseButton();
    twice.OnCloseButton();
    RunSeconds(1);
    EXPECT_TRUE(below);
    EXPECT_EQ(CommonPopupManager::TopPopup(), below.Get());
}

// A sample the reader owns may be played: its file is played without the address's query, and closing the music
// plays the room's own again, with the detail still open below.
TEST_F(ItemDetailTest, AnOwnedSamplePlaysWithoutItsQueryAndTheRoomsMusicComesBack) {
    std::vector<std::string> played;
    // Each sound played adds its name here, so the comparisons below check the files, their order
    // and that nothing else was played.
    Tarnix::TXSoundUtility::OnPlay.Add(
        [&](const std::string& name, Tarnix::TXSoundUtility::SoundType) { played.push_back(name); });
    // The file is stored without the `?v=3` that the reply's address carries. A popup that kept
    // the query would ask for a name that does not exist here.
    Files::Write(*MediaFiles::AudioPath("BGM", "MyRoom/bgm/waltz.mp3"), "x");
    Files::Write(*GachaMusic::LocalFile("room_theme.mp3"), "x");
    service.Command(
        R"(fail /api/get_item_detail_api.php patch . {"item_name": "Moonlit Waltz", "item_type": 8,)"
        R"( "download_file_name": "bgm/waltz.mp3?v=3", "item_details": "A slow dance", "item_image": "img/w.png"} times 1)");
    auto& popup = CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL);
    // Flag 1 makes the sample playable, unlike the 0 in the test before. The last argument names
    // the room's music, which is to return after the sample.
    popup.ShowItemDetailPopupTask(100102, 1, true, "room_theme.mp3");
    RunSeconds(1);
    EXPECT_EQ(popup.Find<Label>("GoButton/Label").PlainText(), "Play Sample");
    EXPECT_FALSE(popup.Find("ItemIcon/Mask").IsActiveSelf());
    EXPECT_TRUE(popup.Find<Button>("GoButton").IsEnabled());
    Tap(popup.Find("GoButton"));
    RunSeconds(1);
    ASSERT_TRUE(Scene::Single<BgmPlayPopup>());
    // Exactly one entry: the room's music has not started again while the sample's popup is open.
    EXPECT_EQ(played, (std::vector<std::string>{"MyRoom/bgm/waltz.mp3"}));
    Scene::Single<BgmPlayPopup>()->OnCloseButton();
    RunSeconds(1);
    EXPECT_EQ(played, (std::vector<std::string>{"MyRoom/bgm/waltz.mp3", "MyRoom/room_theme.mp3"}));
    EXPECT_EQ(CommonPopupManager::TopPopup(), &popup.GetNode());
}
