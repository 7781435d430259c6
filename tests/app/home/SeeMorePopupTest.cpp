#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/blocks/SeeMoreTitlePopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/shell/frame/CommonController.h"
#include "platform/animation/Tween.h"
#include "platform/draw/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "tests/app/home/HomeTest.h"

using namespace SessionDataKey;

namespace {

class SeeMorePopupTest : public HomeTest {
protected:
    SeeMorePopupTest() { Await(MasterDao::Using(true)); }

    static SeeMorePopup& Open(const std::vector<int>& stories) {
        Rows<MHomeLayoutBannerDto> rows;
        for (int id : stories) rows.push_back(MHomeLayoutBannerDto{.homeLayoutId = 5, .gstoryId = id});
        auto& popup = SeeMorePopup::Show();
        popup.ShowSeeMorePopup(static_cast<int>(E_HomeLayoutType::storyLayoutType), 5, rows, 0, "Stories", true);
        RunFrames(1);
        return popup;
    }

    static Node* Item(const std::string& name) {
        return Scene::Find("SeeMorePopup(Clone)").TryFind("ScrollPanel/Table/Story/StoryGrid/" + name);
    }

    static std::string Buttons(const std::string& name) {
        Node& item = *Item(name);
        std::string shown;
        if (item.Find("ReadButton").IsActiveSelf()) shown += item.Find<Label>("ReadButton/Label").Text();
        if (item.Find("ExchangeButton").IsActiveSelf()) {
            shown += shown.empty() ? "" : " | ";
            shown += item.Find("ExchangeButton/SaleObject").IsActiveSelf()
                         ? item.Find<Label>("ExchangeButton/SaleObject/DiscountBadge/DiscountLabel").Text()
                         : item.Find<Label>("ExchangeButton/Label").Text();
        }
        if (item.Find("TextLabel").IsActiveSelf()) shown += item.Find<Label>("TextLabel").Text();
        return shown;
    }
};

TEST_F(SeeMorePopupTest, EachStoryShowsTheButtonsOfItsPriceAndOfWhatTheReaderOwns) {
    service.Command("set ownedStories.103 true");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    Open({101, 102, 103, 105, 104, 9999, 503});
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Read"},                           // free
        {"1", "Read a sample | 60 Coins"},       // sold by the chapter, or whole
        {"2", "Read"},                           // owned
        {"3", "Read a sample | 40 Coins Off!"},  // on sale
        {"4", ""},                               // waits for free
        {"6", "Read a sample | 100 Coins"},
    };
    for (const auto& [name, buttons] : cases) EXPECT_EQ(Buttons(name), buttons) << name;
    // A story that the catalogue lacks leaves its number unused.
    EXPECT_FALSE(Item("5"));
}

TEST_F(SeeMorePopupTest, ABoughtStoryTurnsItsCoinsIntoReadAndOnlyForward) {
    Open({503, 505});
    service.Command("set ownedStories.503 true");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    auto& popup = *Scene::FindComponent<SeeMorePopup>();
    popup.SetPurchaseButton(0, 503);
    popup.SetPurchaseButton(1, 505);
    popup.SetPurchaseButton(7, 503);
    EXPECT_EQ(Buttons("0"), "Read");
    EXPECT_EQ(Buttons("1"), "Read a sample | 40 Coins Off!");
}

TEST_F(SeeMorePopupTest, ReadingFromAListTheHomeOpenedAsksForItBackAtItsPlace) {
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG, 1);
    auto& popup = Open({101, 102});
    popup.OnReadStory(0, 101);
    EXPECT_EQ(SessionData::Get(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG), 0);
    EXPECT_EQ(SessionData::Get(HOME_FEATURE_STORY_SEEMORE_POPUP_STORY_START_FLAG), 1);
    EXPECT_EQ(SessionData::Get(STORY_GSTORY_ID), 101);
}

