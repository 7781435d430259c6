// The search screen with the local service: the keyword tab's form, lists and paging, and the title tab's filter.
#include <cmath>
#include <tuple>

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/widgets/HomeScroll.h"
#include "app/data/UserDao.h"
#include "app/discover/search/MainScrollObserver.h"
#include "app/discover/search/SearchFormUI.h"
#include "app/discover/search/SearchResultDao.h"
#include "app/discover/search/SearchTagDao.h"
#include "app/discover/search/SearchTopResultListContainer.h"
#include "app/discover/search/SearchTopSceneController.h"
#include "app/discover/search/TagButtonItem.h"
#include "app/discover/search/TagListContainer.h"
#include "app/discover/search/UIController.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "tests/app/discover/SearchTest.h"

using namespace SessionDataKey;

namespace {

constexpr Vec2 kOnResults{240, 250};  // from the bottom

class SearchTopTest : public SearchTest {
protected:
    void OpenKeywordTab() {
        Open("SearchTop");
        Tap(Scene::Find("HeaderTabs/Tab_Search"));
        RunFrames(2);
    }

    static SearchFormUI& Form() { return *SearchFormUI::Singleton(); }
    static Node& StoryGrid() { return Scene::Find("StoryList/Grid"); }

    void Search(const std::string& words) {
        Form().GetNode().Find<TextInput>("Frame/PanelSearch/FormClip/SearchFormPanel/Input").SetValue(words);
        Form().Button_Search();
        RunSeconds(1);
    }

    /// Holds the results at their end until the next page has come. A page that came after the finger left waits
    /// for a drag's end first, which the short drag gives.
    void ReadMore() {
        Drag(kOnResults, {0, 60});
        Scene::Find("PanelSearch/Keyword/ScrollPanel").Get<ScrollView>().SetAmount(1);
        DragAndHold(kOnResults, {0, 600}, 5);
        DragOn({0, 300}, 20);
        Release();
        RunSeconds(2);
    }

    std::size_t Searches() const { return service.Calls("/api/get_search_result_api.php").size(); }
};

TEST_F(SearchTopTest, AWordWithTwentyFiveStoriesReadsOnPageByPage) {
    OpenKeywordTab();
    EXPECT_NE(Scene::TryFind("TagView/View/Root/#Fantasy"), nullptr);
    Search("romance");
    EXPECT_EQ(StoryGrid().ChildCount(), 10);
    EXPECT_FALSE(Scene::Find("StoryList").Find("SeeAll").IsActiveSelf())
        << "the list reads on in place, and offers no more";
    for (int count : {20, 25, 25}) {
        ReadMore();
        EXPECT_EQ(StoryGrid().ChildCount(), count);
    }
    const std::size_t asked = Searches();
    ReadMore();
    EXPECT_EQ(Searches(), asked) << "the list is over until the next search";

    Search("romance");
    EXPECT_EQ(StoryGrid().ChildCount(), 10);
    ReadMore();
    EXPECT_EQ(StoryGrid().ChildCount(), 20);
    EXPECT_EQ(Searches(), asked) << "what was read before comes from what was kept";
}

// Every list hears of a search from the start, shown or not: the story list lays out its page, and the other two,
// never shown yet, are cleared and say so with none.
TEST_F(SearchTopTest, TheFirstSearchReachesEveryList) {
    OpenKeywordTab();
    std::vector<int> counts;
    SearchTopResultListContainer::OnDisplayed.Add([&](int count) { counts.push_back(count); });
    Search("romance");
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 10}));
}

// A page that does not come ends the list as an empty one does: nothing is added, and later drags ask for nothing
// until the next search.
TEST_F(SearchTopTest, AnUnansweredPageEndsTheList) {
    OpenKeywordTab();
    Search("romance");
    const std::size_t asked = Searches();
    service.Command("fail /api/get_search_result_api.php garbage times 1");
    ReadMore();
    EXPECT_EQ(Searches(), asked + 1);
    EXPECT_EQ(StoryGrid().ChildCount(), 10);
    EXPECT_TRUE(Scene::Find("StoryList").Get<SearchTopResultListContainer>()._isOver);
    ReadMore();
    EXPECT_EQ(Searches(), asked + 1);
    EXPECT_EQ(StoryGrid().ChildCount(), 10);

    Search("romance");
    ReadMore();
    EXPECT_EQ(StoryGrid().ChildCount(), 20) << "the next search reads on again";
}

// A list that has read on hands the trigger back at `displayFinish`, also when the finger has already left: the next
// drag only ends that state, and the one after reads on.
TEST_F(SearchTopTest, AReadOnThatEndsAfterTheFingerLeftWaitsForADragsEnd) {
    using State = MainScrollObserver::APISTAT;
    OpenKeywordTab();
    MainScrollObserver& observer = *MainScrollObserver::Singleton();
    auto& results = Scene::Find("PanelSearch/Keyword/ScrollPanel").Get<ScrollView>();
    observer.m_moreStart = State::apiStart;
    ASSERT_FALSE(results.IsDragging());
    observer.CallBackedScrollDown();
    EXPECT_EQ(observer.m_moreStart, State::displayFinish);
    results.onDragStart();
    EXPECT_EQ(observer.m_moreStart, State::displayFinish);
    results.onDragEnd();
    EXPECT_EQ(observer.m_moreStart, State::none);
    results.onDragStart();
    EXPECT_EQ(observer.m_moreStart, State::dragStart);
}

