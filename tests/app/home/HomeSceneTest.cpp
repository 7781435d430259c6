#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/popup/MessagePopup.h"
#include "app/core/scene/SceneName.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/widgets/DragRow.h"
#include "app/core/widgets/HomeScroll.h"
#include "app/core/widgets/IHomeBanner.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/offers/RandomFreeDao.h"
#include "app/discover/offers/RandomFreeSpendingPopups.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/economy/unlock/GstoryExchangeTicketPopup.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/AnnounceContainer.h"
#include "app/home/blocks/BannerActions.h"
#include "app/home/blocks/FeatureContainer.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/scene/HomeSceneController.h"
#include "app/home/tabs/NotificationContainer.h"
#include "app/shell/web/WebViewPopup.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/draw/Texture.h"
#include "platform/host/HostRecord.h"
#include "platform/input/HitTest.h"
#include "platform/io/Settings.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Drawable.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"
#include "tests/app/home/HomeTest.h"

using namespace SessionDataKey;
using testing::ElementsAre;

namespace {

constexpr Vec2 kOnCarousel{240, 690}, kOnStories{240, 430};

class HomeSceneTest : public HomeTest {
protected:
    static float ListY() { return Scene::Find("ContentsPanel").position.y; }
    static Node& Head() { return Scene::Find("AnnounceSlot/Announce"); }

    static std::vector<std::string> Names(const std::vector<Node*>& nodes) {
        std::vector<std::string> names;
        for (Node* node : nodes) names.push_back(node->name);
        return names;
    }

    static DragRow& RowOf(const Node& block) { return *block.FindBelow<DragRow>(); }

    /// The place in the head carousel of the banner that rests in the middle, and its lit dot: "2/0".
    static std::string Shown() {
        RunSeconds(0.6);
        std::string shown;
        for (int place = 0; const Ref<Node>& banner : RowOf(Head()).Items()) {
            if (std::abs(PointOf(*banner).x - 240) < 0.01f) shown += std::to_string(place);
            ++place;
        }
        for (Node* dot : Head().Find("DotGrid").Children()) {
            if (dot->Get<TweenColor>().Progress() == 1) shown += "/" + dot->name;
        }
        return shown;
    }
};

TEST_F(HomeSceneTest, BlocksStandInSortOrderAndRowsThatCannotBeBuiltAreLeftOut) {
    service.Command("set favouriteTitles.2 1");
    OpenHome(R"([{"id": 1, "kind": "stories", "sort": 120, "stories": [101, 102, 103, 104, 105, 106, 201]},
                 {"id": 2, "kind": "titles", "sort": 7, "titles": [1, 99, 2]},
                 {"id": 3, "kind": "titles", "name": "Favorites", "sort": 30},
                 {"id": 4, "kind": "stories", "name": "Favorites", "stories": [101]},
                 {"id": 5, "kind": "stories", "name": "Read Later", "stories": [101]},
                 {"id": 6, "kind": "stories", "atHead": true, "stories": [101]}])");
    EXPECT_THAT(Names(Scene::Find("ContentsTable").Get<Table>().Items()), ElementsAre("0007", "0030", "0120"));
    EXPECT_THAT(Names(RowOf(Block("0007")).GetNode().Children()), ElementsAre("1", "3"));
    EXPECT_EQ(RowOf(Block("0120")).Items().size(), 6u);
    EXPECT_TRUE(Block("0120/MoreStory").IsActive());
    EXPECT_FALSE(Block("0007/MoreStory").IsActive());
}

// Rows in the server's order, each on the template for its count of tiles (three for more), tiles named by their sort
// numbers; a tile without entries takes no tap, and every tap first records the block's label and the tile's picture.
TEST_F(HomeSceneTest, FeatureTilesStandInTheirRowsAndActByTheirType) {
    OpenHome();
    const auto group = [](int id, int sort, int type, const char* label) {
        return Json{{"hlid", 40}, {"grid", id},         {"line", 0},          {"type", type}, {"label", label},
                    {"img", ""},  {"bg_col", "CE5296"}, {"ch_col", "FFFFFF"}, {"sort", sort}, {"mpid", 9}};
    };
    Json rows = Json::Object();
    rows.Set("2", Json::Array({group(11, 5, 1, "Summer\nLove")}));
    rows.Set("1", Json::Array({group(12, 2, 7, "Search"), group(13, 1, 4, "Bad id"), group(14, 3, 3, "Title"),
                               group(15, 4, 2, "Nothing")}));
    rows.Set("3", Json::Array({group(16, 1, 5, "Outside"), group(17, 7, 3, "None")}));
    MFeatureListDao entries;
    entries.Read(Json::Parse(R"({"11": [{"grid": 11, "data": "301"}, {"grid": 11, "data": "302"}],
        "12": [{"grid": 12, "data": "TitleListScene"}], "13": [{"grid": 13, "data": "12a"}],
        "14": [{"grid": 14, "data": "7"}], "16": [{"grid": 16, "data": "https://x.example/p"}]})"));
    MHomeLayoutDto layout;
    layout.homeLayoutId = 40;
    Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_FEATURE, Scene::Find("MainCamera"));
    block.Get<FeatureContainer>().SetFeatureLayout(layout, rows.To<FeatureContainer::Groups>(), entries);
    RunFrames(2);
    EXPECT_EQ(block.TryFind("ContentHeader"), nullptr);
    const Node& table = block.Find("Table");
    EXPECT_THAT(Names(table.Children()), ElementsAre("2", "1", "3", "Margin"));
    EXPECT_THAT(Names(table.Find("1").Children()), ElementsAre("2", "1", "3", "4"));
    const auto tile = [&](const char* row, const char* name) -> Node& {
        return table.Find(row).Find(name).Find("BgTexture");
    };
    EXPECT_EQ(tile("1", "4").TryGet<HomeLayoutBannerItem>(), nullptr);
    EXPECT_EQ(tile("3", "7").TryGet<HomeLayoutBannerItem>(), nullptr);
    EXPECT_EQ(table.Find("1/4/TapLabel").Get<Label>().Text(), "TAP");

    SessionData::Set(EVENT_LOG_BANNER_ROUTE, std::string("old"));
    tile("1", "1").Get<TapArea>().onTap();
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(EVENT_LOG_BANNER_ROUTE), "");
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
    tile("2", "5").Get<TapArea>().onTap();
    RunSeconds(1);
    const SeeMorePopup* more = Scene::FindComponent<SeeMorePopup>();
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->Find<Label>("ContentHeader/Label").Text(), "SummerLove");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    tile("3", "1").Get<TapArea>().onTap();
    RunSeconds(1);
    const MessagePopup* asked = Scene::FindComponent<MessagePopup>();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Find<Label>("Label").Text(), "[0e1438]Go to the web page?");
    EXPECT_EQ(asked->Find<Label>("Label").fontSize, 20);
    EXPECT_THAT(HostRecord::SubjectsOf("Desktop::OpenUrl"), testing::IsEmpty());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    tile("1", "3").Get<TapArea>().onTap();
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_TITLE_ID), 7);
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "TitleScene"; }, 10));
}

