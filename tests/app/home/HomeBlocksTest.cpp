#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/widgets/Carousel.h"
#include "app/core/widgets/HomeLayoutBannerItem.h"
#include "app/core/widgets/HomeScroll.h"
#include "app/data/FavoriteUpdateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/home/HomeLayoutTables.h"
#include "app/data/home/UserStoryLists.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/AnnounceContainer.h"
#include "app/home/blocks/BannerBlocks.h"
#include "app/home/blocks/BundleContainer.h"
#include "app/home/blocks/CaptionTitleContainer.h"
#include "app/home/blocks/DailyFreeContainer.h"
#include "app/home/blocks/FreeStoryContainers.h"
#include "app/home/blocks/HighlyRecommendContainer.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/HomeBlocksMessage.h"
#include "app/home/blocks/HomeRecommendContainer.h"
#include "app/home/blocks/RankingContainer.h"
#include "app/home/blocks/Story2BaseContainer.h"
#include "app/home/blocks/StoryListContainer.h"
#include "app/home/blocks/TitleContainer.h"
#include "app/home/scene/HomeSceneController.h"
#include "app/home/tabs/HomeFreeLayoutDao.h"
#include "app/shell/web/WebViewPopup.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/draw/Texture.h"
#include "platform/io/Settings.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"
#include "tests/app/home/HomeTest.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> Names(const Node& parent) {
    std::vector<std::string> names;
    for (Node* child : parent.Children()) {
        if (child->IsActiveSelf() && !child->IsDoomed()) names.push_back(child->name);
    }
    return names;
}

std::string TextOf(const Node& node, std::string_view path) {
    return node.Find<Label>(path).PlainText();
}

std::string ShownButtons(const Node& row) {
    std::string shown;
    if (row.Find("ReadButton").IsActiveSelf()) shown += TextOf(row, "ReadButton/Label");
    shown += " | ";
    if (row.Find("ExchangeButton").IsActiveSelf()) shown += TextOf(row, "ExchangeButton/Label");
    return shown;
}

TEST(StoryListTimeLeft, CountsWholeDaysAsHoursAndTheLastHourInMinutes) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromSeconds(30), "1 minute left"},
        {TimeSpan::FromMinutes(59), "59 minutes left"},
        {TimeSpan::FromMinutes(119), "1 hour left"},
        {TimeSpan::FromHours(25), "25 hours left"},
        {TimeSpan::FromHours(51) + TimeSpan::FromMinutes(5), "51 hours left"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(StoryListContainer::TimeLeftText(left), text);
}

TEST(RankingOrder, EachOrderFallsBackOnTheOtherKey) {
    const RankingDto few{.ratingCount = 10, .ratingAverage = 4.2}, better{.ratingCount = 10, .ratingAverage = 4.5},
        many{.ratingCount = 30, .ratingAverage = 4.2};
    EXPECT_LT(RankingContainer::CompareCount(better, few), 0);
    EXPECT_LT(RankingContainer::CompareCount(many, better), 0);
    EXPECT_LT(RankingContainer::CompareAverage(better, many), 0);
    EXPECT_LT(RankingContainer::CompareAverage(many, few), 0);
    EXPECT_EQ(RankingContainer::CompareCount(few, few), 0);
}

class HomeBlocksTest : public HomeTest {
protected:
    /// A master story record of story 101's title, as the catalogue sends one: its id, then `fields`.
    static std::string StoryRecord(int id, const std::string& fields) {
        const std::string key = std::to_string(id), title = std::to_string(MasterDao::mGstoryDao.GetDto(101)->titleId);
        return '"' + key + R"(": {"gsid": )" + key + R"(, "st": 2, "tid": )" + title + ", " + fields + "}";
    }

    /// A table of one child on the home's page, to see when a row lays it out, and no tables for a row to build from.
    struct Probe {
        Probe() {
            child.Add<Widget>().SetSize(10, 10);
            RunFrames(2);
        }
        HomeTableSet Tables() const { return {banners, announces, groups, lists, choices, favorites}; }

        Node& holder = Scene::Find("ContentsTable").AddChild("Probe");
        Table& table = holder.Add<Table>();
        Node& child = holder.AddChild("Child");
        std::optional<MHomeLayoutBannerDao> banners, choices;
        std::optional<MAnnounceBannerDao> announces;
        std::optional<MFeatureGroupDao> groups;
        std::optional<MFeatureListDao> lists;
        std::optional<UFavoritesDao> favorites;
    };

    static Node& Grid() { return Scene::Find("Ranking/StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid"); }
    static std::string FirstStory() { return TextOf(Grid().Find("1"), "Story"); }

    /// Shows so many monthly rows of one story, and reads on at the end of the list until it has shown them all:
    /// the rows that each read leaves shown.
    void ReadMoreOf(int count, const std::vector<size_t>& pages) {
        OpenHome(R"([{"id": 1, "type": 9, "name": "Ranking", "label": "Ranking"}])");
        ASSERT_TRUE(RunUntil([] { return Grid().ChildCount() > 0; }, 10));
        auto& ranking = Scene::Find("Ranking").Get<RankingContainer>();
        ScrollView* page = Scene::Find("Ranking").FindAbove<ScrollView>();
        ASSERT_NE(page, nullptr);
        RankingDao& data = *RankingTabDao::rankingDao;
        const Rows<RankingDto> stories = data.GetDtoList(RankingDao::RANGE_MONTH, RankingDao::SUMMARY_STORY);
        ASSERT_FALSE(stories.empty());
        const RankingDto row = *stories.front();
        data.mRankingList.assign(count, row);
        Scene::Find("Ranking/StoryBannerTable/Tab/Tab2/MonthlyTab").Get<TapArea>().onTap();
        RunSeconds(1);
        for (const size_t shown : pages) {
            EXPECT_TRUE(RunUntil([&] { return Names(Grid()).size() == shown; }, 4))
                << Names(Grid()).size() << " for " << shown;
            // Held at the end of the page.
            page->SetAmount(1);
            RunFrames(1);
            ranking.SetMoreStart(RankingContainer::SCROLL_STATUS::dragStart);
        }
        RunSeconds(2);
        EXPECT_EQ(Names(Grid()).size(), pages.back());
        EXPECT_EQ(ranking.MoreStart(), RankingContainer::SCROLL_STATUS::displayFinish);
    }

    /// The texts of the message popup in front.
    static std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (Label* label : Scene::Find("MessagePopup(Clone)").AllBelow<Label>()) texts.push_back(label->PlainText());
        return texts;
    }

    /// Taps the button of the message popup in front that reads so.
    static void Answer(const std::string& button) {
        for (Label* label : Scene::Find("MessagePopup(Clone)").AllBelow<Label>()) {
            if (label->PlainText() == button) return Tap(*label->GetNode().Parent());
        }
        ADD_FAILURE() << "No button " << button;
    }

    // A block's help button opens nothing while its address is empty, and then the page at its address.
    static void ExpectHelpOpensItsAddressOnly(Button& help, std::string& address, const std::string& page) {
        address = "";
        help.onTap();
        RunSeconds(1);
        EXPECT_EQ(Scene::Single<WebViewPopup>(), nullptr);
        address = page;
        help.onTap();
        ASSERT_TRUE(RunUntil([] { return Scene::Single<WebViewPopup>() != nullptr; }, 5));
        EXPECT_EQ(Scene::Single<WebViewPopup>()->webViewUrl, page);
    }
};

TEST_F(HomeBlocksTest, ARankingShowsItsFirstRowsAndChangesRangeAndOrderWithoutAskingAgain) {
    OpenHome(R"([{"id": 1, "type": 9, "name": "Ranking", "label": "Ranking"}])");
    ASSERT_TRUE(RunUntil([] { return Grid().ChildCount() > 0; }, 10));
    const std::vector<std::string> names = Names(Grid());
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names.front(), "1");
    EXPECT_EQ(names.back(), "25");
    // The first three ranks tint their badge; its number keeps the template's colour on every rank.
    EXPECT_EQ(Grid().Find<Widget>("1/Rank").color, *Color::Parse("#BCAF75FF"));
    EXPECT_EQ(Grid().Find<Widget>("3/Rank").color, *Color::Parse("#CE5296FF"));
    for (const char* rank : {"1", "2", "3"}) {
        EXPECT_EQ(Grid().Find<Label>(std::string(rank) + "/Rank/Label").color, Grid().Find<Label>("4/Rank/Label").color)
            << rank;
    }
    const std::string weekly = FirstStory();
    TakePaths();
    // The story template waits, hidden, under the block itself, and goes back into its grid only for a rebuild.
    const auto parked = [] {
        Node* base = Scene::Find("Ranking").TryFind("BannerBaseStory");
        return base && !base->IsActiveSelf() && !Grid().TryFind("BannerBase") && !Grid().TryFind("BannerBaseStory");
    };
    EXPECT_TRUE(parked());

    Tap(Scene::Find("Ranking/StoryBannerTable/Tab/Tab2/MonthlyTab"));
    // Changing the order at once puts off the rebuild that the range began, rather than running both.
    Scene::Find("SortPullDown").Get<PullDownList>().SetValue(Message::RankingSortAverage);
    EXPECT_NE(Grid().TryFind("BannerBase"), nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(parked());
    EXPECT_EQ(Names(Grid()).size(), 25u);
    EXPECT_EQ(TextOf(Grid().Find("25"), "Rank/Label"), "25");
    const std::string monthlyByRating = FirstStory();
    EXPECT_NE(monthlyByRating, weekly);

    Scene::Find("SortPullDown").Get<PullDownList>().SetValue(Message::RankingSortCount);
    RunSeconds(0.5);
    EXPECT_TRUE(parked());
    EXPECT_NE(FirstStory(), monthlyByRating);
    EXPECT_THAT(TakePaths(), testing::Not(testing::Contains("/api/home_ranking_api.php")));
}

// A range tab takes its look and logs its tap once its list is built, 0.3 s on, also when a change of order that came
// meanwhile builds the list in its place; the range shown already does nothing.
TEST_F(HomeBlocksTest, ARangeTabTakesItsLookAndLogsItsTapOnceItsListIsBuilt) {
    OpenHome(R"([{"id": 1, "type": 9, "name": "Ranking", "label": "Ranking"}])");
    ASSERT_TRUE(RunUntil([] { return Grid().ChildCount() > 0; }, 10));
    Node& tabs = Scene::Find("Ranking/StoryBannerTable/Tab/Tab2");
    const auto logged = [this] {
        std::vector<std::string> buttons;
        for (const Json& call : service.Calls("/api/event_log_api.php"))
            buttons.push_back(call["params"]["button"].ToText());
        return buttons;
    };
    // The range icons keep the colour they were made with, whichever range is chosen.
    const Color weekIcon = tabs.Find<Widget>("WeeklyTab/Icon").color;
    const Color monthIcon = tabs.Find<Widget>("MonthlyTab/Icon").color;
    service.Command("forget-calls");
    tabs.Find<TapArea>("WeeklyTab").onTap();
    RunSeconds(1);
    EXPECT_THAT(logged(), ElementsAre());

    for (const bool reorders : {false, true}) {
        const bool toMonth = !reorders;
        service.Command("forget-calls");
        tabs.Find<TapArea>(toMonth ? "MonthlyTab" : "WeeklyTab").onTap();
        if (reorders) Scene::Find("SortPullDown").Get<PullDownList>().SetValue(Message::RankingSortAverage);
        RunSeconds(0.2);
        EXPECT_THAT(logged(), ElementsAre()) << reorders;
        EXPECT_EQ(tabs.Find<Sprite>("WeeklyTab").SpriteName(), toMonth ? "tab_rank_on1" : "tab_rank_off1");
        RunSeconds(0.3);
        EXPECT_THAT(logged(), ElementsAre(toMonth ? "RankingMonth" : "RankingWeek")) << reorders;
        EXPECT_EQ(tabs.Find<Sprite>("WeeklyTab").SpriteName(), toMonth ? "tab_rank_off1" : "tab_rank_on1");
        EXPECT_EQ(tabs.Find<Sprite>("MonthlyTab").SpriteName(), toMonth ? "tab_rank_on2" : "tab_rank_off2");
        EXPECT_EQ(tabs.Find<Widget>("WeeklyTab").color, *Color::Parse(toMonth ? "#8D6DBFFF" : "#CE5296FF"));
        EXPECT_EQ(tabs.Find<Widget>("WeeklyTab/Icon").color, weekIcon) << reorders;
        EXPECT_EQ(tabs.Find<Widget>("MonthlyTab/Icon").color, monthIcon) << reorders;
    }
}

TEST_F(HomeBlocksTest, AChangeOfRangeDropsTheRowsThatWereStillToCome) {
    OpenHome(R"([{"id": 1, "type": 9, "name": "Ranking", "label": "Ranking"}])");
    ASSERT_TRUE(RunUntil([] { return Grid().ChildCount() > 0; }, 10));
    auto& ranking = Scene::Find("Ranking").Get<RankingContainer>();
    ScrollView* page = Scene::Find("Ranking").FindAbove<ScrollView>();
    ASSERT_NE(page, nullptr);
    // Held at the end of the page until more rows are on their way, then the range changes before they come.
    page->SetAmount(1);
    ranking.SetMoreStart(RankingContainer::SCROLL_STATUS::dragStart);
    ASSERT_TRUE(RunUntil([&] { return ranking.MoreStart() == RankingContainer::SCROLL_STATUS::displaying; }, 2));
    // The tab lies far above the end of the page, so it is tapped in code.
    Scene::Find("Ranking/StoryBannerTable/Tab/Tab2/MonthlyTab").Get<TapArea>().onTap();
    RunSeconds(1.5);
    const std::vector<std::string> names = Names(Grid());
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names.back(), "25");
    EXPECT_NE(ranking.MoreStart(), RankingContainer::SCROLL_STATUS::displaying);
}

// Each read at the end of the list adds the next 25 rows, up to the list's end and never beyond 100 rows.
TEST_F(HomeBlocksTest, ReadingMoreAddsTwentyFiveRowsAtATimeUpToTheListsEnd) {
    ReadMoreOf(60, {25, 50, 60, 60});
}

TEST_F(HomeBlocksTest, ReadingMoreStopsAtAHundredRows) {
    ReadMoreOf(130, {25, 50, 75, 100, 100});
}

TEST_F(HomeBlocksTest, TheRankingGivesThePageTheSmallBarOnlyWhileItIsScrolledAsFarAsTheCarouselGoes) {
    OpenHome(R"([{"id": 1, "type": 9, "name": "Ranking", "label": "Ranking"}])");
    ASSERT_TRUE(RunUntil([] { return Grid().ChildCount() > 0; }, 10));
    ScrollView& page = *Scene::Find("Ranking").FindAbove<ScrollView>();
    Node& bar = Scene::Find("ListFrame").Find("ScrollBarSmall");
    const float limit = Scene::FindComponent<HomeScroll>()->AnnouncePosittionMoveLimit();
    const std::pair<float, bool> cases[] = {
        {0, false}, {limit - 1, false}, {limit, true}, {limit + 300, true}, {100, false}};
    for (const auto& [y, isAttached] : cases) {
        page.MoveTo({0, y});
        RunFrames(1);
        EXPECT_EQ(page.Bar() == &bar.Get<ScrollBar>(), isAttached) << "the page at " << y;
        EXPECT_EQ(bar.IsActiveSelf(), isAttached) << "the page at " << y;
    }
}

