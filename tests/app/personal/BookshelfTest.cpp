#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/bookshelf/BookshelfDao.h"
#include "app/personal/bookshelf/BookshelfPopup.h"
#include "app/personal/bookshelf/BookshelfSceneController.h"
#include "app/story/StoryKeys.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "tests/app/core/CoreTest.h"

namespace {

BookshelfPage Page(std::vector<int> ids) {
    auto page = std::make_shared<std::vector<BookshelfDto>>();
    for (int id : ids) page->push_back({.storyId = id});
    return page;
}

std::vector<int> IdsOf(const std::vector<BookshelfDto>& list) {
    std::vector<int> ids;
    for (const BookshelfDto& entry : list) ids.push_back(entry.storyId);
    return ids;
}

}  // namespace

TEST(BookshelfDaoTest, KeepsTheServersOrderAndLeavesOutWhatIsNoEntry) {
    BookshelfDao::Clear();
    BookshelfDao::Read(Json::Parse(R"({
        "bookshelf_reading": {"302": "2027-01-07", "101": "2027-01-06", "x": "bad", "205": {"no": 1}, "7": 12},
        "bookshelf_caption_list": {"101": "Finished"},
        "bookshelf_bookmark": [],
        "favorite_help_url": "/webview/help.php"})"));
    EXPECT_EQ(BookshelfDao::ReadingStoryDic().Keys(), (std::vector<int>{302, 101, 7}));
    EXPECT_EQ(BookshelfDao::ReadingStoryDic().at(7), "12");
    EXPECT_EQ(BookshelfDao::GetStoryCaption(101), "Finished");
    EXPECT_EQ(BookshelfDao::GetStoryCaption(302), std::nullopt);
    EXPECT_TRUE(BookshelfDao::BookmarkTitleDic().empty());
    EXPECT_EQ(BookshelfDao::favoriteHelpUrl, "/webview/help.php");
    EXPECT_EQ(BookshelfDao::favoriteNoImageFileName, "");
}

