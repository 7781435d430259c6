// The popups that open after a chapter.
#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/data/story/StoryEndNextDetailDao.h"
#include "app/discover/offers/ReccomendDetailPopup.h"
#include "app/discover/offers/RewardStoryPopup.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/clear/BuyNextChapterPopup.h"
#include "app/story/clear/ClearPopupSceneController.h"
#include "app/story/clear/GstoryPopupContainer.h"
#include "app/story/clear/NextStoryContainers.h"
#include "app/story/clear/RecommendThumbnails.h"
#include "app/story/clear/StoryClearPopup.h"
#include "app/story/clear/StoryRatingRegistDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/data/Format.h"
#include "platform/draw/Texture.h"
#include "platform/io/Files.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

class ClearPopupsTest : public CoreTest {
protected:
    /// The clear popup of a reader who has just finished chapter 2021 of story 202, with 2022 to read next.
    StoryClearPopup& OpenAfterChapter() {
        RegisterReader();
        EXPECT_TRUE(Await(MasterDao::Using(false)));
        SessionData::Set(GSTORY_ID, 202);
        SessionData::Set(CHAPTER_ID, 2021);
        SessionData::Set(NEXT_CHAPTER_ID, 2022);
        return CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR);
    }
};

// The album's flag and address are given up when the picture's fetch has ended, got or not, and not before.
// A secret chapter opens in the story just read, whichever story's page was opened last: that page's story would play
// the chapter as one of its own.
TEST_F(ClearPopupsTest, ASecretChapterOpensInTheStoryJustReadNotInTheLastPagesStory) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    SessionData::Set(GSTORY_ID, 202);
    GStoryInfoDto shown;
    shown.gstoryId = 305;
    StoryDetailDao::gStoryinfo = shown;
    UserDao::secretChapterInfo = Json::Parse(R"({"m_scenario_id": "20299", "chapter_story_type": 1})").Members();
    SessionData::Set(DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG, true);
    ClearPopupSceneController::ReadSecretStory();
    EXPECT_EQ(SessionData::Get(STORY_GSTORY_ID), 202);
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 20299);
    EXPECT_FALSE(SessionData::Get(DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG));
}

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

// A recommended story's detail is the one of the clear scene it was recommended in: the vertical one after a vertical
// story.
TEST_F(ClearPopupsTest, ARecommendedStorysDetailBelongsToTheClearSceneItIsShownIn) {
    const std::pair<const char*, const char*> cases[] = {
        {"ClearPopupScene", "Prefabs/Popup/ReccomendDetailPopup"},
        {"ClearPopupVerticalScene", "Prefabs/Popup/VerticalReccomendDetailPopup"}};
    for (const auto& [scene, detail] : cases) {
        Files::Write(dataDir.path / "assets" / "Scenes" / (std::string(scene) + ".xml"), "<Screen/>");
        Layout::LoadScene(scene);
        RunFrames(2);
        EXPECT_EQ(ReccomendDetailPopup::ResourcePath(), std::string(detail)) << scene;
    }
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
    auto& popup = OpenAfterChapter();
    popup.ShowClearPopup(StoryClearPopup::GSTORY);
    RunSeconds(2);
    const std::string text = popup.GetNode().Find<Label>("GStoryPopup/Offer/StoryObject/MessageLabel").Text();
    EXPECT_TRUE(text.starts_with("      You have finished reading ")) << text;
}

// The next story's recommendations keep their heading when there are none, and show nothing under it.
TEST_F(ClearPopupsTest, ANextStoryWithoutRecommendationsKeepsTheBlocksHeading) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    service.Command("fail /api/get_recommend_api.php patch gstory_list [] times 1");
    SessionData::Set(NEXT_GSTORY_ID, 202);
    SessionData::Set(RECOMMEND_GSTORY_ID, 201);
    auto& popup = CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR);
    popup.ShowClearPopup(StoryClearPopup::GSTORYRECOMMEND);
    RunSeconds(2);
    const Node& block = popup.GetNode().Find("GstoryReccomendPopup/ReccomendPanel");
    EXPECT_TRUE(block.IsActive());
    EXPECT_EQ(block.Find<Label>("ReccomendLabel").PlainText(), "Recommendations based on recent reads");
    EXPECT_FALSE(block.Find("Table/ThumbnailButtonBase").IsActive());
    std::vector<std::string> texts;
    for (const Label* label : block.AllBelow<Label>()) texts.push_back(label->PlainText());
    EXPECT_THAT(texts, testing::ElementsAre("Recommendations based on recent reads"));
}