// Blocks are named by their sort number in four digits at least; an item's tap log pair comes from its record by its
// layout type, a picture's name without its folder or extension, and none for a kind that is not logged.
TEST_F(HomeBlocksTest, BlocksAreNamedBySortAndAnItemsTapLogPairComesFromItsRecord) {
    OpenHome();
    EXPECT_EQ(Format("{0:0000}", 7), "0007");
    EXPECT_EQ(Format("{0:0000}", 120), "0120");
    EXPECT_EQ(Format("{0:0000}", 12345), "12345");
    using enum E_HomeLayoutType;
    const auto pair = [](HomeLayoutBannerItem::Record record, E_HomeLayoutType type) {
        auto& item = Scene::Find("ContentsTable").AddChild("Item").Add<HomeLayoutBannerItem>();
        item.Init(std::move(record), nullptr, type);
        const auto param = item.GetParam1();
        return param ? std::to_string(param->id) + "|" + param->value : std::string("none");
    };
    MAnnounceBannerDto announce;
    announce.homeAnounceId = 77;
    announce.imgUrl = "https://cdn.example/img/banner_0412.png";
    EXPECT_EQ(pair(Row<MAnnounceBannerDto>(announce), bannerLayoutType), "77|banner_0412");
    MFeatureGroupDto feature;
    feature.groupId = 4;
    feature.imageFileName = "feature_summer.jpg";
    EXPECT_EQ(pair(Row<MFeatureGroupDto>(feature), featureStoryLayoutType), "4|feature_summer");
    const auto stories = MasterDao::mGstoryDao.GetDtoListTitle(MasterDao::mTitleDao.GetDtoList().front()->titleId);
    ASSERT_FALSE(stories.empty());
    UStoryDto listed;
    listed.gstoryId = stories.front()->gstoryId;
    EXPECT_EQ(pair(Row<UStoryDto>(listed), storyLayoutType),
              std::to_string(listed.gstoryId) + "|" + stories.front()->name.value_or(""));
    MHomeLayoutBannerDto unknown;
    unknown.titleId = 987654;
    EXPECT_EQ(pair(Row<MHomeLayoutBannerDto>(unknown), titleWithCaptionLayoutType), "none");
    EXPECT_EQ(pair(Row<RankingDto>(RankingDto{}), rankingLayoutType), "none");
    MHomeLayoutBannerDto banner;
    banner.titleId = MasterDao::mTitleDao.GetDtoList().front()->titleId;
    EXPECT_EQ(pair(Row<MHomeLayoutBannerDto>(banner), story2baseLayoutType), "none");
    EXPECT_NE(pair(Row<MHomeLayoutBannerDto>(banner), titleLayoutType), "none");
    auto& empty = Scene::Find("ContentsTable").AddChild("Empty").Add<HomeLayoutBannerItem>();
    empty.Init({}, nullptr, titleLayoutType);
    EXPECT_EQ(empty.LayoutType(), titleLayoutType);
    EXPECT_FALSE(empty.RecordAs<MHomeLayoutBannerDto>());
}

// A row of a type the app does not know or of another category than the common one builds nothing and leaves the
// table as it lies; the random free row builds nothing either, but the table is laid out again.
TEST_F(HomeBlocksTest, ARowOfNoKnownTypeOrCategoryBuildsNothingAndOnlyTheRandomFreeOneLaysTheTableOut) {
    OpenHome();
    Probe probe;
    auto [holder, table, child] = std::tie(probe.holder, probe.table, probe.child);
    const HomeTableSet tables = probe.Tables();
    struct Case {
        int type;
        E_HomeLayoutCategoryType category;
        bool laysOut;
    };
    for (const Case& c :
         {Case{10, E_HomeLayoutCategoryType::COMMON, false}, Case{5, E_HomeLayoutCategoryType::FREE, false},
          Case{24, E_HomeLayoutCategoryType::COMMON, true}}) {
        child.position = {123, 456};
        MHomeLayoutDto row;
        row.homeLayoutType = static_cast<E_HomeLayoutType>(c.type);
        row.category = c.category;
        HomeBlockKind::CreateTabLayout({Row<MHomeLayoutDto>(row), table, tables});
        RunFrames(2);
        EXPECT_EQ(holder.ChildCount(), 1u) << c.type;
        EXPECT_EQ(child.position != Vec2(123, 456), c.laysOut) << c.type;
    }
}

// A row of the reader's favourites lays the table out at once when it has no set of favourites or none of a kind it
// builds; with an empty set it leaves the table as it lies.
TEST_F(HomeBlocksTest, AFavouritesRowLaysTheTableOutAtOnceUnlessTheSetIsEmpty) {
    OpenHome();
    Probe probe;
    auto [holder, table, child] = std::tie(probe.holder, probe.table, probe.child);
    std::optional<UFavoritesDao>& favorites = probe.favorites;
    const HomeTableSet tables = probe.Tables();
    const struct {
        const char* set;  // "none", "empty" or "one"
        bool laysOut;
    } cases[] = {{"none", true}, {"one", true}, {"empty", false}};
    for (const auto& c : cases) {
        favorites.reset();
        if (std::string(c.set) != "none") favorites.emplace();
        if (std::string(c.set) == "one") favorites->SetDtoList({Row<UFavoritesDto>(UFavoritesDto{.titleId = 1})});
        child.position = {123, 456};
        MHomeLayoutDto row;
        row.homeLayoutType = E_HomeLayoutType::titleWithCaptionLayoutType;
        row.category = E_HomeLayoutCategoryType::COMMON;
        row.name = "Favorites";
        HomeBlockKind::CreateTabLayout({Row<MHomeLayoutDto>(row), table, tables});
        EXPECT_EQ(child.position != Vec2(123, 456), c.laysOut) << c.set;
        RunFrames(2);
        EXPECT_EQ(holder.ChildCount(), 1u) << c.set;
    }
}

Task BuildInAFrame(Row<MHomeLayoutDto> row, Table* table, const HomeTableSet* tables, bool* isBuilt) {
    co_await NextFrame();
    HomeBlockKind::CreateTabLayout({std::move(row), *table, *tables});
    *isBuilt = true;
}

// Any other row lays the table out one frame after the frame that builds it, one that builds nothing too (the random
// free row); a row that stops for want of its table leaves the table as it lies.
TEST_F(HomeBlocksTest, ARowLaysTheTableOutOneFrameAfterItsOwn) {
    OpenHome();
    Probe probe;
    auto [holder, table, child] = std::tie(probe.holder, probe.table, probe.child);
    const HomeTableSet tables = probe.Tables();
    using enum E_HomeLayoutType;
    const struct {
        E_HomeLayoutType type;
        bool laysOut;
    } cases[] = {{randomFreeLayoutType, true}, {bundleLayoutType, true}, {titleLayoutType, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        child.position = {123, 456};
        MHomeLayoutDto row;
        row.homeLayoutType = c.type;
        row.category = E_HomeLayoutCategoryType::COMMON;
        row.name = "x";
        row.sortNumber = 7;
        bool isBuilt = false;
        holder.StartTask(BuildInAFrame(Row<MHomeLayoutDto>(row), &table, &tables, &isBuilt));
        for (int frame = 0; frame < 3 && !isBuilt; ++frame) RunFrames(1);
        ASSERT_TRUE(isBuilt);
        EXPECT_EQ(child.position, Vec2(123, 456));
        RunFrames(1);
        EXPECT_EQ(child.position != Vec2(123, 456), c.laysOut);
        for (Node* block : holder.Children()) {
            if (block != &child) block->Destroy();
        }
        RunFrames(2);
    }
}

TEST_F(HomeBlocksTest, ARankingRowKeepsItsRecordButItsTapIsNeverLogged) {
    OpenHome(R"([{"id": 1, "type": 9, "name": "Ranking", "label": "Ranking"}])");
    ASSERT_TRUE(RunUntil([] { return Grid().ChildCount() > 0; }, 10));
    Node& row = Grid().Find("1");
    const auto* item = row.TryGet<HomeLayoutBannerItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->LayoutType(), E_HomeLayoutType::rankingLayoutType);
    const Row<RankingDto> record = item->RecordAs<RankingDto>();
    ASSERT_TRUE(record);
    EXPECT_EQ(MasterDao::mGstoryDao.GetDto(record->id)->name, FirstStory());
    EXPECT_FALSE(item->RecordAs<MHomeLayoutBannerDto>());

    const auto tapLogs = [&] {
        RunSeconds(1);
        return std::ranges::count_if(service.Calls("/api/log_call_api.php"), [](const Json& call) {
            return call["params"]["content"].ToString().starts_with("HOME_TAP_ACTION");
        });
    };
    const auto before = tapLogs();
    Tap(row);
    RunFrames(2);
    EXPECT_TRUE(Scene::TryFind("StoryDetailPopup(Clone)"));
    // Nor would it be logged in a block that had its row.
    MHomeLayoutDto layout;
    layout.homeLayoutId = 1;
    layout.homeLayoutType = E_HomeLayoutType::rankingLayoutType;
    layout.category = E_HomeLayoutCategoryType::COMMON;
    HomeSceneController::CallTapJoy(layout, *item);
    EXPECT_EQ(tapLogs(), before);
}

// A tap in the fixed carousel is logged under category 0 whatever tab is shown; elsewhere under the tab. What the item
// stands for gives the id and value: a banner its picture's name without folder or extension, a story listed for the
// reader, with no banner row, that story.
TEST_F(HomeBlocksTest, ATapIsLoggedUnderItsTabOrUnderNoneInTheCarouselWithWhatItStandsFor) {
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    SessionData::Set(SessionDataKey::TAPLOG_HOME_TAB_ID, 4);
    MAnnounceBannerDto banner;
    banner.homeAnounceId = 55;
    banner.imgUrl = "img/banner/spring_sale.png";
    auto& bannerItem = Node::Create("Banner").Add<HomeLayoutBannerItem>();
    bannerItem.Init(Row<MAnnounceBannerDto>(banner), nullptr, E_HomeLayoutType::bannerLayoutType);
    MHomeLayoutDto carousel;
    carousel.homeLayoutId = 17;
    carousel.homeLayoutType = E_HomeLayoutType::bannerLayoutType;
    carousel.name = "Top carousel";

    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDtoListTitle(1).at(0);
    UStoryDto listed;
    listed.gstoryId = story->gstoryId;
    auto& storyItem = Node::Create("Story").Add<HomeLayoutBannerItem>();
    storyItem.Init(Row<UStoryDto>(listed), nullptr, E_HomeLayoutType::storyLayoutType);
    MHomeLayoutDto picks;
    picks.homeLayoutId = 30;
    picks.homeLayoutType = E_HomeLayoutType::storyLayoutType;
    picks.name = "Picks";

    const size_t before = service.Calls("/api/log_call_api.php").size();
    // A log call within a moment of the one before is dropped, as with every kind of log.
    HomeSceneController::CallTapJoy(carousel, bannerItem);
    RunSeconds(0.5);
    HomeSceneController::CallTapJoy(picks, storyItem);
    RunSeconds(0.5);
    const auto calls = service.Calls("/api/log_call_api.php");
    ASSERT_EQ(calls.size(), before + 2);
    EXPECT_EQ(calls[before]["params"]["content"].ToString(),
              "HOME_TAP_ACTION : category_type=0 : layout_type=3 : home_layout_id=17 : layout_name=Top carousel : "
              "param_id=55 : param_value=spring_sale : pid=25");
    EXPECT_EQ(calls[before + 1]["params"]["content"].ToString(),
              Format("HOME_TAP_ACTION : category_type=4 : layout_type=2 : home_layout_id=30 : layout_name=Picks : "
                     "param_id={0} : param_value={1} : pid=25",
                     story->gstoryId, story->name.value_or("")));
}

TEST_F(HomeBlocksTest, AStoryListShowsWaitsPricesAndTheCaptionsThatCameLater) {
    service.Command("clock set 1799323200");
    service.Command("set stories.104.cleared.1041 1799323200");
    OpenHome(R"([{"id": 1, "type": 16, "kind": "stories", "label": "Lists", "stories": [104, 304, 105, 201]}])");
    Node& grid = Block("0010").Find("StoryBannerTable/StoryPanel/StoryGrid");
    std::vector<std::string> rows;
    for (Node* row : grid.Get<Table>().Items()) rows.push_back(row->name);
    EXPECT_THAT(rows, ElementsAre("0000", "0001", "0002", "Z_MoreStory"));
    EXPECT_EQ(TextOf(grid, "0000/Remaining"), "23 hours left");
    EXPECT_EQ(TextOf(grid, "0000/ReadButton/Label"), "Read");
    EXPECT_TRUE(grid.Find("0000/ExchangeButton").IsActive());
    EXPECT_TRUE(grid.Find("0001/ExchangeButton").IsActive());
    EXPECT_FALSE(grid.Find("0001/Remaining").IsActive());
    // The wait is written once, as the list is built.
    Clock::SetTimeScale(100);
    RunSeconds(37);
    Clock::SetTimeScale(1);
    EXPECT_EQ(TextOf(grid, "0000/Remaining"), "23 hours left");

    // Odd stories have no caption in the home data; they come by the caption call.
    ASSERT_TRUE(RunUntil([&] { return !TextOf(grid, "0002/CaptionLabel").empty(); }, 10));
    EXPECT_FALSE(TextOf(grid, "0000/CaptionLabel").empty());
}