// Frames held at the end count on over drags until the trigger goes back to rest, and the eleventh asks once. A list
// that is over hands nothing back, so the trigger waits for the next search.
TEST_F(SearchTopTest, FramesAtTheEndAddUpOverDragsAndAnOverListHandsNothingBack) {
    using State = MainScrollObserver::APISTAT;
    OpenKeywordTab();
    Search("romance");
    MainScrollObserver& observer = *MainScrollObserver::Singleton();
    auto& results = Scene::Find("PanelSearch/Keyword/ScrollPanel").Get<ScrollView>();
    int asked = 0;
    observer.OnScrollDown.Add([&] { ++asked; });
    const auto holdAtEnd = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            results.SetAmount(1);
            RunFrames();
        }
    };
    results.onDragStart();
    holdAtEnd(6);
    results.onDragEnd();
    EXPECT_EQ(observer.m_moreStart, State::dragStart) << "only a read-on that ended lets the count go";
    results.onDragStart();
    holdAtEnd(4);
    EXPECT_EQ(asked, 0);
    holdAtEnd(1);
    EXPECT_EQ(asked, 1);
    RunSeconds(2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(StoryGrid().ChildCount(), 20);
    results.onDragEnd();

    for (int more = 0; more < 3; ++more) {
        results.onDragStart();
        holdAtEnd(11);
        RunSeconds(2);
        results.onDragEnd();
    }
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(StoryGrid().ChildCount(), 25);
    EXPECT_EQ(observer.m_moreStart, State::apiStart) << "the list was over, and did not hand the trigger back";
    Search("romance");
    EXPECT_EQ(observer.m_moreStart, State::none);
}

TEST_F(SearchTopTest, APageThatComesAfterANewSearchIsDropped) {
    OpenKeywordTab();
    Search("romance");
    service.Command("fail /api/get_search_result_api.php late 3 times 1");
    DragAndHold(kOnResults, {0, 600}, 5);
    DragOn({0, 300}, 20);
    Release();
    Search("lantern");
    RunSeconds(4);
    EXPECT_EQ(StoryGrid().ChildCount(), 6);
    for (Node* item : StoryGrid().Children()) {
        EXPECT_NE(item->Find<Label>("StoryText/SubTitle").Text().find("Lantern"), std::string::npos);
    }
}

TEST_F(SearchTopTest, TheFormSendsItsTagsAndTextAndShowsWhatWasSent) {
    OpenKeywordTab();
    Node& fantasy = Scene::Find("TagView/View/Root/#Fantasy");
    Tap(fantasy.Find("Btn"));
    RunSeconds(1);
    EXPECT_TRUE(fantasy.Get<TagButtonItem>().IsSelected());
    EXPECT_EQ(SearchTopSceneController::_Send->org_search_words(), "#Fantasy");
    EXPECT_EQ(StoryGrid().ChildCount(), 6);

    Search("#Nowhere keeper");
    EXPECT_EQ(Form().InputMergeToTags(), " #Fantasy #Nowhere keeper");
    EXPECT_EQ(Form().GetNode().Find<TextInput>("Frame/PanelSearch/FormClip/SearchFormPanel/Input").Value(),
              "#Nowhere keeper")
        << "a tag that the server does not know stays in the text";
    EXPECT_TRUE(Scene::Find("StoryList/Recommend").IsActive()) << "in place of no results";
    EXPECT_EQ(Scene::TryFind("StoryList/Empty"), nullptr);

    const std::size_t asked = Searches();
    Search("");
    EXPECT_EQ(SearchTopSceneController::_Send->org_search_words(), "#Fantasy") << "the tag alone";
    EXPECT_EQ(StoryGrid().ChildCount(), 6);
    Tap(fantasy.Find("Btn"));
    RunSeconds(1);
    EXPECT_EQ(StoryGrid().ChildCount(), 0) << "a space alone is refused";
    EXPECT_EQ(Searches(), asked) << "the tag alone was found before";
}

TEST_F(SearchTopTest, ALinkThatNamesATabOpensIt) {
    SessionData::Set(SEARCHTOP_TAB, SearchTopTab::search);
    Open("SearchTop");
    EXPECT_TRUE(Scene::Find("PanelSearch").IsActive());
    EXPECT_EQ(Scene::TryFind("PanelTitles"), nullptr);
    // The tap log goes on its own, quiet call, which may land a little after the tab is shown.
    EXPECT_TRUE(RunUntil(
        [this] {
            const std::vector<Json> logs = service.Calls("/api/event_log_api.php");
            return !logs.empty() && logs.back()["params"]["button"].ToString() == "SearchWord";
        },
        5));
}