// The next story's recommendations are asked for by the title and character of the story just read; of the answer's
// stories, one the catalogue lacks is passed over and not counted, and three are shown, named by their ids.
TEST_F(ClearPopupsTest, TheNextStorysRecommendationsShowTheFirstThreeKnownStories) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    std::vector<int> known;
    for (const auto& title : MasterDao::mTitleDao.GetDtoList())
        for (const auto& story : MasterDao::mGstoryDao.GetDtoListTitle(title->titleId))
            if (known.size() < 4 && story->gstoryId != 202) known.push_back(story->gstoryId);
    ASSERT_EQ(known.size(), 4u);
    service.Command(Format(R"(fail /api/get_recommend_api.php patch . {{"next_gstory_caption": "Read on", )"
                           R"("gstory_list": [{0}, 999999, {1}, {2}, {3}]}} times 1)",
                           known[0], known[1], known[2], known[3]));
    SessionData::Set(NEXT_GSTORY_ID, 202);
    SessionData::Set(RECOMMEND_GSTORY_ID, 201);
    auto& popup = CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR);
    popup.ShowClearPopup(StoryClearPopup::GSTORYRECOMMEND);
    RunSeconds(2);
    const Row<MGstoryDto> read = MasterDao::mGstoryDao.GetDto(201);
    const Json asked = service.Calls("/api/get_recommend_api.php").back()["params"];
    EXPECT_EQ(asked["title_id"].ToInt(), read->titleId);
    EXPECT_EQ(asked["chara_id"].ToInt(), read->charaId);
    EXPECT_EQ(asked["next_gstory_id"].ToInt(), 202);
    EXPECT_FALSE(SessionData::Has(NEXT_GSTORY_ID));
    const Node& block = popup.GetNode().Find("GstoryReccomendPopup");
    EXPECT_EQ(block.Find<Label>("NextGstoryPanel/MessageLabel").Text(), "Read on");
    std::vector<std::string> shown;
    for (const Node* thumbnail : block.Find("ReccomendPanel/Table").Children())
        if (thumbnail->IsActiveSelf()) shown.push_back(thumbnail->name);
    EXPECT_THAT(shown,
                testing::ElementsAre(std::to_string(known[0]), std::to_string(known[1]), std::to_string(known[2])));
}

// The free next story is kept on the device for the home screen to offer again, until the reader takes it here: the tap
// is logged and the story's first episode starts.
TEST_F(ClearPopupsTest, TheFreeNextStoryIsKeptUntilTheReaderTakesIt) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    SessionData::Set(NEXT_GSTORY_ID, 202);
    SessionData::Set(SCENARIO_ID, 8001);
    auto& popup = CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR);
    popup.ShowClearPopup(StoryClearPopup::NEXTGSTORYFREE);
    RunSeconds(2);
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(202);
    EXPECT_FALSE(SessionData::Get(NEXT_FREE_STORY_PANEL_FLAG));
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::NEXT_FREE_STORY_DATA),
              "202,8001," + story->name.value_or("") + "," + story->ImgUrl());
    const Json asked = service.Calls("/api/get_recommend_api.php").back()["params"];
    EXPECT_EQ(asked["next_gstory_id"].ToInt(), 202);
    EXPECT_FALSE(asked.Has("title_id"));

    popup.GetNode().Find<NextStoryFreePopupContainer>("NextStoryFreePopup").OnStoryButton();
    RunSeconds(2);
    const auto logs = service.Calls("/api/log_call_api.php");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back()["params"]["content"].AsString(), "TAP_READ_NEXT_STORY : gstory_id=202");
    EXPECT_EQ(logs.back()["params"]["log_type"].ToInt(), 3);
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 8001);
    EXPECT_TRUE(Reaches(SceneName::StoryScene));
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::NEXT_FREE_STORY_DATA), "");
}