TEST(BookshelfDaoTest, PagesAreKeptOnceAndJoinedUpToAGap) {
    using Dao = BookshelfPurchasedDao;
    Dao::CleartStockData();
    EXPECT_EQ(Dao::ConvertKey(Dao::Request(12, 72, 1)), "12_1_72");
    EXPECT_EQ(Dao::ConvertKey(Json{{"m_title_id", 12}, {"offset", 0}}), "");

    Dao::SetStockData(Dao::Request(12, 0, 0), Page({1, 2}));
    Dao::SetStockData(Dao::Request(12, 0, 0), Page({9}));  // the first answer stays
    Dao::SetStockData(Dao::Request(12, 72, 0), Page({5}));
    EXPECT_EQ(IdsOf(Dao::GetPreviousStockData(12, 0, 80)), (std::vector<int>{1, 2}));  // 36 is missing
    Dao::SetStockData(Dao::Request(12, 36, 0), Page({3, 4}));
    EXPECT_EQ(IdsOf(Dao::GetPreviousStockData(12, 0, 80)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Dao::GetPreviousStockData(12, 1, 80).empty());  // another order

    Dao::SetStockData(Dao::Request(7, 0, 0), Page({6}));
    Dao::SetStockData(Dao::Request(7, 36, 0), Page({}));
    Dao::SetStockData(Dao::Request(7, 72, 0), Page({8}));
    EXPECT_EQ(IdsOf(Dao::GetPreviousStockData(7, 0, 72)), (std::vector<int>{6}));  // an empty page ends the list
}

TEST(BookshelfSceneTest, TitlesComeLatestFirst) {
    EXPECT_EQ(BookshelfSceneController::ReleaseOrder({{1, "2024-01-01"}, {3, "2025-06-01"}, {2, "2024-09-01"}}),
              (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(BookshelfSceneController::PurchaseOrder({{5, "2027-01-07 10:00:00"}, {6, "2027-01-07 12:00:00"}}),
              (std::vector<int>{6, 5}));
}

class BookshelfServiceTest : public CoreTest {
protected:
    BookshelfServiceTest() {
        RegisterReader();
        BookshelfPurchasedDao::CleartStockData();
    }
};

// Forty bought stories page as 36 and 4, then an empty page; a page asked again comes from what was kept.
TEST_F(BookshelfServiceTest, PagesOfBoughtStories) {
    // Of every 61 copies 6 are of the first title, whose stories come first: 370 copies give it 40.
    service.Command("set repeatStories 370");
    service.Command("set shelfCopies 370");
    Await(BookshelfPurchasedDao::Using(BookshelfPurchasedDao::Request(1, 0, 1)));
    const BookshelfPage first = BookshelfPurchasedDao::PurchaseStoryPage();
    ASSERT_EQ(first->size(), 36u);
    EXPECT_TRUE(first->front().getDate.has_value());
    Await(BookshelfPurchasedDao::Using(BookshelfPurchasedDao::Request(1, 36, 1)));
    EXPECT_EQ(BookshelfPurchasedDao::PurchaseStoryList().size(), 4u);
    Await(BookshelfPurchasedDao::Using(BookshelfPurchasedDao::Request(1, 72, 1)));
    EXPECT_TRUE(BookshelfPurchasedDao::PurchaseStoryList().empty());

    TakePaths();
    Await(BookshelfPurchasedDao::Using(BookshelfPurchasedDao::Request(1, 0, 1)));
    EXPECT_EQ(BookshelfPurchasedDao::PurchaseStoryPage(), first);
    EXPECT_TRUE(TakePaths().empty());
}

// A page whose call failed is not kept, so that the next asks again.
TEST_F(BookshelfServiceTest, AFailedPageIsAskedAgain) {
    service.Command("set ownedStories.101 true");
    service.Command(std::string("fail ") + KestleConfig::API_GET_BOOKSHELF_PURCHASED + " http 500 times 1");
    Scene::StartTask(BookshelfPurchasedDao::Using(BookshelfPurchasedDao::Request(1, 0, 0)));
    ASSERT_TRUE(RunUntil([] { return !Buttons().empty(); }));
    GiveUp();
    RunFrames(5);
    EXPECT_TRUE(BookshelfPurchasedDao::PurchaseStoryList().empty());
    Await(BookshelfPurchasedDao::Using(BookshelfPurchasedDao::Request(1, 0, 0)));
    EXPECT_EQ(IdsOf(BookshelfPurchasedDao::PurchaseStoryList()), (std::vector<int>{101}));
}

// A story's id may come as text; a row without one damages its page, which is then neither shown nor kept.
TEST_F(BookshelfServiceTest, ADamagedPageIsNotKept) {
    service.Command("set ownedStories.101 true");
    const std::string path = KestleConfig::API_GET_BOOKSHELF_PURCHASED;
    service.Command("fail " + path + " patch bookshelf_purchase.0.story_id null times 1");
    Await(BookshelfPurchasedDao::Using(BookshelfPurchasedDao::Request(1, 0, 0)));
    EXPECT_TRUE(BookshelfPurchasedDao::PurchaseStoryList().empty());
    EXPECT_EQ(BookshelfPurchasedDao::GetStockData(BookshelfPurchasedDao::Request(1, 0, 0)), nullptr);

    service.Command("fail " + path + " patch bookshelf_purchase.0.story_id \"101\" times 1");
    Await(BookshelfPurchasedDao::Using(BookshelfPurchasedDao::Request(1, 0, 0)));
    EXPECT_EQ(IdsOf(BookshelfPurchasedDao::PurchaseStoryList()), (std::vector<int>{101}));
}

// The session keeps the list's place from where the list rests: 21 up with no clip offset, as the shelf's template
// has it, whatever this layout's own resting place.
TEST_F(BookshelfServiceTest, TheListsPlaceIsKeptFromWhereItRests) {
    using namespace SessionDataKey;
    Await(MasterDao::Using(false));
    Layout::LoadScene("BookshelfScene");
    RunSeconds(2);
    EXPECT_EQ(SessionData::Get(BOOKSHELF_SCROLL_LOCAL_POSITION_Y, -1.0f), 21.0f);
    EXPECT_EQ(SessionData::Get(BOOKSHELF_SCROLL_CLIP_OFFSET_Y, -1.0f), 0.0f);
    const float resting = Scene::Find("Shelf/ScrollPanel").position.y;

    SessionData::Set(BOOKSHELF_SCROLL_RECOVERY_FLAG, 1);
    SessionData::Set(BOOKSHELF_SCROLL_LOCAL_POSITION_Y, 21.0f + 120);
    SessionData::Set(BOOKSHELF_SCROLL_CLIP_OFFSET_Y, -120.0f);
    Layout::LoadScene("BookshelfScene");
    RunSeconds(2);
    EXPECT_NEAR(Scene::Find("Shelf/ScrollPanel").position.y, resting + 120, 0.5);
    EXPECT_EQ(SessionData::Get(BOOKSHELF_SCROLL_RECOVERY_FLAG, -1), 0);
}

// Without a tab of this run the shelf opens on the one last stored; a stored number that names no tab builds no list,
// and text that is no number, or nothing stored, opens the reading tab.
TEST_F(BookshelfServiceTest, TheShelfOpensOnTheStoredTab) {
    Await(MasterDao::Using(false));
    service.Command("set stories.101 {\"position\": 10121, \"readAt\": 200}");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    struct Case {
        const char* stored;
        int tab;
        std::optional<bool> isBuilt;  // whether the story grid holds the story being read
    };
    for (const Case& c :
         {Case{"", BookshelfSceneController::READING_TAB, true}, Case{"2", BookshelfSceneController::FAVORITE_TAB, {}},
          Case{"3", 3, false}, Case{"shelf", BookshelfSceneController::READING_TAB, true}}) {
        SCOPED_TRACE(c.stored);
        SessionData::Delete(SessionDataKey::BOOKSHELF_SELECT_TAB);
        Tarnix::TXPermanentData::SetData(PrefsDataKey::BOOKSHELF_SELECT_TAB, c.stored);
        Layout::LoadScene("BookshelfScene");
        RunSeconds(3);
        const Ref<BookshelfSceneController> shelf = Scene::Single<BookshelfSceneController>();
        ASSERT_TRUE(shelf);
        EXPECT_EQ(shelf->currentTabId, c.tab);
        EXPECT_EQ(SessionData::Get(SessionDataKey::BOOKSHELF_SELECT_TAB, 0), c.tab);
        if (c.isBuilt) EXPECT_EQ(Scene::Find("Shelf/ScrollPanel/StoryGrid").ChildCount() > 0, *c.isBuilt);
    }
}

// A reading ticket that ended in the chapter just read sends the reader to the shop on its tab.
TEST_F(BookshelfServiceTest, TheShopOpensOnTheTabTheChapterEndChose) {
    Await(MasterDao::Using(false));
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::UNLIMITED_TICKET);
    SessionData::Set(SessionDataKey::FINISH_UNLIMITED_TICKET, 1);
    Layout::LoadScene("BookshelfScene");
    RunSeconds(3);
    Node* tickets = Scene::TryFind("ShopMenu/ShopScroll/ScrollPanel/Lists/TicketContainer");
    ASSERT_NE(tickets, nullptr);
    EXPECT_TRUE(tickets->IsActive());
    EXPECT_EQ(SessionData::Get(SessionDataKey::FINISH_UNLIMITED_TICKET, -1), 0);
}

// A bought title opens its stories over the shelf, from their start and in their first order; a title kept on its own
// tab opens the title's page.
TEST_F(BookshelfServiceTest, ATappedTitleOpensItsStoriesOrItsPage) {
    using namespace SessionDataKey;
    Await(MasterDao::Using(false));
    const int titleId = MasterDao::mGstoryDao.GetDto(101)->titleId;
    service.Command("set ownedStories.101 true");
    service.Command("set favouriteTitles." + std::to_string(titleId) + " true");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    const auto tapTitle = [&](int tab) {
        SessionData::Set(BOOKSHELF_SELECT_TAB, tab);
        Layout::LoadScene("BookshelfScene");
        RunSeconds(3);
        SessionData::Set(BOOKSHELF_SELECT_STORY_SORT, 1);
        SessionData::Set(BOOKSHELF_LIMIT_OFFSET, 36);
        SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, true);
        Scene::Find("TitleGrid").Find(std::to_string(titleId)).Find<Button>("Button").onTap();
        RunSeconds(2);
    };

    tapTitle(BookshelfSceneController::PURCHASE_TAB);
    EXPECT_EQ(SessionData::Get(BOOKSHELF_SELECT_STORY_SORT), 0);
    EXPECT_FALSE(SessionData::Has(BOOKSHELF_LIMIT_OFFSET));
    EXPECT_FALSE(SessionData::Get(BOOKSHELFPOPUP_OPEN_FLAG));
    EXPECT_EQ(SessionData::Get(BOOKSHELF_SELECT_TITLE_ID), titleId);
    EXPECT_TRUE(Scene::Single<BookshelfPopup>());

    tapTitle(BookshelfSceneController::BOOKMARK_TITLE_TAB);
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_TITLE_ID), titleId);
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::TitleScene); }, 5));
}