// The screen shows the titles first, as a tap would, before the tab a link stored; the comments' tab shows none of the
// three panels but the comments, placed 300 above the frame's middle, so that their own tabs begin under the header
// tabs; the titles' tab puts them away again.
TEST_F(SearchTopTest, EachTabShowsItsPanelAndTheCommentsStandAloneUnderTheTabs) {
    SessionData::Set(SEARCHTOP_TAB, SearchTopTab::search);
    Open("SearchTop");
    const auto tapped = [this] {
        std::vector<std::string> buttons;
        for (const Json& call : service.Calls("/api/event_log_api.php"))
            if (call["params"]["action"].ToString() == "button_tap")
                buttons.push_back(call["params"]["button"].ToString());
        return buttons;
    };
    EXPECT_EQ(tapped(), (std::vector<std::string>{"SearchTitle", "SearchWord"}));

    Tap(Scene::Find("HeaderTabs/Tab_Comment"));
    RunSeconds(2);
    Node& frame = Scene::Find("Frame");
    for (const char* panel : {"PanelTitles", "PanelSearch", "PanelComment"})
        EXPECT_FALSE(frame.Find(panel).IsActiveSelf()) << panel;
    const Node& comment = frame.Find("Comment");
    EXPECT_TRUE(comment.IsActiveSelf());
    EXPECT_EQ(comment.position, UIController::GRID_POSITION_COMMENT);
    EXPECT_EQ(comment.position, (Vec2{0, 300}));
    EXPECT_EQ(SessionData::Get(SEARCHTOP_TAB), SearchTopTab::comment);
    EXPECT_EQ(tapped().back(), "SearchComment");
    const Rect tabs = Placement::Of(frame.Find("HeaderTabs")).rect;
    const Placement reviews = Placement::Of(frame.Find("Comment/Comment/Scroll/ScrollPanel"));
    EXPECT_TRUE(reviews.isShown);
    EXPECT_NEAR(reviews.rect.Top(), tabs.Bottom(), 1);
    EXPECT_NEAR(static_cast<float>(Screen::Height()) - reviews.rect.Top(), 120, 1);

    Tap(Scene::Find("HeaderTabs/Tab_Title"));
    RunFrames(2);
    EXPECT_FALSE(comment.IsActiveSelf());
    EXPECT_TRUE(frame.Find("PanelTitles").IsActiveSelf());
}

TEST_F(SearchTopTest, TheKeywordTabShowsTheLatestSearchAgainFromWhatWasKept) {
    OpenKeywordTab();
    Tap(Scene::Find("TagView/View/Root/#Fantasy/Btn"));
    RunSeconds(1);
    Tap(Scene::Find("SubTab_Chara"));
    RunSeconds(1);
    const std::size_t asked = Searches();
    Open("HomeScene");
    Open("SearchTop");
    EXPECT_EQ(Scene::Find("CharaList/Grid").ChildCount(), 3);
    EXPECT_EQ(Form()._CurrentCategory, SearchResultDto::Category::chara);
    EXPECT_TRUE(Scene::Find("TagView/View/Root/#Fantasy").Get<TagButtonItem>().IsSelected());
    EXPECT_EQ(Searches(), asked);
}

TEST_F(SearchTopTest, ACategoryAndASortSearchAgain) {
    OpenKeywordTab();
    Search("theo");
    Tap(Scene::Find("SubTab_Chara"));
    RunSeconds(1);
    EXPECT_EQ(Scene::Find("CharaList/Grid").ChildCount(), 1);
    EXPECT_EQ(Scene::TryFind("StoryList"), nullptr);
    EXPECT_EQ(Form()._CurrentCategory, SearchResultDto::Category::chara);
    EXPECT_EQ(service.Calls("/api/get_search_result_api.php").back()["params"]["category"].ToInt(), 3);
    Tap(Scene::Find("SubTab_Story"));
    RunSeconds(1);
    EXPECT_EQ(StoryGrid().ChildCount(), 5) << "from what was kept";
}

TEST_F(SearchTopTest, ATitleIsNarrowedByItsStoredWordAndByAnyChosenTag) {
    Tarnix::TXPermanentData::SetData(PrefsDataKey::TITLE_SEARCH_WORD, "Theo");
    Open("SearchTop");
    const auto shown = [] {
        std::string names;
        for (Node* item : Scene::Find("PanelTitles/Titles/ScrollPanel/Grid").Children()) {
            if (item->IsActiveSelf() && item->name != "ComingSoon") names += item->name;
        }
        return names;
    };
    EXPECT_EQ(shown(), "2") << "a character's name finds the title";

    auto& box = Scene::Find("SearchBoxLabel").Get<TextInput>();
    box.SetValue("");
    Tap(Scene::Find("TagPanel/SearchButton"));
    EXPECT_EQ(shown(), "123456");

    auto& list = Scene::Find("PanelTitles/Titles/ScrollPanel").Get<ScrollView>();
    EXPECT_EQ(list.Amount(), 1) << "the panel stays in view";
    list.SetAmount(0);
    RunFrames(2);
    Tap(Scene::Find("2/CaptionButton"));
    EXPECT_TRUE(Scene::Find("2/CaptionBg").IsActive());
    list.SetAmount(1);
    RunFrames(2);
    Tap(Scene::Find("TagListShowButton"));
    RunFrames(2);
    list.SetAmount(1);
    RunFrames(2);
    const auto tapTag = [&](const char* slot) {
        list.SetAmount(1);
        RunFrames(2);
        Tap(Scene::Find(std::string("TagListGrid/0/") + slot));
    };
    tapTag("TagButton2");  // Rockstars
    tapTag("TagButton1");  // Royalty
    EXPECT_EQ(shown(), "34");
    EXPECT_TRUE(Scene::Find("PanelTitles/Titles/ScrollPanel/Grid").Find("2/CaptionBg").IsActiveSelf())
        << "a caption stays open while its title is filtered out";
    box.SetValue("Encore");
    Tap(Scene::Find("TagPanel/SearchButton"));
    EXPECT_EQ(shown(), "4");
    Tap(Scene::Find("TagClearButton"));
    EXPECT_EQ(shown(), "4");
}