// A list of its own shows at most three stories, and a story the master does not know still takes one of the places.
// A story on sale shows its price before and after; a story that opens by waiting is read from its start only once the
// reader agrees to lose her progress.
TEST_F(HomeBlocksTest, AStoryListCountsPlacesOfUnknownStoriesAndShowsSalesAndStartsAgainOnlyWhenAsked) {
    OpenHome();
    const int titleId = MasterDao::mGstoryDao.GetDto(101)->titleId;
    const auto story = [](int id, const std::string& fields) { return StoryRecord(id, fields); };
    MasterDao::mGstoryDao.setList(
        Json::Parse("{" + story(9012, R"("name": "Twelve", "epn": 80, "sbepn": 100, "eiflg": 1, "ra": 4.2, "rc": 37)") +
                    ", " + story(9013, R"("name": "Thirteen", "epn": 50, "eiflg": 1)") + ", " +
                    story(9014, R"("name": "Fourteen", "epn": 80, "sbepn": 80, "eiflg": 1)") + "}"));
    HomeDao::SetGstoryCaptionList(Json::Parse(R"({"9012": "On sale", "9013": "Waiting", "9014": "Even"})"));
    Rows<MHomeLayoutBannerDto> entries;
    for (int id : {9011, 9012, 9013, 9014, 101}) entries.emplace_back(MHomeLayoutBannerDto{5, titleId, id});
    MHomeLayoutBannerDto waiting{5, titleId, 9013};
    waiting.scenarioChoiceDto = ScenarioChoiceStoryDto{.firstScenarioId = 1301,
                                                       .nextScenarioId = 1304,
                                                       .nextChapterId = 120,
                                                       .nowTime = "2026-12-31 10:00:00",
                                                       .nextReleaseTime = "2027-01-02 13:00:00",
                                                       .chapterName = "Episode 4"};
    MHomeLayoutDto layout;
    layout.homeLayoutId = 5;
    layout.displayLabel = "Popular";
    layout.popupId = 9;
    Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_LIST, Scene::Find("ContentsTable"));
    block.Get<StoryListContainer>().SetHomeBanner(layout, E_HomeLayoutType::storyListLayoutType, entries,
                                                  {Row<MHomeLayoutBannerDto>(waiting)});
    RunFrames(2);
    const Node& grid = block.Find("StoryBannerTable/StoryPanel/StoryGrid");
    std::vector<std::string> rows;
    for (Node* row : grid.Get<Table>().Items()) rows.push_back(row->name);
    EXPECT_THAT(rows, ElementsAre("0001", "0002", "Z_MoreStory"));
    EXPECT_EQ(TextOf(block, "ContentHeader/Label"), "Popular");

    const Node& sale = grid.Find("0001");
    EXPECT_FALSE(sale.Find("ReadButton").IsActiveSelf());
    EXPECT_TRUE(sale.Find("ExchangeButton").IsActiveSelf());
    EXPECT_FALSE(sale.Find("ExchangeButton/Label").IsActiveSelf());
    EXPECT_TRUE(sale.Find("ExchangeButton/SaleObject").IsActiveSelf());
    EXPECT_EQ(TextOf(sale, "ExchangeButton/SaleObject/BeforePointLabel"), "100 Coins");
    EXPECT_EQ(TextOf(sale, "ExchangeButton/SaleObject/AfterPointLabel"), "→ 80 Coins");
    EXPECT_EQ(TextOf(sale, "ExchangeButton/SaleObject/DiscountLabel/Label"), "20 Coins Off!");
    EXPECT_EQ(TextOf(sale, "RatingCount"), "(37)");
    EXPECT_FALSE(sale.Find("Remaining").IsActiveSelf());
    // A price before the sale that is no higher leaves the plain price.
    Node& even = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_LIST, Scene::Find("ContentsTable"));
    even.Get<StoryListContainer>().SetHomeBanner(layout, E_HomeLayoutType::storyListLayoutType,
                                                 {Row(MHomeLayoutBannerDto{5, titleId, 9014})}, {});
    RunFrames(1);
    const Node& plain = even.Find("StoryBannerTable/StoryPanel/StoryGrid/0000");
    EXPECT_EQ(TextOf(plain, "ExchangeButton/Label"), "80 Coins");
    EXPECT_TRUE(plain.Find("ExchangeButton/Label").IsActiveSelf());
    EXPECT_FALSE(plain.Find("ExchangeButton/SaleObject").IsActiveSelf());

    const Node& wait = grid.Find("0002");
    EXPECT_EQ(TextOf(wait, "ReadButton/Label"), "Read");
    EXPECT_EQ(TextOf(wait, "ExchangeButton/Label"), "Read Episode 4");
    EXPECT_EQ(TextOf(wait, "Remaining"), "51 hours left");

    const auto answer = [](const char* button) {
        EXPECT_THAT(MessageTexts(), testing::Contains("Starting from Episode 1 will erase previous play data. Would "
                                                      "you like to continue?"));
        Answer(button);
    };
    SessionData::Set(SessionDataKey::STORY_SCENARIO_ID, 0);
    wait.Find<TapArea>("ReadButton").onTap();
    RunSeconds(1);
    answer("No");
    RunSeconds(1);
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 0);
    EXPECT_TRUE(service.Calls(KestleConfig::API_TIME_RELASE_CLEAR).empty());

    wait.Find<TapArea>("ReadButton").onTap();
    RunSeconds(1);
    answer("Yes");
    RunFrames(2);
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 1301);
    const auto resets = service.Calls(KestleConfig::API_TIME_RELASE_CLEAR);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0]["params"]["gstory_id"], Json(9013));
}

// A sample with a price shows both buttons; a bought album without a free chapter neither. A wait that has run out
// reads "Read now!" and its next episode starts the next scenario; one with no next release shows only the read
// button. Reading from the start asks first, in the small navy message of size 20 without a close button.
TEST_F(HomeBlocksTest, AStoryListsButtonsFollowThePriceTheFreeChapterAndTheWait) {
    OpenHome();
    const int titleId = MasterDao::mGstoryDao.GetDto(101)->titleId;
    const auto story = [](int id, const std::string& fields) { return StoryRecord(id, fields); };
    MasterDao::mGstoryDao.setList(
        Json::Parse("{" + story(9021, R"("name": "Sample", "epn": 300, "fcid": 12, "asfflg": 0, "eiflg": 1)") + ", " +
                    story(9022, R"("name": "Album", "st": 7, "epn": 300, "eiflg": 1)") + ", " +
                    story(9023, R"("name": "Now", "epn": 50, "eiflg": 1)") + ", " +
                    story(9024, R"("name": "Never", "epn": 50)") + "}"));
    UserDao::purchaseGstoryList = {9022};
    MHomeLayoutDto layout;
    layout.homeLayoutId = 5;
    layout.displayLabel = "Lists";
    const auto waiting = [&](int id, const char* next) {
        MHomeLayoutBannerDto entry{5, titleId, id};
        entry.scenarioChoiceDto = ScenarioChoiceStoryDto{.firstScenarioId = 4001,
                                                         .nextScenarioId = 4004,
                                                         .nextChapterId = 88,
                                                         .nowTime = "2027-01-01 12:00:00",
                                                         .nextReleaseTime = next,
                                                         .chapterName = "Episode 4"};
        return Row<MHomeLayoutBannerDto>(entry);
    };
    Rows<MHomeLayoutBannerDto> entries{Row(MHomeLayoutBannerDto{5, titleId, 9021}),
                                       Row(MHomeLayoutBannerDto{5, titleId, 9022})};
    Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_LIST, Scene::Find("ContentsTable"));
    block.Get<StoryListContainer>().SetHomeBanner(layout, E_HomeLayoutType::storyListLayoutType, entries, {});
    RunFrames(2);
    const Node& grid = block.Find("StoryBannerTable/StoryPanel/StoryGrid");
    EXPECT_EQ(ShownButtons(grid.Find("0000")), "Read a sample | 300 Coins");
    EXPECT_EQ(ShownButtons(grid.Find("0001")), " | ");
    EXPECT_FALSE(grid.Find("0000/Remaining").IsActiveSelf());

    Node& waits = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_LIST, Scene::Find("ContentsTable"));
    waits.Get<StoryListContainer>().SetHomeBanner(
        layout, E_HomeLayoutType::storyListLayoutType,
        {Row(MHomeLayoutBannerDto{5, titleId, 9023}), Row(MHomeLayoutBannerDto{5, titleId, 9024})},
        {waiting(9023, "2027-01-01 12:00:00"), waiting(9024, "0000-00-00 00:00:00")});
    RunFrames(2);
    const Node& rows = waits.Find("StoryBannerTable/StoryPanel/StoryGrid");
    EXPECT_EQ(ShownButtons(rows.Find("0000")), "Read | Read Episode 4");
    EXPECT_EQ(TextOf(rows, "0000/Remaining"), "Read now!");
    EXPECT_EQ(ShownButtons(rows.Find("0001")), "Read | ");
    EXPECT_FALSE(rows.Find("0001/Remaining").IsActiveSelf());
    rows.Find<TapArea>("0000/ReadButton").onTap();
    RunSeconds(1);
    const Node& ask = Scene::Find("MessagePopup(Clone)");
    EXPECT_FALSE(ask.Find("CloseButton").IsActiveSelf());
    const Label* text = nullptr;
    for (Label* label : ask.AllBelow<Label>())
        if (label->PlainText().starts_with("Starting from")) text = label;
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(),
              "[0e1438]Starting from Episode 1 will erase previous play data. Would you like to continue?");
    EXPECT_EQ(text->fontSize, 20);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    rows.Find<TapArea>("0000/ExchangeButton").onTap();
    RunFrames(2);
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 4004);
}

// The next episode's button of a waiting story asks to open it early, for the chapter that waits. A release that
// fails says so, and its Close leaves the reader on the home, which is told, with no story page.
TEST_F(HomeBlocksTest, AWaitingStorysNextEpisodeOpensEarlyAndAFailedReleaseEndsOnTheHome) {
    service.Command("clock set 1799323200");
    service.Command("set stories.104.cleared.1041 1799323200");
    OpenHome(R"([{"id": 1, "type": 16, "kind": "stories", "label": "Lists", "stories": [104]}])");
    Block("0010").Find<TapArea>("StoryBannerTable/StoryPanel/StoryGrid/0000/ExchangeButton").onTap();
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("ExchangePopup(Clone)") != nullptr; }, 5));
    const auto checks = service.Calls(KestleConfig::API_GET_TIME_RELEASE_INFO);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]["params"]["chapter_id"], Json(1042));

    service.Command(std::string("fail ") + KestleConfig::API_TIME_RELASE_REQUEST + " patch exchange_result 0 times 1");
    RunSeconds(1);
    Tap(Scene::Find("ExchangePopup(Clone)/ExchangeContainer/ExchangeButton"));
    RunSeconds(1);
    EXPECT_THAT(MessageTexts(), testing::Contains("An unexpected error has occurred. \n\nIf the problem persists, "
                                                  "please try restarting your device."));
    const int resets = HomeSceneController::Singleton()->tabResets;
    Answer("Close");
    RunSeconds(1);
    EXPECT_EQ(HomeSceneController::Singleton()->tabResets, resets + 1);
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
    EXPECT_TRUE(service.Calls("/api/story_detail_api.php").empty());
    EXPECT_TRUE(IsRunningScene(SceneName::HomeScene));
}

// A story on sale passes its sale to the coupon question, which names the price before it; the whole list takes
// every entry of the layout; a waiting story's next episode that is out already is read at once.
TEST_F(HomeBlocksTest, AStoryListsButtonsOpenTheCouponsTheWholeListAndAnEpisodeThatIsOut) {
    service.Command("clock set 1799323200");
    service.Command("set stories.104.cleared.1041 1799300000");
    service.Command("set releasedAt.1042 1799323200");
    service.Command("set coupons.1 1");
    OpenHome(R"([{"id": 1, "type": 16, "kind": "stories", "label": "Lists", "stories": [603, 104, 105, 201]}])");
    Node& grid = Block("0010").Find("StoryBannerTable/StoryPanel/StoryGrid");
    const Label& caption = grid.Find<Label>("0000/CaptionLabel");
    EXPECT_EQ(caption.color, *Color::Parse("#9B9B9BFF"));
    EXPECT_EQ(caption.effectColor, *Color::Parse("#9B9B9BFF"));

    grid.Find<TapArea>("0000/ExchangeButton").onTap();
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("GstoryExchangeCouponPopup(Clone)") != nullptr; }, 5));
    const auto asked = service.Calls("/api/get_coupon_list_api.php");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back()["params"]["m_gstory_id"], Json(603));
    const Label& attention = Scene::Find("GstoryExchangeCouponPopup(Clone)").Find<Label>("AttentionLabel");
    EXPECT_TRUE(attention.GetNode().IsActiveSelf());
    EXPECT_THAT(attention.PlainText(), testing::HasSubstr("100"));
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    grid.Find<TapArea>("Z_MoreStory/label").onTap();
    RunFrames(2);
    const Node& whole = Scene::Find("SeeMorePopup(Clone)/ScrollPanel/Table/Story/StoryGrid");
    int stories = 0;
    for (Node* child : whole.Children()) stories += child->IsActiveSelf() && !child->IsDoomed() ? 1 : 0;
    EXPECT_EQ(stories, 4);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    EXPECT_EQ(TextOf(grid, "0001/Remaining"), "Read now!");
    grid.Find<TapArea>("0001/ExchangeButton").onTap();
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 10421);
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::StoryScene); }, 5));
}

/// The header of the whole list that is open, and how many stories it holds; empty when none is open.
std::optional<std::pair<std::string, int>> OpenList() {
    Node* popup = Scene::TryFind("SeeMorePopup(Clone)");
    if (!popup || popup->IsDoomed()) return std::nullopt;
    const Node& header = popup->Find("ContentHeader");
    const auto& grid = popup->Find("ScrollPanel/Table/Story/StoryGrid");
    int stories = 0;
    for (Node* child : grid.Children()) stories += child->IsActiveSelf() && !child->IsDoomed() ? 1 : 0;
    return std::pair{header.IsActiveSelf() ? TextOf(header, "Label") : "", stories};
}

TEST_F(HomeBlocksTest, ABannerOfCode7OpensTheListOfTheLayoutThatItsTextNames) {
    OpenHome(R"([{"id": 41, "type": 12, "kind": "banners", "label": "Quick", "banners": [
                     {"story": 101, "action": 7, "data": "40"}, {"story": 102, "action": 7, "data": "forty"}]},
                 {"id": 42, "type": 11, "kind": "banners", "label": "Appeal", "banners": [
                     {"story": 101, "action": 7, "data": "40"}, {"story": 102, "action": 7, "data": "999"}]},
                 {"id": 40, "kind": "stories", "label": "Target", "stories": [101, 102, 103]},
                 {"id": 43, "type": 7, "kind": "banners", "banners": [{"story": 101, "action": 7, "data": "40"}]}])");
    // The mini banner names the list as its own; the picture tells the list of its own layout, whose label heads it.
    const std::pair<const char*, std::optional<std::pair<std::string, int>>> cases[] = {
        {"0010/BannerTable/BannerPanel/BannerGrid/0", std::pair{std::string("Target"), 3}},
        {"0010/BannerTable/BannerPanel/BannerGrid/1", std::nullopt},
        {"0020/BannerTable/BannerGrid/0/Texture", std::pair{std::string("Appeal"), 3}},
        {"0020/BannerTable/BannerGrid/1/Texture", std::nullopt},
    };
    for (const auto& [banner, list] : cases) {
        Scene::Find("ContentsTable").Find<TapArea>(banner).onTap();
        RunFrames(2);
        EXPECT_EQ(OpenList(), list) << banner;
        if (Node* popup = Scene::TryFind("SeeMorePopup(Clone)")) popup->Destroy();
        RunFrames(1);
    }
    // A narrow banner leads to the campaigns, as the carousel at the head does.
    Block("0040").Find<TapArea>("BannerGrid/0").onTap();
    RunFrames(2);
    EXPECT_FALSE(OpenList());
    EXPECT_TRUE(Scene::TryFind("CampaignListPopup(Clone)"));
}

TEST_F(HomeBlocksTest, ACarouselShownTwiceOverNamesEachCopyAfterTheOriginals) {
    OpenHome(R"([{"id": 41, "type": 3, "kind": "banners", "banners": [{"story": 101}, {"story": 102}]},
                 {"id": 42, "type": 7, "kind": "banners", "banners": [{"story": 101}, {"story": 102}]},
                 {"id": 43, "type": 12, "kind": "banners", "label": "Quick",
                  "banners": [{"story": 101}, {"story": 102}, {"story": 103}]}])");
    // The announce carousel doubles by the whole announce table, which holds seven banners here.
    EXPECT_THAT(Names(Block("0010").Find("BannerGrid")), ElementsAre("0", "1"));
    EXPECT_THAT(Names(Block("0020").Find("BannerGrid")), ElementsAre("0", "1", "2", "2"));
    EXPECT_THAT(Names(Block("0030").Find("BannerTable/BannerPanel/BannerGrid")),
                ElementsAre("0", "1", "2", "3", "3", "3"));
}

