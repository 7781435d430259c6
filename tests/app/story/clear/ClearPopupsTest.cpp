// The popups that open after a chapter.
#include "app/core/SessionData.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/clear/RecommendThumbnails.h"
#include "app/story/clear/StoryClearPopup.h"
#include "platform/core/Color.h"
#include "platform/draw/Texture.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

using ClearPopupsTest = CoreTest;

// The album's flag and address are given up when the picture's fetch has ended, got or not, and not before.
TEST_F(ClearPopupsTest, TheAlbumPopupGivesUpItsPictureOnlyOnceTheFetchHasEnded) {
    // A picture that cannot be had is given up all the same.
    Unhost("gone.png");
    SessionData::Set(GET_ALBUM_CG_POPUP_FLAG, 1);
    SessionData::Set(GET_ALBUM_CG_URL, UrlOf("gone.png"));
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_STORY_CLEAR_GET_ALBUM);
    RunSeconds(2);
    EXPECT_EQ(SessionData::Get(GET_ALBUM_CG_POPUP_FLAG), 0);
    EXPECT_EQ(SessionData::Get(GET_ALBUM_CG_URL), "");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // Closed while its picture is on its way: what the clear scene's close action reads still asks for the popup.
    service.Command("fail /late.png late 3 times 1");
    SessionData::Set(GET_ALBUM_CG_POPUP_FLAG, 1);
    SessionData::Set(GET_ALBUM_CG_URL, Host("late.png", Texture::Create(4, 3)->EncodePng()));
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_STORY_CLEAR_GET_ALBUM);
    CommonPopupManager::ClosePopup();
    EXPECT_EQ(SessionData::Get(GET_ALBUM_CG_POPUP_FLAG), 1);
    EXPECT_EQ(SessionData::Get(GET_ALBUM_CG_URL), UrlOf("late.png"));
}

// The names under the recommended stories are in the colour of their own, not the theme's navy.
TEST_F(ClearPopupsTest, RecommendedStoriesNamesHaveTheirOwnColour) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    Node& container = CommonPopupManager::ShowPopup(KestleConfig::POPUP_STORY_CLEAR).Find("ReccomendPopup");
    RecommendThumbnails::Create(container, {202, 101}, [](int) {});
    EXPECT_EQ(container.Find("Table/202/StoryLabel").Get<Label>().color, Color::Rgb(0x0E143A));
}

// Having finished a chapter, the read-on offer says so, set in by the blanks of its text.
TEST_F(ClearPopupsTest, TheReadOnOfferSaysWhatWasFinishedAsItsTextStands) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    SessionData::Set(GSTORY_ID, 202);
    SessionData::Set(CHAPTER_ID, 2021);
    SessionData::Set(NEXT_CHAPTER_ID, 2022);
    auto& popup = CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR);
    popup.ShowClearPopup(StoryClearPopup::GSTORY);
    RunSeconds(2);
    const std::string text = popup.GetNode().Find<Label>("GStoryPopup/Offer/StoryObject/MessageLabel").Text();
    EXPECT_TRUE(text.starts_with("      You have finished reading ")) << text;
}

// Each mode shows its own part by the name the popup gives it, and the popup's frame only where that part has none.
TEST_F(ClearPopupsTest, EachModeShowsItsPartAndTheFrameOnlyWhereThePartHasNone) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    SessionData::Set(RECOMMEND_GSTORY_ID, 202);
    const std::tuple<StoryClearPopup::CLEAR_POPUP_TYPE, const char*, bool> cases[] = {
        {StoryClearPopup::NEXTSTORY, "NextStoryPopup", true},
        {StoryClearPopup::RECCOMNED, "ReccomendPopup", true},
        {StoryClearPopup::GSTORYRECOMMEND, "GstoryReccomendPopup", false},
    };
    for (const auto& [mode, part, isFramed] : cases) {
        auto& popup = CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR);
        popup.ShowClearPopup(mode);
        RunFrames(2);
        const Node& node = popup.GetNode();
        EXPECT_TRUE(node.Find(part).IsActiveSelf()) << part;
        EXPECT_EQ(node.Find("Backgroud").IsActiveSelf(), isFramed) << part;
        EXPECT_EQ(node.Find("ClosePanel").IsActiveSelf(), isFramed) << part;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}