// The next story of a series is bought through its exchange, whose price counts its coins: an exchange that closes
// without the purchase shows the offer anew, and once the story is bought the button reads it at once.
TEST_F(ClearPopupsTest, TheNextStoryIsBoughtThroughItsExchangeAndReadOnceBought) {
    SessionData::Set(NEXT_GSTORY_ID, 201);
    auto& popup = OpenAfterChapter();
    const auto offers = [&] { return service.Calls("/api/story_end_next_detail_api.php").size(); };
    const auto button = [&] {
        return popup.GetNode().Find<Label>("NextStoryPurchasePopup/panel/PurchaseButton/Label").PlainText();
    };
    auto& container = popup.GetNode().Find<NextStoryPurchasePopupContainer>("NextStoryPurchasePopup");
    for (const auto& [coins, price] : {std::pair{30, "(30 Coins)"}, std::pair{1, "(1 Coin)"}}) {
        service.Command(Format(
            "fail /api/story_end_next_detail_api.php patch gstory_info.next_gstory_exchange_point_number {0} times 1",
            coins));
        popup.ShowClearPopup(StoryClearPopup::NEXTSTORYPURCHASE);
        RunSeconds(2);
        EXPECT_EQ(button(),
                  "Purchase " + StoryEndNextDetailDao::storyEndNextDetailData.chapterNo.value_or("") + " " + price);
    }
    EXPECT_TRUE(SessionData::Has(NEXT_GSTORY_ID));

    container.OnStoryPurchaseButton();
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_FLAG), 1);
    EXPECT_THAT(SessionData::Get(EVENT_LOG_EXCHANGE_ROUTE),
                testing::StartsWith(EventLogDao::ROUTE_NEXT_STORY_PURCHASE_POPUP_CONTAINER));
    const std::size_t asked = offers();
    CommonPopupManager::ClosePopup();
    RunSeconds(2);
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_FLAG), 0);
    EXPECT_EQ(offers(), asked + 1) << "the offer is fetched anew";

    UserDao::purchaseGstoryList.push_back(201);
    container.Show();
    RunSeconds(2);
    EXPECT_EQ(button(), "Read " + StoryEndNextDetailDao::storyEndNextDetailData.chapterNo.value_or(""));
    container.OnStoryPurchaseButton();
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), StoryEndNextDetailDao::storyEndNextDetailData.scenarioId);
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::StorySceneNovel); }, 5));
}

// Closing the offer forgets the next story; an exchange that completes opens it.
TEST_F(ClearPopupsTest, AnExchangeThatCompletesOpensTheNextStoryAndClosingForgetsIt) {
    SessionData::Set(NEXT_GSTORY_ID, 201);
    auto& popup = OpenAfterChapter();
    popup.ShowClearPopup(StoryClearPopup::NEXTSTORYPURCHASE);
    RunSeconds(2);
    auto& container = popup.GetNode().Find<NextStoryPurchasePopupContainer>("NextStoryPurchasePopup");
    container.OnCloseButton();
    RunSeconds(1);
    EXPECT_FALSE(SessionData::Has(NEXT_GSTORY_ID));
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());

    SessionData::Set(NEXT_GSTORY_ID, 201);
    auto& again = CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR);
    again.ShowClearPopup(StoryClearPopup::NEXTSTORYPURCHASE);
    RunSeconds(2);
    again.GetNode().Find<NextStoryPurchasePopupContainer>("NextStoryPurchasePopup").OnStoryPurchaseButton();
    RunSeconds(1);
    SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 1);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_FLAG), 0);
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 0);
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), StoryEndNextDetailDao::storyEndNextDetailData.scenarioId);
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::StorySceneNovel); }, 5));
}