std::string routeWhenLogged;

// The word of the title list opens the search screen, as no list of titles stands alone; the tap is logged once the
// block's route is recorded.
TEST_F(HomeSceneTest, AFeatureTileNamingTheTitleListOpensTheSearch) {
    OpenHome();
    Json rows = Json::Object();
    rows.Set("1", Json::Array({Json{{"hlid", 40},
                                    {"grid", 12},
                                    {"line", 1},
                                    {"type", 7},
                                    {"label", "Search"},
                                    {"img", "tile.jpg"},
                                    {"bg_col", "CE5296"},
                                    {"ch_col", "FFFFFF"},
                                    {"sort", 2},
                                    {"mpid", 0}}}));
    MFeatureListDao entries;
    entries.Read(Json::Parse(R"({"12": [{"grid": 12, "data": "TitleListScene"}]})"));
    MHomeLayoutDto layout;
    layout.homeLayoutId = 40;
    layout.displayLabel = "Picks";
    Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_FEATURE, Scene::Find("MainCamera"));
    block.Get<FeatureContainer>().SetFeatureLayout(layout, rows.To<FeatureContainer::Groups>(), entries);
    block.Get<FeatureContainer>().SetLayoutData(Row<MHomeLayoutDto>(layout));
    IHomeBanner::SetTapLog([](const MHomeLayoutDto&, const HomeLayoutBannerItem&) {
        routeWhenLogged = SessionData::Get(EVENT_LOG_BANNER_ROUTE);
    });
    RunFrames(2);
    const Row<MFeatureGroupDto> tile = rows["1"].To<Rows<MFeatureGroupDto>>().front();
    block.Find("Table/1/2/BgTexture").Get<TapArea>().onTap();
    EXPECT_EQ(SessionData::Get(EVENT_LOG_BANNER_ROUTE), "Picks");
    EXPECT_EQ(SessionData::Get(EVENT_LOG_BANNER_IMAGE_URL), tile->ImageFileName());
    EXPECT_EQ(routeWhenLogged, "Picks");
    IHomeBanner::SetTapLog(HomeSceneController::CallTapJoy);
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "SearchTop"; }, 10));
}

// The service's feature tiles carry their colours as colour texts: a pink strip under white words on every tile.
TEST_F(HomeSceneTest, TheServicesFeatureTilesStandOnTheirOwnColour) {
    OpenHome();
    const auto* block = Scene::FindComponent<FeatureContainer>();
    ASSERT_NE(block, nullptr);
    int tiles = 0;
    for (Node* row : block->GetNode().Find("Table").Children()) {
        if (row->name == "Margin") continue;
        for (Node* tile : row->Children()) {
            ++tiles;
            EXPECT_EQ(tile->Find<Widget>("ColorSprite").color, Color::Rgb(0xCE5296)) << row->name << "/" << tile->name;
            EXPECT_EQ(tile->Find<Label>("Text").color, Color::White()) << row->name << "/" << tile->name;
        }
    }
    EXPECT_GT(tiles, 0);
}

TEST_F(HomeSceneTest, ABlockIsLeftOutWhenATableItNeedsOrItsEntriesAreMissing) {
    OpenHome(R"([{"id": 1, "kind": "titles", "type": 22, "sort": 10},
                 {"id": 2, "kind": "titles", "type": 22, "sort": 20, "titles": [1, 2]},
                 {"id": 3, "kind": "banners", "type": 11, "sort": 30, "banners": [{"story": 101}]}])");
    EXPECT_THAT(Names(Scene::Find("ContentsTable").Get<Table>().Items()), ElementsAre("0020", "0030"));

    // The appeal pictures are laid out only where the stories' table came too, though they do not show it.
    Node& column = Scene::Root().AddChild("Column");
    Table& table = column.Add<Table>();
    const std::optional<MHomeLayoutBannerDao> noBanners;
    const std::optional<MFeatureGroupDao> noGroups;
    const std::optional<MFeatureListDao> noLists;
    const std::optional<UFavoritesDao> noFavorites;
    const Row<MHomeLayoutDto> appeal = HomeDao::mHomeLayoutDao->GetDtoListLayout(3);
    HomeBlockKind::CreateTabLayout(
        {appeal, table, {noBanners, HomeDao::mAnnounceBannerDao, noGroups, noLists, noBanners, noFavorites}});
    EXPECT_EQ(column.ChildCount(), 0u);
    HomeBlockKind::CreateTabLayout(
        {appeal,
         table,
         {HomeDao::mHomeLayoutBannerDao, HomeDao::mAnnounceBannerDao, noGroups, noLists, noBanners, noFavorites}});
    EXPECT_EQ(column.ChildCount(), 1u);
}

// A row of stories over a picture whose banner table never came shows its header alone, and says so in the log.
TEST_F(HomeSceneTest, AStoriesOverAPictureRowWithoutItsBannerTableShowsItsHeaderAlone) {
    OpenHome();
    Settings::Set("DEVELOPMENT_BUILD", true);
    Node& column = Scene::Root().AddChild("Column");
    Table& table = column.Add<Table>();
    const std::optional<MHomeLayoutBannerDao> noBanners;
    const std::optional<MAnnounceBannerDao> noAnnounces;
    const std::optional<MFeatureGroupDao> noGroups;
    const std::optional<MFeatureListDao> noLists;
    const std::optional<UFavoritesDao> noFavorites;
    MHomeLayoutDto row;
    row.homeLayoutId = 40;
    row.homeLayoutType = E_HomeLayoutType::storyWithBackgroundLayoutType;
    row.category = E_HomeLayoutCategoryType::COMMON;
    row.sortNumber = 900;
    row.displayLabel = "Over the cafe";
    testing::internal::CaptureStderr();
    HomeBlockKind::CreateTabLayout({row, table, {noBanners, noAnnounces, noGroups, noLists, noBanners, noFavorites}});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("homeLayoutBannerList is null"));
    RunFrames(1);
    ASSERT_EQ(table.Items().size(), 1u);
    const Node& block = *table.Items()[0];
    EXPECT_EQ(block.Find<Label>("ContentHeader/Label").PlainText(), "Over the cafe");
    EXPECT_TRUE(block.Find("ContentHeader").IsActive());
    EXPECT_FALSE(block.Find("Background").IsActive());
    EXPECT_FALSE(block.Find("MoreStory").IsActive());
}