// On the reading tab a story begun offers to go on where it was left, and one bought and not begun to be read.
TEST_F(BookshelfServiceTest, AStoryBegunGoesOnAndABoughtOneIsRead) {
    using namespace SessionDataKey;
    Await(MasterDao::Using(false));
    service.Command("set stories.101 {\"position\": 10121, \"readAt\": 200}");
    service.Command("set stories.103 {\"readAt\": 100}");
    service.Command("set ownedStories.103 true");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    // Unbought, it would be offered for its price.
    ASSERT_TRUE(UserDao::isGstoryPurchase(103));
    ASSERT_GE(MasterDao::mGstoryDao.GetDto(103)->exchangePoint, 1);
    SessionData::Set(BOOKSHELF_SELECT_TAB, BookshelfSceneController::READING_TAB);
    Layout::LoadScene("BookshelfScene");
    RunSeconds(3);
    const Node& grid = Scene::Find("Shelf/ScrollPanel/StoryGrid");
    const std::pair<const char*, const char*> cases[] = {{"0000", "Continue"}, {"0001", "Read"}};
    for (const auto& [tile, text] : cases) {
        const Node& read = grid.Find(tile).Find("ReadButton");
        EXPECT_TRUE(read.IsActiveSelf()) << tile;
        EXPECT_EQ(read.Find<Label>("Label").PlainText(), text) << tile;
        EXPECT_FALSE(grid.Find(tile).Find("ExchangeButton").IsActiveSelf()) << tile;
    }
    grid.Find("0000").Find<Button>("ReadButton").onTap();
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 10121);
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::StoryScene); }, 5));
}