// A mode that names no container would leave an empty, dimmed popup with no way out: it closes.
TEST_F(ClearPopupsTest, AModeThatNamesNoContainerClosesThePopup) {
    bool closed = false;
    auto& popup =
        CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR, [&] { closed = true; });
    popup.ShowClearPopup(static_cast<StoryClearPopup::CLEAR_POPUP_TYPE>(9));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
}

// A block below the story makes the frame taller, its dotted sheet with it, and lifts the close button; an offer
// without one gives back exactly what the frame had before the first time, however many blocks came between.
TEST_F(ClearPopupsTest, TheReadOnFrameGrowsForABlockAndComesBackAsItWas) {
    auto& popup = OpenAfterChapter();
    Node& frame = popup.GetNode();
    const auto& background = frame.Find<Widget>("Backgroud");
    const auto& dotTile = frame.Find<Widget>("Backgroud/DotTile");
    const Node& closePanel = frame.Find("ClosePanel");
    const int baseHeight = background.Height(), baseDotTile = dotTile.Height();
    const Vec2 baseClose = closePanel.position;
    const struct {
        const char* patch;  // of the offer's story
        bool grows;
    } cases[] = {
        {"reward_flag 1", true},
        {"first_exchange_story_flag 0", true},
        {"first_exchange_story_flag 2", false},
    };
    for (const auto& c : cases) {
        service.Command(std::string("fail /api/story_end_next_detail_api.php patch gstory_info.") + c.patch +
                        " times 1");
        popup.ShowClearPopup(StoryClearPopup::GSTORY);
        RunSeconds(2);
        if (c.grows) {
            EXPECT_EQ(background.Height(), 360) << c.patch;
            EXPECT_EQ(dotTile.Height(), 330) << c.patch;
            // 205 above the popup's middle, across the taller frame's top edge.
            EXPECT_EQ(closePanel.TransformTo(frame).Map(Vec2()), Vec2(baseClose.x, 205)) << c.patch;
        } else {
            EXPECT_EQ(background.Height(), baseHeight) << c.patch;
            EXPECT_EQ(dotTile.Height(), baseDotTile) << c.patch;
            EXPECT_EQ(closePanel.position, baseClose) << c.patch;
        }
    }
}

// The story's block wears its title's colours: the bar behind the name the first background colour, the name and the
// message the first text colour, and the next chapter's button the fourth background colour.
TEST_F(ClearPopupsTest, TheReadOnBlockWearsItsTitlesColours) {
    auto& popup = OpenAfterChapter();
    popup.ShowClearPopup(StoryClearPopup::GSTORY);
    RunSeconds(2);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(StoryEndNextDetailDao::storyEndNextDetailData.titleId);
    ASSERT_TRUE(title);
    const Node& offer = popup.GetNode().Find("GStoryPopup/Offer");
    EXPECT_EQ(offer.Find<Widget>("StoryObject/TitleBackground").color, title->bgColor1);
    EXPECT_EQ(offer.Find<Widget>("StoryObject/TitleLabel").color, title->textColor1);
    EXPECT_EQ(offer.Find<Widget>("StoryObject/MessageLabel").color, title->textColor1);
    EXPECT_EQ(offer.Find<Widget>("NextChapterButton").color, title->bgColor4);
}