// A row that stops for want of its table builds nothing and leaves the table as it lies; a row that builds nothing
// for its own kind still has the table laid out again.
TEST_F(HomeSceneTest, ARowThatStopsForWantOfItsTableAsksForNoNewLayout) {
    OpenHome();
    Node& column = Scene::Root().AddChild("Column");
    Table& table = column.Add<Table>();
    Node& probe = column.AddChild("Probe");
    probe.Add<Widget>().SetSize(10, 10);
    RunFrames(2);
    const float placed = probe.position.y;
    const std::optional<MHomeLayoutBannerDao> noBanners;
    const std::optional<MAnnounceBannerDao> noAnnounces;
    const std::optional<MFeatureGroupDao> noGroups;
    const std::optional<MFeatureListDao> noLists;
    const std::optional<UFavoritesDao> noFavorites, emptyFavorites = UFavoritesDao{};
    const HomeTableSet none{noBanners, noAnnounces, noGroups, noLists, noBanners, noFavorites};
    const HomeTableSet noneFavored{noBanners, noAnnounces, noGroups, noLists, noBanners, emptyFavorites};
    const struct {
        E_HomeLayoutType type;
        bool isLaidOut;
        const char* name = "";
        const HomeTableSet* tables = &none;
    } cases[] = {
        {E_HomeLayoutType::bannerLayoutType, false},
        {E_HomeLayoutType::titleLayoutType, false},
        {E_HomeLayoutType::story2baseLayoutType, false},
        {E_HomeLayoutType::titleLayoutType, false, "Favorites", &noneFavored},
        {E_HomeLayoutType::randomFreeLayoutType, true},
        {E_HomeLayoutType::rankingLayoutType, true},
        {E_HomeLayoutType::titleLayoutType, true, "Favorites"},
    };
    for (const auto& [type, isLaidOut, name, tables] : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(type)) + name);
        probe.position.y = placed + 999;
        MHomeLayoutDto row;
        row.homeLayoutId = 40;
        row.homeLayoutType = type;
        row.category = E_HomeLayoutCategoryType::COMMON;
        row.sortNumber = 900;
        row.name = name;
        HomeBlockKind::CreateTabLayout({row, table, *tables});
        RunFrames(1);
        EXPECT_EQ(probe.position.y == placed, isLaidOut);
        for (Node* block : table.Items())
            if (block != &probe) block->Destroy();
        RunFrames(1);
    }
}

// The home tab is loaded at the same place whether the carousel shows over the list or not: without one, the list's
// head stays where the carousel would rest.
TEST_F(HomeSceneTest, TheHomeTabLoadsAtItsPlaceWithOrWithoutTheCarousel) {
    for (const bool carousel : {true, false}) {
        OpenHome(std::string(R"([{"id": 1, "kind": "stories", "sort": 10, "stories": [101, 102]})") +
                 (carousel ? R"(, {"id": 2, "kind": "banners", "atHead": true, "banners": [{"title": 1}]}])" : "]"));
        EXPECT_EQ(Scene::Find("AnnounceSlot").Find("Announce").IsActiveSelf(), carousel);
        const Node& tab = Scene::Find("HomeContainer/Home");
        EXPECT_FLOAT_EQ(tab.position.y, 240) << "carousel " << carousel;
        EXPECT_FLOAT_EQ(tab.position.x, 0);
    }
}

// A story's end asks for its page again only where it names the story: a page of no story would be refused by the
// service, and the reader, home from a story, would meet an error message asking to retry or quit.
TEST_F(HomeSceneTest, AStorysEndThatNamesNoStoryReopensNoStoryPage) {
    SessionData::Set(STORY_DETAIL_POPUP_FLAG, 1);
    SessionData::Set(GSTORY_ID, 0);
    OpenHome();
    RunSeconds(2);
    EXPECT_TRUE(service.Calls("/api/story_detail_api.php").empty());
    EXPECT_EQ(Scene::Root().FindBelow<StoryDetailPopup>(Node::Search::All), nullptr);
    EXPECT_EQ(CommonPopupManager::TopPopup(), nullptr);
    EXPECT_EQ(SessionData::Get(STORY_DETAIL_POPUP_FLAG), 0);
}

// The notifications' template waits out of the way, under the scene's "Controller", so that the container holds only
// its buttons.
TEST_F(HomeSceneTest, TheNotificationTemplateWaitsUnderTheController) {
    OpenHome();
    auto* notifications = Scene::Root().FindBelow<NotificationContainer>(Node::Search::All);
    ASSERT_TRUE(notifications);
    Node* panel = &notifications->GetNode();
    while (panel->name != "NotificationPanel") panel = panel->Parent();
    panel->SetActive(true);
    RunFrames(2);
    const Node& controller = Scene::Find("Controller");
    const Node& base = controller.Find("PopupButtonBase");
    EXPECT_FALSE(base.IsActiveSelf());
    for (const Node* child : notifications->GetNode().Children()) EXPECT_NE(child->name, "PopupButtonBase");
}