TEST_F(SearchTopTest, AStarFollowsTheAnswerAndStaysWhenThereIsNone) {
    Open("SearchTop");
    const auto star = [](int titleId) {
        return Scene::Find(std::to_string(titleId) + "/TitleFavoriteButton/Icon").Get<Sprite>().SpriteName();
    };
    Tap(Scene::Find("1/TitleFavoriteButton"));
    RunSeconds(1);
    EXPECT_EQ(star(1), "icon_star_on");
    EXPECT_EQ(service.Calls("/api/title_favorite_api.php").back()["params"]["favorite_flag"].ToString(), "0");

    service.Command("fail /api/title_favorite_api.php patch favorite_flag times 1");
    Tap(Scene::Find("2/TitleFavoriteButton"));
    RunSeconds(1);
    TakeFailures();
    EXPECT_EQ(star(2), "icon_star_off") << "not the flag of the title before";
    Tap(Scene::Find("2/TitleFavoriteButton"));
    RunSeconds(1);
    EXPECT_EQ(star(2), "icon_star_on");
    EXPECT_EQ(UserDao::GetFavoriteFlag(2), 1);
}

TEST_F(SearchTopTest, AChipOfATitleSearchesForItsTag) {
    Open("SearchTop");
    Tap(Scene::Find("1/CaptionButton"));
    RunFrames(2);
    Tap(Scene::Find("1/CaptionBg/TitleTagContainer/Chips/#Fantasy/Btn"));
    RunSeconds(2);
    EXPECT_TRUE(Scene::Find("PanelSearch").IsActive());
    EXPECT_EQ(Form()._CurrentCategory, SearchResultDto::Category::title);
    EXPECT_EQ(SearchTopSceneController::_Send->org_search_words(), "#Fantasy");
    EXPECT_EQ(Scene::Find("TitleList/Grid").ChildCount(), 1);
    EXPECT_TRUE(Scene::Find("TagView/View/Root/#Fantasy").Get<TagButtonItem>().IsSelected());
    EXPECT_EQ(SessionData::Get(SEARCHTOP_TAB), SearchTopTab::search);
}

}  // namespace

namespace {

// How many of the service's tags are sent, and the lines they take.
class SearchTagLinesTest : public SearchTopTest, public testing::WithParamInterface<std::pair<int, int>> {};

Rect InForm(const Node& node, const Rect& rect) {
    return node.TransformTo(Scene::Find("FormClip")).MapBounds(rect);
}

TEST_P(SearchTagLinesTest, UpToTwoLinesTheViewIsCutToThemAndTheTabsAndResultsFollow) {
    const auto [count, lines] = GetParam();
    // Names of 8 characters, 88 wide: four to a line.
    std::string tags = "[";
    for (int i = 1; i <= count; ++i) {
        const std::string id = std::to_string(1000 + i);
        tags += (i > 1 ? "," : "") + std::string(R"({"m_search_tag_id": )") + id + R"(, "name": "#Tag)" + id +
                R"(", "search_keyword": ""})";
    }
    service.Command("fail /api/get_search_tags_api.php patch tags " + tags + "]");
    OpenKeywordTab();
    const Node& view = Scene::Find("TagView/View");
    const Panel& clip = view.Get<Panel>();
    const Node& root = view.Find("Root");
    ASSERT_EQ(root.ChildCount(), count);
    EXPECT_EQ(Scene::Find("TagView").Get<TagListContainer>()._lineCount, lines);
    if (lines < 3) {
        EXPECT_EQ(clip.clipRegion, Rect::Around({0, 37}, {448, 48 + 40.0f * (lines - 1)}));
    } else {
        EXPECT_EQ(clip.clipRegion, Rect::Around({0, 8}, {448, 108})) << "as laid out";
    }
    EXPECT_EQ(clip.clipOffset, Vec2());

    // Every tag of the first lines is whole in view.
    const Rect shown = InForm(view, clip.ClipRect());
    float lowest = view.TransformTo(Scene::Find("FormClip")).Map(root.position).y;
    int i = 0;
    for (const Node* tag : root.Children()) {
        const Rect face = InForm(tag->Find("Btn"), tag->Find<Widget>("Btn").LocalRect());
        if (face.Top() < shown.Bottom()) continue;  // scrolled to
        EXPECT_GE(face.Bottom(), shown.Bottom()) << tag->name;
        EXPECT_LE(face.Top(), shown.Top()) << tag->name;
        lowest = i++ == 0 ? face.Bottom() : std::min(lowest, face.Bottom());
    }
    // Up to two lines the category tabs stand 30 under the tag view's own place, as the design puts them, and from
    // three on where the layout has them.
    const Node& tabs = Scene::Find("FormClip/SubTabRoot");
    const Rect tabsRect = InForm(tabs, tabs.Get<Widget>().LocalRect());
    const float viewY = view.TransformTo(Scene::Find("FormClip")).Map(Vec2()).y;
    EXPECT_EQ(tabs.position, lines < 3 ? Vec2(0, viewY - 30) : Vec2(0, 301 - 246 - 358));
    EXPECT_LE(tabsRect.Top(), lowest) << "under the tags";
    // The form's back ends there, and the results begin under the tabs as much higher as the tabs are.
    const Node& form = Scene::Find("FormClip/SearchFormPanel");
    EXPECT_FLOAT_EQ(InForm(form, form.Find<Widget>("Back").LocalRect()).Bottom(), tabsRect.Top());
    const float raised = tabsRect.Top() - (301 - 358 - 224);
    EXPECT_FLOAT_EQ(Scene::Find("Keyword/ScrollPanel/ContainersTable").position.y, -268 + raised);
}