// A story bought through its price on the shelf trades that button for one that reads it, once its purchase closes.
TEST_F(BookshelfServiceTest, AStoryBoughtFromTheShelfIsThenRead) {
    using namespace SessionDataKey;
    Await(MasterDao::Using(false));
    int offered = 0;
    for (int id = 101; id < 1000 && !offered; ++id) {
        const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(id);
        if (story && story->storyType == 2 && story->playLimitStoryFlag != 1 && story->exchangePoint >= 1 &&
            story->exchangeItemPeriodFlag == 1 && MasterDao::mTitleDao.GetDto(story->titleId))
            offered = id;
    }
    ASSERT_NE(offered, 0);
    service.Command("set stories." + std::to_string(offered) + " {\"readAt\": 100}");
    SessionData::Set(BOOKSHELF_SELECT_TAB, BookshelfSceneController::READING_TAB);
    Layout::LoadScene("BookshelfScene");
    RunSeconds(3);
    Node& tile = Scene::Find("Shelf/ScrollPanel/StoryGrid").Find("0000");
    ASSERT_TRUE(tile.Find("ExchangeButton").IsActiveSelf());
    tile.Find<Button>("ExchangeButton").onTap();
    RunSeconds(1);
    service.Command("set ownedStories." + std::to_string(offered) + " true");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    ASSERT_TRUE(CommonPopupManager::IsShowingPopup());
    CommonPopupManager::ClosePopup();
    RunFrames(2);
    EXPECT_FALSE(tile.Find("ExchangeButton").IsActiveSelf());
    ASSERT_TRUE(tile.Find("ReadButton").IsActiveSelf());
    EXPECT_EQ(tile.Find<Label>("ReadButton/Label").PlainText(), "Read");
}