// A button for each waiting kind, in the order the kinds first came, drawn below the count and a lower kind above a
// higher one; the count says how many wait behind the top one. The news stores the home's time in the reader's own
// zone, and leaves the menu's news badge to the menu.
TEST_F(HomeSceneTest, NotificationButtonsStackByKindAndTheNewsKeepsTheLocalTimeOfTheHome) {
    setenv("TZ", "JST-9", 1);
    OpenHome();
    ASSERT_TRUE(HomeDao::homeDataDao(Json::Parse(R"({"now_data_timestamp": 1767225600, "notification_popup_list": [
        {"npid": 11, "type": 3, "now_time": "a"}, {"npid": 12, "type": 1, "now_time": "b"},
        {"npid": 13, "type": 7, "now_time": "c"}]})")));
    Tarnix::TXPermanentData::SetData(PrefsDataKey::FOOTER_INFO_NEWS_POPUP_FLAG, "1");
    auto* notifications = Scene::Root().FindBelow<NotificationContainer>(Node::Search::All);
    ASSERT_TRUE(notifications);
    Node* panel = &notifications->GetNode();
    while (panel->name != "NotificationPanel") panel = panel->Parent();
    panel->SetActive(true);
    RunFrames(2);

    Node& container = notifications->GetNode();
    std::vector<std::pair<std::string, int>> buttons;
    for (Node* child : container.Children()) {
        if (child->name != "Label") buttons.emplace_back(child->name, child->Find<Drawable>("Texture").depth);
    }
    EXPECT_THAT(buttons, ElementsAre(std::pair{"3", 27}, std::pair{"1", 29}, std::pair{"7", 23}));
    // Stacked on one another where the template lies; only their pictures take the depth of their kind.
    const Node& base = Scene::Find("Controller").Find("PopupButtonBase");
    for (const auto& button : buttons) {
        const Node& node = container.Find(button.first);
        EXPECT_EQ(node.position, base.position) << button.first;
        EXPECT_EQ(node.Find<Drawable>("Card").depth, base.Find<Drawable>("Card").depth) << button.first;
        EXPECT_EQ(node.TryFind("Kind"), nullptr) << button.first;
    }
    // Taps on the stack go to the button whose picture is on top.
    EXPECT_TRUE(HitTest().ReachablePoint(container.Find("1").Get<TapArea>()).has_value());
    EXPECT_FALSE(HitTest().ReachablePoint(container.Find("7").Get<TapArea>()).has_value());
    EXPECT_TRUE(container.Find("Label").IsActiveSelf());
    EXPECT_EQ(container.Find<Label>("Label/Count").PlainText(), "2");

    notifications->OnClickButton(1);
    ASSERT_TRUE(RunUntil([] { return Scene::Single<WebViewPopup>() != nullptr; }, 5));
    EXPECT_EQ(Scene::Single<WebViewPopup>()->webViewUrl, NotificationContainer::NewsTopicsUrl);
    EXPECT_FALSE(container.Find("1").IsActiveSelf());
    EXPECT_EQ(container.Find<Label>("Label/Count").PlainText(), "1");
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::NEW_DISPLAY_NEWS), "2026-01-01 09:00:00");
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::FOOTER_INFO_NEWS_POPUP_FLAG), "1");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // The shop opens on the tab kept for it, the coins' when none is.
    notifications->OnClickButton(3);
    ASSERT_TRUE(RunUntil([] { return Scene::FindComponent<ShopPopup>() != nullptr; }, 5));
    RunSeconds(1);
    EXPECT_EQ(Scene::FindComponent<ShopPopup>()->ShownTab(), ShopPopupTab::POINT);
    EXPECT_FALSE(container.Find("3").IsActiveSelf());
    EXPECT_FALSE(container.Find("Label").IsActiveSelf());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // A kind that the home no longer holds is not reported, and its button stays; another kind only goes.
    const auto reports = [&] { return service.Calls("/api/post_notification_api.php").size(); };
    const std::size_t reported = reports();
    ASSERT_TRUE(HomeDao::homeDataDao(Json::Parse(R"({"notification_popup_list": []})")));
    notifications->OnClickButton(7);
    RunSeconds(1);
    EXPECT_EQ(reports(), reported);
    EXPECT_TRUE(container.Find("7").IsActiveSelf());
    ASSERT_TRUE(HomeDao::homeDataDao(
        Json::Parse(R"({"notification_popup_list": [{"npid": 14, "type": 7, "now_time": "d"}]})")));
    const Node* top = CommonPopupManager::TopPopup();
    notifications->OnClickButton(7);
    RunSeconds(1);
    EXPECT_EQ(reports(), reported + 1);
    EXPECT_FALSE(container.Find("7").IsActiveSelf());
    EXPECT_EQ(CommonPopupManager::TopPopup(), top);
}

// The hearts' and the bonus's kinds each say so in a small message, in navy at size 20 with no close button; the
// message's texts are the server's own.
TEST_F(HomeSceneTest, TheHeartsAndBonusNotificationsEachShowTheirSmallMessage) {
    OpenHome();
    ASSERT_TRUE(HomeDao::homeDataDao(Json::Parse(R"({"notification_popup_list": [
        {"npid": 21, "type": 2, "now_time": "a"}, {"npid": 22, "type": 4, "now_time": "b"}]})")));
    auto* notifications = Scene::Root().FindBelow<NotificationContainer>(Node::Search::All);
    ASSERT_TRUE(notifications);
    Node* panel = &notifications->GetNode();
    while (panel->name != "NotificationPanel") panel = panel->Parent();
    panel->SetActive(true);
    RunFrames(2);
    for (const auto& [kind, text] : {std::pair{2, "ハート付与表示"}, std::pair{4, "特典付与表示"}}) {
        notifications->OnClickButton(kind);
        ASSERT_TRUE(RunUntil(CommonPopupManager::IsShowingPopup, 5)) << kind;
        RunSeconds(1);
        const Node* message = CommonPopupManager::TopPopup();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->Find<Label>("Label").Text(), std::string("[0e1438]") + text);
        EXPECT_EQ(message->Find<Label>("Label").fontSize, 20);
        EXPECT_FALSE(message->Find("CloseButton").IsActiveSelf());
        EXPECT_FALSE(notifications->GetNode().Find(std::to_string(kind)).IsActiveSelf());
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// A story unlocked over the home tells the home, whose tab stays as it is: bought for coins, opened with a pass's
// ticket, or bought as the random free story.
TEST_F(HomeSceneTest, AStoryUnlockedOverTheHomeTellsTheHome) {
    service.Command("set pass.months 1");
    service.Command("set pass.tickets 2");
    OpenHome();
    const auto resets = [] { return HomeSceneController::Singleton()->tabResets; };
    const auto close = [] {
        while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
        RunSeconds(1);
    };

    ExchangePopup::Show(100103);
    RunSeconds(1);
    Tap(Scene::Find("ExchangePopup(Clone)/ExchangeContainer/ExchangeButton"));
    RunSeconds(1);
    EXPECT_EQ(resets(), 1);
    close();

    Node& ticket = GstoryExchangeTicketPopup::Show(603).GetNode();
    RunSeconds(1);
    Tap(ticket.Find("ExchangeButton"));
    RunSeconds(1);
    ASSERT_EQ(service.Calls("/api/post_ticket_use_api.php").size(), 1u);
    EXPECT_EQ(resets(), 2);
    close();

    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    auto& random =
        CommonPopupManager::ShowPopup<RandomFreeExchangeStoryPopup>(KestleConfig::POPUP_RANDOM_FREE_EXCHANGE);
    random.ShowPopupExchangeStory(1, true);
    RunSeconds(1);
    service.Command(
        R"(fail /api/post_exchange_item_api.php patch . {"exchange_result": true, "scenario_id": 1011} times 1)");
    random.OnExchangeButton();
    RunSeconds(1);
    ASSERT_TRUE(random.Find("CompleteMessageContainer").IsActiveSelf());
    EXPECT_EQ(resets(), 3);
}

// Every log keeps one time: an experiment's log that follows the tap log of the same tap is dropped.
TEST_F(HomeSceneTest, ATapOnABannerOfAnExperimentSendsTheTapLogAlone) {
    OpenHome(R"([{"id": 1, "kind": "banners", "sort": 30, "banners": [{"title": 1, "abtest": 17}]}])");
    RunSeconds(2);
    const size_t before = service.Calls("/api/log_call_api.php").size();
    Tap(*RowOf(Block("0030")).Items().at(0));
    RunSeconds(1);
    const auto calls = service.Calls("/api/log_call_api.php");
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back()["params"]["log_type"], Json(1));
}