INSTANTIATE_TEST_SUITE_P(Tags, SearchTagLinesTest,
                         testing::Values(std::pair{3, 1}, std::pair{6, 2}, std::pair{10, 3}, std::pair{14, 4},
                                         std::pair{0, 1}));

// Every key of a tag may be left out: a tag without its name or id still takes its place in the lines.
// Tags go on a line while they fit within 430 and start a new one when they do not, or when the line is full after
// one. Fewer than three lines shrink the tags' window to them; three keep it as laid out.
TEST_F(SearchTopTest, TheTagsFillLinesAndFewLinesShrinkTheirWindow) {
    const std::string names[] = {"#love", "#adventure", "#longnametagsherexyzabcde", "#x", "#abcdefghij"};
    struct Case {
        size_t count;
        std::vector<Vec2> places;
        bool shrinks;
    };
    const Case cases[] = {
        {5, {{0, 0}, {65, 0}, {0, -40}, {285, -40}, {0, -80}}, false},
        {4, {{0, 0}, {65, 0}, {0, -40}, {285, -40}}, true},
    };
    for (const Case& c : cases) {
        Json tags = Json::Array();
        for (size_t i = 0; i < c.count; ++i)
            tags.Add({{"m_search_tag_id", 2000 + static_cast<int>(i)}, {"name", names[i]}});
        service.Command("fail /api/get_search_tags_api.php patch tags " + tags.Dump() + " times 1");
        SearchTagDao::Reset();
        OpenKeywordTab();
        const Node& view = Scene::Find("TagView/View");
        const Node& root = view.Find("Root");
        for (size_t i = 0; i < c.count; ++i) EXPECT_EQ(root.Find(names[i]).position, c.places[i]) << names[i];
        const Node& love = root.Find("#love/Btn");
        EXPECT_EQ(love.Get<Widget>().Size().x, 55);
        EXPECT_EQ(love.Get<TapArea>().size, Vec2(55, 50));
        EXPECT_EQ(love.Get<TapArea>().center, Vec2(27.5f, 0));
        EXPECT_EQ(love.Find("Label").position, Vec2(0, -1));
        const Panel& panel = view.Get<Panel>();
        EXPECT_EQ(panel.clipRegion, c.shrinks ? Rect::Around({0, 37}, {448, std::abs(root.position.y) + 40})
                                              : Rect::Around({0, 8}, {448, 108}));
        if (c.shrinks) EXPECT_EQ(panel.clipOffset, Vec2());
        Open("HomeScene");
    }
}

// The sort list searches at the reader's choice, with its pair. A tag chosen that is held already starts nothing; one
// let go that is not held searches. An input over 30 long is cut to 30 and searches nothing; one emptied searches.
TEST_F(SearchTopTest, WhatTheFormSearchesAt) {
    OpenKeywordTab();
    RunSeconds(1);
    const auto searched = [] { return std::exchange(SearchTopSceneController::_Send, std::nullopt).has_value(); };
    searched();
    const auto& tags = SearchTagDao::m_Dto.m_Response._tags;
    ASSERT_GE(tags.size(), 2u);
    TagButtonItem::OnTagSelected(tags[0], true);
    EXPECT_TRUE(searched());
    const auto& newest = SearchResultDao::_SortOrderPair()[1];
    Scene::Find("SortList").Get<PullDownList>().SetValue(newest.title);
    ASSERT_TRUE(SearchTopSceneController::_Send);
    EXPECT_EQ(SearchTopSceneController::_Send->sort_type, newest.sortType);
    EXPECT_EQ(SearchTopSceneController::_Send->order_type, newest.orderType);
    searched();
    TagButtonItem::OnTagSelected(tags[0], true);
    EXPECT_FALSE(searched());
    TagButtonItem::OnTagSelected(tags[1], false);
    EXPECT_TRUE(searched());
    EXPECT_EQ(Form()._tagStack.size(), 1u);

    auto& input = Form().GetNode().Find<TextInput>("Frame/PanelSearch/FormClip/SearchFormPanel/Input");
    input.SetValue(std::string(31, 'a'));
    EXPECT_EQ(input.Value(), std::string(30, 'a'));
    EXPECT_FALSE(searched());
    input.SetValue("");
    EXPECT_TRUE(searched());
    EXPECT_EQ(Form().InputMergeToTags(), " " + tags[0].name + " ");
}