TEST_F(HomeBlocksTest, AnAnnounceCarouselIsShownTwiceOverWhenTheWholeListGivenHoldsTwoBanners) {
    OpenHome(R"([{"id": 41, "type": 3, "kind": "banners", "banners": [{"story": 101}, {"story": 102}]}])");
    const Rows<MAnnounceBannerDto> all = HomeDao::mAnnounceBannerDao->GetDtoList();
    const Rows<MAnnounceBannerDto> own = RowsWith(all, &MAnnounceBannerDto::homeLayoutId, 41);
    ASSERT_EQ(own.size(), 2u);
    ASSERT_GT(all.size(), 2u) << "the other tabs' banners are in the table too";
    EXPECT_THAT(Names(Block("0010").Find("BannerGrid")), ElementsAre("0", "1"));
    Block("0010").Get<AnnounceContainer>().setBanner(41, own);
    EXPECT_THAT(Names(Block("0010").Find("BannerGrid")), ElementsAre("0", "1", "2", "2"));
    // With one of the two of this layout, its copy is still named after the two.
    const Row<MAnnounceBannerDto> other =
        *std::ranges::find_if(all, [](const auto& banner) { return banner->homeLayoutId != 41; });
    Block("0010").Get<AnnounceContainer>().setBanner(41, {own[0], other});
    EXPECT_THAT(Names(Block("0010").Find("BannerGrid")), ElementsAre("0", "2"));
}

// Ten units across make a drag, and the row follows them in the frame that decides; nine across and twelve up give
// the drag to the page, and the row stays.
TEST_F(HomeBlocksTest, AnAnnounceCarouselTakesTenUnitsAcrossForADragAndLeavesAnUpwardOneToThePage) {
    OpenHome(
        R"([{"id": 41, "type": 3, "kind": "banners", "banners": [{"story": 101}, {"story": 102}, {"story": 103}]}])");
    Node& grid = Block("0010").Find("BannerGrid");
    grid.Get<Carousel>().interval = 0;
    RunFrames(3);
    const float rest = grid.position.x;
    for (const auto& [by, moved] : {std::pair{Vec2(9, 12), 0.0f}, {Vec2(10, 0), 10.0f}}) {
        DragAndHold(PointOf(grid.Find("0")), by, 1);
        RunFrames(1);
        EXPECT_FLOAT_EQ(grid.position.x - rest, moved) << by.x << "," << by.y;
        Release();
        RunSeconds(1);
        EXPECT_FALSE(CommonPopupManager::IsShowingPopup()) << "no tap";
        EXPECT_FLOAT_EQ(grid.position.x, rest) << "snapped back";
    }
    // What the finger went before the drag was decided stays behind: the row takes only the deciding frame's step.
    DragAndHold(PointOf(grid.Find("0")), Vec2(4, 3), 1);
    RunFrames(1);
    DragOn(Vec2(8, 1), 1);
    RunFrames(1);
    EXPECT_FLOAT_EQ(grid.position.x - rest, 8);
    Release();
    RunSeconds(1);
}

// At rest 500 banners or more from its start, the row is pulled back by 500 banners. The lit dot stays the dot it was,
// and the next move lights the dot of the place it goes to, as a count of places moved on by 500 laps would give.
TEST_F(HomeBlocksTest, AnAnnounceCarouselFarFromItsStartIsPulledBackAndItsDotsGoOnFromTheLitOne) {
    OpenHome(
        R"([{"id": 41, "type": 3, "kind": "banners", "banners": [{"story": 101}, {"story": 102}, {"story": 103}]}])");
    Node& block = Block("0010");
    Node& grid = block.Find("BannerGrid");
    ASSERT_THAT(Names(grid), ElementsAre("0", "1", "2"));
    const auto lit = [&] {
        std::vector<std::string> names;
        for (Node* dot : block.Find("DotGrid").Children()) {
            if (dot->IsActiveSelf() && dot->Get<TweenColor>().Progress() > 0.5f) names.push_back(dot->name);
        }
        return names;
    };
    ASSERT_TRUE(RunUntil([&] { return grid.position.x == -420; }, 10)) << "its first move";
    RunFrames(2);
    ASSERT_THAT(lit(), ElementsAre("1"));

    // As after 501 moves more, which the banners followed by 167 laps of three.
    grid.position.x -= 501 * 420.0f;
    for (Node* banner : grid.Children()) banner->position.x += 501 * 420.0f;
    RunFrames(3);
    EXPECT_FLOAT_EQ(grid.position.x, -840);
    EXPECT_THAT(lit(), ElementsAre("1"));
    // Each banner goes a lap of 1260 a frame, from the frame after the pull-back: the 209,580 units to the first
    // one's place in view take 167 of them.
    // It does not move on meanwhile.
    auto& carousel = grid.Get<Carousel>();
    carousel.interval = 0;
    const auto inView = [&] {
        return std::ranges::any_of(grid.Children(), [&](const Node* banner) {
            return banner->IsActiveSelf() && std::abs(grid.position.x + banner->position.x) < 210;
        });
    };
    RunFrames(164);
    EXPECT_FALSE(inView());
    RunFrames(3);
    EXPECT_TRUE(inView()) << "the banners come back over the frames that follow";
    carousel.interval = 5.5f;
    RunSeconds(6);
    EXPECT_FLOAT_EQ(grid.position.x, -1260);
    EXPECT_THAT(lit(), ElementsAre("0"));
}

// A move to another dot's place lights that dot from dark; one that stays on the lit dot's place leaves every dot as
// it stands.
TEST_F(HomeBlocksTest, AnAnnounceCarouselLightsADotAnewOnlyWhenItMovesToAnotherDot) {
    OpenHome(
        R"([{"id": 41, "type": 3, "kind": "banners", "banners": [{"story": 101}, {"story": 102}, {"story": 103}]}])");
    Node& block = Block("0010");
    Node& grid = block.Find("BannerGrid");
    grid.Get<Carousel>().interval = 0;
    RunSeconds(1);
    const auto light = [&](const char* dot) -> TweenColor& { return block.Find("DotGrid").Find<TweenColor>(dot); };
    ASSERT_FLOAT_EQ(light("0").Progress(), 1);

    light("0").SetProgress(0.5f);
    DragAndHold(PointOf(grid.Find("0")), {9, 12}, 1);  // the page takes it, and the row snaps back where it was
    Release();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(light("0").Progress(), 0.5f) << "the same dot";

    light("1").SetProgress(0.7f);
    DragAndHold(PointOf(grid.Find("0")) + Vec2{190, 0}, {-400, 0}, 1);
    Release();
    RunFrames(1);
    EXPECT_LT(light("1").Progress(), 0.7f) << "lit from dark";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(grid.position.x, -420);
    EXPECT_FLOAT_EQ(light("1").Progress(), 1);
    EXPECT_FLOAT_EQ(light("0").Progress(), 0);
}

TEST_F(HomeBlocksTest, ARowOfStoriesGoesOnOrBackByWhereTheFingerLetGoOfIt) {
    OpenHome(R"([{"id": 1, "kind": "stories", "label": "Row", "stories": [101, 102, 103, 104, 105, 106]}])");
    Node& row = Block("0010").Find("StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
    const float rest = row.position.x;
    // Where the row stood, pixels dragged, then back; where it rests: on past the stops it has passed, one back from
    // them, or where it was let go; never beyond its ends.
    const std::tuple<float, float, float, float> cases[] = {
        {rest, -60, 0, -318},       // let go left of the press: the next stop
        {rest, -60, 52, rest - 8},  // back within ten pixels of the press: it stays
        {rest, -60, 90, rest},      // let go right of it: back to the first, which is also the end
        {-300, -60, 0, -470},       // let go at -360, past two stops: the third
        {-420, 60, 0, -318},        // let go at -360 to the right: one back from the third
        {-400, -60, 0, -608},       // let go at -460: the fourth stop would lie beyond the far end
    };
    for (const auto& [start, out, back, resting] : cases) {
        row.position.x = start;
        DragAndHold(PointOf(Block("0010").Find("StoryBannerTable")), {out, 0});
        DragOn({back, 0});
        Release();
        RunSeconds(0.5);
        EXPECT_NEAR(row.position.x, resting, 1) << start << ": " << out << " then " << back;
    }
}

TEST_F(HomeBlocksTest, ARowPulledPastItsEndStopsThereUntilLetGo) {
    OpenHome(R"([{"id": 1, "kind": "stories", "label": "Row", "stories": [101, 102, 103, 104, 105, 106]}])");
    Node& row = Block("0010").Find("StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
    const float rest = row.position.x;
    // It follows the finger while it stands within its ends, so one step can take it past one.
    DragAndHold(PointOf(row.Find("01")), {30, 0}, 1);
    EXPECT_NEAR(row.position.x, rest + 30, 1);
    DragOn({-60, 0});
    EXPECT_NEAR(row.position.x, rest + 30, 1);
    Release();
    RunSeconds(0.5);
    EXPECT_NEAR(row.position.x, rest, 1);
}

TEST_F(HomeBlocksTest, ARowLetGoForThePageStillSnapsWhenTheFingerWentSidewaysFarEnough) {
    // On a screen twice as dense, ten units are twenty pixels: the finger can go more than ten pixels sideways before
    // the page takes the drag.
    Screen::Resize(960, 1708);
    OpenHome(R"([{"id": 1, "kind": "stories", "label": "Row", "stories": [101, 102, 103, 104, 105, 106]}])");
    Node& row = Block("0010").Find("StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
    DragAndHold(PointOf(row.Find("01")), {-15, 30});
    Release();
    RunSeconds(0.5);
    Screen::Resize(480, 854);
    EXPECT_NEAR(row.position.x, -318, 1) << "on from its first stop, as the finger went left";
}

// The rows are filled at once and laid out a frame later.
TEST_F(HomeBlocksTest, AStoryBlockOfTwoColumnsLaysItsRowsOutAFrameAfterFillingThem) {
    OpenHome(R"([{"id": 21, "type": 14, "label": "Odd", "stories": [101, 102, 103]}])");
    const Vec2 laidOut = Block("0010").Find("StoryBannerTable/StoryTable/02").position;
    Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_2BASE, Scene::Find("ContentsTable"));
    block.Get<Story2BaseContainer>().SetHomeBanner(MHomeLayoutDto{.homeLayoutId = 21, .displayLabel = "Odd"},
                                                   E_HomeLayoutType::story2baseLayoutType,
                                                   HomeDao::mHomeLayoutBannerDao->GetDtoListLayout(21));
    const Node& first = block.Find("StoryBannerTable/StoryTable/01");
    const Node& second = block.Find("StoryBannerTable/StoryTable/02");
    EXPECT_EQ(second.position, first.position) << "both where the template lies";
    RunFrames(1);
    EXPECT_EQ(second.position, laidOut);
}

TEST_F(HomeBlocksTest, ARowOfTwoThatIsHalfFullTakesTapsOnlyOnItsStoryAndStillScrollsThePage) {
    OpenHome(R"([{"id": 21, "type": 14, "label": "Odd", "stories": [101, 102, 103]},
                 {"id": 22, "type": 14, "label": "Even", "stories": [101, 102, 103, 104]}])");
    const auto area = [](const char* block, const char* row) -> TapArea& {
        return Block(block).Find("StoryBannerTable/StoryTable").Find<TapArea>(row);
    };
    const float height = Block("0010").Find<Widget>("StoryBannerTable/StoryTable/01/Item1/EventTrigger").Height();
    // Full rows keep the area as the row lays it out, under both places; the last one of an odd count moves it
    // onto its one story.
    const std::tuple<const char*, const char*, Vec2> cases[] = {
        {"0010", "01", {0, -height / 2}},
        {"0010", "02", Story2BaseContainer::InOurRow({-125, -40, 5}, height)},
        {"0020", "01", {0, -height / 2}},
        {"0020", "02", {0, -height / 2}},
    };
    for (const auto& [block, row, center] : cases) {
        const TapArea& tap = area(block, row);
        EXPECT_TRUE(tap.GetNode().IsActive()) << block << "/" << row;
        EXPECT_FLOAT_EQ(tap.center.x, center.x) << block << "/" << row;
        EXPECT_FLOAT_EQ(tap.center.y, center.y) << block << "/" << row;
        ASSERT_TRUE(tap.size.has_value());
        EXPECT_FLOAT_EQ(tap.size->y, height) << block << "/" << row;
    }
    TapArea& half = area("0010", "02");
    const Node& story = half.GetNode().Find("Item1/EventTrigger");
    const Vec2 storyMiddle = story.TransformTo(half.GetNode()).Map(story.Get<Widget>().LocalRect().Center());
    EXPECT_FLOAT_EQ(half.center.x, storyMiddle.x);
    EXPECT_FLOAT_EQ(half.center.y, storyMiddle.y);
    EXPECT_FALSE(half.GetNode().Find("Item2").IsActiveSelf());

    // A little right of the row's middle lies the row's own area, over the empty place; it opens nothing.
    const Vec2 empty = PointOf(story) + Vec2{story.Get<Widget>().Width() * 0.75f, 0};
    EXPECT_EQ(Input::TapAreaAt(empty), &half);
    TapAt(empty);
    RunFrames(2);
    EXPECT_FALSE(Scene::TryFind("StoryDetailPopup(Clone)"));
    // A drag that starts there scrolls the page.
    const float listY = Scene::Find("ContentsPanel").position.y;
    Drag(empty, {0, 120});
    EXPECT_GT(Scene::Find("ContentsPanel").position.y, listY + 50);

    Tap(half.GetNode().Find("Item1/EventTrigger"));
    RunFrames(2);
    EXPECT_TRUE(Scene::TryFind("StoryDetailPopup(Clone)"));
}

TEST_F(HomeBlocksTest, AMonthOfEarlierReleasesHeadsItsWholeListWithTheMonth) {
    OpenHome(R"([{"id": 35, "type": 20, "name": "Earlier", "label": ""}])");
    Block("0010").Find<TapArea>("Table/01/MoreStory/Label").onTap();
    RunFrames(2);
    const auto list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->first, "December Updates");
    EXPECT_EQ(list->second, 7);
}

TEST_F(HomeBlocksTest, CoversStandInTheMiddleOnlyForThreeEntriesOrFewerAndElseFromTheRowsStart) {
    // Title 99 is in no master: its entry builds no cover but counts.
    struct Case {
        const char* titles;
        std::vector<float> places;  // of each cover built, from the block's middle
    };
    const Case cases[] = {
        {"[1, 2]", {-80, 80}},
        {"[1, 99, 2]", {-80, 80}},
        {"[1, 99, 98, 2]", {-160, 0}},
        {"[1, 99, 2, 3]", {-160, 0, 160}},
        {"[1, 2, 3, 4, 5]", {-160, 0, 160, 320, -320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles);
        OpenHome(std::string(R"([{"id": 44, "type": 22, "kind": "titles", "label": "Covers", "titles": )") + c.titles +
                 "}]");
        Node& table = Block("0010").Find("TitleBannerTable");
        for (size_t index = 0; index < c.places.size(); ++index) {
            const Node& jacket = table.Find(Format("BannerPanel/BannerGridPanel/BannerGrid/{0:00}", index + 1));
            EXPECT_FLOAT_EQ(jacket.Get<Widget>().RectIn(table).Center().x, c.places[index]) << index;
        }
    }
}

TEST_F(HomeBlocksTest, ALayoutOfCoversWithoutAnyBuildsNoBlock) {
    OpenHome(R"([{"id": 43, "type": 22, "kind": "titles", "label": "Covers", "titles": []},
                 {"id": 44, "type": 22, "kind": "titles", "label": "More covers", "titles": [1]}])");
    EXPECT_FALSE(Scene::Find("ContentsTable").TryFind("0010"));
    EXPECT_TRUE(Block("0020").IsActive());
}

}  // namespace