// A banner's tap marks its route and picture for the event log before the tap log goes, in every banner block.
TEST_F(HomeSceneTest, ABannerTapMarksItsRouteBeforeItsTapLog) {
    OpenHome(R"([{"id": 1, "kind": "banners", "sort": 30, "banners": [{"title": 1, "abtest": 17}]}])");
    RunSeconds(2);
    static std::string routeAtLog;
    IHomeBanner::SetTapLog([](const MHomeLayoutDto& layout, const HomeLayoutBannerItem& item) {
        routeAtLog = SessionData::Get(EVENT_LOG_BANNER_ROUTE, std::string("none"));
        HomeSceneController::CallTapJoy(layout, item);
    });
    SessionData::Delete(EVENT_LOG_BANNER_ROUTE);
    Tap(*RowOf(Block("0030")).Items().at(0));
    RunSeconds(1);
    EXPECT_EQ(routeAtLog, EventLogDao::ROUTE_ANNOUNCE_CONTAINER);
    EXPECT_EQ(service.Calls("/api/log_call_api.php").back()["params"]["log_type"], Json(1)) << "then the tap log";
}

// The experiment's log names the reader's kind by the parity of her id, a negative one too.
TEST_F(HomeSceneTest, AnExperimentsLogTellsOddIdsFromEvenOnes) {
    OpenHome(R"([{"id": 1, "kind": "banners", "sort": 30, "banners": [{"title": 1, "abtest": 17}]}])");
    RunSeconds(2);
    const std::string own = Tarnix::TXPermanentData::GetData(Tarnix::TXPermanentData::KEY::UID);
    const bool isOwnOdd = AnnounceContainer::IsOddZimvoUid();
    for (const auto& [uid, isOdd] : {std::pair{"-3", true}, {"4", false}, {"7", true}, {"-8", false}}) {
        Tarnix::TXPermanentDataCore::SetData(Tarnix::TXPermanentData::KEY::UID, EncryptUtility::Encode(uid));
        EXPECT_EQ(AnnounceContainer::IsOddZimvoUid(), isOdd) << uid;
    }
    Tarnix::TXPermanentDataCore::SetData(Tarnix::TXPermanentData::KEY::UID, own);

    Block("0030").FindBelow<AnnounceContainer>()->SendTabBannerInfo(7, "ban_01");
    RunSeconds(1);
    const auto calls = service.Calls("/api/log_call_api.php");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back()["params"]["content"].ToString(), std::string("ABTEST_OF_HOME_ANNOUNCE_BANNER : user_type=") +
                                                                (isOwnOdd ? "another" : "normal") +
                                                                " : abtest_id=7 : image_file_name=ban_01");
    EXPECT_EQ(calls.back()["params"]["log_type"], Json(2));

    // A banner's tap takes its code, its text, its experiment, its picture's name and its address.
    RunSeconds(LogCallDao::LOG_CALL_INTERVAL + 1);
    Block("0030").FindBelow<AnnounceContainer>()->OnTapBanner(0, "", 9, "ban_02", "https://pictures/ban_02.png");
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(EVENT_LOG_BANNER_IMAGE_URL, std::string()), "https://pictures/ban_02.png");
    EXPECT_EQ(service.Calls("/api/log_call_api.php").back()["params"]["content"].ToString(),
              std::string("ABTEST_OF_HOME_ANNOUNCE_BANNER : user_type=") + (isOwnOdd ? "another" : "normal") +
                  " : abtest_id=9 : image_file_name=ban_02");
}

TEST_F(HomeSceneTest, TheCarouselAdvancesSnapsAndWraps) {
    OpenHome(R"([{"id": 1, "kind": "banners", "atHead": true, "banners": [{"title": 1}, {"title": 2}]}])");
    EXPECT_EQ(Shown(), "0/0");
    Flick(kOnCarousel, {63, 0});
    EXPECT_EQ(Shown(), "1/1") << "the home's announce table holds more than these two, so they are not doubled";
    Flick(kOnCarousel, {-63, 0});
    EXPECT_EQ(Shown(), "0/0");
    Flick(kOnCarousel, {-21, 0});
    EXPECT_EQ(Shown(), "0/0");
    Drag(kOnCarousel, {-210, 0});
    EXPECT_EQ(Shown(), "0/0") << "a finger at rest goes back";

    for (const char* next : {"1/1", "0/0", "1/1", "0/0", "1/1"}) {
        RunSeconds(4.95);
        EXPECT_EQ(Shown(), next);
    }
}

TEST_F(HomeSceneTest, ABannerTakesTheFrameOfItsOwnProportionsWhateverSizeItIsDecodedTo) {
    // Only a picture between 1.78 and 1.79 times as wide as high fills the banner; exactly 16:9 is framed.
    const std::pair<Vec2, bool> cases[] = {
        {{840, 470}, true}, {{1800, 1000}, false}, {{1920, 1080}, false}, {{3200, 1800}, false}, {{1602, 900}, true}};
    Json banners = Json::Array();
    for (int index = 0; const auto& [size, isStandard] : cases) {
        const std::string name = "frames/" + std::to_string(index++) + ".png";
        Host(name, Texture::Create(static_cast<int>(size.x), static_cast<int>(size.y))->EncodePng());
        banners.Add(Json{{"title", 1}, {"picture", name}});
    }
    OpenHome(Json::Array({Json{{"id", 1}, {"kind", "banners"}, {"atHead", true}, {"banners", banners}}}).Dump());
    RunSeconds(3);
    for (const Ref<Node>& banner : RowOf(Head()).Items()) {
        const auto& [size, isStandard] = cases[std::stoi(banner->name)];
        EXPECT_EQ(banner->Find("Texture").IsActiveSelf(), isStandard) << size.x << 'x' << size.y;
        EXPECT_EQ(banner->Find("Texture480Container").IsActiveSelf(), !isStandard) << size.x << 'x' << size.y;
        const Picture& shown = banner->Find<Picture>(isStandard ? "Texture" : "Texture480Container/Texture");
        ASSERT_TRUE(shown.texture) << size.x;
        EXPECT_LT(shown.texture->Width(), size.x) << "decoded smaller than it is";
    }
}

TEST_F(HomeSceneTest, TheCarouselGoesOnUnderAPopup) {
    OpenHome(R"([{"id": 1, "kind": "banners", "atHead": true, "banners": [{"title": 1}, {"title": 2}]}])");
    RunSeconds(3);
    CommonPopupManager::ShowSmallPopupMessage("Hello");
    RunSeconds(3);
    EXPECT_EQ(Shown(), "1/1");
}