// The opener shows what it is given, not what the home tables hold: they give this layout another type and no rows.
// The layout's own label heads the list, and the popup's header is that of the popup id.
TEST_F(SeeMorePopupTest, TheOpenerShowsTheListItIsGivenAndEndsOnlyOnceItIsClosed) {
    HomeDao::mHomeLayoutDao = Json::Parse(R"([{"hlid": 40, "type": 1, "name": "L", "category": 1, "label": "Lists",
                                                "sort": 1, "img": "", "icon": "", "mpid": 3}])")
                                  .To<MHomeLayoutDao>();
    HomeDao::mHomeLayoutBannerDao = Json::Parse("[]").To<MHomeLayoutBannerDao>();
    HomeDao::mMorePopupHeaderDao = Json::Parse(R"([{"mpid": 3, "img": "", "text": "Three"},
                                                    {"mpid": 7, "img": "", "text": "Seven"}])")
                                       .To<MMorePopupHeaderDao>();
    const Rows<MHomeLayoutBannerDto> given{MHomeLayoutBannerDto{.homeLayoutId = 40, .gstoryId = 101},
                                           MHomeLayoutBannerDto{.homeLayoutId = 40, .gstoryId = 102}};
    Node& host = Node::Create("Host");
    const TaskHandle task = host.StartTask(
        CommonController::ShowPopupSeeMore(static_cast<int>(E_HomeLayoutType::storyListLayoutType), 40, given, 7));
    EXPECT_EQ(SessionData::Get(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG), 1);
    EXPECT_EQ(SessionData::Get(HOME_FEATURE_STORY_SEEMORE_LAYOUT_ID), 40);
    RunFrames(3);
    EXPECT_TRUE(task.IsRunning());
    EXPECT_TRUE(Item("0") && Item("1"));
    EXPECT_FALSE(Item("2"));
    const Node& popup = Scene::Find("SeeMorePopup(Clone)");
    EXPECT_EQ(popup.Find<Label>("ContentHeader/Label").Text(), "Lists");
    EXPECT_EQ(popup.Find<Label>("ScrollPanel/Table/Label").PlainText(), "Seven");

    Scene::FindComponent<SeeMorePopup>()->OnCloseButton();
    RunFrames(2);
    EXPECT_FALSE(task.IsRunning());
    // The popup forgets the list as it closes.
    EXPECT_EQ(SessionData::Get(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG), 0);
    EXPECT_EQ(SessionData::Get(HOME_FEATURE_STORY_SEEMORE_LAYOUT_ID), 0);
}

// A comic opens as a comic, even after a chat left by a link, whose flag it lowers.
TEST_F(SeeMorePopupTest, AStoryReadFromTheListOpensInItsOwnPresentation) {
    SessionData::Set(CHAT_STORY_FLAG, true);
    auto& popup = Open({206});
    popup.OnReadStory(0, 206);
    EXPECT_TRUE(SessionData::Get(COMIC_STORY_FLAG));
    EXPECT_FALSE(SessionData::Get(CHAT_STORY_FLAG));
    EXPECT_FALSE(SessionData::Get(VERTICAL_STORY_FLAG));
}

}  // namespace