// A story that the catalogue lacks, and on the reading tab a prologue or a story of type 9, take no place; one whose
// title is missing takes its place but gets no tile. Each tile shows the buttons of its type, price and purchase.
TEST_F(BookshelfServiceTest, StoryTilesArePlacedAndGivenTheirButtons) {
    Await(MasterDao::Using(false));
    const std::string title = std::to_string(MasterDao::mGstoryDao.GetDto(101)->titleId);
    std::string stories = "{";
    const std::pair<int, const char*> rows[] = {
        {9102, R"("st": 9)"},
        {9103, R"("st": 2)"},
        {9104, R"("st": 2, "ra": 3.5, "rc": 12)"},
        {9105, R"("st": 4, "fcid": 9, "epn": 200, "asfflg": 2, "eiflg": 1)"},
        {9106, R"("st": 3)"},
        {9107, R"("st": 2, "plsflg": 1, "hwdr": 30)"},
        {9108, R"("st": 2, "tid": 987654)"},
        {9109, R"("st": 2, "fcid": 4, "epn": 80, "eiflg": 1)"},
    };
    for (const auto& [id, fields] : rows) {
        stories += (stories.size() > 1 ? ",\"" : "\"") + std::to_string(id) + R"(": {"tid": )" + title + ", " + fields +
                   R"(, "gsid": )" + std::to_string(id) + "}";
    }
    MasterDao::mGstoryDao.setList(Json::Parse(stories + "}"));
    SessionData::Set(SessionDataKey::BOOKSHELF_SELECT_TAB, BookshelfSceneController::READING_TAB);
    Layout::LoadScene("BookshelfScene");
    RunSeconds(3);
    BookshelfDao::Read(Json::Parse(R"({"bookshelf_reading": {"9101": "", "9102": "", "9103": "", "9104": "",
        "9105": "", "9106": "", "9107": "", "9108": "", "9109": ""}})"));
    UserDao::purchaseGstoryList = {9104, 9108};
    UserDao::gstoryContinueScenarioList.Set(9103, Json(55));
    Node& grid = Scene::Find("Shelf/ScrollPanel/StoryGrid");
    for (Node* child : grid.Children()) child->Destroy();
    RunFrames(1);
    Scene::FindComponent<BookshelfSceneController>()->SetReadingList(0);
    RunFrames(2);

    const auto shown = [&](const std::string& tile) {
        const Node& item = grid.Find(tile);
        std::string buttons;
        if (item.Find("ReadButton").IsActiveSelf()) buttons += item.Find<Label>("ReadButton/Label").PlainText();
        if (item.Find("ExchangeButton").IsActiveSelf()) {
            buttons += " | " + item.Find<Label>("ExchangeButton/Label").PlainText();
        }
        if (item.Find("TextLabel").IsActiveSelf()) buttons += item.Find<Label>("TextLabel").PlainText();
        return buttons;
    };
    const std::pair<const char*, const char*> tiles[] = {
        {"0000", "Continue"},                                // begun
        {"0001", "Read"},                                    // bought
        {"0002", "Read all chapters for free | 200 Coins"},  // free to read whole, or bought whole
        {"0003", ""},                                        // type 3
        {"0004", "Heart choices on sale!"},                  // waits for free
        {"0006", "Read a sample | 80 Coins"},                // after the tile that has no title
    };
    std::vector<std::string> names;
    for (const Node* child : grid.Children()) names.push_back(child->name);
    EXPECT_THAT(names, testing::ElementsAre("0000", "0001", "0002", "0003", "0004", "0006", "MoreStory"));
    for (const auto& [tile, buttons] : tiles) EXPECT_EQ(shown(tile), buttons) << tile;
    EXPECT_EQ(grid.Find<Label>("0001/RatingCount").PlainText(), "(12)");
    EXPECT_FLOAT_EQ(grid.Find<ProgressBar>("0001/Rating").Value(), 0.7f);
    EXPECT_FALSE(grid.Find("0003/Rating").IsActiveSelf());
    EXPECT_FALSE(grid.Find("MoreStory").IsActiveSelf());
    grid.Find<Button>("0000/ReadButton").onTap();
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 55);
}