// Let go, the carousel goes on by a tenth of the way when the finger went left since the frame before, whatever way
// its last step went; otherwise, also when the finger stood still since then, it needs nine tenths. Its own move goes
// to the item after the cell that the row has reached, not after the nearest item.
TEST_F(HomeSceneTest, TheCarouselSnapsByWhereTheFingerWentSinceTheFrameBeforeAndMovesOnFromItsCell) {
    OpenHome(R"([{"id": 1, "kind": "banners", "atHead": true, "banners": [{"title": 1}, {"title": 2}]}])");
    EXPECT_EQ(Shown(), "0/0");
    // Half a pitch left, the last step in the frame before the release.
    DragAndHold(kOnCarousel, {-210, 0});
    Release();
    EXPECT_EQ(Shown(), "0/0");
    // 60 left, then in the frame that lets go 20 left and 5 back: 75 left in all, 15 of them since the frame before.
    DragAndHold(kOnCarousel, {-60, 0});
    DragOn({}, 2);
    const Vec2 at = Input::Pointer();
    Input::PointerMove(at + Vec2{-20, 0});
    Input::PointerUp(at + Vec2{-15, 0});
    RunFrames(1);
    EXPECT_EQ(Shown(), "1/1");

    // Resting at 1.71 pitches, it goes on to the second, not the third.
    float& x = RowOf(Head()).GetNode().position.x;
    x = -720;
    RunSeconds(5.5);
    EXPECT_FLOAT_EQ(x, -840);
}

// Let go, the carousel counts a whole interval afresh, whatever time had passed before it was held, and gives the page
// back its drags.
TEST_F(HomeSceneTest, LetGoTheCarouselCountsItsIntervalAfreshAndGivesThePageBack) {
    OpenHome(R"([{"id": 1, "kind": "banners", "atHead": true, "banners": [{"title": 1}, {"title": 2}, {"title": 3}]},
                 {"id": 2, "kind": "stories", "stories": [101, 102, 103, 104]},
                 {"id": 3, "kind": "stories", "stories": [201, 202, 203, 204]},
                 {"id": 4, "kind": "stories", "stories": [301, 302, 303, 304]}])");
    RunSeconds(4);
    Flick(kOnCarousel, {-63, 0});
    EXPECT_EQ(Shown(), "1/1");
    RunSeconds(4);
    EXPECT_EQ(Shown(), "1/1") << "the time before the press does not count";
    RunSeconds(0.9);
    EXPECT_EQ(Shown(), "2/2");

    const float before = ListY();
    DragAndHold(kOnCarousel, {0, 40});
    Release();
    EXPECT_NEAR(ListY(), before + 40, 0.01);
}

TEST_F(HomeSceneTest, ADragBelongsToTheRowOrToThePageByTheWayItSetsOff) {
    OpenHome();
    const float& rowX = RowOf(Block("0020")).GetNode().position.x;
    DragAndHold(kOnStories, {-40, 0});
    DragOn({0, 100});
    Release();
    RunSeconds(0.5);
    // A pitch on from the first stop, which lies half a unit inside the row's near end.
    EXPECT_FLOAT_EQ(rowX, -318.0f);
    EXPECT_EQ(ListY(), 0);

    // While the way is undecided the page follows the finger; once it turns out sideways the page stands still, and
    // scrolls again once the row is let go.
    auto& page = Scene::Find("ContentsPanel").Get<ScrollView>();
    DragAndHold(kOnStories, {7, 8}, 1);
    EXPECT_NEAR(ListY(), 8, 0.01) << "undecided";
    DragOn({-40, 0});
    EXPECT_NEAR(ListY(), 8, 0.01) << "a swipe of the row";
    EXPECT_FALSE(page.IsEnabled());
    Release();
    EXPECT_TRUE(page.IsEnabled());
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(rowX, -470.0f);
    EXPECT_NEAR(ListY(), 8, 0.01);

    for (const auto& [by, end] : {std::pair(-220.0f, -608.0f), {220.0f, -166.5f}}) {
        for (int time = 0; time < 3; ++time, RunSeconds(0.5)) Drag(kOnStories, {by, 0});
        EXPECT_FLOAT_EQ(rowX, end);
    }

    for (Vec2 from : {kOnStories, kOnCarousel}) {
        const float before = ListY();
        DragAndHold(from, {0, 40});
        DragOn({-150, 0});
        Release();
        EXPECT_NEAR(ListY(), before + 40, 0.01);
    }
    EXPECT_FLOAT_EQ(rowX, -166.5f);
}

TEST_F(HomeSceneTest, ALoneBannerHeldSidewaysKeepsThePageStillUntilLetGo) {
    OpenHome(R"([{"id": 1, "kind": "banners", "atHead": true, "banners": [{"title": 1}]},
                 {"id": 2, "kind": "titles", "label": "One", "titles": [1]},
                 {"id": 3, "kind": "stories", "stories": [101, 102, 103, 104]},
                 {"id": 4, "kind": "stories", "stories": [201, 202, 203, 204]},
                 {"id": 5, "kind": "stories", "stories": [301, 302, 303, 304]}])");
    const Vec2 onTitle = PointOf(Block("0020").Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/1"));
    for (Vec2 from : {kOnCarousel, onTitle}) {
        const float before = ListY();
        DragAndHold(from, {30, 0});
        DragOn({0, 60});
        EXPECT_EQ(ListY(), before) << from.y;
        Release();
        RunSeconds(0.5);
        DragAndHold(from, {0, 40});
        Release();
        EXPECT_NEAR(ListY(), before + 40, 0.01) << "the page follows a finger that sets off upwards";
        RunSeconds(0.5);
    }
}

TEST_F(HomeSceneTest, TheHeadCarouselMovesByEachStepOfTheListAsFarAsItsLimits) {
    OpenHome();
    const float base = Head().position.y;
    ASSERT_FLOAT_EQ(Head().Get<Widget>().Height(), 212) << "so it has left the screen at base + 212";
    auto& list = Scene::Find("ContentsPanel").Get<ScrollView>();
    // Where the list is put, one frame each, and where the carousel is then, above its base.
    const std::pair<float, float> steps[] = {
        {50, 50},    // follows the list up
        {300, 212},  // no further than its limit
        {250, 212},  // the list is still past 212: it stays
        {150, 112},  // a step across 212 moves it by the whole step
        {100, 62},   //
        {0, 0},      // no lower than its base
        {-30, 0},
    };
    for (const auto& [y, carousel] : steps) {
        list.MoveTo({0, y});
        RunFrames(1);
        EXPECT_FLOAT_EQ(Head().position.y - base, carousel) << "the list at " << y;
    }
}

// While the list moves the link to the top stays unseen, and the icon buttons fade out by a tenth a frame on the way
// down and back in otherwise, the very first frame of scrolling counting as not on the way down.
TEST_F(HomeSceneTest, TheIconButtonsFadeFrameByFrameByTheWayTheListMoves) {
    OpenHome();
    auto& list = Scene::Find("ContentsPanel").Get<ScrollView>();
    auto& scroll = *Scene::FindComponent<HomeScroll>();
    const auto& topLink = Scene::Find("TopLinkButton").Get<Panel>();
    const auto& icons = Scene::Find("IconButtonGroup").Get<Panel>();
    scroll.isOnTap = true;
    const struct {
        float y;
        bool isDown;
        float icons;
    } frames[] = {{50, true, 1},      {130, true, 0.9f}, {300, true, 0.8f},
                  {250, false, 0.9f}, {200, false, 1},   {0, false, 1}};
    for (const auto& frame : frames) {
        list.MoveTo({0, frame.y});
        RunFrames(1);
        EXPECT_EQ(scroll.isScrollDown, frame.isDown) << frame.y;
        EXPECT_NEAR(icons.alpha, frame.icons, 1e-4) << frame.y;
        EXPECT_EQ(topLink.alpha, 0) << frame.y;
    }
}