namespace {

TEST_F(HomeBlocksTest, APictureBlockWithoutAHeaderOrMoreToSeeLiesLowBehindItsStories) {
    OpenHome(
        R"([{"id": 1, "type": 4, "kind": "stories", "label": "", "img": "titles/cafe/banner.jpg", "stories": [101, 102, 103]},
                 {"id": 2, "type": 4, "kind": "stories", "label": "Over the cafe", "img": "titles/cafe/banner.jpg", "stories": [101, 102, 103]},
                 {"id": 3, "type": 4, "kind": "stories", "label": "", "img": "titles/cafe/banner.jpg", "stories": [101, 102, 103, 104]}])");
    const std::pair<const char*, int> cases[] = {{"0010", 142}, {"0020", 276}, {"0030", 276}};
    for (const auto& [block, height] : cases) {
        const Node& picture = Scene::Find(std::string(block) + "/Background/BgTexture");
        EXPECT_EQ(picture.Get<Widget>().Height(), height) << block;
        EXPECT_FLOAT_EQ(picture.position.y, height == 142 ? -10 : 0) << block;
        EXPECT_EQ(picture.Parent()
                      ->Parent()
                      ->Find<Label>("StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid/1/Story")
                      .color,
                  Color::FromBytes(0x0E, 0x14, 0x3A))
            << block;
    }
}

TEST_F(HomeBlocksTest, APictureBlockWhoseStoriesAreAllUnknownShowsItsHeaderAlone) {
    service.Command(R"(fail /api/home_common_api.php patch home.m_home_layout_banner )"
                    R"([{"hlid": 1, "tid": 1, "gsid": 99991}, {"hlid": 1, "tid": 1, "gsid": 99992}])");
    OpenHome(R"([{"id": 1, "type": 4, "kind": "stories", "label": "Over the cafe", "img": "titles/cafe/banner.jpg",
                  "stories": [101, 102]}])");
    const Node& block = Block("0010");
    EXPECT_FALSE(block.Find("Background").IsActive());
    EXPECT_FALSE(block.Find("StoryBannerTable/BannerPanel").IsActive());
    EXPECT_FLOAT_EQ(Widget::BoundsBelow(block, block)->height, 48) << "the header's";
}

// Of five entries, one of a story no master knows: the tiles take the next three known ones, named by the tiles built;
// the see-more lists all five under the block's label, and a tile names that label as the story page's way in.
TEST_F(HomeBlocksTest, APictureBlocksTilesSkipUnknownStoriesAndItsMoreListsEveryEntry) {
    service.Command(R"(fail /api/home_common_api.php patch home.m_home_layout_banner )"
                    R"([{"hlid": 1, "tid": 1, "gsid": 101}, {"hlid": 1, "tid": 1, "gsid": 99991},)"
                    R"( {"hlid": 1, "tid": 1, "gsid": 102}, {"hlid": 1, "tid": 1, "gsid": 103},)"
                    R"( {"hlid": 1, "tid": 1, "gsid": 104}])");
    OpenHome(R"([{"id": 1, "type": 4, "kind": "stories", "label": "Pick up", "img": "titles/cafe/banner.jpg",
                  "stories": [101, 102, 103, 104]}])");
    Node& block = Block("0010");
    const Node& grid = block.Find("StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
    EXPECT_THAT(Names(grid), ElementsAre("1", "2", "3"));
    for (const auto& [tile, story] : {std::pair{"1", 101}, {"2", 102}, {"3", 103}}) {
        EXPECT_EQ(TextOf(grid.Find(tile), "Story"), MasterDao::mGstoryDao.GetDto(story)->name) << tile;
    }
    // The tiles' template lies beside them, out of the grid and hidden.
    EXPECT_FALSE(grid.TryFind("BannerBase"));
    const Node* base = nullptr;
    for (const Node* child : block.Children()) base = child->name == "BannerBase" ? child : base;
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->IsActiveSelf());

    ASSERT_TRUE(block.Find("MoreStory").IsActiveSelf());
    block.Find<TapArea>("MoreStory/Label").onTap();
    RunSeconds(1);
    const Node& more = Scene::Find("SeeMorePopup(Clone)");
    EXPECT_EQ(TextOf(more, "ContentHeader/Label"), "Pick up");
    EXPECT_THAT(Names(more.Find("ScrollPanel/Table/Story/StoryGrid")), ElementsAre("0", "2", "3", "4"));
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    SessionData::Set(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE, std::string("before"));
    grid.Find<TapArea>("2").onTap();
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE), "Pick up");
    EXPECT_NE(Scene::Single<StoryDetailPopup>(), nullptr);
}

TEST_F(HomeBlocksTest, ATitleInTheSpotlightUnderAHeaderHasALowerPictureRaisedToIt) {
    OpenHome(
        R"([{"id": 1, "type": 5, "kind": "titles", "label": "In the spotlight", "img": "titles/cafe/banner.jpg", "titles": [2]},
                 {"id": 2, "type": 5, "kind": "titles", "label": "", "img": "titles/cafe/banner.jpg", "titles": [1]}])");
    const Node& headed = Scene::Find("0010/Texture");
    const Node& bare = Scene::Find("0020/Texture");
    EXPECT_EQ(headed.Get<Widget>().Height(), 225);
    EXPECT_EQ(headed.Find<Widget>("Picture").Height(), 225);
    EXPECT_FLOAT_EQ(headed.position.y, bare.position.y + 13);
    EXPECT_EQ(headed.Get<TapArea>().size, Vec2(480, 230));
    EXPECT_EQ(bare.Get<Widget>().Height(), 238);
    EXPECT_EQ(headed.Parent()->Find<Label>("TitleBase/AdSprite/Label").color, Color::FromBytes(0x0E, 0x14, 0x3A));
    // Neither the picture nor the prologue control darkens under the finger.
    for (const Node* block : {headed.Parent(), bare.Parent()}) {
        EXPECT_FALSE(block->Find("PrologueSprite").Get<Button>().tints);
        EXPECT_FALSE(block->Find("Texture").Get<Button>().tints);
    }
}

// A title without a label has no badge, and one whose page has no prologue row only sends the tap log for its
// prologue control.
TEST_F(HomeBlocksTest, ATitleInTheSpotlightWithoutALabelOrAPrologueShowsNoBadgeAndItsPrologueOpensNothing) {
    OpenHome();
    MasterDao::mTitlePageDao.Read(Json::Parse(R"([{"tid": 2, "type": 1, "name": "", "img": "", "file": "page"},
                                                  {"tid": 2, "type": 4, "name": "", "img": "", "file": "about"}])"));
    MasterDao::mTitleIntroductionLabelDao.Read(Json::Parse("[]"));
    MHomeLayoutDto layout;
    layout.homeLayoutId = 1;
    layout.homeLayoutType = E_HomeLayoutType::titleWithCaptionLayoutType;
    layout.displayLabel = "In the spotlight";
    Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_CAPTION_TITLE, Scene::Root());
    auto& container = block.Get<CaptionTitleContainer>();
    container.SetLayoutData(Row<MHomeLayoutDto>(layout));
    container.SetLayout(layout, Json::Parse(R"([{"hlid": 1, "tid": 2, "gsid": 0}])").To<Rows<MHomeLayoutBannerDto>>());
    EXPECT_FALSE(block.Find("TitleBase/AdSprite").IsActiveSelf());

    const auto tapLogs = [&] { return service.Calls("/api/log_call_api.php").size(); };
    RunSeconds(1.5);
    const size_t before = tapLogs();
    SessionData::Set(SessionDataKey::STORY_GSTORY_ID, 0);
    block.Find("PrologueSprite").Get<Button>().onTap();
    RunSeconds(2);
    EXPECT_EQ(tapLogs(), before + 1);
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_GSTORY_ID), 0);
    EXPECT_TRUE(IsRunningScene(SceneName::HomeScene));

    // The picture opens the title's page, and says which in the debug log.
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    block.Find("Texture").Get<Button>().onTap();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("CLICK.TITLEID:2\n"));
    EXPECT_EQ(SessionData::Get(SessionDataKey::TITLE_SCENE_TITLE_ID), 2);
}

// The spotlight's scene loads are tasks of the block: a block that goes before its load has begun leaves the reader
// on the home, from the picture as from the prologue.
TEST_F(HomeBlocksTest, ASpotlightsSceneLoadEndsWithItsBlock) {
    OpenHome();
    MasterDao::mTitlePageDao.Read(Json::Parse(R"([{"tid": 2, "type": 3, "name": "", "img": "", "file": "101"}])"));
    MHomeLayoutDto layout;
    layout.homeLayoutId = 1;
    layout.homeLayoutType = E_HomeLayoutType::titleWithCaptionLayoutType;
    for (const char* control : {"Texture", "PrologueSprite"}) {
        Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_CAPTION_TITLE, Scene::Root());
        auto& container = block.Get<CaptionTitleContainer>();
        container.SetLayoutData(Row<MHomeLayoutDto>(layout));
        container.SetLayout(layout,
                            Json::Parse(R"([{"hlid": 1, "tid": 2, "gsid": 0}])").To<Rows<MHomeLayoutBannerDto>>());
        SessionData::Set(SessionDataKey::STORY_GSTORY_ID, 0);
        block.Find(control).Get<Button>().onTap();
        block.DestroyNow();
        RunSeconds(3);
        EXPECT_TRUE(IsRunningScene(SceneName::HomeScene)) << control;
        EXPECT_EQ(SessionData::Get(SessionDataKey::TITLE_SCENE_TITLE_ID), 2) << control;
    }
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_GSTORY_ID), 101);
}
}  // namespace

namespace {

TEST(HighlyRecommendChara, AWidePictureStands300WideATallOne250AtItsOwnProportions) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{600, 400}, {300, 200}},
        {{400, 600}, {250, 375}},
        {{960, 540}, {300, 169}},
        {{500, 500}, {300, 300}},
        {{600, 820}, {250, 342}},
        // 300 / (104 / 39) is 112.5 exactly: a half goes to the even unit.
        {{400, 1001}, {250, 626}},
        {{104, 39}, {300, 112}},
    };
    for (const auto& [picture, size] : cases) {
        EXPECT_EQ(HighlyRecommendContainer::CharaSize(picture), size) << picture.x << "x" << picture.y;
    }
}

class HighlyRecommendTest : public HomeTest {
protected:
    void OpenWith(const std::string& patch = {}) {
        if (!patch.empty()) service.Command("fail /api/home_common_api.php patch " + patch);
        OpenHome(R"([{"id": 34, "type": 17, "name": "Highly recommended", "label": ""}])");
    }
    static Node& BlockNode() { return Block("0010"); }
    /// The top edge of what the block shows, in its own units.
    static float Top(const Node& node) { return Widget::BoundsBelow(node, BlockNode())->Top(); }
};

TEST_F(HighlyRecommendTest, ThePanelFillsTheTopOfTheBlockAndTheLatestReleasesBegin140UnderItsNode) {
    OpenWith();
    const Node& panel = BlockNode().Find("HighlyPanel");
    const Node& list = BlockNode().Find("StoryList");
    EXPECT_EQ(list.position, Vec2(0, -140));
    EXPECT_FLOAT_EQ(Top(panel), 200);
    EXPECT_FLOAT_EQ(Top(list), -140);
    EXPECT_GT(Widget::BoundsBelow(panel, BlockNode())->Bottom(), -140);
    EXPECT_EQ(TextOf(panel, "CharaArea/Comment"), "I saved you a seat. Stay for one chapter, and then we’ll see.");
    EXPECT_EQ(list.Find("StoryBannerTable/StoryPanel/StoryGrid").Children().size(), 8U);  // seven and "See all"
}

TEST_F(HighlyRecommendTest, WithoutARecommendationTheListMovesUpToTheBlocksTopEdge) {
    for (const char* none : {"new.highly_recommend_info []", "new.highly_recommend_info.gsid 0"}) {
        OpenWith(none);
        EXPECT_FALSE(BlockNode().TryFind("HighlyPanel")) << none;
        const Node& list = BlockNode().Find("StoryList");
        EXPECT_EQ(list.position, Vec2(0, 200)) << none;
        EXPECT_FLOAT_EQ(Top(list), 200) << none;
        service.Command("heal");
    }
}