// Thirty stories show at first, and "See More" when more than thirty ids came, counted before any is left out: with
// two of 32 left out it shows, and what it adds is nothing. It is kept across a trip out of the tab.
TEST_F(BookshelfServiceTest, MoreThanThirtyIdsWaitBehindSeeMoreCountedBeforeAnyIsLeftOut) {
    Await(MasterDao::Using(false));
    const std::string title = std::to_string(MasterDao::mGstoryDao.GetDto(101)->titleId);
    std::string stories = R"({"9202": {"tid": )" + title + R"(, "st": 9, "gsid": 9202})";
    std::string ids = R"({"bookshelf_reading": {"9201": "", "9202": "")";
    for (int id = 9210; id < 9240; ++id) {
        stories +=
            ",\"" + std::to_string(id) + R"(": {"tid": )" + title + R"(, "st": 2, "gsid": )" + std::to_string(id) + "}";
        ids += ",\"" + std::to_string(id) + "\": \"\"";
    }
    MasterDao::mGstoryDao.setList(Json::Parse(stories + "}"));
    SessionData::Set(SessionDataKey::BOOKSHELF_SELECT_TAB, BookshelfSceneController::READING_TAB);
    Layout::LoadScene("BookshelfScene");
    RunSeconds(3);
    BookshelfDao::Read(Json::Parse(ids + "}}"));
    Node& grid = Scene::Find("Shelf/ScrollPanel/StoryGrid");
    for (Node* child : grid.Children()) child->Destroy();
    RunFrames(1);
    auto& shelf = *Scene::FindComponent<BookshelfSceneController>();
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const Node* child : grid.Children()) shown.push_back(child->name);
        return shown;
    };

    shelf.SetReadingList(0);
    RunFrames(2);
    std::vector<std::string> first = names();
    ASSERT_EQ(first.size(), 31u);
    EXPECT_EQ(first.front(), "0000");
    EXPECT_EQ(first[29], "0029");
    EXPECT_EQ(first.back(), "MoreStory");
    EXPECT_TRUE(grid.Find("MoreStory").IsActiveSelf());
    EXPECT_EQ(grid.Find("MoreStory").FindBelow<Label>(Node::Search::All)->PlainText(), "See More");

    shelf.SeeMoreStory(1);
    RunFrames(2);
    EXPECT_EQ(names(), first);
    EXPECT_FALSE(grid.Find("MoreStory").IsActiveSelf());
    EXPECT_EQ(SessionData::Get(SessionDataKey::BOOKSHELF_SEE_MORE_READING), 1);
}