TEST_F(HomeSceneTest, TheTopLinkSettlesInOnlyAfterACalmInWhichTheSearchsListDidNotMoveEither) {
    OpenHome();
    auto& list = Scene::Find("ContentsPanel").Get<ScrollView>();
    auto& scroll = *Scene::FindComponent<HomeScroll>();
    const auto& topLink = Scene::Find("TopLinkButton").Get<Panel>();
    for (const bool isSearchMoved : {true, false}) {
        for (const float y : {100.0f, 200.0f}) {  // on the way down
            list.MoveTo({0, y + (isSearchMoved ? 0 : 200)});
            RunFrames(1);
        }
        RunSeconds(2);
        scroll.isScrollKeywordSearch = isSearchMoved;
        RunFrames(2);
        scroll.isScrollKeywordSearch = false;
        RunSeconds(4);
        EXPECT_EQ(topLink.alpha, isSearchMoved ? 0 : 1) << isSearchMoved;
    }
}

// Every frame of movement schedules a settling of its own, a second on and after three calm seconds, and the first
// that finds the calm settles: three frames of movement within a second have settled 4.3 s after the last.
TEST_F(HomeSceneTest, EachFrameOfMovementSchedulesItsOwnSettling) {
    OpenHome();
    Clock::SetFrameRate(10);
    auto& list = Scene::Find("ContentsPanel").Get<ScrollView>();
    const auto& topLink = Scene::Find("TopLinkButton").Get<Panel>();
    for (const float y : {50.0f, 250.0f, 300.0f}) {
        list.MoveTo({0, y});
        RunFrames(1);
    }
    RunSeconds(4.3);
    EXPECT_EQ(topLink.alpha, 1);
    EXPECT_EQ(Scene::Find("IconButtonGroup").Get<Panel>().alpha, 0);
}

// Back to the top: the list is held there for as long as the carousel takes to come back, and then the icon buttons
// show; with the carousel already at its place they show in the first frame, while what the list holds slides in.
TEST_F(HomeSceneTest, TheTopLinkShowsTheButtonsOnceTheCarouselIsBack) {
    OpenHome();
    auto& list = Scene::Find("ContentsPanel").Get<ScrollView>();
    const auto& topLink = Scene::Find("TopLinkButton").Get<Panel>();
    const auto& icons = Scene::Find("IconButtonGroup").Get<Panel>();
    auto& slide = Scene::Find("ContentsPanel/SlideContainer").Get<TweenPosition>();
    auto& frame = Scene::Find("ListFrame/ScrollPanel").Get<Panel>();
    Node& carousel = Scene::Find("AnnounceSlot/Announce");
    for (const bool isCarouselAway : {true, false}) {
        SCOPED_TRACE(isCarouselAway);
        const float base = carousel.position.y;
        list.MoveTo({0, 300});
        RunFrames(1);
        list.MoveTo({0, 400});
        RunFrames(1);
        RunSeconds(5);  // the link to the top settles in
        ASSERT_EQ(topLink.alpha, 1);
        if (!isCarouselAway) carousel.position.y = base;
        ASSERT_EQ(carousel.position.y != base, isCarouselAway);
        // The slide runs straight up to the home's body wherever its tween was left, and the frame clips softly again.
        slide.from.x = slide.to.x = 0;
        frame.clipping = Panel::Clipping::None;
        const float heldAt = list.GetNode().position.y;
        Tap(Scene::Find("TopLinkButton/Button"));
        RunFrames(1);
        EXPECT_EQ(list.GetNode().position.y, 0);
        EXPECT_TRUE(slide.IsEnabled()) << "still sliding in";
        EXPECT_EQ(slide.from.x, -2400);
        EXPECT_EQ(slide.from.y, heldAt);
        EXPECT_EQ(slide.to.x, -2400);
        EXPECT_EQ(frame.clipping == Panel::Clipping::Soft, !isCarouselAway);
        EXPECT_EQ(list.dragEffect,
                  isCarouselAway ? ScrollView::DragEffect::None : ScrollView::DragEffect::MomentumAndSpring)
            << "held without momentum or spring while the carousel comes back";
        EXPECT_EQ(icons.alpha == 1 && topLink.alpha == 0, !isCarouselAway);
        RunSeconds(0.4);
        EXPECT_EQ(list.GetNode().position.y, 0);
        EXPECT_EQ(carousel.position.y, base);
        EXPECT_EQ(icons.alpha, 1);
        EXPECT_EQ(topLink.alpha, 0);
        EXPECT_EQ(list.dragEffect, ScrollView::DragEffect::MomentumAndSpring);
        EXPECT_EQ(frame.clipping, Panel::Clipping::Soft);
    }
}

TEST_F(HomeSceneTest, TheSettleHidesTheListsHandleUntilTheListMovesAgain) {
    OpenHome();
    auto& list = Scene::Find("ContentsPanel").Get<ScrollView>();
    Node& bar = *Scene::Find("ListFrame").TryFind("ScrollBarSmall");
    bar.SetActive(true);
    list.SetBar(&bar.Get<ScrollBar>());
    const auto& handle = bar.Find<Sprite>("Handle");
    list.MoveTo({0, 100});
    RunFrames(1);
    ASSERT_TRUE(handle.IsEnabled());
    RunSeconds(3.9f);
    EXPECT_TRUE(handle.IsEnabled()) << "not before the calm has lasted";
    RunSeconds(0.6f);
    EXPECT_FALSE(handle.IsEnabled());
    list.MoveTo({0, 140});
    RunFrames(2);
    EXPECT_TRUE(handle.IsEnabled());
}

TEST_F(HomeSceneTest, AnIconButtonsPictureShowsAtItsOwnSizeAndTheVotesRisesForAFever) {
    Host("titles/crown/characters/lucian_badge.png", Texture::Create(60, 48)->EncodePng());
    for (const int fever : {1, 2}) {
        SCOPED_TRACE(fever);
        service.Command("set vote.fever " + std::to_string(fever));
        OpenHome();
        RunSeconds(2);
        Node& button = Scene::Find("IconButtonGroup/Grid/VoteButton");
        const auto& icon = button.Find<Picture>("Icon");
        ASSERT_TRUE(icon.texture);
        EXPECT_EQ(icon.Size(), Vec2(60, 48));
        EXPECT_EQ(icon.GetNode().position.y, fever == 1 ? 0 : -8);
        EXPECT_EQ(button.Find("Fever").IsActiveSelf(), fever != 1);
    }
}