// The character's picture comes from the record's own file on the content host, and sizes its widget as it arrives.
TEST_F(HighlyRecommendTest, TheCharactersPictureSizesItsWidgetByItsProportionsAsItArrives) {
    const struct {
        const char* file;
        int width, height;
        Vec2 size;
    } cases[] = {{"hr/tall.png", 200, 202, {250, 252}}, {"hr/wide.png", 500, 333, {300, 200}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Host(c.file, Texture::Create(c.width, c.height, Color::White())->EncodePng());
        OpenWith(std::string("new.highly_recommend_info.chara_image_file_name \"") + c.file + "\"");
        const Node& chara = BlockNode().Find("HighlyPanel/CharaArea/Chara");
        ASSERT_TRUE(RunUntil([&] { return chara.Get<Picture>().texture != nullptr; }, 10));
        EXPECT_EQ(chara.Get<Picture>().texture->OwnSize(), Vec2(c.width, c.height));
        EXPECT_EQ(chara.Get<Widget>().Size(), c.size);
        EXPECT_FALSE(BlockNode().Find("HighlyPanel/CharaArea/LoadingChara").IsActiveSelf());
        service.Command("heal");
    }
}

TEST_F(HighlyRecommendTest, AStoryMissingFromTheCatalogueLeavesThePanelAsDrawnAndTheListUnderIt) {
    OpenWith("new.highly_recommend_info.gsid 99999");
    const Node& panel = BlockNode().Find("HighlyPanel");
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(TextOf(panel, "Story"), "");
    EXPECT_EQ(BlockNode().Find("StoryList").position, Vec2(0, -140));
}

TEST_F(HighlyRecommendTest, WithoutLatestReleasesOnlyThePanelShows) {
    OpenWith("new.latest_release_story_list []");
    EXPECT_TRUE(BlockNode().Find("HighlyPanel").IsActive());
    EXPECT_FALSE(BlockNode().TryFind("StoryList"));
}

TEST_F(HomeBlocksTest, TheDailyFreeBlockHasADotForEachOfferAndTheFirstLit) {
    OpenHome(R"([{"id": 1, "kind": "dailyFree", "name": "Daily Free", "label": "Today's free story"}])");
    Node& block = Block("0010");
    const std::vector<std::string> banners = Names(block.Find("BannerPanel/BannerGrid"));
    ASSERT_GE(banners.size(), 2u);
    Node& dots = block.Find("BannerPanel/DotGrid");
    EXPECT_TRUE(dots.IsActive());
    EXPECT_EQ(Names(dots), banners) << "named by the index, as the banners";
    for (Node* dot : dots.Children()) {
        if (dot->IsActiveSelf()) EXPECT_EQ(dot->Get<TweenColor>().Progress(), dot->name == "0" ? 1 : 0) << dot->name;
    }
    EXPECT_FLOAT_EQ(block.Find("Margin").position.y, (std::ssize(banners) - 1) * -206.0f - 166);
}

// The free tab keeps a daily free record of its own, read from the same object as the home's: its block and its
// banner's popup still have it when the home's record is gone.
TEST_F(HomeBlocksTest, TheFreeTabsDailyFreeBlockReadsARecordOfItsOwn) {
    OpenHome(R"([{"id": 1, "kind": "dailyFree", "name": "Daily Free", "label": "Today's free story"}])");
    ASSERT_TRUE(HomeDao::mDailyFree);
    const std::size_t offers = HomeDao::mDailyFree->Offers().size();
    ASSERT_GE(offers, 1u);
    HomeDao::mDailyFree = nullptr;
    Node& column = Scene::Root().AddChild("Column");
    Table& table = column.Add<Table>();
    MHomeLayoutDto row;
    row.homeLayoutId = 42;
    row.homeLayoutType = E_HomeLayoutType::dailyFreeLayoutType;
    row.category = E_HomeLayoutCategoryType::COMMON;
    row.sortNumber = 902;
    HomeBlockKind::CreateTabLayout({row, table, HomeFreeLayoutDao::tables.OwnSet()});
    RunFrames(2);
    ASSERT_EQ(table.Items().size(), 1u);
    EXPECT_EQ(Names(table.Items()[0]->Find("BannerPanel/BannerGrid")).size(), offers);
}

// An entry's texts that come as null stay none: it has no picture, and its tap logs the name as the empty text.
TEST_F(HomeBlocksTest, ADailyFreeEntrysNullTextsStayNoneAndAreLoggedEmpty) {
    service.Command(std::string("fail /api/home_common_api.php patch home.daily_free.daily_free_list ") +
                    Json::Parse(R"([{"m_daily_free_id": 1, "name": null, "image_file_name": null,
                                     "is_first_flag": false, "is_chara_update_flag": false}])")
                        .Dump());
    OpenHome(R"([{"id": 1, "kind": "dailyFree", "name": "Daily Free", "label": "Today's free story"}])");
    ASSERT_TRUE(HomeDao::mDailyFree);
    ASSERT_EQ(HomeDao::mDailyFree->Offers().size(), 1u);
    const DailyFreeListDto& entry = *HomeDao::mDailyFree->Offers().front();
    EXPECT_EQ(entry.name, std::nullopt);
    EXPECT_EQ(entry.imgUrl, std::nullopt);
    EXPECT_EQ(entry.ImgUrl(), "");
    Node& banner = Block("0010").Find("BannerPanel/BannerGrid/0");
    EXPECT_TRUE(banner.Find("Loading").IsActiveSelf());
    Tap(banner);
    RunSeconds(1);
    std::vector<std::string> logged;
    for (const Json& call : service.Calls("/api/log_call_api.php"))
        logged.push_back(call["params"]["content"].ToString());
    EXPECT_THAT(logged,
                testing::Contains(testing::HasSubstr("layout_type=13 : home_layout_id=1 : layout_name=Daily Free : "
                                                     "param_id=1 : param_value= : pid=")));
}

// The design's height over the screen's, as it stood when the block was built.
TEST_F(HomeBlocksTest, TheDailyFreeBlockKeepsTheScreensRate) {
    Screen::Resize(480, 1220);
    Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_DAILY_FREE, &Node::Create("Blocks"));
    auto& container = block.Get<DailyFreeContainer>();
    container.SetBanner(MHomeLayoutDto{}, Rows<DailyFreeListDto>{DailyFreeListDto{}});
    EXPECT_FLOAT_EQ(container.mScreenRate, 0.7f);
}

// A list that the reply sent as null is logged; an empty one builds nothing, silently, and leaves the templates.
TEST_F(HomeBlocksTest, TheDailyFreeBlockLogsOnlyAMissingList) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    const std::pair<std::optional<Rows<DailyFreeListDto>>, bool> cases[] = {{std::nullopt, true},
                                                                            {Rows<DailyFreeListDto>{}, false}};
    for (const auto& [list, logged] : cases) {
        Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_DAILY_FREE, &Node::Create("Blocks"));
        const std::vector<std::string> templates = Names(block.Find("BannerPanel/BannerGrid"));
        testing::internal::CaptureStderr();
        block.Get<DailyFreeContainer>().SetBanner(MHomeLayoutDto{}, list);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("dailyFreeList is null") != std::string::npos, logged) << log;
        EXPECT_EQ(Names(block.Find("BannerPanel/BannerGrid")), templates);
    }
}

// The banner blocks log only a list that is missing; an empty one builds nothing, quietly.
TEST_F(HomeBlocksTest, TheBannerBlocksLogOnlyAMissingList) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    using Banners = std::optional<Rows<MAnnounceBannerDto>>;
    const struct {
        const char* resource;
        std::function<void(Node&, const Banners&)> set;
        const char* line;
    } blocks[] = {
        {KestleConfig::PREFAB_HOME_LAYOUT_SMALL_ANNOUNCE,
         [](Node& block, const Banners& list) { block.Get<SmallAnnounceContainer>().setBanner(1, list); },
         "MAdBannerList is null"},
        {KestleConfig::PREFAB_HOME_LAYOUT_MINI_SCROLL,
         [](Node& block, const Banners& list) { block.Get<MiniScrollBannerContainer>().setBanner({}, list); },
         "MAdBannerList is null"},
        {KestleConfig::PREFAB_HOME_LAYOUT_IMAGE_APPEAL,
         [](Node& block, const Banners& list) { block.Get<ImageAppealContainer>().SetBanner({}, list); },
         "dailyFreeList is null"},
    };
    for (const auto& [resource, set, line] : blocks) {
        for (const auto& [list, logged] :
             {std::pair{Banners{}, true}, std::pair{Banners{Rows<MAnnounceBannerDto>{}}, false}}) {
            Node& block = Layout::Instantiate(resource, &Node::Create("Blocks"));
            testing::internal::CaptureStderr();
            set(block, list);
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(log.find(line) != std::string::npos, logged) << resource << "\n" << log;
        }
    }
}

// A block without a label hides its header, and what lay under it stays where the block's layout puts it.
TEST_F(HomeBlocksTest, ABlockWithoutALabelHidesItsHeaderAndLeavesTheRestInPlace) {
    const struct {
        const char* resource;
        const char* part;
        std::function<void(Node&)> set;
    } blocks[] = {
        {KestleConfig::PREFAB_HOME_LAYOUT_STORY_2BASE, "StoryBannerTable",
         [](Node& block) {
             block.Get<Story2BaseContainer>().SetHomeBanner(MHomeLayoutDto{.homeLayoutId = 21, .displayLabel = ""},
                                                            E_HomeLayoutType::story2baseLayoutType, {});
         }},
        {KestleConfig::PREFAB_HOME_LAYOUT_IMAGE_APPEAL, "BannerTable",
         [](Node& block) {
             block.Get<ImageAppealContainer>().SetBanner(MHomeLayoutDto{.displayLabel = ""},
                                                         Rows<MAnnounceBannerDto>{});
         }},
        {KestleConfig::PREFAB_HOME_LAYOUT_BUNDLE, "BundleBannerTable",
         [](Node& block) {
             block.Get<BundleContainer>().SetHomeBanner(MHomeLayoutDto{.homeLayoutId = 9, .displayLabel = ""});
         }},
    };
    for (const auto& [resource, part, set] : blocks) {
        const Vec2 laidOut = Layout::Instantiate(resource, &Node::Create("Blocks")).Find(part).position;
        Node& block = Layout::Instantiate(resource, &Node::Create("Blocks"));
        set(block);
        RunFrames(1);
        EXPECT_FALSE(block.Find("ContentHeader").IsActiveSelf()) << resource;
        EXPECT_EQ(block.Find(part).position, laidOut) << resource;
    }
}

// The reply's null list is none, and an empty one is an empty list.
TEST(DailyFreeDtoTest, ANullListIsNoneAndAnEmptyOneIsEmpty) {
    const auto read = [](std::string_view list) {
        return Json::Parse(Format(R"({{"new_daily_free_info": null, "daily_free_list": {0}}})", list))
            .To<DailyFreeDto>();
    };
    EXPECT_FALSE(read("null").dailyFreeList);
    ASSERT_TRUE(read("[]").dailyFreeList);
    EXPECT_TRUE(read("[]").Offers().empty());
    EXPECT_TRUE(read("null").Offers().empty());
}

}  // namespace

TEST_F(HomeBlocksTest, AnUnfoldedReviewMovesWhatFollowsByItsGrowthAndTakesTapsAcrossTheBlock) {
    OpenHome(R"([{"id": 36, "type": 21, "name": "Reviews", "label": "Readers recommend"}])");
    Node& cards = Block("0010").Find("Contents/Table");
    Node* folded = nullptr;
    for (Node* card : cards.Children())
        if (!folded && card->IsActiveSelf() && card->Find("NextButton").IsActiveSelf()) folded = card;
    ASSERT_NE(folded, nullptr) << "the sample needs a review longer than two lines";
    const Node& next = cards.Find(std::to_string(std::stoi(folded->name) + 1));
    const float nextY = next.position.y, lineY = folded->Find("Line").position.y,
                dateY = folded->Find("Date").position.y, readY = folded->Find("Read").position.y,
                keepY = folded->Find("FavoriteButton").position.y;

    // The block starts under the carousel's place, so the page is scrolled up to bring the button into reach.
    folded->FindAbove<ScrollView>()->MoveTo({0, 212});
    RunFrames(1);
    Tap(folded->Find("NextButton"));
    RunFrames(2);
    const auto& comment = folded->Find<Label>("ReviewComment");
    const float grown = static_cast<float>(comment.Height() - HomeRecommendContainer::DEFAULT_COMMENT_SIZE);
    ASSERT_GT(grown, 0);
    EXPECT_FALSE(folded->Find("NextButton").IsActiveSelf());
    EXPECT_FLOAT_EQ(next.position.y, nextY - grown);
    EXPECT_FLOAT_EQ(folded->Find("Line").position.y, lineY - grown);
    EXPECT_FLOAT_EQ(folded->Find("Date").position.y, dateY - grown);
    // Of the card, only its line and date move.
    EXPECT_FLOAT_EQ(folded->Find("Read").position.y, readY);
    EXPECT_FLOAT_EQ(folded->Find("FavoriteButton").position.y, keepY);

    const auto& tap = folded->Find<TapArea>("ReviewComment");
    ASSERT_TRUE(tap.size.has_value());
    EXPECT_EQ(tap.center.x, HomeRecommendContainer::CommentTapX(60));
    EXPECT_EQ(tap.size->x, 480);
    EXPECT_FLOAT_EQ(tap.center.y, comment.LocalRect().Center().y);
    EXPECT_FLOAT_EQ(tap.size->y, comment.LocalRect().height);
    // Edge to edge of the block.
    EXPECT_FLOAT_EQ(comment.GetNode().position.x + tap.center.x - tap.size->x / 2, -240);
}

// The free block's "See all" lists every free story, and its help button opens the page the reply named, if any.
TEST_F(HomeBlocksTest, TheFreeBlockListsAllItsStoriesAndOpensItsHelpPage) {
    OpenHome(R"([{"id": 5, "type": 18, "name": "Read it all\u3000for free", "label": "Free to read", "sort": 10}])");
    ASSERT_TRUE(RunUntil([] { return Scene::FindComponent<FreeStoryContainer>() != nullptr; }, 10));
    RunSeconds(2);
    ASSERT_TRUE(HomeFreeLayoutDao::mHomeFreeStoryBannerDao);
    const size_t count = HomeFreeLayoutDao::mHomeFreeStoryBannerDao->GetDtoList().size();
    ASSERT_GT(count, FreeStoryContainer::SEE_MORE_STORY_COUNT);
    auto& block = *Scene::FindComponent<FreeStoryContainer>();
    EXPECT_EQ(block.Find<Label>("Contents/Description").Text(), "Read it all\nfor free");
    // The two-column block's row template is the free block's own, kept hidden.
    ASSERT_NE(block.GetNode().TryFind("StoryBaseGrid"), nullptr);
    EXPECT_FALSE(block.Find("StoryBaseGrid").IsActiveSelf());
    EXPECT_EQ(block.GetNode().FindBelow<Story2BaseContainer>()->TryFind("StoryBannerTable/StoryBaseGrid"), nullptr);
    // It laid its table out again each frame through its first second, and no longer.
    EXPECT_GT(block.tmpTime, 1.0f);
    EXPECT_LT(block.tmpTime, 1.1f);
    block.Find<TapArea>("Contents/MoreStory/Label").onTap();
    RunFrames(2);
    const Node& whole = Scene::Find("SeeMorePopup(Clone)/ScrollPanel/Table/Story/StoryGrid");
    size_t stories = 0;
    for (Node* child : whole.Children()) stories += child->IsActiveSelf() && !child->IsDoomed() ? 1 : 0;
    EXPECT_EQ(stories, count);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    ExpectHelpOpensItsAddressOnly(block.Find<Button>("Contents/Head/HelpButton"), HomeFreeLayoutDao::freeStoryHelpUrl,
                                  "https://help.example/free");
}

// Without a label the block loses its header but keeps its help button, and without a picture it keeps the picture's
// frame, empty.
TEST_F(HomeBlocksTest, AFreeBlockWithoutALabelOrAPictureKeepsItsHelpButtonAndAnEmptyFrame) {
    OpenHome(R"([{"id": 5, "type": 18, "name": "Free", "label": "", "sort": 10},
                 {"id": 6, "type": 19, "name": "Daily", "label": "", "sort": 20}])");
    ASSERT_TRUE(RunUntil([] { return Scene::FindComponent<ScenarioChoiceStoryContainer>() != nullptr; }, 10));
    RunSeconds(2);
    for (const Node* block : {&Scene::FindComponent<FreeStoryContainer>()->GetNode(),
                              &Scene::FindComponent<ScenarioChoiceStoryContainer>()->GetNode()}) {
        Button* help = nullptr;
        for (Button* button : block->AllBelow<Button>(Node::Search::All)) {
            if (button->GetNode().name == "HelpButton") help = button;
        }
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->GetNode().IsActive()) << block->name;
        const Node& picture = block->Find("Contents/AppealImage");
        EXPECT_TRUE(picture.IsActive()) << block->name;
        EXPECT_FALSE(picture.Get<Picture>().texture) << block->name;
    }
}

#include "app/story/detail/StoryDetailPopup.h"
#include "app/story/title/TitleDetailPopup.h"