TEST_F(SearchTopTest, ATagWithoutAnIdOrANameKeepsItsPlaceInTheLines) {
    const std::string tags = R"([{"m_search_tag_id": 1001, "name": null}, {"m_search_tag_id": 1002, "name": ""},
        {"m_search_tag_id": null, "name": "#NoId"}, {"name": "#Absent"}, {"m_search_tag_id": "1004", "name": "#Kept"}])";
    service.Command("fail /api/get_search_tags_api.php patch tags " + Json::Parse(tags).Dump());
    OpenKeywordTab();
    const Node& root = Scene::Find("TagView/View/Root");
    std::vector<std::string> names;
    for (const Node* chip : root.Children()) names.push_back(chip->name);
    EXPECT_THAT(names, testing::ElementsAre("", "", "#NoId", "#Absent", "#Kept"));
}

// As the results scroll the form goes with them and the category tabs stop under the header tabs; past 230 they stand
// 41 lower, where the results show above them.
TEST_F(SearchTopTest, TheFormAndTheCategoryTabsFollowTheResults) {
    struct Case {
        float y;
        float formY;  // or NAN for the form's rest
        float tabsY;
        float belowHeader;  // how far the tabs' top edge stands under the header tabs' lower edge on screen
    };
    const Case cases[] = {
        {9, NAN, NAN, NAN}, {10, 10, -79, 0}, {100, 100, -79, 0}, {229, 229, -79, 0}, {230, 420, -120, 41}};
    OpenKeywordTab();
    Search("romance");
    Node& form = Scene::Find("FormClip/SearchFormPanel");
    Node& tabs = Scene::Find("FormClip/SubTabRoot");
    const Vec2 formRest = form.position, tabsRest = tabs.position;
    auto& results = Scene::Find("PanelSearch/Keyword/ScrollPanel").Get<ScrollView>();
    for (const Case& c : cases) {
        results.onDragStart();
        results.MoveTo({0, c.y});
        RunFrames(1);
        const Vec2 formAt = std::isnan(c.formY) ? formRest
                            : c.formY == c.y    ? Vec2(0, formRest.y + c.y)
                                                : Vec2(0, c.formY);
        EXPECT_EQ(form.position, formAt) << c.y;
        EXPECT_EQ(tabs.position, std::isnan(c.tabsY) ? tabsRest : Vec2(0, c.tabsY)) << c.y;
        if (std::isnan(c.belowHeader)) continue;
        const Node &screen = Scene::Find("Frame"), &header = screen.Find("HeaderTabs");
        const float headerBottom = header.TransformTo(screen).MapBounds(header.Get<Widget>().LocalRect()).Bottom();
        const float tabsTop = tabs.TransformTo(screen).MapBounds(tabs.Get<Widget>().LocalRect()).Top();
        EXPECT_FLOAT_EQ(headerBottom - tabsTop, c.belowHeader) << c.y;
    }
}

TEST_F(SearchTopTest, TheButtonUpPutsTheResultsAndTheFormBackAtRest) {
    OpenKeywordTab();
    Search("a");
    Node& results = Scene::Find("PanelSearch/Keyword/ScrollPanel");
    const Vec2 offset = results.Get<Panel>().clipOffset;
    const Vec2 form = Scene::Find("FormClip/SearchFormPanel").position;
    DragAndHold(kOnResults, {0, 150}, 5);
    Release();
    RunSeconds(0.2);
    ASSERT_GT(results.position.y, 10);
    // The link shows once the results have settled on their way down, and goes as they go back up.
    auto& link = Scene::Find("PanelSearch/TopLinkButton").Get<Panel>();
    EXPECT_EQ(link.alpha, 0);
    RunSeconds(6);
    ASSERT_EQ(link.alpha, 1);
    Tap(Scene::Find("TopLinkButton/Button"));
    RunFrames(2);
    EXPECT_EQ(link.alpha, 0);
    EXPECT_EQ(results.position, Vec2());
    EXPECT_EQ(results.Get<Panel>().clipOffset, offset);
    EXPECT_EQ(Scene::Find("FormClip/SearchFormPanel").position, form);
    EXPECT_FLOAT_EQ(results.Get<ScrollView>().Amount(), 0);
}