// A clip that unlocks reading on shows its picture in the block, and a tap on it asks for the clip of the offer's
// chapter: a chapter's own clip when the offer says so, else the story's.
TEST_F(ClearPopupsTest, TheClipsPictureShowsAndItsTapAsksForTheOffersClip) {
    auto& popup = OpenAfterChapter();
    for (const auto& [patch, type] : {std::pair{"chapter_reward_flag", RewardStoryPopup::REWARD_TYPE_CHAPTER},
                                      std::pair{"reward_flag", RewardStoryPopup::REWARD_TYPE_STORY_CHAPTER}}) {
        service.Command(std::string("fail /api/story_end_next_detail_api.php patch gstory_info.") + patch +
                        " 1 times 1");
        popup.ShowClearPopup(StoryClearPopup::GSTORY);
        RunSeconds(2);
        const StoryEndNextDetailDto offer = StoryEndNextDetailDao::storyEndNextDetailData;
        const Node& pictures = popup.GetNode().Find("GStoryPopup/Offer/FollowItem/FollowTexture");
        ASSERT_TRUE(pictures.Find("RewardTexture").IsActive()) << patch;
        Tap(pictures.Find("RewardTexture"));
        RunFrames(2);
        auto* clip = Scene::FindComponent<RewardStoryPopup>();
        ASSERT_NE(clip, nullptr) << patch;
        EXPECT_EQ(clip->mRewardPlayType, type) << patch;
        EXPECT_EQ(clip->mRewardEnablePlayFlag, 1);
        EXPECT_EQ(clip->mExchangeItemId, offer.chapterExchangeItemId);
        EXPECT_EQ(clip->mScenarioId, offer.scenarioId);
        CommonPopupManager::ClosePopup();
        RunSeconds(2);
    }
}

// An offer that could not be fetched is not laid out from the one held before, which may be another story's.
TEST_F(ClearPopupsTest, AFailedReadOnOfferSaysSoInsteadOfShowingTheOneBefore) {
    auto& popup = OpenAfterChapter();
    popup.ShowClearPopup(StoryClearPopup::GSTORY);
    RunSeconds(2);
    const Node& panel = popup.GetNode().Find("GStoryPopup");
    ASSERT_TRUE(panel.Find("Offer").IsActiveSelf());

    service.Command("fail /api/story_end_next_detail_api.php http 500");
    popup.ShowClearPopup(StoryClearPopup::GSTORY);
    RunSeconds(3);
    GiveUp();
    RunSeconds(1);
    EXPECT_FALSE(panel.Find("Offer").IsActiveSelf());
    EXPECT_TRUE(panel.Find("Failure").IsActiveSelf());
}

// The next story's offer that could not be fetched is not laid out from the one held before, which may be another
// story's: its chapter and price would stand on this story's button, and once bought a tap would start its episode.
TEST_F(ClearPopupsTest, AFailedNextStoryOfferSaysSoInsteadOfReadingTheOneBefore) {
    SessionData::Set(NEXT_GSTORY_ID, 201);
    auto& popup = OpenAfterChapter();
    UserDao::purchaseGstoryList.push_back(201);
    StoryEndNextDetailDao::storyEndNextDetailData.scenarioId = 999901;
    StoryEndNextDetailDao::storyEndNextDetailData.chapterNo = "Chapter 9";
    service.Command("fail /api/story_end_next_detail_api.php http 500");
    popup.ShowClearPopup(StoryClearPopup::NEXTSTORYPURCHASE);
    RunSeconds(3);
    GiveUp();
    RunSeconds(1);
    const Node& container = popup.GetNode().Find("NextStoryPurchasePopup");
    EXPECT_FALSE(container.Find("panel").IsActiveSelf());
    EXPECT_TRUE(container.Find("Failure").IsActiveSelf());
}

// A rating that never reached the server is not taken for the one before it: the reader is not thanked again.
TEST_F(ClearPopupsTest, AFailedRatingKeepsNoStatusOfTheOneBefore) {
    RegisterReader();
    ASSERT_TRUE(Await(StoryRatingRegistDao::Using({{"gstory_id", 201}, {"rating_number", 4}})));
    ASSERT_EQ(StoryRatingRegistDao::RatingStatus, 1);
    service.Command("fail /api/story_rating_regist_api.php http 500");
    Node::Create("Rating").StartTask(StoryRatingRegistDao::Using({{"gstory_id", 201}, {"rating_number", 5}}));
    RunSeconds(3);
    GiveUp();
    RunSeconds(1);
    EXPECT_EQ(StoryRatingRegistDao::RatingStatus, 0);
}