// A tap on a story's tile or on a title's cover does what the block's click action says.
TEST_F(HomeBlocksTest, ATapOnATileOrACoverDoesWhatItsBlocksActionSays) {
    enum Outcome { Nothing, StoryDetail, TitleDetail, TitlePage };
    const auto outcome = [] {
        if (IsRunningScene(SceneName::TitleScene)) return TitlePage;
        if (Scene::Single<TitleDetailPopup>()) return TitleDetail;
        if (Scene::Single<StoryDetailPopup>()) return StoryDetail;
        return Nothing;
    };
    const struct {
        const char* block;
        const char* tile;
        int action;
        Outcome outcome;
    } cases[] = {
        {"stories", "StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01", 3, TitlePage},
        {"stories", "StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01", 8, TitleDetail},
        {"stories", "StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01", 5, Nothing},
        {"stories", "StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01", 0, StoryDetail},
        {"titles", "TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01", 8, TitleDetail},
        {"titles", "TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01", 5, Nothing},
        {"titles", "TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01", 2, Nothing},
        {"titles", "TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01", 3, TitlePage},
        {"titles", "TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01", 0, TitlePage},
    };
    for (const auto& [block, tile, action, expected] : cases) {
        const bool isStories = std::string(block) == "stories";
        OpenHome(Format(R"([{{"id": 1, {0}"kind": "{1}", "label": "Row", "action": {2}, "{1}": [{3}]}}])",
                        isStories ? "" : R"("type": 22, )", block, action, isStories ? "101, 102, 103" : "2, 1, 3"));
        SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 0);
        Block("0010").Find<TapArea>(tile).onTap();
        RunSeconds(1);
        EXPECT_EQ(outcome(), expected) << block << " " << action;
        if (expected == TitlePage) {
            const int titleId = isStories ? MasterDao::mGstoryDao.GetDto(101)->titleId : 2;
            EXPECT_EQ(SessionData::Get(SessionDataKey::TITLE_SCENE_TITLE_ID), titleId) << block << " " << action;
        }
    }
}

// The title page that a title banner opens is loaded by the block: a block that goes first takes the load with it.
TEST_F(HomeBlocksTest, ATitleBannersPageLoadGoesWithItsBlock) {
    OpenHome(R"([{"id": 1, "type": 1, "kind": "titles", "label": "Row", "action": 3, "titles": [2, 1, 3]}])");
    Node& block = Block("0010");
    block.Find<TapArea>("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/1").onTap();
    EXPECT_EQ(SessionData::Get(SessionDataKey::TITLE_SCENE_TITLE_ID), 2);
    block.Destroy();
    RunSeconds(1);
    EXPECT_FALSE(IsRunningScene(SceneName::TitleScene));
}

#include "app/story/bundle/BundleDetailPopup.h"

// One bundle stands alone with its caption; more stand two to a table, without captions, and the rest are a tap away.
// A bundle's label shows only when it has one; its tap names no way in.
TEST_F(HomeBlocksTest, OneBundleStandsAloneWithItsCaptionAndMoreShareATable) {
    OpenHome();
    const auto bundle = [](int id) {
        return Format(R"({0}{{"bid":{1},"giid":{1},"epn":300,"name":"Set","label":"{2}","img":"",)"
                      R"("caption":"Big set","sort":{1}}})",
                      id == 1 ? "" : ",", id, id == 2 ? "NEW" : "");
    };
    const struct {
        int bundles;
        const char* variant;
        std::vector<std::string> tiles, labels;
        const char* caption;
        bool hasMore;
    } cases[] = {{1, "BundleBannerMono", {"01"}, {""}, "Big set", false},
                 {3, "BundleBannerTable", {"01", "02"}, {"", "NEW"}, "", true}};
    for (const auto& [count, variant, tiles, labels, caption, hasMore] : cases) {
        std::string list;
        for (int id = 1; id <= count; ++id) list += bundle(id);
        MasterDao::mBundleDao.Read(Json::Parse("[" + list + "]"));
        auto& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_BUNDLE, Scene::Find("ContentsTable"))
                          .Get<BundleContainer>();
        block.SetHomeBanner(MHomeLayoutDto{.homeLayoutId = 9, .displayLabel = "Sets"});
        RunFrames(1);
        EXPECT_TRUE(block.Find(variant).IsActiveSelf()) << count;
        const Node& grid = block.Find(variant).Find("BannerPanel/BannerGridPanel/BannerGrid");
        std::vector<std::string> shown, badges;
        for (Node* tile : grid.Children()) {
            if (!tile->IsActiveSelf() || tile->IsDoomed()) continue;
            shown.push_back(tile->name);
            EXPECT_EQ(tile->Find("CaptionLabel").IsActiveSelf(), count == 1) << count;
            EXPECT_EQ(TextOf(*tile, "CaptionLabel"), caption) << count;
            badges.push_back(tile->Find("DisplayLabel").IsActiveSelf() ? TextOf(*tile, "DisplayLabel/Label") : "");
        }
        EXPECT_EQ(shown, tiles) << count;
        EXPECT_EQ(badges, labels) << count;
        EXPECT_FALSE(grid.TryFind("BannerBase")) << "moved out of the grid";
        EXPECT_EQ(block.Find("MoreStory").IsActiveSelf(), hasMore) << count;
        if (hasMore) {
            block.Find<TapArea>("MoreStory/Label").onTap();
            RunSeconds(1);
            EXPECT_THAT(Names(Scene::Find("SeeMorePopup(Clone)").Find("ScrollPanel/Table/Bundle/BundleGrid")),
                        ElementsAre("0", "1", "2"));
            CommonPopupManager::ClosePopup();
            RunSeconds(1);
        }
        SessionData::Set(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE, std::string("before"));
        grid.Find<TapArea>("01").onTap();
        RunSeconds(1);
        EXPECT_NE(Scene::Single<BundleDetailPopup>(), nullptr) << count;
        EXPECT_EQ(SessionData::Get(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE), "before") << count;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
        block.GetNode().Destroy();
    }
}

// Before any bundle table has come the block logs it and keeps its template; an empty table builds nothing, quietly.
TEST_F(HomeBlocksTest, TheBundleBlockLogsOnlyAMissingTable) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    for (const bool hasArrived : {false, true}) {
        MasterDao::mBundleDao = {};
        if (hasArrived) MasterDao::mBundleDao.Read(Json::Parse("[]"));
        Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_BUNDLE, &Node::Create("Blocks"));
        testing::internal::CaptureStderr();
        block.Get<BundleContainer>().SetHomeBanner(MHomeLayoutDto{.homeLayoutId = 9, .displayLabel = "Sets"});
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("bundleList is null") == std::string::npos, hasArrived) << log;
        const Node& grid = block.Find("BundleBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
        EXPECT_EQ(!grid.TryFind("BannerBase"), hasArrived) << "the template moved out of the grid";
        EXPECT_TRUE(block.Find("ContentHeader").IsActiveSelf()) << hasArrived;
        EXPECT_FALSE(block.Find("MoreStory").IsActiveSelf()) << hasArrived;
    }
}

#include "app/home/blocks/BgImageStoryContainer.h"

// At most three stories stand on the picture, numbered as they are built, so that a story the catalogue lacks takes no
// number; the more-button counts every entry. Without a header and with no more to see the picture is a low band, 142
// high and 10 lower.
TEST_F(HomeBlocksTest, APictureBlockNumbersTheStoriesItShowsAndCountsAllForMore) {
    OpenHome();
    const struct {
        const char* label;
        std::vector<int> stories;
        std::vector<std::string> tiles;
        bool hasMore, isLow;
    } cases[] = {{"Picks", {101, 99999, 102, 103, 104}, {"1", "2", "3"}, true, false},
                 {"", {101, 99999, 103}, {"1", "2"}, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Node& node = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_BG_IMAGE_STORY, Scene::Find("ContentsTable"));
        const Node& picture = node.Find("Background/BgTexture");
        const float height = picture.Get<Widget>().Height(), y = picture.position.y;
        Rows<MHomeLayoutBannerDto> entries;
        for (int id : c.stories) entries.emplace_back(MHomeLayoutBannerDto{.homeLayoutId = 7, .gstoryId = id});
        const MHomeLayoutDto layout{.homeLayoutId = 7, .displayLabel = c.label};
        node.Get<BgImageStoryContainer>().SetHomeBanner(layout, entries);
        node.Get<BgImageStoryContainer>().SetLayoutData(Row<MHomeLayoutDto>(layout));
        RunFrames(2);
        const Node& grid = node.Find("StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
        EXPECT_EQ(Names(grid), c.tiles);
        EXPECT_EQ(TextOf(grid.Find("2"), "Story"), MasterDao::mGstoryDao.GetDto(c.stories[2])->name.value_or(""));
        EXPECT_EQ(node.Find("MoreStory").IsActiveSelf(), c.hasMore);
        EXPECT_EQ(picture.Get<Widget>().Height(), c.isLow ? 142 : height);
        EXPECT_EQ(picture.position.y, c.isLow ? y - 10 : y);
        SessionData::Set(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE, std::string("before"));
        grid.Find<TapArea>("1").onTap();
        RunSeconds(1);
        EXPECT_EQ(SessionData::Get(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE), c.label);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
        node.Destroy();
    }
}

// Reviews whose title is unknown get no card, and the next card takes the number. A card shows its likes, stars and
// favourite, opens its story, and keeps the favourite that the server answers; of two cards of one story only the
// first follows what the popups change. Without reviews the block stays clear.
TEST_F(HomeBlocksTest, RecommendedReviewsMakeACardEachAndKeepTheirFavourites) {
    OpenHome();
    int titleId = 0;
    std::vector<int> stories;
    for (const auto& title : MasterDao::mTitleDao.GetDtoList()) {
        const auto listed = MasterDao::mGstoryDao.GetDtoListTitle(title->titleId);
        if (listed.size() < 3) continue;
        titleId = title->titleId;
        for (int index = 0; index < 3; ++index) stories.push_back(listed[index]->gstoryId);
        break;
    }
    ASSERT_NE(titleId, 0) << "the sample needs a title of three stories";
    const auto review = [](int reviewId, int gstoryId, int titleId, int likes, int rating, int favorite) {
        RecommendReviewListDto row;
        row.storyReviewId = reviewId;
        row.gstoryId = gstoryId;
        row.titleId = titleId;
        row.likeCount = likes;
        row.ratingNumber = rating;
        row.favoriteFlag = favorite;
        row.reviewGetType = 2;
        row.storyTitle = "Rose";
        row.reviewComment = "short";
        return Row<RecommendReviewListDto>(row);
    };
    const Rows<RecommendReviewListDto> reviews{
        review(31, stories[0], titleId, 0, 3, 1), review(40, stories[1], 99999, 1, 1, 0),
        review(32, stories[1], titleId, 250, 0, 0), review(33, stories[0], titleId, 10, 5, 1),
        review(34, stories[2], titleId, 5, 1, 0)};

    Node& empty = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_HOME_RECOMMEND, &Node::Create("Blocks"));
    empty.Get<HomeRecommendContainer>().SetHomeBanner(MHomeLayoutDto{}, {});
    EXPECT_EQ(empty.Get<Widget>().color.a, 0);
    EXPECT_FALSE(empty.Find("ContentHeader").IsActiveSelf());

    Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_HOME_RECOMMEND, &Node::Create("Blocks"));
    Node& table = block.Find("Contents/Table");
    const float iconX = table.Find("Base/LikeIcon").position.x;
    MHomeLayoutDto layout;
    layout.displayLabel = "Reader Picks";
    block.Get<HomeRecommendContainer>().SetHomeBanner(layout, reviews);
    EXPECT_EQ(block.Find<Label>("ContentHeader/Label").PlainText(), "Reader Picks");
    EXPECT_EQ(block.Get<Widget>().color.a, 1);
    std::vector<std::string> names;
    for (Node* card : table.Children())
        if (card->IsActiveSelf()) names.push_back(card->name);
    EXPECT_THAT(names, ElementsAre("1", "2", "3", "4"));
    const struct {
        const char* card;
        const char* likes;
        float shift;
        int stars;
        const char* favorite;
        const char* pin;
    } cards[] = {{"1", "Like 0", -8, 3, "Remove from \nTBR List", "story_detail_icon_pin_2"},
                 {"2", "Like 250", -16, 0, "Add to \nTBR List", "story_detail_icon_pin_1"},
                 {"3", "Like 10", -8, 5, "Remove from \nTBR List", "story_detail_icon_pin_2"},
                 {"4", "Like 5", 0, 1, "Add to \nTBR List", "story_detail_icon_pin_1"}};
    const auto favoriteOf = [&table](const char* card) {
        const Node& button = table.Find(card).Find("FavoriteButton");
        return std::pair(button.Find<Label>("Label").Text(), button.Find<Sprite>("MarkSprite").SpriteName());
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.card);
        const Node& node = table.Find(card.card);
        EXPECT_EQ(node.Find<Label>("LikeCount").PlainText(), card.likes);
        EXPECT_FLOAT_EQ(node.Find("LikeIcon").position.x, iconX + card.shift);
        for (int star = 1; star <= 5; ++star) {
            const float fill = node.Find("ReviewPanel").Find<Sprite>(Format("Review{0}/Filled", star)).fillAmount;
            EXPECT_EQ(fill, star <= card.stars ? 1 : 0) << star;
        }
        EXPECT_EQ(favoriteOf(card.card), std::pair(std::string(card.favorite), std::string(card.pin)));
        EXPECT_EQ(node.Find<Label>("Read/Label").PlainText(), "Read this");
    }

    // A card sends the state it shows; the server's answer turns it, and what its next tap sends.
    const auto toggle = [&](const char* card) {
        service.Command("forget-calls");
        table.Find(card).Find<TapArea>("FavoriteButton").onTap();
        RunSeconds(2);
        const std::vector<Json> calls = service.Calls(KestleConfig::API_STORY_FAVORITE);
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? Json() : calls[0]["params"];
    };
    const Json first = toggle("1");
    EXPECT_EQ(first["favorite_flag"], Json("1"));
    EXPECT_EQ(first["gstory_id"], Json(std::to_string(stories[0])));
    EXPECT_EQ(favoriteOf("1"), std::pair(std::string("Add to \nTBR List"), std::string("story_detail_icon_pin_1")));
    EXPECT_EQ(toggle("1")["favorite_flag"], Json("0"));
    EXPECT_EQ(favoriteOf("1").first, "Remove from \nTBR List");
    // A failed call leaves the card as it was, whatever the last answer for another story was.
    const auto shown = favoriteOf("2");
    FavoriteUpdateDao::favoriteFlag = shown.first == "Remove from \nTBR List" ? 0 : 1;
    service.Command(std::string("fail ") + KestleConfig::API_STORY_FAVORITE + " http 500 times 1");
    table.Find("2").Find<TapArea>("FavoriteButton").onTap();
    RunSeconds(2);
    EXPECT_EQ(favoriteOf("2"), shown);

    // The first card's story opens from "Read", the review is recorded as seen, and no tap is logged.
    service.Command("forget-calls");
    table.Find("1").Find<TapArea>("Read").onTap();
    RunSeconds(2);
    EXPECT_TRUE(Scene::TryFind("StoryDetailPopup(Clone)"));
    EXPECT_THAT(SessionData::Get(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE),
                testing::StartsWith(EventLogDao::ROUTE_HOME_RECOMMEND_CONTAINER));
    const std::vector<Json> details = service.Calls(KestleConfig::API_STORY_DETAIL);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]["params"]["gstory_id"].ToInt(), stories[0]);
    const std::vector<Json> seen = service.Calls(KestleConfig::API_ADD_REVIEW_HISTORY);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["params"]["m_gstory_id"].ToInt(), stories[0]);
    EXPECT_EQ(seen[0]["params"]["u_story_review_id"].ToInt(), 31);
    EXPECT_EQ(seen[0]["params"]["review_get_type"].ToInt(), 2);
    for (const Json& logged : service.Calls(KestleConfig::API_EVENT_LOG))
        EXPECT_NE(logged["params"]["action"].ToText(), EventLogDao::ACTION_BUTTON_TAP);

    // Closing it brings the changes made there to the first card of each story: card 3 shows the same story as
    // card 1, and keeps its own look.
    OrderedMap<int, int> changes;
    changes.Set(stories[0], 0);
    changes.Set(stories[2], 1);
    SessionData::Set(SessionDataKey::HOME_RECOMMEND_POPUP_FAVORITE_DIC, changes);
    CommonPopupManager::ClosePopup();
    EXPECT_TRUE(RunUntil([] { return !Scene::TryFind("StoryDetailPopup(Clone)"); }, 5));
    EXPECT_EQ(favoriteOf("1").first, "Add to \nTBR List");
    EXPECT_EQ(favoriteOf("3").first, "Remove from \nTBR List");
    EXPECT_EQ(favoriteOf("4"),
              std::pair(std::string("Remove from \nTBR List"), std::string("story_detail_icon_pin_2")));
    EXPECT_FALSE(SessionData::Has(SessionDataKey::HOME_RECOMMEND_POPUP_FAVORITE_DIC));
}