// The screen lives in the home's frame. Each tab leaves the frame's contents panel as its row says, whatever the reader
// or an earlier tab did to it: the keyword tab puts it back at rest, holds it and lifts it to 212 with the announce
// panel out of view; the comments' tab lets it scroll again at 212; the titles' tab lets it scroll where it is.
TEST_F(SearchTopTest, EachTabLeavesTheHomeFramesContentsPanelAsItsRowSays) {
    enum class To { title, search, searchByTag, comment };
    struct Case {
        To tab;
        bool scrolls;
        float contentsY;  // or NAN where the tab leaves it where it was
        float announceY;  // likewise
        SearchTopTab stored;
    };
    const Case cases[] = {
        {To::search, false, 212, 212, SearchTopTab::search},
        {To::title, true, NAN, NAN, SearchTopTab::title},
        {To::searchByTag, false, 212, 212, SearchTopTab::search},
        {To::comment, true, 212, NAN, SearchTopTab::comment},
    };
    Open("SearchTop");
    UIController& ui = *UIController::Singleton();
    Node& contents = Scene::Find(std::string(UIController::kScrollPanelPath) + "/ContentsPanel");
    Node& announce = Scene::Find(std::string(UIController::kScrollPanelPath) + "/Announce");
    EXPECT_EQ(Scene::Find(UIController::kScrollPanelPath).Get<Panel>().clipping, Panel::Clipping::Soft);
    const Vec2 rest = contents.position, restOffset = contents.Get<Panel>().clipOffset;
    for (const Case& c : cases) {
        // Somewhere else, scrolling or not as the row expects it not to.
        contents.position = {rest.x, 57};
        contents.Get<Panel>().clipOffset = restOffset - Vec2(0, 57);
        contents.Get<ScrollView>().SetEnabled(!c.scrolls);
        announce.position = {5, -33};
        switch (c.tab) {
            case To::title: ui.Tab_SwithToTitle(); break;
            case To::search: ui.Tab_SwithToSearch(); break;
            case To::searchByTag: ui.Tab_SwithToSearchTitle(1); break;
            case To::comment: ui.Tab_SwithToComment(); break;
        }
        const int row = static_cast<int>(c.tab);
        EXPECT_EQ(contents.Get<ScrollView>().IsEnabled(), c.scrolls) << row;
        EXPECT_EQ(contents.position, Vec2(rest.x, std::isnan(c.contentsY) ? 57 : c.contentsY)) << row;
        const bool isReset = c.tab == To::search || c.tab == To::searchByTag;
        EXPECT_EQ(contents.Get<Panel>().clipOffset, isReset ? restOffset : restOffset - Vec2(0, 57)) << row;
        EXPECT_EQ(announce.position, Vec2(5, std::isnan(c.announceY) ? -33 : c.announceY)) << row;
        EXPECT_EQ(SessionData::Get(SEARCHTOP_TAB), c.stored) << row;
        EXPECT_EQ(Scene::Find("Frame").Find("Comment").IsActiveSelf(), c.tab == To::comment) << row;
        RunFrames(1);
    }
}

// Without the home's frame the tabs still switch, and nothing of the frame is looked for in vain.
// With reviews switched off the comment tab is not offered, and its operation still shows the comments.
TEST_F(SearchTopTest, WithReviewsOffTheCommentTabIsAbsentButStillWorks) {
    MasterDao::functionDao.SetFunctionLData(Json::Parse(R"([{"m_function_l_id": 4, "enable_flag": 0}])"));
    ASSERT_FALSE(MasterDao::functionDao.isEnableReview());
    Open("SearchTop");
    EXPECT_EQ(Scene::TryFind("HeaderTabs/Tab_Comment"), nullptr) << "not offered";
    EXPECT_NE(Scene::TryFind("HeaderTabs/Tab_Search"), nullptr);
    UIController::Singleton()->Tab_SwithToComment();
    EXPECT_TRUE(Scene::Find("Frame/Comment").IsActiveSelf());
    EXPECT_EQ(SessionData::Get(SEARCHTOP_TAB), SearchTopTab::comment);
}

// Under tags of two lines or fewer the category tabs stand 30 under the tag view's place, and the lists move up by as
// much as the tabs did.
TEST_F(SearchTopTest, TheCategoryTabsStandUnderFewTagsAndTheListsFollowThem) {
    Json tags = Json::Array();
    for (int i = 0; i < 2; ++i) tags.Add({{"m_search_tag_id", 2000 + i}, {"name", "#t" + std::to_string(i)}});
    service.Command("fail /api/get_search_tags_api.php patch tags " + tags.Dump() + " times 1");
    SearchTagDao::Reset();
    OpenKeywordTab();
    UIController& ui = *UIController::Singleton();
    ASSERT_LE(ui.Tags()._lineCount, 2);
    Node& tabs = Scene::Find("Frame/PanelSearch/FormClip/SubTabRoot");
    Node& lists = Scene::Find("Frame/PanelSearch/Keyword/ScrollPanel/ContainersTable");
    const Node& view = ui.Tags().ScrollViewNode();
    const Node& screen = Scene::Find("Frame");
    tabs.position = {0, tabs.position.y + 50};
    const float listsY = lists.position.y;
    ui.SetSubTabPos();
    const float viewY = view.TransformTo(screen).Map(Vec2()).y, tabsY = tabs.TransformTo(screen).Map(Vec2()).y;
    EXPECT_FLOAT_EQ(tabsY, viewY - 30);
    EXPECT_FLOAT_EQ(tabs.position.x, 0);
    EXPECT_FLOAT_EQ(lists.position.y, listsY + 50);
}

TEST_F(SearchTopTest, WithoutTheHomeFrameTheTabsStillSwitch) {
    Open("SearchTop");
    HomeScroll::Singleton()->RemoveNow();
    Scene::Find(UIController::kScrollPanelPath).DestroyNow();
    UIController& ui = *UIController::Singleton();
    ui.Tab_SwithToSearch();
    EXPECT_TRUE(Scene::Find("Frame/PanelSearch").IsActiveSelf());
    ui.Tab_SwithToComment();
    EXPECT_TRUE(Scene::Find("Frame/Comment").IsActiveSelf());
    ui.Tab_SwithToTitle();
    RunFrames(2);
    EXPECT_TRUE(Scene::Find("Frame/PanelTitles").IsActiveSelf());
    EXPECT_EQ(SessionData::Get(SEARCHTOP_TAB), SearchTopTab::title);
}