// Done once a reply was read; a failed call leaves the offer before it, and says it is not done.
TEST_F(ClearPopupsTest, TheOfferIsDoneOnlyOnceItsReplyIsRead) {
    RegisterReader();
    const Json ask{{"gstory_id", 104}, {"chapter_id", 1041}, {"next_chapter_id", 1042}};
    ASSERT_TRUE(Await(StoryEndNextDetailDao::Using(ask)));
    EXPECT_TRUE(StoryEndNextDetailDao::isDone);
    const std::optional<std::string> name = StoryEndNextDetailDao::storyEndNextDetailData.gstoryName;
    ASSERT_NE(name.value_or(""), "");

    service.Command("fail /api/story_end_next_detail_api.php http 408");
    Node::Create("Offer").StartTask(StoryEndNextDetailDao::Using(ask));
    EXPECT_FALSE(StoryEndNextDetailDao::isDone) << "not done while its call is on its way";
    GiveUp();
    RunSeconds(1);
    EXPECT_FALSE(StoryEndNextDetailDao::isDone);
    EXPECT_EQ(StoryEndNextDetailDao::storyEndNextDetailData.gstoryName, name);
}

// A time sale holds through its last moment and ends in the frame after it. The story's button then asks the price
// from before the sale, and takes taps again once it has faded in.
TEST_F(ClearPopupsTest, ATimeSaleEndsInTheFrameAfterItsLastMomentAtThePriceFromBeforeIt) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    StoryEndNextDetailDto& offer = StoryEndNextDetailDao::storyEndNextDetailData;
    offer = {};
    offer.storyExchangeFlag = 1;
    offer.point = 200;
    offer.timeSaleFlag = true;
    offer.saleBeforePoint = 400;
    offer.timeSaleLimitNow = "2027-01-07 10:00:00";
    offer.timeSaleLimit = "2027-01-07 10:00:01";
    Clock::SetFrameRate(4);
    auto& popup = CommonPopupManager::ShowPopup<BuyNextChapterPopup>(KestleConfig::POPUP_GSTORY_BUY_NEXT_CHAPTER);
    popup.OnNextChapterButton(MasterDao::mTitleDao.GetDto(2), 201);
    const Node& story = popup.Find("ButtonObject/StoryPurchaseButton");
    RunFrames(4);
    EXPECT_TRUE(story.Find("SaleObject").IsActiveSelf()) << "a second on, nothing is left, and the sale holds";
    RunFrames(1);
    EXPECT_FALSE(story.Find("SaleObject").IsActiveSelf());
    EXPECT_EQ(story.Find<Label>("Label").Text(), "Buy Story\n(400 Coins)");
    EXPECT_FALSE(story.Get<TapArea>().IsEnabled());
    RunSeconds(1);
    EXPECT_TRUE(story.Get<TapArea>().IsEnabled());
}