// A story missing from the master keeps its rank, which no row takes; more rows come 0.5 s after the 21st frame held
// at the page's end; the order chosen again rebuilds the list.
TEST_F(HomeBlocksTest, ARankingSkipsTheRankOfAMissingStoryAndReadsMoreAfterTwentyOneFramesAtItsEnd) {
    OpenHome(R"([{"id": 1, "type": 9, "name": "Ranking", "label": "Ranking"}])");
    ASSERT_TRUE(RunUntil([] { return Grid().ChildCount() > 0; }, 10));
    auto& ranking = Scene::Find("Ranking").Get<RankingContainer>();
    ScrollView* page = Scene::Find("Ranking").FindAbove<ScrollView>();
    ASSERT_NE(page, nullptr);
    RankingDao& data = *RankingTabDao::rankingDao;
    std::vector<int> ids;
    for (const auto& row : data.GetDtoList(RankingDao::RANGE_WEEK, RankingDao::SUMMARY_STORY)) {
        auto story = MasterDao::mGstoryDao.GetDto(row->id);
        if (story && story->storyType != 5 && MasterDao::mTitleDao.GetDto(story->titleId) &&
            std::ranges::find(ids, row->id) == ids.end())
            ids.push_back(row->id);
    }
    ASSERT_GE(ids.size(), 3u);
    auto make = [](int id, int count, double average) {
        return Row<RankingDto>(
            RankingDto{.id = id, .rangeType = 1, .summaryType = 3, .ratingCount = count, .ratingAverage = average});
    };
    data.mRankingList = {make(ids[0], 10, 4.2), make(ids[1], 10, 4.5), make(999999, 8, 3.0), make(ids[2], 5, 5.0)};
    for (int i = 0; i < 56; ++i) data.mRankingList.push_back(make(ids[0], 4 - i / 15, 1.0));
    Scene::Find("Ranking/StoryBannerTable/Tab/Tab2/MonthlyTab").Get<TapArea>().onTap();
    RunSeconds(1);
    Scene::Find("Ranking/StoryBannerTable/Tab/Tab2/WeeklyTab").Get<TapArea>().onTap();
    RunSeconds(1);
    std::vector<std::string> names = Names(Grid());
    ASSERT_EQ(names.size(), 24u);
    EXPECT_EQ(names[0], "1");
    EXPECT_EQ(names[1], "2");
    EXPECT_EQ(names[2], "4");
    EXPECT_EQ(names.back(), "25");
    EXPECT_EQ(FirstStory(), MasterDao::mGstoryDao.GetDto(ids[1])->name);
    EXPECT_EQ(Grid().Find("1").Find<Widget>("Rank").color, *Color::Parse("#BCAF75FF"));
    EXPECT_EQ(Grid().Find("2").Find<Widget>("Rank").color, *Color::Parse("#9B9B9BFF"));
    EXPECT_NE(Grid().Find("4").Find<Widget>("Rank").color, *Color::Parse("#CE5296FF"));
    EXPECT_FALSE(Grid().Find("1").Find("Rating").IsActiveSelf());
    EXPECT_EQ(
        TextOf(Grid().Find("1"), "TitleName"),
        "- " + MasterDao::mTitleDao.GetDto(MasterDao::mGstoryDao.GetDto(ids[1])->titleId)->name.value_or("") + " -");

    page->SetAmount(1);
    RunFrames(2);
    page->onDragStart();
    RunFrames(20);
    EXPECT_EQ(ranking.MoreStart(), RankingContainer::SCROLL_STATUS::dragStart);
    RunFrames(1);
    EXPECT_EQ(ranking.MoreStart(), RankingContainer::SCROLL_STATUS::displaying);
    RunSeconds(0.45);
    EXPECT_EQ(Names(Grid()).size(), 24u);
    RunSeconds(0.1);
    EXPECT_EQ(Names(Grid()).size(), 49u);
    EXPECT_EQ(ranking.MoreStart(), RankingContainer::SCROLL_STATUS::displayFinish);
    page->onStopped();
    EXPECT_EQ(ranking.MoreStart(), RankingContainer::SCROLL_STATUS::none);
    page->SetAmount(1);
    RunFrames(2);
    page->onDragStart();
    RunFrames(22);
    RunSeconds(0.6);
    EXPECT_EQ(Names(Grid()).size(), 59u);
    page->SetAmount(1);
    RunFrames(2);
    page->onDragStart();
    RunFrames(22);
    EXPECT_EQ(ranking.MoreStart(), RankingContainer::SCROLL_STATUS::displayFinish);

    // The reader's first change of order re-sorts.
    Scene::Find("SortPullDown").Get<PullDownList>().SetValue(Message::RankingSortAverage);
    RunSeconds(0.5);
    names = Names(Grid());
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "1");
    EXPECT_EQ(names[2], "3");
    EXPECT_EQ(names[3], "5");
    EXPECT_EQ(FirstStory(), MasterDao::mGstoryDao.GetDto(ids[2])->name);

    // The order already shown, chosen again, builds the list anew.
    const Ref<Node> firstRow(&Grid().Find("1"));
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Scene::Find("SortPullDown").Get<PullDownList>().SetValue(Message::RankingSortAverage);
    RunSeconds(0.5);
    const std::string log = testing::internal::GetCapturedStderr();
    Settings::Set("DEVELOPMENT_BUILD", false);
    EXPECT_FALSE(firstRow);
    EXPECT_EQ(Names(Grid()).size(), 24u);
    EXPECT_THAT(log, testing::HasSubstr("error: selectRangeTab = 1"));
}

// A tap on a title's banner is logged with the title before it acts as its row says; "more" is logged with the row's
// type.
TEST_F(HomeBlocksTest, ATitleBannersTapIsLoggedWithItsTitle) {
    OpenHome();
    Settings::Set("DEVELOPMENT_BUILD", true);
    const Rows<MTitleDto> titles = MasterDao::mTitleDao.GetDtoList();
    ASSERT_FALSE(titles.empty());
    const int titleId = titles.front()->titleId;
    Rows<MHomeLayoutBannerDto> entries;
    for (int i = 0; i < 11; ++i) entries.emplace_back(MHomeLayoutBannerDto{7, titleId, 0});
    MHomeLayoutDto layout;
    layout.homeLayoutId = 7;
    layout.homeLayoutType = E_HomeLayoutType::titleLayoutType;
    const std::string click = "CLICK.TITLEID:" + std::to_string(titleId);
    for (const auto& [action, clicks] :
         {std::pair{MHomeLayoutDto::ACTION_TYPE::NONE, 1}, {MHomeLayoutDto::ACTION_TYPE::TITLE_POPUP, 2}}) {
        layout.actionType = action;
        Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_TITLE, Scene::Find("ContentsTable"));
        block.Get<TitleContainer>().SetHomeBanner(layout, entries);
        RunFrames(2);
        testing::internal::CaptureStderr();
        block.Find<TapArea>("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/1").onTap();
        std::string logged = testing::internal::GetCapturedStderr();
        int count = 0;
        for (size_t at = logged.find(click); at != std::string::npos; at = logged.find(click, at + 1)) ++count;
        EXPECT_EQ(count, clicks) << logged;
        RunSeconds(1);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
        testing::internal::CaptureStderr();
        block.Find<TapArea>("MoreStory/Label").onTap();
        logged = testing::internal::GetCapturedStderr();
        EXPECT_THAT(logged, testing::HasSubstr("CLICK.SEEMORE.layoutType:1"));
        RunSeconds(1);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
        block.Destroy();
    }
}

// The names on a block's items are drawn in one colour with their effect: a title's introduction and a story's name
// navy, a story's caption grey.
TEST_F(HomeBlocksTest, ItemNamesTakeTheirColourForTextAndEffectAlike) {
    OpenHome();
    const Color navy = Color::FromBytes(0x0E, 0x14, 0x3A), grey = Color::FromBytes(0x9B, 0x9B, 0x9B);
    Row<MTitleDto> introduced;
    for (const Row<MTitleDto>& title : MasterDao::mTitleDao.GetDtoList()) {
        if (MasterDao::mTitleIntroductionLabelDao.GetDto(title->titleId)) introduced = title;
    }
    ASSERT_TRUE(introduced) << "a title with an introduction label";
    MHomeLayoutDto titles;
    titles.homeLayoutId = 7;
    titles.homeLayoutType = E_HomeLayoutType::titleLayoutType;
    Node& titleBlock = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_TITLE, Scene::Find("ContentsTable"));
    titleBlock.Get<TitleContainer>().SetHomeBanner(titles, {Row(MHomeLayoutBannerDto{7, introduced->titleId, 0})});
    MHomeLayoutDto stories;
    stories.homeLayoutId = 8;
    stories.homeLayoutType = E_HomeLayoutType::story2baseWithCaptionLayoutType;
    Node& storyBlock = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_2BASE, Scene::Find("ContentsTable"));
    storyBlock.Get<Story2BaseContainer>().SetHomeBanner(stories, E_HomeLayoutType::story2baseWithCaptionLayoutType,
                                                        {Row(MHomeLayoutBannerDto{8, 0, 101})});
    RunFrames(2);
    const struct {
        const Node& block;
        const char* label;
        Color color;
    } cases[] = {
        {titleBlock, "TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/1/AdSprite/Label", navy},
        {storyBlock, "StoryBannerTable/StoryTable/01/Item1/Story", navy},
        {storyBlock, "StoryBannerTable/StoryTable/01/Item1/CaptionLabel", grey},
    };
    for (const auto& c : cases) {
        const Label& label = c.block.Find<Label>(c.label);
        EXPECT_EQ(label.color, c.color) << c.label;
        EXPECT_EQ(label.effectColor, c.color) << c.label;
    }
}

// A title strip given no rows keeps its header and its empty strip, and its "more" leads nowhere; one whose titles
// are all unknown still lists them all behind "more".
TEST_F(HomeBlocksTest, ATitleStripOfNoRowsOffersNoMoreAndOneOfUnknownTitlesStillDoes) {
    OpenHome();
    MHomeLayoutDto layout;
    layout.homeLayoutId = 7;
    layout.homeLayoutType = E_HomeLayoutType::titleLayoutType;
    layout.displayLabel = "Picks";
    const struct {
        Rows<MHomeLayoutBannerDto> rows;
        bool wired;
    } cases[] = {{{}, false}, {{Row(MHomeLayoutBannerDto{7, 999999, 0})}, true}};
    for (const auto& c : cases) {
        Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_TITLE, Scene::Find("ContentsTable"));
        block.Get<TitleContainer>().SetHomeBanner(layout, c.rows);
        RunFrames(2);
        EXPECT_TRUE(block.Find("ContentHeader").IsActiveSelf()) << c.rows.size();
        EXPECT_TRUE(block.Find("TitleBannerTable").IsActiveSelf()) << c.rows.size();
        EXPECT_THAT(Names(block.Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid")), ElementsAre());
        EXPECT_FALSE(block.Find("MoreStory").IsActiveSelf()) << c.rows.size();
        EXPECT_EQ(!block.Find<TapArea>("MoreStory/Label").onTap.IsEmpty(), c.wired) << c.rows.size();
        block.Destroy();
    }
}

// The meet picture takes its own size and hangs under the offer's picture, each half cut to whole units: 301 high
// under 181 stands 150 + 90 lower. The help opens its page only when there is one.
TEST_F(HomeBlocksTest, TheDailyFreeMeetPictureHangsUnderTheOfferAtItsOwnSizeAndTheHelpOpensItsPage) {
    OpenHome(R"([{"id": 1, "kind": "dailyFree", "name": "Daily Free", "label": "Today's free story"}])");
    ASSERT_TRUE(HomeDao::mDailyFree && HomeDao::mDailyFree->dailyFreeList);
    for (const bool updated : {true, false}) {
        const std::string url = HomeFreeLayoutDao::GetDailyFreeMeetImage(updated);
        const std::string origin = service.Origin() + "/";
        ASSERT_EQ(url.rfind(origin, 0), 0u) << url;
        const std::string path = url.substr(origin.size());
        Host(path.substr(0, path.find('?')), Texture::Create(200, 301)->EncodePng());
    }
    MHomeLayoutDto layout;
    layout.displayLabel = "Daily";
    Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_DAILY_FREE, Scene::Find("ContentsTable"));
    block.Get<DailyFreeContainer>().SetBanner(layout, HomeDao::mDailyFree->dailyFreeList);
    RunSeconds(2);
    const Node& banner = block.Find("BannerPanel/BannerGrid/0");
    const auto& meet = banner.Find<Picture>("TextureConfirm");
    ASSERT_TRUE(meet.texture);
    EXPECT_EQ(meet.Size(), Vec2(200, 301));
    ASSERT_EQ(banner.Find<Widget>("Texture").Height(), 181);
    EXPECT_FLOAT_EQ(meet.GetNode().position.y, -240);
    EXPECT_FLOAT_EQ(meet.GetNode().position.x, 0);

    ExpectHelpOpensItsAddressOnly(block.Find<Button>("ContentHeader/HelpButton"), HomeFreeLayoutDao::dailyFreeHelpUrl,
                                  "https://help.example/daily");
}

// Two narrow banners stand still side by side in the middle of their block; from three on they make a row of six
// objects that wraps a banner on by the row's width, 6 × 150, once it passes half of it.
TEST_F(HomeBlocksTest, NarrowBannersStandCentredInTwosAndWrapByTheirRowFromThree) {
    OpenHome(R"([{"id": 43, "type": 12, "kind": "banners", "label": "Quick",
                  "banners": [{"story": 101}, {"story": 102}, {"story": 103}]},
                 {"id": 44, "type": 12, "kind": "banners", "label": "Pair",
                  "banners": [{"story": 101}, {"story": 102}]}])");
    Node& pair = Block("0020");
    const Node& two = pair.Find("BannerTable/BannerPanel/BannerGrid");
    EXPECT_FLOAT_EQ(two.Find("0").TransformTo(pair).Map(Vec2()).x, -75);
    EXPECT_FLOAT_EQ(two.Find("1").TransformTo(pair).Map(Vec2()).x, 75);
    EXPECT_FALSE(pair.Find("BannerTable/DotGrid").IsActiveSelf());

    Node& row = Block("0010").Find("BannerTable/BannerPanel/BannerGrid");
    row.Get<Carousel>().interval = 0;
    row.position.x = -460;
    RunFrames(3);
    EXPECT_FLOAT_EQ(row.Find("0").position.x, 900);
}