namespace {

std::vector<std::vector<std::string>> TitleCells() {
    std::vector<std::vector<std::string>> rows;
    for (Node* row : Scene::Find("SeeMoreTitlesPopup(Clone)/ScrollPanel/Rows").Children()) {
        if (!row->IsActiveSelf() || row->name == "RowBase") continue;
        std::vector<std::string> names{row->name};
        for (Node* cell : row->Find("Grid").Children())
            if (cell->IsActiveSelf()) names.push_back(cell->name);
        rows.push_back(names);
    }
    return rows;
}

// The titles' header is the popup's record where the layout exists and the record has a label, and else the label
// given. Five titles take three rows, of two, two and one; a null list builds none and sends no event.
TEST_F(SeeMorePopupTest, TheTitlesTakeTheirHeaderAndTwoToARow) {
    OpenHome();
    const int layoutId = HomeDao::mHomeLayoutDao->GetDtoList().front()->homeLayoutId;
    const std::string record = HomeDao::mMorePopupHeaderDao->GetDtoListLayout(1)->label.value_or("");
    ASSERT_FALSE(record.empty());
    Rows<MHomeLayoutBannerDto> rows;
    for (const auto& title : MasterDao::mTitleDao.GetDtoList()) {
        if (rows.size() < 5) rows.push_back(MHomeLayoutBannerDto{.homeLayoutId = layoutId, .titleId = title->titleId});
    }
    ASSERT_EQ(rows.size(), 5u);
    const auto rowsShown = [] {
        std::vector<size_t> cells;
        for (Node* row : Scene::Find("SeeMoreTitlesPopup(Clone)/ScrollPanel/Rows").Children()) {
            if (!row->IsActiveSelf() || row->name == "RowBase") continue;
            size_t count = 0;
            for (Node* cell : row->Find("Grid").Children()) count += cell->IsActiveSelf() ? 1 : 0;
            cells.push_back(count);
        }
        return cells;
    };
    for (const auto& [layout, header] : {std::pair{layoutId, record}, {987654, std::string("Given")}}) {
        service.Command("forget-calls");
        SeeMoreTitlePopup::Show().ShowPopup(3, layout, rows, 1, "Given", true);
        RunSeconds(1);
        const Node& popup = Scene::Find("SeeMoreTitlesPopup(Clone)");
        EXPECT_TRUE(popup.Find("ContentHeader").IsActiveSelf());
        EXPECT_EQ(popup.Find("ContentHeader").Find<Label>("Label").Text(), header);
        EXPECT_EQ(rowsShown(), (std::vector<size_t>{2, 2, 1}));
        const auto events = service.Calls("/api/event_log_api.php");
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const Json& call) {
                                    return call["params"].Dump().find("SelectPrologueTutorial") != std::string::npos;
                                }),
                  1);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    // Four take a row more than they fill, which stays empty.
    rows.pop_back();
    SeeMoreTitlePopup::Show().ShowPopup(3, layoutId, rows, 1, "Given", true);
    RunSeconds(1);
    EXPECT_EQ(rowsShown(), (std::vector<size_t>{2, 2, 0}));
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    service.Command("forget-calls");
    SeeMoreTitlePopup::Show().ShowPopup(3, layoutId, std::nullopt, 1, "Given", true);
    RunSeconds(1);
    EXPECT_EQ(Scene::Find("SeeMoreTitlesPopup(Clone)/ContentHeader/Label").Get<Label>().Text(), record);
    EXPECT_TRUE(rowsShown().empty());
    EXPECT_TRUE(service.Calls("/api/event_log_api.php").empty());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // An empty list shows no row at all, the template's neither, and is still logged.
    SeeMoreTitlePopup::Show().ShowPopup(3, layoutId, Rows<MHomeLayoutBannerDto>{}, 1, "Given", true);
    RunSeconds(1);
    for (const Node* row : Scene::Find("SeeMoreTitlesPopup(Clone)/ScrollPanel/Rows").Children())
        EXPECT_FALSE(row->IsActiveSelf()) << row->name;
    EXPECT_EQ(service.Calls("/api/event_log_api.php").size(), 1u);
}