// The results' bar tells the home frame which way they go: up means down the list; otherwise a finger on the results
// ends the stay at the bottom unless the list was going down, and the way down ends with the stay. Either way the frame
// shows its helpers, which first fades its link back to the top.
TEST_F(SearchTopTest, TheResultsBarTellsTheHomeFrameWhichWayTheyGo) {
    struct Case {
        float before, now;
        bool onTap, wasDown, wasAtBottom;
        bool isDown, isAtBottom;
    };
    const Case cases[] = {
        {0.2f, 0.5f, true, false, true, true, true},     // down the list
        {0.5f, 0.2f, true, false, true, false, false},   // a finger takes it back up from the bottom
        {0.5f, 0.2f, true, true, true, true, true},      // it was going down: the stay holds
        {0.5f, 0.2f, false, true, false, false, false},  // no stay: not going down either
        {0.5f, 0.2f, false, false, true, false, true},   // no finger: the stay holds
        {0.5f, 0.5f, false, true, true, true, true},     // no change is no way up
    };
    OpenKeywordTab();
    Search("romance");
    UIController& ui = *UIController::Singleton();
    HomeScroll& home = *HomeScroll::Singleton();
    auto& results = Scene::Find("PanelSearch/Keyword/ScrollPanel").Get<ScrollView>();
    auto& topLink = Scene::Find("PanelSearch/TopLinkButton").Get<Panel>();
    int row = 0;
    for (const Case& c : cases) {
        results.SetAmount(c.before);
        RunFrames(1);
        if (c.onTap)
            results.onDragStart();
        else
            results.onDragEnd();
        results.SetAmount(c.now);
        home.isScrollDown = c.wasDown;
        home.isBottomSpring = c.wasAtBottom;
        topLink.alpha = 1;
        ui.ShowScrollBar();
        EXPECT_EQ(home.isScrollDown, c.isDown) << row;
        EXPECT_EQ(home.isBottomSpring, c.isAtBottom) << row;
        EXPECT_TRUE(topLink.GetNode().IsActiveSelf()) << row;
        EXPECT_EQ(topLink.alpha, 0) << row++;
        results.onDragEnd();
    }
}

// The results held at their end tell the home frame so in each frame, which then offers the way back to the top once
// the list has settled.
TEST_F(SearchTopTest, TheResultsAtTheirEndTellTheHomeFrameEachFrame) {
    OpenKeywordTab();
    Search("romance");
    HomeScroll& home = *HomeScroll::Singleton();
    auto& results = Scene::Find("PanelSearch/Keyword/ScrollPanel").Get<ScrollView>();
    for (const auto& [amount, atBottom] : {std::pair{0.99f, false}, {1.0f, true}, {1.3f, true}}) {
        results.SetAmount(amount);
        home.isBottomSpring = false;
        RunFrames(1);
        EXPECT_EQ(home.isBottomSpring, atBottom) << amount << " " << results.Amount();
    }
    RunSeconds(6);
    EXPECT_EQ(Scene::Find("PanelSearch/TopLinkButton").Get<Panel>().alpha, 1);
}

// The tabs' labels are written as the screen starts; under a frame with a tab strip of its own the screen's strip is
// tied to the screen, 60 lower, and hangs beside it.
TEST_F(SearchTopTest, TheHeaderTabsHangUnderAFramesOwnStrip) {
    Open("SearchTop");
    UIController& ui = *UIController::Singleton();
    Node& strip = Scene::Find("Frame/HeaderTabs");
    EXPECT_EQ(strip.Find<Label>("Tab_Title/Label").Text(), "Select by\nTitle");
    EXPECT_EQ(strip.Find<Label>("Tab_Search/Label").Text(), "Select by\nKeyword");
    EXPECT_EQ(strip.Find<Label>("Tab_Comment/Label").Text(), "Select by\nComment");
    Node& frame = *strip.Parent();

    ui.SetHeader();
    EXPECT_EQ(strip.Parent(), &frame);  // no strip of the frame's own: it stays

    Scene::Find(UIController::kScrollPanelPath).AddChild("Tabs");
    ui.SetHeader();
    EXPECT_EQ(strip.Parent(), ui.GetNode().Parent());
    const Anchors& anchors = strip.Get<Widget>().anchors;
    for (const auto& [anchor, relative, absolute] : {std::tuple{anchors.Left(), 0.0f, 0.0f},
                                                     {anchors.Right(), 1.0f, 0.0f},
                                                     {anchors.Bottom(), 0.0f, -60.0f},
                                                     {anchors.Top(), 1.0f, -60.0f}}) {
        EXPECT_EQ(anchor.target.Get(), &ui.GetNode());
        EXPECT_EQ(anchor.relative, relative);
        EXPECT_EQ(anchor.absolute, absolute);
    }
}

}  // namespace