TEST_F(HomeSceneTest, AStoryRowThatPlaysAtOnceNamesTheStoryAndItsPresentation) {
    OpenHome(R"([{"id": 5, "kind": "stories", "name": "Chats", "action": 2, "stories": [201]}])");
    Node& tile = *RowOf(Block("0010")).Items().at(0);
    EXPECT_NEAR(PointOf(tile).x, 240, 0.01) << "a short row is centred";
    Tap(tile);
    EXPECT_EQ(SessionData::Get(STORY_GSTORY_ID), 201);
    EXPECT_FALSE(SessionData::Has(STORY_CHAPTER_ID));
    EXPECT_TRUE(SessionData::Get(CHAT_STORY_FLAG));
}

TEST_F(HomeSceneTest, ABannerWithABadTextSetsNothing) {
    service.Command("fail /api/home_common_api.php patch home.random_free []");  // no random free offer to open
    OpenHome();
    const auto tap = [](int code, const char* text) {
        MAnnounceBannerDto banner;
        banner.actionType = code;
        banner.actionData = text;
        BannerActions::Run(banner, "route");
    };
    HomeDao::mVoteEventDto = nullptr;  // no vote event is running
    SessionData::Set(VOTE_ID, 4);
    tap(BannerActions::kChapter, "12x");
    tap(BannerActions::kTitlePage, "");
    tap(BannerActions::kScene, "TopScene");
    tap(BannerActions::kScene, "VoteHomeScene");
    tap(BannerActions::kFreePopup, "RandomFreePopup");
    EXPECT_FALSE(SessionData::Has(STORY_CHAPTER_ID) || SessionData::Has(TITLE_SCENE_TITLE_ID) ||
                 SessionData::Has(VOTE_ID) || SessionData::Has(RANDOM_FREE_EFFECT_START_FLAG) ||
                 SessionData::Has(NEXT_SCENE_NAME));

    tap(BannerActions::kScene, "HomeScene");
    EXPECT_EQ(SessionData::Get(NEXT_SCENE_NAME), SceneName::HomeScene);
}

TEST_F(HomeSceneTest, ABannerForTheTitleListOpensTheSearchScreenOnTheTabItWasLeftAt) {
    OpenHome();
    SessionData::Set(SEARCHTOP_TAB, SearchTopTab::search);
    MAnnounceBannerDto banner;
    banner.actionType = BannerActions::kScene;
    banner.actionData = "TitleListScene";
    BannerActions::Run(banner, "route");
    EXPECT_EQ(SessionData::Get(NEXT_SCENE_NAME), SceneName::SearchTop);
    EXPECT_EQ(SessionData::Get(SEARCHTOP_TAB), SearchTopTab::search);
}

TEST_F(HomeSceneTest, ATimeSaleReloadsTheDataOnceAndOnlyAtItsEnd) {
    const auto homeCalls = [&] { return service.Calls("/api/home_common_api.php").size(); };
    service.Command(R"(fail /api/home_common_api.php patch home )"
                    R"({"sale_time_limit_now":"2027-01-07T12:00:00","sale_time_limit":"2027-01-07T12:00:10"} times 1)");
    // From before the scene's first frame, and whatever the replies say.
    const TaskHandle onSale = StartResidentTask([]() -> Task {
        for (;; co_await WaitEndOfFrame()) UserDao::timeSaleItem = {{101, 10}};
    }());
    OpenHome();
    RunSeconds(5);
    EXPECT_EQ(homeCalls(), 1u);
    RunSeconds(6);
    EXPECT_TRUE(RunUntil([&] { return homeCalls() == 2; }, 5));
    onSale.Stop();
}

// A sale whose end has passed already is not counted down: each reload for it would find it passed again, and the
// home would reload under its loading cover without end.
TEST_F(HomeSceneTest, ATimeSaleThatHasEndedAlreadyReloadsNothing) {
    const auto homeCalls = [&] { return service.Calls("/api/home_common_api.php").size(); };
    service.Command(R"(fail /api/home_common_api.php patch home )"
                    R"({"sale_time_limit_now":"2027-01-07T12:00:10","sale_time_limit":"2027-01-07T12:00:00"} times 1)");
    const TaskHandle onSale = StartResidentTask([]() -> Task {
        for (;; co_await WaitEndOfFrame()) UserDao::timeSaleItem = {{101, 10}};
    }());
    OpenHome();
    RunSeconds(3);
    EXPECT_EQ(homeCalls(), 1u);
    onSale.Stop();
}

// The vote office opens without the vote's keys; the vote home sets them from the home's event, and opens nothing
// without one; a chapter's tile opens its story.
TEST_F(HomeSceneTest, AFeatureTileOpensItsSceneWithTheKeysItsWordNames) {
    OpenHome();
    const struct {
        int type;
        const char* data;
        const char* scene;
    } cases[] = {{7, "VoteOfficeScene", "VoteOfficeScene"}, {7, "VoteHomeScene", nullptr}, {2, "345", "StoryScene"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        Layout::LoadScene("HomeScene");
        RunSeconds(2);
        SessionData::Set(VOTE_ID, 7);
        HomeDao::mVoteEventDto = nullptr;
        Json rows = Json::Object();
        rows.Set("1", Json::Array({Json{{"hlid", 40},
                                        {"grid", 1},
                                        {"line", 0},
                                        {"type", c.type},
                                        {"label", "x"},
                                        {"img", ""},
                                        {"bg_col", "#445566"},
                                        {"ch_col", "#112233"},
                                        {"sort", 1},
                                        {"mpid", 9}}}));
        MFeatureListDao entries;
        entries.Read(Json{{"1", Json::Array({Json{{"grid", 1}, {"data", c.data}}})}});
        MHomeLayoutDto layout;
        layout.displayLabel = "Picks";
        Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_FEATURE, Scene::Find("MainCamera"));
        block.Get<FeatureContainer>().SetFeatureLayout(layout, rows.To<FeatureContainer::Groups>(), entries);
        block.Get<FeatureContainer>().SetLayoutData(Row<MHomeLayoutDto>(layout));
        RunFrames(2);
        block.Find("Table/1/1/BgTexture").Get<TapArea>().onTap();
        if (c.scene) {
            EXPECT_TRUE(RunUntil([&] { return Scene::Name() == c.scene; }, 10)) << Scene::Name();
        } else {
            RunSeconds(2);
            EXPECT_EQ(Scene::Name(), "HomeScene");
        }
        if (c.type == 7 && c.scene) EXPECT_EQ(SessionData::Get(VOTE_ID), 7);
        if (!c.scene) EXPECT_FALSE(SessionData::Has(VOTE_ID));
        if (c.type == 2) EXPECT_EQ(SessionData::Get(STORY_CHAPTER_ID), 345);
    }
}

}  // namespace