// A recommendation without stories, or whose call failed, closes the clear popup at once; a tap on a free story is
// logged with its id, and only the recommendation by title starts the count of story ends again.
TEST_F(ClearPopupsTest, RecommendationsCloseWhenThereAreNoneAndTheFreeOnesLogTheirTaps) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    Tarnix::TXPermanentData::SetData(PrefsDataKey::STORY_CLEAR_COUNT, "4");
    struct Case {
        StoryClearPopup::CLEAR_POPUP_TYPE mode;
        const char* fault;
    };
    for (const Case& c :
         {Case{StoryClearPopup::RECCOMNED, "patch gstory_list []"}, Case{StoryClearPopup::RECCOMNED, "http 500"},
          Case{StoryClearPopup::FREEGSTORYRECOMMEND, "patch free_gstory_id_list []"}}) {
        SessionData::Set(RECOMMEND_GSTORY_ID, 201);
        service.Command(std::string("fail /api/get_recommend_api.php ") + c.fault + " times 1");
        bool closed = false;
        auto& popup =
            CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR, [&] { closed = true; });
        popup.ShowClearPopup(c.mode);
        RunSeconds(2);
        if (!closed && std::string_view(c.fault).starts_with("http")) GiveUp();
        RunSeconds(2);
        EXPECT_TRUE(closed) << c.fault;
    }
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::STORY_CLEAR_COUNT), "0");

    SessionData::Set(GSTORY_ID, 201);
    service.Command("fail /api/get_recommend_api.php patch free_gstory_id_list [202] times 1");
    auto& popup = CommonPopupManager::ShowPopup<StoryClearPopup>(KestleConfig::POPUP_STORY_CLEAR);
    popup.ShowClearPopup(StoryClearPopup::FREEGSTORYRECOMMEND);
    RunSeconds(2);
    const auto asked = service.Calls("/api/get_recommend_api.php").back()["params"];
    EXPECT_EQ(asked["free_gstory_recommend_flag"].ToInt(), 1);
    EXPECT_EQ(asked["read_gstory_id"].ToInt(), 201);
    Node& thumbnail = popup.GetNode().Find("FreeGstoryRecommendPopup/Table/202");
    thumbnail.Get<TapArea>().onTap();
    RunSeconds(1);
    const auto logs = service.Calls("/api/log_call_api.php");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back()["params"]["content"].AsString(), "TAP_RECOMMEND_FREE_STORY : gstory_id=202");
    EXPECT_EQ(logs.back()["params"]["log_type"].ToInt(), 3);
}

// A story that the offer does not sell still shows its sale, standing or timed, on its greyed button; the button takes
// no tap, also once a time sale has ended.
TEST_F(ClearPopupsTest, AStoryNotForSaleShowsItsSaleAndTakesNoTapEvenAfterIt) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    const Color pink{0.81f, 0.32f, 0.59f, 1};
    for (const bool isTimed : {false, true}) {
        StoryEndNextDetailDto& offer = StoryEndNextDetailDao::storyEndNextDetailData;
        offer = {};
        offer.storyExchangeFlag = 0;
        offer.chapterExchangeFlag = 1;
        offer.chapterNo = "3";
        offer.chapterPoint = 50;
        offer.point = 300;
        offer.beforePoint = isTimed ? 0 : 500;
        offer.timeSaleFlag = isTimed;
        offer.saleBeforePoint = 400;
        offer.timeSaleLimitNow = "2027-01-07 10:00:00";
        offer.timeSaleLimit = "2027-01-07 10:00:01";
        auto& popup = CommonPopupManager::ShowPopup<BuyNextChapterPopup>(KestleConfig::POPUP_GSTORY_BUY_NEXT_CHAPTER);
        popup.OnNextChapterButton(MasterDao::mTitleDao.GetDto(2), 201);
        RunFrames(1);
        const Node& story = popup.Find("ButtonObject/StoryPurchaseButton");
        const Node& chapter = popup.Find("ButtonObject/ChapterPurchaseButton");
        EXPECT_TRUE(story.Find("SaleObject").IsActiveSelf()) << isTimed;
        EXPECT_FALSE(story.Find("Label").IsActiveSelf()) << isTimed;
        EXPECT_EQ(story.Get<Widget>().color, pink) << isTimed;
        EXPECT_EQ(story.Find<Label>("SaleObject/BeforePointLabel").Text(), isTimed ? "400 Coins" : "500 Coins");
        EXPECT_EQ(story.Find<Label>("SaleObject/DiscountLabel").Text(), isTimed ? "Limited Time!" : "200 Coins Off!");
        EXPECT_FALSE(story.Get<TapArea>().IsEnabled()) << isTimed;
        EXPECT_EQ(chapter.Find<Label>("Label").Text(), "Purchase 3 \n(50 Coins)");
        EXPECT_EQ(chapter.Get<Widget>().color, Color::Gray());
        EXPECT_FALSE(chapter.Get<TapArea>().IsEnabled());
        RunSeconds(3);
        EXPECT_FALSE(story.Get<TapArea>().IsEnabled()) << "the sale's end gives no tap to a story not for sale";
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}