// A title the master lacks builds no cell but keeps its place, so the row it was in holds one. A cell shows the
// title's caption and opens its page; the list's view is logged once, as the popup's own name says.
TEST_F(SeeMorePopupTest, AMissingTitleKeepsItsPlaceAndACellOpensItsTitle) {
    OpenHome();
    std::vector<int> ids;
    for (const auto& title : MasterDao::mTitleDao.GetDtoList())
        if (ids.size() < 4) ids.push_back(title->titleId);
    ASSERT_EQ(ids.size(), 4u);
    const auto s = [](int id) { return std::to_string(id); };
    Rows<MHomeLayoutBannerDto> five;
    for (int id : {ids[0], ids[1], ids[2], 999999, ids[3]})
        five.push_back(MHomeLayoutBannerDto{.homeLayoutId = 40, .titleId = id});
    // Only the second title's picture is on the content host.
    std::string picture = MasterDao::mTitleDao.GetDto(ids[1])->IntroImgUrl().substr(UrlOf("").size());
    Host(picture.substr(0, picture.find('?')), Texture::Create(4, 3)->EncodePng());
    service.Command("forget-calls");
    SeeMoreTitlePopup::Show().ShowPopup(3, 40, five, 7, "Given", true);
    RunSeconds(1);
    const auto events = service.Calls("/api/event_log_api.php");
    ASSERT_EQ(events.size(), 1u);
    const Json& event = events[0]["params"];
    EXPECT_EQ(event["action"].ToString(), "popup_view");
    EXPECT_EQ(event["screen"].ToString(), "HomeScene");
    EXPECT_EQ(event["popup"].ToString(), "SelectPrologueTutorial");
    EXPECT_EQ(event["button"].ToString(), "");
    EXPECT_EQ(event["params"].ToString(), "");
    EXPECT_EQ(TitleCells(),
              (std::vector<std::vector<std::string>>{{"1", s(ids[0]), s(ids[1])}, {"2", s(ids[2])}, {"3", s(ids[3])}}));
    const Node& cell = Scene::Find("SeeMoreTitlesPopup(Clone)/ScrollPanel/Rows/1/Grid/" + s(ids[0]));
    EXPECT_EQ(cell.Find<Label>("Caption").Text(), MasterDao::mTitleDao.GetDto(ids[0])->caption.value_or(""));
    EXPECT_EQ(cell.Find<Label>("Button/Label").Text(), "Read more");
    // A picture that does not come leaves the loading mark, and the shadow waits; one that comes takes their place
    // and fades in.
    EXPECT_TRUE(cell.Find("Texture/LoadingIcon").IsActiveSelf());
    EXPECT_FALSE(cell.Find("Texture/Shadow").IsActiveSelf());
    const Node& pictured = Scene::Find("SeeMoreTitlesPopup(Clone)/ScrollPanel/Rows/1/Grid/" + s(ids[1]));
    EXPECT_FALSE(pictured.Find("Texture/LoadingIcon").IsActiveSelf());
    EXPECT_TRUE(pictured.Find("Texture/Shadow").IsActiveSelf());
    EXPECT_TRUE(pictured.Find<Picture>("Texture").texture);
    EXPECT_GT(pictured.Find<TweenAlpha>("Texture").Progress(), 0);
    Tap(Scene::Find("SeeMoreTitlesPopup(Clone)/ScrollPanel/Rows/2/Grid/" + s(ids[2]) + "/Button"));
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_TITLE_ID), ids[2]);
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::TitleScene); }, 5));
}

TEST_F(SeeMorePopupTest, AListWithoutAHeaderTakesItsPlace) {
    // Neither a label nor a layout name: each list's panel goes to its place up the popup with its window, centred on
    // the panel's origin and so high, moved by its clip offset. The popup shows that window where those numbers put
    // it, with the list at rest at its top.
    struct Case {
        const char* popup;
        std::function<void()> open;
        float y, height, offsetY;
        const char* list;
    };
    const Case cases[] = {
        {"SeeMorePopup(Clone)",
         [] {
             SeeMorePopup::Show().ShowSeeMorePopup(static_cast<int>(E_HomeLayoutType::storyLayoutType), 0, {}, 0, "",
                                                   true);
         },
         40, 720, -26, "Table"},
        {"SeeMoreTitlesPopup(Clone)", [] { SeeMoreTitlePopup::Show().ShowPopup(0, 0, std::nullopt, 0, "", true); }, 72,
         675, -72, "Rows"},
    };
    for (const Case& c : cases) {
        c.open();
        const Node& popup = Scene::Find(c.popup);
        EXPECT_FALSE(popup.Find("ContentHeader").IsActiveSelf()) << c.popup;
        const Node& panel = popup.Find("ScrollPanel");
        const Rect window = panel.TransformTo(popup).MapBounds(panel.Get<Panel>().ClipRect());
        EXPECT_FLOAT_EQ(window.height, c.height) << c.popup;
        EXPECT_FLOAT_EQ(window.Center().y, c.y + c.offsetY) << c.popup;
        const Node& list = panel.Find(c.list);
        EXPECT_FLOAT_EQ(list.TransformTo(popup).Map(Vec2()).y, window.Top() - 8) << c.popup;
    }
}

}  // namespace
