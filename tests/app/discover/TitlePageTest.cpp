/*
 * Checks the title page on two levels: the rules for order, names, search words and places are
 * called directly on small tables, while the page's behaviour is driven in a loaded scene against
 * a local service. The data tables, the user's data and the session are global, so each test sets
 * what it needs before the scene or tab that reads it opens. A scene test then waits for a node
 * that shows the page is built, acts through a tap or a handler, and lets time pass before it
 * looks. The header's tests add a way to rebuild the carousel in a known state within one loaded
 * page.
 */
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/widgets/Carousel.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/discover/title/FavoriteTitleListPopup.h"
#include "app/discover/title/TitleAnnounceContainer.h"
#include "app/discover/title/TitleMainContainer.h"
#include "app/discover/title/TitleSceneController.h"
#include "app/discover/title/TitleStoryTab.h"
#include "app/discover/title/TitleSubContainer.h"
#include "app/discover/title/TitleTopContainer.h"
#include "app/story/detail/HWScorePopup.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/draw/Texture.h"
#include "platform/host/HostRecord.h"
#include "platform/io/Settings.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "tests/support/Gestures.h"
#include "tests/support/LocalService.h"

using testing::ElementsAre;
using tab = TitleSceneController::tab;

namespace {

class TitlePageTest : public LocalServiceTest {
protected:
    /// Genres 1 to 3 are main stories whose sort numbers run the other way; 4 holds the special stories.
    TitlePageTest() {
        // The sort numbers run against the ids so that a list ordered by genre id cannot pass for
        // one ordered by sort number.
        MasterDao::mGenreDao.Read(Json::Parse(R"([{"id": 1, "type": 1, "sort": 30}, {"id": 2, "type": 1, "sort": 20},
            {"id": 3, "type": 1, "sort": 10}, {"id": 4, "type": 2, "sort": 1}])"));
        // Stories 1 and 2 are prologues (st 1) without a character (cid 0). Story 7 has no
        // character either but is an ordinary one (st 2), which makes it common to all. The others
        // belong to character 71 or 72, and 6 lies in the special genre.
        MGstoryDao::Singleton().setList(Json::Parse(R"({
            "1": {"gsid": 1, "geid": 1, "tid": 7, "cid": 0, "st": 1, "sort": 1},
            "2": {"gsid": 2, "geid": 3, "tid": 7, "cid": 0, "st": 1, "sort": 2},
            "3": {"gsid": 3, "geid": 1, "tid": 7, "cid": 71, "st": 2, "sort": 3},
            "4": {"gsid": 4, "geid": 2, "tid": 7, "cid": 71, "st": 2, "sort": 4},
            "5": {"gsid": 5, "geid": 3, "tid": 7, "cid": 72, "st": 2, "sort": 5},
            "6": {"gsid": 6, "geid": 4, "tid": 7, "cid": 71, "st": 2, "sort": 6},
            "7": {"gsid": 7, "geid": 3, "tid": 7, "cid": 0, "st": 2, "sort": 7}})"));
    }

    // Reduces the rows to their ids in list order, so that a failed comparison shows the order at
    // once.
    static std::vector<int> Ids(const Rows<MGstoryDto>& stories) {
        std::vector<int> ids;
        for (const auto& story : stories) ids.push_back(story->gstoryId);
        return ids;
    }
};

TEST_F(TitlePageTest, ACharactersListFollowsTheGenresSortNumbersAndTakesOnlyThePrologueOfItsGenres) {
    // Genre 3 sorts first, then 2, then 1; the prologue of genre 3 goes only with character 72, that of genre 1 only
    // with 71. The common story 7 goes with everyone, before the character's own in its group.
    EXPECT_THAT(Ids(TitleMainContainer::StoriesOf(7, 71)), ElementsAre(7, 4, 1, 3));
    // Character 72 has a story of its own in genre 3 only, so genres 1 and 2 add nothing. Within
    // the genre the prologue 2 leads, then the common 7 comes before 5, although 7 has the higher
    // sort number.
    EXPECT_THAT(Ids(TitleMainContainer::StoriesOf(7, 72)), ElementsAre(2, 7, 5));
    // Character 73 has no story of its own, and then the common story 7 is not listed alone: the
    // list stays empty.
    EXPECT_TRUE(TitleMainContainer::StoriesOf(7, 73).empty());
}

// A first story's badge counts every first story before it in the list, also those that the refine tab leaves out.
TEST_F(TitlePageTest, ABadgeCountsTheFirstStoriesBeforeItWhateverTheTabLeavesOut) {
    MasterDao::mGenreDao.Read(Json::Parse(R"([{"id": 10, "type": 1, "sort": 1}, {"id": 20, "type": 1, "sort": 2}])"));
    MGstoryDao::Singleton().setList(Json::Parse(R"({
        "81": {"gsid": 81, "geid": 10, "tid": 8, "cid": 0, "st": 1, "sort": 1, "num": 1},
        "82": {"gsid": 82, "geid": 20, "tid": 8, "cid": 0, "st": 2, "sort": 2, "num": 1},
        "83": {"gsid": 83, "geid": 10, "tid": 8, "cid": 1, "st": 2, "sort": 3, "num": 1},
        "84": {"gsid": 84, "geid": 10, "tid": 8, "cid": 1, "st": 2, "sort": 4, "num": 2}})"));
    UserDao::purchaseGstoryList = {83};
    // This list is taken before the local alias Rows is declared, since from there on the alias
    // hides the template of the same name.
    const Rows<MGstoryDto> stories = TitleMainContainer::StoriesOf(8, 1);
    ASSERT_THAT(Ids(stories), ElementsAre(81, 83, 84, 82));
    using TAB = TitleStoryTab::TAB;
    using Rows = std::vector<std::tuple<int, int, bool>>;  // place, badge number, whether the badge shows
    // Stories 81, 83 and 82 have num 1 and are first stories; 84 has num 2. The numbers in list
    // order are therefore 1, 2, 2, 3, and 84 carries the 2 of the story before it without showing
    // it. Story 83 is bought and missing from the second case, but 82 still shows 3.
    const std::pair<TAB, Rows> cases[] = {
        {TAB::ALL, {{0, 1, true}, {1, 2, true}, {2, 2, false}, {3, 3, true}}},
        {TAB::NOT_PURCHASE, {{0, 1, true}, {2, 2, false}, {3, 3, true}}},
        {TAB::PURCHASE, {{1, 2, true}}},
    };
    TitleMainContainer main;
    for (const auto& [refine, expected] : cases) {
        // One container serves all three cases, so RowsOf has to go by the tab as it stands at
        // each call. The tab is set on the field, without a tap or a scene.
        main.nowSelectTab = refine;
        Rows rows;
        // The index is the story's place in the full list, not among the rows that are left, which
        // is why the second case jumps from 0 to 2.
        for (const auto& row : main.RowsOf(stories)) rows.emplace_back(row.index, row.number, row.hasBadge);
        EXPECT_EQ(rows, expected) << static_cast<int>(refine);
    }
}

// The cells stand 110 apart on a ring around the current one; one that lies just half the ring away keeps its side.
TEST_F(TitlePageTest, TheRingWrapsACellOnlyPastHalfItsLength) {
    // The expected places stand in the order of the cell index. Five cells make a ring of 550:
    // with offset 30, cell 3 comes to 3 × 110 + 30 = 360, which is past 275, so 550 is taken off
    // and it stands at -190. Four cells make 440, and cell 2 at exactly 220 stays on the right.
    const struct {
        int count, current;
        float offset;
        std::vector<float> xs;
    } cases[] = {
        {5, 4, 0, {110, 220, -220, -110, 0}},
        {5, 0, 30, {30, 140, 250, -190, -80}},
        {4, 0, 0, {0, 110, 220, -110}},
        {4, 0, -1, {-1, 109, 219, -111}},
    };
    for (const auto& c : cases) {
        TitleMainContainer main;
        // Bare nodes are enough here: the ring needs only the list, the current index and the
        // offset, and it writes nothing but places that can be read back.
        for (int n = 0; n < c.count; ++n) main.mCharaImgList.emplace_back(Node::Create(std::to_string(n)));
        main.mCenterCharaIndex = c.current;
        main.RepositionChara(c.offset);
        std::vector<float> xs;
        for (const Ref<Node>& cell : main.mCharaImgList) xs.push_back(cell->position.x);
        // Comparing floats exactly works because every place and offset here is a whole number.
        EXPECT_EQ(xs, c.xs) << c.count << " cells, current " << c.current << ", offset " << c.offset;
    }
}

TEST_F(TitlePageTest, AStoryOpensTheTabOfItsListAndTheSpecialListWins) {
    const MGstoryDao& stories = MGstoryDao::Singleton();
    const Rows<MGstoryDto> main = stories.GetDtoListTitleGenre(7, MGstoryDao::GENRE_MAIN);
    // This list is a copy and not const, since a story is added to it further down.
    Rows<MGstoryDto> sub = stories.GetDtoListTitleGenre(7, MGstoryDao::GENRE_SUB);
    EXPECT_EQ(TitleSceneController::getTab(6, main, sub), tab::SUB);
    EXPECT_EQ(TitleSceneController::getTab(3, main, sub), tab::MAIN);
    // A story in neither list falls back to the top tab.
    EXPECT_EQ(TitleSceneController::getTab(99, main, sub), tab::TOP);
    // Story 3 now stands in both lists, so the answer shows which of them is asked first.
    sub.push_back(stories.GetDto(3));
    EXPECT_EQ(TitleSceneController::getTab(3, main, sub), tab::SUB);
    EXPECT_EQ(TitleSceneController::getGstoryCharaId(7, 5), 72);
    // The title has to match as well: story 5 belongs to title 7, so asking for it under title 8
    // gives 0.
    EXPECT_EQ(TitleSceneController::getGstoryCharaId(8, 5), 0);
}

TEST_F(TitlePageTest, RowsAreNamedSoThatTheirNamesOrderTheList) {
    // Names have three digits with leading zeros, so comparing them as text agrees with comparing
    // them as numbers. For the descending order they count down from 999: row 3 becomes 996 and
    // row 4 becomes 995, which puts the later row first.
    EXPECT_EQ(TitleStoryTab::RowName(3, true), "003");
    EXPECT_EQ(TitleStoryTab::RowName(3, false), "996");
    EXPECT_LT(TitleStoryTab::RowName(4, false), TitleStoryTab::RowName(3, false));
}

TEST_F(TitlePageTest, TheSortIsStoredForEachTitleAndTab) {
    // With nothing stored the order is ascending.
    EXPECT_TRUE(TitleStoryTab::ReadSortAscending(7, "MAIN"));
    // The key is made of the title id and the tab's name, and the stored word Newest means
    // descending. The other tab and the other title have keys of their own and keep the default.
    Tarnix::TXPermanentData::SetData("TITLE_SORT_FLAG_7_TAB_MAIN", "Newest");
    EXPECT_FALSE(TitleStoryTab::ReadSortAscending(7, "MAIN"));
    EXPECT_TRUE(TitleStoryTab::ReadSortAscending(7, "SUB"));
    EXPECT_TRUE(TitleStoryTab::ReadSortAscending(8, "MAIN"));
}

TEST_F(TitlePageTest, AWordMatchesANameWithBlanksForIdeographicSpacesOrATagsName) {
    MasterDao::mTagDao.Read(Json::Parse(R"([{"tag": 1, "name": "Office", "sort": 1}])"));
    MGstoryDto story;
    story.name = "Late\u3000Night Call";
    // An empty word matches a story even when it has no tags.
    EXPECT_TRUE(TitleSubContainer::MatchesText("", story, {}));
    EXPECT_TRUE(TitleSubContainer::MatchesText("Late Night", story, {}));
    // The case of letters counts: the name holds Late, not late.
    EXPECT_FALSE(TitleSubContainer::MatchesText("late", story, {}));
    // A tag is compared with a # in front of its name, so the sign alone finds a story with a
    // known tag, and a word without the sign still matches inside it.
    EXPECT_TRUE(TitleSubContainer::MatchesText("#", story, {1}));
    EXPECT_TRUE(TitleSubContainer::MatchesText("Offi", story, {1}));
    // Tag 2 is not in the table, so it has no name to compare, and not even the # matches.
    EXPECT_FALSE(TitleSubContainer::MatchesText("#", story, {2}));
}

// Feeds user data through the same merge that takes in the service's common_user_data block.
// Blocks of one test are merged one after another, so a case that needs a list empty gives it as
// empty instead of leaving it out.
class TitleBannerTest : public LocalServiceTest {
protected:
    TitleBannerTest() { RegisterReader(); }

    static void Merge(const std::string& block) {
        UserDao::CheckCommonUserData({{"common_user_data", Json::Parse(block)}});
    }
    // The tutorial banner is given in the middle, so that both leading and going last are changes
    // of place. Asking for the order is not free of effects: BannerSort may also report a hint to
    // the service, so the number of calls to this function matters where such reports are counted.
    static std::vector<std::string> Order() {
        Rows<MTitleAnnounceBannerDto> banners = Json::Parse(R"([
            {"img": "a.jpg", "type": 0, "data": "", "tflg": 0, "tid": 7},
            {"img": "t.jpg", "type": 0, "data": "", "tflg": 1, "tid": 7},
            {"img": "c.jpg", "type": 0, "data": "", "tflg": 0, "tid": 7}])")
                                                    .To<Rows<MTitleAnnounceBannerDto>>();
        std::vector<std::string> order;
        for (const auto& banner : TitleAnnounceContainer::BannerSort(banners, 7)) order.push_back(banner->imgUrl);
        return order;
    }
    // Gives the present time of day on an earlier date, in the text form in which the user data
    // carries its dates.
    static std::string DaysAgo(int days) { return DateTime::Now().AddDays(-days).ToString("yyyy-MM-dd HH:mm:ss"); }
};

TEST_F(TitleBannerTest, TheTutorialBannerLeadsOnlySixDaysOnForATitleNotBought) {
    Merge(R"({"u_tutorial": [], "show_tutorial_title_list": {"7": ")" + DaysAgo(7) + R"("}})");
    EXPECT_THAT(Order(), ElementsAre("t.jpg", "a.jpg", "c.jpg"));

    // Six days on by the calendar, though the hour of the date has not come round yet today.
    const std::string lateSixDaysAgo =
        DateTime::Now().Date().AddDays(-6).AddSeconds(86399).ToString("yyyy-MM-dd HH:mm:ss");
    // The date is the end of the day six days back, 86399 seconds being 23:59:59. Hardly more than
    // five full days may have passed, so counting elapsed hours would give too few; the days are
    // counted by date.
    Merge(R"({"u_tutorial": [], "show_tutorial_title_list": {"7": ")" + lateSixDaysAgo + R"("}})");
    EXPECT_THAT(Order(), ElementsAre("t.jpg", "a.jpg", "c.jpg"));

    Merge(R"({"show_tutorial_title_list": {"7": ")" + DaysAgo(2) + R"("}})");
    EXPECT_THAT(Order(), ElementsAre("a.jpg", "c.jpg", "t.jpg"));
    // The report is sent in the background and needs time to arrive. One call in all means that
    // the two earlier orders, in which the tutorial banner led, reported nothing.
    RunSeconds(2);
    const auto calls = service.Calls("/api/tutorial_regist_api.php");
    ASSERT_EQ(calls.size(), 1u) << "the hint that was due but not shown is marked seen";
    EXPECT_EQ(calls[0]["params"]["tutorial_id"].ToInt(), 7);

    // Nine days would be enough, but the title is now among the bought ones, and that alone sends
    // the banner to the end.
    Merge(R"({"u_tutorial": [], "show_tutorial_title_list": {"7": ")" + DaysAgo(9) + R"("},
              "purchase_title_list": {"7": 1}})");
    EXPECT_THAT(Order(), ElementsAre("a.jpg", "c.jpg", "t.jpg"));

    // Once seen, the hint is not due: its banner goes last and nothing is marked; a banner alone asks nothing.
    RunSeconds(2);
    // The two seconds before this let a report still on its way arrive first; otherwise it could
    // be counted against the checks that follow.
    service.Command("forget-calls");
    Merge(R"({"u_tutorial": [{"display_flag": 1, "title_id": 7, "tutorial_id": 7}],
              "show_tutorial_title_list": {"7": ")" +
          DaysAgo(9) + R"("}, "purchase_title_list": {}})");
    EXPECT_THAT(Order(), ElementsAre("a.jpg", "c.jpg", "t.jpg"));
    // The hint is due again and too young to lead, just the state that caused a report above. What
    // differs is that the list now holds a single banner.
    Merge(R"({"u_tutorial": [], "show_tutorial_title_list": {"7": ")" + DaysAgo(2) + R"("}})");
    const Rows<MTitleAnnounceBannerDto> alone =
        Json::Parse(R"([{"img": "t.jpg", "type": 0, "data": "", "tflg": 1, "tid": 7}])")
            .To<Rows<MTitleAnnounceBannerDto>>();
    EXPECT_EQ(TitleAnnounceContainer::BannerSort(alone, 7).size(), 1u);
    RunSeconds(2);
    EXPECT_THAT(service.Calls("/api/tutorial_regist_api.php"), testing::IsEmpty());
}

// Brings the user's data in before any scene is loaded, so that the page finds a registered
// reader.
class TitleSceneTest : public LocalServiceTest {
protected:
    TitleSceneTest() {
        // The service is told first, so that the user data fetched at the end of the constructor
        // can already reflect it.
        service.Command("set tutorialsDone true");
        RegisterReader();
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    }
};

// A favourite title, or the bookshelf, opens with the list still up: the list goes with the scene it was opened over.
TEST_F(TitleSceneTest, TheFavouritesListStaysUpUntilTheScreenItOpensTakesItsPlace) {
    for (const bool isTitle : {true, false}) {
        while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
        // A second for the popups just closed to go, so that the top popup checked below is the
        // one opened in this round.
        RunSeconds(1);
        auto& list = CommonPopupManager::ShowPopup<FavoriteTitleListPopup>("Prefabs/Popup/FavoriteTitleListPopup");
        // The Ref turns false once the node is gone, which is what the end of the round asks. The
        // plain reference to the list must not be used after the scene has changed.
        const Ref<Node> shown(list.GetNode());
        RunSeconds(1);
        isTitle ? list.OnTapTitle(1) : list.OnTapBookshelf();
        // No frame is run between the tap and this check, so the handler itself must not close the
        // list.
        EXPECT_EQ(CommonPopupManager::TopPopup(), shown.Get()) << isTitle;
        if (isTitle) EXPECT_EQ(SessionData::Get(SessionDataKey::TITLE_SCENE_TITLE_ID), 1);
        const std::string scene = isTitle ? "TitleScene" : "BookshelfScene";
        ASSERT_TRUE(RunUntil([&] { return Scene::Name() == scene; }, 20)) << scene;
        EXPECT_FALSE(shown) << scene;
    }
}

TEST_F(TitleSceneTest, BannersGoWithTheirDotsWhenTheMovieTakesTheirPlace) {
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    // The prologue button serves as the sign that the page is built. It appears only while the
    // reader has no resume point for the title; with one, the button named 0 has to be waited for.
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/100") != nullptr; }, 20));
    RunSeconds(2);
    TakeFailures();
    auto& header = *TitleAnnounceContainer::Running();
    const int banners = MasterDao::mTitleAnnounceBannerDao.GetDtoListTitle(1).size();
    // Two banners would be doubled in the row, and then the grid would hold more cells than there
    // are banners. With more than two, the row and the dots have the same count.
    ASSERT_GT(banners, 2);
    // Repeating the change shows leftovers: dots that were not cleared would add up, and the
    // second round would count twice as many.
    for (int round = 0; round < 3; ++round) {
        header.ShowBanner();
        RunFrames(2);
        EXPECT_EQ(header.Find("DotGrid").ChildCount(), banners);
        EXPECT_EQ(header.Find("BannerGrid").ChildCount(), banners);
        header.isMovie = true;
        header.ShowMovie();
        RunFrames(2);
        EXPECT_EQ(header.Find("DotGrid").ChildCount(), 0);
    }
}

// A reading ticket that ran out during a chapter begun here: the shop opens on the tab that the chapter's end chose.
// The header's carousel, built afresh from the given banners of title 1 with its row at the start and its time to the
// next move from nothing.
class TitleHeaderTest : public TitleSceneTest {
protected:
    TitleAnnounceContainer& Open(const std::string& banners) {
        // The page is loaded on the first call only. Later calls in the same test find the header
        // running and just give it new banners.
        if (!TitleAnnounceContainer::Running()) {
            // The header's movie is at hand, so that nothing asks the reader to try again over the page.
            Host("titles/lantern/movie.mp4", "movie");
            SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
            Layout::LoadScene("TitleScene");
            EXPECT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/100") != nullptr; }, 20));
            RunSeconds(1);
            TakeFailures();
        }
        auto& header = *TitleAnnounceContainer::Running();
        MasterDao::mTitleAnnounceBannerDao.Read(Json::Parse(banners));
        // Showing the movie first clears the old cells and dots, so that ShowBanner builds the row
        // from the table just read. The row's own place would carry over from an earlier call, and
        // so it is set back to 0 in between.
        header.isMovie = true;
        header.ShowMovie();
        header.Find("BannerGrid").position.x = 0;
        header.ShowBanner();
        RunFrames(2);
        // A drag of no length is a press and release on the first cell. It moves nothing, but the
        // carousel counts its time to the next move from there.
        Drag(PointOf(*Row(header).Items().at(0)), {0, 0});
        RunSeconds(0.3);
        return header;
    }
    static const Carousel& Row(const TitleAnnounceContainer& header) { return header.Find<Carousel>("BannerGrid"); }
    // A dot counts as lit once its colour change has run to the end. The names are joined, so two
    // lit dots would read as 01 and fail a comparison with a single name.
    static std::string LitDots(const TitleAnnounceContainer& header) {
        std::string lit;
        for (Node* dot : header.Find("DotGrid").Children()) {
            if (dot->Get<TweenColor>().Progress() == 1) lit += dot->name;
        }
        return lit;
    }
};

// None of the three is a tutorial banner, so the sort leaves them as given, and three are enough
// for the row not to double them.
constexpr char kThreeBanners[] = R"([{"img": "a.jpg", "type": 0, "data": "", "tflg": 0, "tid": 1},
    {"img": "b.jpg", "type": 0, "data": "", "tflg": 0, "tid": 1},
    {"img": "c.jpg", "type": 0, "data": "", "tflg": 0, "tid": 1}])";

TEST_F(TitleHeaderTest, TheBannersMoveOnCellByCellFromWhereTheRowIsAndAlsoUnderAPopup) {
    auto& header = Open(kThreeBanners);
    // This is a reference to the row's live place, so each check below reads where the row is at
    // that time.
    const float& x = header.Find("BannerGrid").position.x;
    ASSERT_EQ(Row(header).Items().size(), 3u);
    RunSeconds(5);
    EXPECT_FLOAT_EQ(x, 0) << "not before five and a half seconds";
    EXPECT_EQ(LitDots(header), "0");
    // Cells are 430 wide. After the last banner the row does not run back but goes on to -1290,
    // and only the dot starts over: 1290 / 430 = 3, and 3 modulo 3 is 0.
    for (const auto& [cell, dot] : {std::pair{-430.f, "1"}, {-860.f, "2"}, {-1290.f, "0"}}) {
        // Five seconds are already spent, so 0.8 more pass the mark of five and a half and leave
        // time for the slide. The later steps take one full interval each.
        RunSeconds(cell == -430.f ? 0.8 : 5.5);
        EXPECT_FLOAT_EQ(x, cell);
        EXPECT_EQ(LitDots(header), dot) << cell;
    }

    // A popup over the page does not hold the carousel.
    RunSeconds(1);
    CommonPopupManager::ShowSmallPopupMessage("Hello");
    RunSeconds(5);
    // Six seconds since the last step bring the fourth cell: 4 × 430 = 1720, and 4 modulo 3 lights
    // dot 1.
    EXPECT_FLOAT_EQ(x, -1720);
    EXPECT_EQ(LitDots(header), "1");
    CommonPopupManager::ClosePopup();

    // A row left halfway between two cells goes on to the one after the cell it has reached, not after the nearer.
    header.Find("BannerGrid").position.x = -1935;
    // The row stands at 1935 / 430 = 4.5 cells. Counted from the cell it has reached, 4, the next
    // is 5, or -2150. Rounding up to 5 first would have led on to 6, or -2580.
    RunSeconds(5);
    EXPECT_FLOAT_EQ(x, -2150);
    EXPECT_EQ(LitDots(header), "2");
}

// The sorted list is first, third, then the tutorial banner; the row four cells on shows the second of them again.
TEST_F(TitleHeaderTest, ATapActsOnTheBannerOfTheSortedListThatTheCellShows) {
    // The scenario is the session's value expected after the tap, with -1 for untouched. The two
    // flags say whether a browser opens and whether the page gives way to the story.
    struct Case {
        int type;
        const char* data;
        int scenario;
        bool opensBrowser, leaves;
    };
    // The first two cases must leave the reader on the page with nothing changed. The case that
    // leaves it comes last, so the ones before it share one loaded page.
    const Case cases[] = {{2, "0", -1, false, false},
                          {1, "VoteHomeScene", -1, false, false},
                          {5, "https://example.org/b", -1, true, false},
                          {2, "5005", 5005, false, true}};
    for (const Case& each : cases) {
        // This banner is given third, but the tutorial banner before it is sorted to the end,
        // which makes this one the second in the row.
        const std::string second =
            Json{{"img", "b.jpg"}, {"type", each.type}, {"data", each.data}, {"tflg", 0}, {"tid", 1}}.Dump();
        auto& header = Open(R"([{"img": "a.jpg", "type": 0, "data": "", "tflg": 0, "tid": 1},
            {"img": "t.jpg", "type": 0, "data": "", "tflg": 1, "tid": 1}, )" +
                            second + "]");
        // Four cells of 430 make 1720, and 4 modulo 3 is 1, the second banner of the sorted list.
        header.Find("BannerGrid").position.x = -1720;
        RunFrames(2);
        const Ref<Node>* shown = nullptr;
        // The cell in view is the one whose place cancels the row's, 1720 - 1720 = 0. Cells are
        // moved along as the row goes, so it has to be found by place and not by its index.
        for (const Ref<Node>& item : Row(header).Items()) {
            if (std::abs(item->position.x - 1720) < 0.01f) shown = &item;
        }
        ASSERT_TRUE(shown);
        EXPECT_EQ((*shown)->name, "1");
        // Both ids are set to -1 anew for each case, so that a value left by an earlier tap is not
        // taken for this one's.
        SessionData::Set(SessionDataKey::STORY_SCENARIO_ID, -1);
        SessionData::Set(SessionDataKey::STORY_CHAPTER_ID, -1);
        // The records are not cleared between cases, so the counts from before the tap are kept
        // and compared with those after it.
        const size_t logs = service.Calls("/api/log_call_api.php").size();
        const size_t browsed = HostRecord::SubjectsOf("Desktop::OpenUrl").size();

        Tap(**shown);
        RunSeconds(1);
        EXPECT_EQ(SessionData::Get(SessionDataKey::EVENT_LOG_BANNER_ROUTE),
                  EventLogDao::ROUTE_TITLE_ANNOUNCE_CONTAINER);
        // The table keeps the order in which the banners were given, so the tapped one is at index
        // 2 there, although its cell is named 1.
        EXPECT_EQ(SessionData::Get(SessionDataKey::EVENT_LOG_BANNER_IMAGE_URL),
                  MasterDao::mTitleAnnounceBannerDao.GetDtoListTitle(1).at(2)->ImgUrl());
        EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), each.scenario) << each.data;
        EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_CHAPTER_ID), -1);
        // The flag adds 0 or 1 to the count from before.
        EXPECT_EQ(HostRecord::SubjectsOf("Desktop::OpenUrl").size(), browsed + each.opensBrowser) << each.data;
        if (each.opensBrowser) EXPECT_FALSE(CommonPopupManager::IsShowingPopup()) << "the reader is not asked first";
        EXPECT_EQ(service.Calls("/api/log_call_api.php").size(), logs) << "no tap log";
        // For a case that stays, the wait runs its full five seconds and its false is the expected
        // answer, so a late change of scene is noticed too.
        EXPECT_EQ(RunUntil([] { return Scene::Name() == "StoryScene"; }, 5), each.leaves) << each.data;
    }
    TakeFailures();
}

// Two banners are shown twice over, the copies named on from the originals ("2" and "3"), with a dot for each banner.
TEST_F(TitleHeaderTest, TwoBannersAreDoubledAndTheCopiesNamedOn) {
    auto& header = Open(R"([{"img": "a.jpg", "type": 0, "data": "", "tflg": 0, "tid": 1},
        {"img": "b.jpg", "type": 0, "data": "", "tflg": 0, "tid": 1}])");
    std::vector<std::string> names;
    for (const Ref<Node>& item : Row(header).Items()) names.push_back(item->name);
    EXPECT_THAT(names, ElementsAre("0", "1", "2", "3"));
    EXPECT_EQ(header.Find("DotGrid").ChildCount(), 2);
}

// Only a picture from 1.78 to 1.79 times as wide as high, both included, fills the banner; any other is framed, also
// 854 x 480 (1.779) and exactly 16:9 (1.778).
TEST_F(TitleHeaderTest, ABannersPictureIsFramedUnlessItsProportionsAreTheBannersOwn) {
    // The first two sizes hit the ends of the range exactly, 1602 / 900 = 1.78 and 1790 / 1000 =
    // 1.79, so a comparison that leaves an end out, or loses it to rounding, fails here.
    const std::pair<Vec2, bool> cases[] = {
        {{1602, 900}, true}, {{1790, 1000}, true}, {{854, 480}, false}, {{1920, 1080}, false}};
    Json banners = Json::Array();
    for (int index = 0; const auto& [size, isStandard] : cases) {
        const std::string name = "t/" + std::to_string(index++) + ".png";
        // Real pictures of these sizes are hosted, because the choice depends on the proportions
        // of the picture that arrives and not on anything in the banner's record.
        Host(name, Texture::Create(static_cast<int>(size.x), static_cast<int>(size.y))->EncodePng());
        banners.Add(Json{{"img", name}, {"type", 0}, {"data", ""}, {"tflg", 0}, {"tid", 1}});
    }
    auto& header = Open(banners.Dump());
    RunSeconds(2);
    for (const Ref<Node>& banner : Row(header).Items()) {
        // A cell's name is the index of its banner. None is a tutorial banner and four are not
        // doubled, so the name also fits the table of cases.
        const auto& [size, isStandard] = cases[std::stoi(banner->name)];
        EXPECT_FALSE(banner->Find("Loading").IsActiveSelf());
        EXPECT_EQ(banner->Find("Texture").IsActiveSelf(), isStandard) << size.x << 'x' << size.y;
        EXPECT_EQ(banner->Find("Texture480Container").IsActiveSelf(), !isStandard) << size.x << 'x' << size.y;
        // The texture must be in the picture of the branch that shows; a frame switched on without
        // its picture would pass the two checks before.
        EXPECT_TRUE(banner->Find<Picture>(isStandard ? "Texture" : "Texture480Container/Texture").texture) << size.x;
    }
}

TEST_F(TitleSceneTest, BackFromAChapterWhoseTicketRanOutTheShopOpensOnTheTabItWasGiven) {
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    // These session values stand for what the chapter leaves behind, so no chapter has to be read
    // here.
    SessionData::Set(SessionDataKey::FINISH_UNLIMITED_TICKET, 1);
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::UNLIMITED_TICKET);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil(
        [] {
            const Node* tickets = Scene::TryFind("ShopMenu/ShopScroll/ScrollPanel/Lists/TicketContainer");
            return tickets && tickets->IsActive();
        },
        20));
    TakeFailures();
    // The flag is used up by opening the shop, so that the next visit to the page does not open it
    // again.
    EXPECT_EQ(SessionData::Get(SessionDataKey::FINISH_UNLIMITED_TICKET), 0);
}

TEST_F(TitleSceneTest, TheTopTabsItemsAreNamedByTheirRowsIndex) {
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/100") != nullptr; }, 20));
    const auto names = [](const char* grid) {
        std::vector<std::string> shown;
        for (Node* item : Scene::Find(grid).Children()) {
            if (item->IsActiveSelf()) shown.push_back(item->name);
        }
        return shown;
    };
    // The prologue, a page, the movie, three pictures and the credits.
    EXPECT_THAT(names("DetailGrid"), ElementsAre("1", "2", "3", "4", "5"));
    // The numbers run on across both grids. Of the seven rows, index 0 is the prologue, which has
    // its own button and no item in the detail grid, so that grid starts at 1 and the credits get
    // 6.
    EXPECT_THAT(names("CreditGrid"), ElementsAre("6"));
}

TEST_F(TitleSceneTest, EachTabBringsTheUnderlineAndTheStripToTheirPlaces) {
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/100") != nullptr; }, 20));
    RunSeconds(1);
    TakeFailures();
    auto& page = *TitleSceneController::Running();
    // The case for the third tab needs that tab to be open to this title.
    ASSERT_TRUE(page.subTabValid);
    struct Case {
        tab which;
        Vec2 bar;
        float stripX;
        const char* body;
    };
    // The underline moves 160 for each tab and the strip 480, so the tabs in order have the strip
    // at 0, -480 and -960. Going from the third tab back to the first also covers a move across
    // two places.
    for (const Case& each :
         {Case{tab::MAIN, {0, -26}, -480, "MainContainer"}, Case{tab::SUB, {160, -26}, -960, "SubContainer"},
          Case{tab::TOP, {-160, -26}, 0, "TopContainer"}}) {
        page.OnTab(each.which);
        RunSeconds(1);
        TakeFailures();
        EXPECT_EQ(page.nowTab, each.which);
        const Vec2 bar = Scene::Find("Tabs/Bar").position;
        EXPECT_FLOAT_EQ(bar.x, each.bar.x) << each.body;
        EXPECT_FLOAT_EQ(bar.y, each.bar.y) << each.body;
        // The strip stands in the scroll view at minus the body's place, at the top of the view.
        const Node& view = Scene::Find("ControllPanel/ScrollPanel");
        // The strip's origin is carried into the scroll view's frame, so shifts of the nodes
        // between them are counted too, which the strip's own position would not show.
        EXPECT_EQ(Scene::Find("SlideContainer").TransformTo(view).Map(Vec2()), Vec2(each.stripX, 0)) << each.body;
        EXPECT_FLOAT_EQ(Scene::Find(std::string("SlideContainer/") + each.body).position.y, 15);
    }
}

TEST_F(TitleSceneTest, AResumePointWithoutAChapterShowsAGreyContinueWithWhiteWordsThatTakesNoTap) {
    // The resume point exists for title 1 but its chapter is 0, which is a different case from
    // having no resume point at all.
    service.Command(R"(fail /api/title_top_api.php patch common_user_data.title_continue {"1": 0})");
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    // The wait is for button 0 here, since the prologue button never comes with a resume point.
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/0") != nullptr; }, 20));
    RunSeconds(1);
    TakeFailures();
    Node& button = Scene::Find("PrologueButtonGrid/0");
    EXPECT_FALSE(button.Get<Button>().IsEnabled());
    EXPECT_FALSE(button.Find("ContinueTitleLabel").IsActiveSelf());
    // The grey is on the button's own widget. The words and the frame have colours of their own
    // and must not be greyed along with it.
    EXPECT_EQ(button.Get<Widget>().color, Color::Gray());
    EXPECT_EQ(button.Find<Widget>("Label").color, Color::White());
    EXPECT_EQ(button.Find<Widget>("Frame").color, Color::White());
    EXPECT_FALSE(Scene::TryFind("PrologueButtonGrid/100")) << "a resume point leaves the prologue out";
}

TEST_F(TitleSceneTest, ANearerCharacterIsDrawnOverAFartherOneWhereverTheRingStands) {
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return TitleSceneController::Running() != nullptr; }, 20));
    RunSeconds(2);
    TitleSceneController::Running()->OnTab(tab::MAIN);
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("CharaGrid/000") != nullptr; }, 20));
    RunSeconds(1);
    TakeFailures();
    auto& main = *Scene::FindComponent<TitleMainContainer>();
    const std::vector<Node*> cells = Scene::Find("CharaGrid").Children();
    // With more than two cells there are neighbours on both sides, so that the order of near and
    // far can be seen.
    ASSERT_GT(cells.size(), 2u);
    // The depths of a distance: at the centre, beside it, and two and three cells away.
    const auto depthAt = [](float distance) {
        // The bounds lie halfway between the places of the cells, 0, 110, 220 and 330. At offset
        // 56 the centre cell has just passed 55 and drops to 11, while its left neighbour at -110
        // + 56 = -54 takes over the 21.
        return distance < 55 ? 21 : distance < 165 ? 11 : distance < 275 ? 8 : 6;
    };
    for (const float offset : {0.0f, 30.0f, -54.0f, 56.0f, -100.0f, 170.0f}) {
        main.RepositionChara(offset);
        RunFrames(1);
        for (Node* cell : cells) {
            if (!cell->IsActiveSelf()) continue;
            const float distance = std::abs(cell->position.x);
            EXPECT_EQ(cell->Find<Picture>("Texture").depth, depthAt(distance)) << cell->name << " at " << offset;
            // The label lies one above its own picture, which keeps it visible there and still
            // leaves it below the picture of a cell in a nearer band.
            EXPECT_EQ(cell->Find<Label>("ComingSoon").depth, depthAt(distance) + 1);
            for (Node* other : cells) {
                // The comparison allows equal depths, because two cells at different distances may
                // fall in the same band.
                if (other->IsActiveSelf() && std::abs(other->position.x) > distance) {
                    EXPECT_GE(cell->Find<Picture>("Texture").depth, other->Find<Picture>("Texture").depth);
                }
            }
        }
    }
}

// Either story tab shown without a title id says so twice and lists the first title.
TEST_F(TitleSceneTest, AStoryTabWithoutATitleSaysSoAndShowsTheFirstTitle) {
    for (const auto which : {tab::SUB, tab::MAIN}) {
        SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
        Layout::LoadScene("TitleScene");
        ASSERT_TRUE(RunUntil([] { return TitleSceneController::Running() != nullptr; }, 20));
        RunSeconds(2);
        // The id is taken away only after the page has loaded, so the page has its title and just
        // the tab opened next finds none.
        SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 0);
        Settings::Set("DEVELOPMENT_BUILD", true);
        // The capture starts after loading, so the text holds only what opening the tab writes.
        testing::internal::CaptureStderr();
        TitleSceneController::Running()->OnTab(which);
        RunSeconds(2);
        const std::string log = testing::internal::GetCapturedStderr();
        TakeFailures();
        // The two lines ask for the title id to be set in the session before coming here, and say
        // that id 1 is used for now.
        EXPECT_THAT(log, testing::HasSubstr("error: SessionDataKey.TITLE_SCENE_TITLE_IDにID設定して遷移して下さい\n"
                                            "error: 今はとりあえずID1として動かします\n"))
            << static_cast<int>(which);
        // The checks below concern the ring of characters, which belongs to the main tab. That tab
        // comes second in the loop, so it is reached after both logs have been checked.
        if (which != tab::MAIN) continue;
        // The number of cells equals the number of characters, which leaves no room for the
        // template among them.
        EXPECT_EQ(Scene::Find("CharaGrid").ChildCount(),
                  static_cast<int>(MasterDao::mCharaDao.GetDtoListTitle(1)->size()));
        // The cell template waits, hidden, beside the ring rather than in it.
        Node& container = Scene::FindComponent<TitleMainContainer>()->GetNode();
        Node* base = container.TryFind("CharaBase");
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->Parent(), &container);
        EXPECT_FALSE(base->IsActiveSelf());
    }
}

TEST_F(TitleSceneTest, TheScoreNoticeReadsOnInTheStoryOfThePageThatOpenedIt) {
    // A page of another story lies beneath, and the shared story record is that one's.
    GStoryInfoDto beneath, opener;
    beneath.gstoryId = 201;
    opener.gstoryId = 401;
    // The shared record names story 201 while the popup is opened for 401, so a popup that read
    // the shared one would log and store the wrong story.
    StoryDetailDao::gStoryinfo = beneath;
    SessionData::Set(SessionDataKey::TAPLOG_BUY_ROUTE, 3);
    int reads = 0;
    HWScorePopup& popup = HWScorePopup::Show(40121, 1, opener, [&reads] { ++reads; });
    RunSeconds(1);
    // Calls made while the popup opened are dropped, so the only call counted is the one from the
    // tap.
    service.Command("forget-calls");
    Tap(popup.Find("Buttons/ReadButton"));
    RunSeconds(1);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_GSTORY_ID), 401);
    const Json calls = Json::Parse(service.Command("calls"));
    ASSERT_EQ(calls.Items().size(), 1u);
    EXPECT_NE(calls.Items()[0]["params"].Dump().find("gstory_id=401, scenario_id=40121"), std::string::npos)
        << calls.Items()[0]["params"].Dump();
}

// Tags go from the table's top left corner, a label's width and 25 apart, and a tag that would pass the table's width
// begins a row that is a label's height and 25 lower.
TEST(TitleTagsTest, TagsFollowEachOtherAndWrapAtTheTablesWidth) {
    // Holds the table's width, the label sizes, the expected top left corners and how much the
    // table grows in height. Places below the first row are negative, as y grows upwards.
    struct Case {
        float width;
        std::vector<Vec2> labels;
        std::vector<Vec2> places;
        float grows;
    };
    const Vec2 tag{150, 20};
    // In the first case a second tag starts at 150 + 25 = 175 and ends at 325; a third would end
    // at 500, past 350, and so goes 20 + 25 = 45 lower. In the last, 85 + 330 = 415 passes 400,
    // and the drop is again 45, from the height 20 of the label that wraps and not the 24 of the
    // one before.
    const Case cases[] = {
        {350, {tag, tag, tag, tag, tag}, {{0, 0}, {175, 0}, {0, -45}, {175, -45}, {0, -90}}, 90},
        {325, {tag, tag}, {{0, 0}, {175, 0}}, 0},  // just as wide as the table: no wrap
        {100, {tag}, {{0, -45}}, 45},              // wider than the table: a row lower from the start
        {400, {{60, 24}, {330, 20}, {30, 20}}, {{0, 0}, {0, -45}, {355, -45}}, 45},  // the wrapping label's height
    };
    for (const Case& c : cases) {
        const TitleSubContainer::TagLayout layout = TitleSubContainer::PlaceTags(c.width, c.labels);
        EXPECT_EQ(layout.places, c.places) << c.width;
        EXPECT_FLOAT_EQ(layout.grows, c.grows) << c.width;
    }
}

TEST_F(TitleSceneTest, TheTagTableStandsItsTagsWhereTheRuleSays) {
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return TitleSceneController::Running() != nullptr; }, 20));
    RunSeconds(2);
    // A narrow table, so that its few tags take more than one row.
    for (Widget* widget : TitleSceneController::Running()->GetNode().AllBelow<Widget>(Node::Search::All)) {
        // The width has to change before the tab opens, because the tags are placed then.
        if (widget->GetNode().name == "TagTable") widget->SetWidth(120);
    }
    TitleSceneController::Running()->OnTab(tab::SUB);
    ASSERT_TRUE(RunUntil(
        [] {
            const Node* table = Scene::TryFind("TagContainer/TagTable");
            // The table is ready once it has tags and the template TagBase is gone; until then the
            // template would be counted as a tag.
            return table && table->ChildCount() > 0 && !table->TryFind("TagBase");
        },
        20));
    TakeFailures();
    Node& table = Scene::Find("TagContainer/TagTable");
    const float width = table.Get<Widget>().Size().x;
    const std::vector<Node*> tags = table.Children();
    ASSERT_GE(tags.size(), 2u);
    // Each tag stands where the design's rule puts its label, through the one turn into our frame.
    std::vector<Vec2> labels;
    // The sizes are those the labels really have, so the expected places follow the text as it is
    // measured and no widths need to be written down here.
    for (const Node* tag : tags) labels.push_back(tag->Find<Label>("Label").Size());
    const TitleSubContainer::TagLayout layout = TitleSubContainer::PlaceTags(width, labels);
    ASSERT_EQ(layout.places.size(), tags.size());
    // On screen each label's top left corner stands at its place from the table's top left corner.
    const Rect box = table.Get<Widget>().LocalRect();
    for (std::size_t index = 0; index < tags.size(); ++index) {
        EXPECT_EQ(tags[index]->position, TitleSubContainer::InTagTable(layout.places[index], labels[index], width))
            << tags[index]->name;
        // A tag's origin is the middle of its label, so half the label's width and height lead to
        // the top left corner, which is then measured from the table's own corner.
        const Vec2 middle = tags[index]->TransformTo(table).Map(Vec2());
        EXPECT_FLOAT_EQ(middle.x - labels[index].x / 2 - box.Left(), layout.places[index].x) << tags[index]->name;
        EXPECT_FLOAT_EQ(middle.y + labels[index].y / 2 - box.Top(), layout.places[index].y) << tags[index]->name;
    }
    EXPECT_GT(layout.grows, 0) << "a narrow table wraps";
    // The table is 30 high with one row and grows by what the further rows need.
    EXPECT_NEAR(table.Get<Widget>().Size().y, 30 + layout.grows, 0.01f);
}

}  // namespace

namespace {

// The spin-offs left out by "Hide unavailable" bring no tags, also once it is off; tags stand by their sort numbers and
// then as met, and a row shows while it carries every tag chosen, the others lying 854 below, out of the list.
TEST_F(TitleSceneTest, TheSpinOffTagsComeFromTheStoriesListedFirstAndNarrowTheList) {
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return TitleSceneController::Running() != nullptr; }, 20));
    RunSeconds(2);
    TakeFailures();
    MasterDao::mGenreDao.Read(Json::Parse(R"([{"id": 1, "type": 1, "sort": 1}, {"id": 8, "type": 2, "sort": 2}])"));
    // Story 902 has eiflg 0 and counts as unavailable. It stands between the other two, so hiding
    // it leaves a gap in the row indices.
    MGstoryDao::Singleton().setList(Json::Parse(R"({
        "901": {"gsid": 901, "geid": 8, "tid": 1, "st": 2, "sort": 1, "name": "Night Sky", "excflg": 1, "eiflg": 1},
        "902": {"gsid": 902, "geid": 8, "tid": 1, "st": 2, "sort": 2, "name": "Blue Moon", "excflg": 1, "eiflg": 0},
        "903": {"gsid": 903, "geid": 8, "tid": 1, "st": 2, "sort": 3, "name": "Red\u3000Rose", "excflg": 1,
                "eiflg": 1}})"));
    // Tag 3 sorts before 5 and 7, which share the number 2 and keep the order in which the stories
    // bring them. Tag 9 has the lowest number and would lead if its story counted.
    MasterDao::mTagDao.Read(Json::Parse(R"([{"tag": 5, "name": "sweet", "sort": 2}, {"tag": 3, "name": "office",
        "sort": 1}, {"tag": 7, "name": "royal", "sort": 2}, {"tag": 9, "name": "vampire", "sort": 0}])"));
    // Tag 5 is given twice for story 901 but must be listed once.
    MasterDao::rGstoryTagDao.Read(Json::Parse(R"([{"tag": 5, "gsid": 901}, {"tag": 3, "gsid": 901},
        {"tag": 5, "gsid": 901}, {"tag": 9, "gsid": 902}, {"tag": 3, "gsid": 903}, {"tag": 7, "gsid": 903}])"));
    // The tables are replaced before the tab opens, since its rows and tags are built from them at
    // that point.
    TitleSceneController::Running()->OnTab(tab::SUB);
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("TagContainer/TagTable/3") != nullptr; }, 20));
    RunSeconds(2);
    auto& sub = *Scene::FindComponent<TitleSubContainer>();
    const auto names = [](const Node& parent) {
        std::vector<std::string> names;
        for (const Node* child : parent.Children()) names.push_back(child->name);
        return names;
    };
    EXPECT_THAT(names(Scene::Find("TagContainer/TagTable")), ElementsAre("3", "5", "7"));
    // The keys are row indices, not story ids. Row 1 is missing because its story was hidden when
    // the tags were gathered.
    EXPECT_EQ(sub.mGstoryTagList, (std::map<int, std::vector<int>>{{0, {5, 3}}, {2, {3, 7}}}));
    const auto shown = [&] {
        std::vector<int> rows;
        for (const auto& [index, row] : sub.mGstoryObjectList) {
            if (row && row->IsActiveSelf()) rows.push_back(index);
        }
        return rows;
    };
    EXPECT_EQ(shown(), (std::vector<int>{0, 2}));
    // The place is taken now, in the container's frame, to have something to measure the shift of
    // a row left out against.
    const float placed = sub.mGstoryObjectList.at(0)->TransformTo(sub.GetNode()).Map(Vec2()).y;
    // A tag is chosen by a tap on its background.
    Scene::Find("TagContainer/TagTable/3/Background").Get<Button>().onTap();
    sub.OnTapTag(7);
    RunSeconds(2);
    EXPECT_EQ(sub.mOnTagIdList, (std::vector<int>{3, 7}));
    // Row 0 carries tag 3 but not 7, and one of two chosen tags is not enough.
    EXPECT_EQ(shown(), (std::vector<int>{2}));
    const Node& chosen = Scene::Find("TagContainer/TagTable/3");
    // A chosen tag swaps its look: the label takes a background role and the background a text
    // role.
    EXPECT_EQ(chosen.Find<TitleTint>("Label").tint, TitleTint::Role::Bg3);
    EXPECT_EQ(chosen.Find<TitleTint>("Background").tint, TitleTint::Role::Text1);
    EXPECT_NEAR(sub.mGstoryObjectList.at(0)->TransformTo(sub.GetNode()).Map(Vec2()).y, placed - 854, 1.5f);
    // Tapping a chosen tag again takes it out of the choice, and row 0 comes back with only tag 3
    // left.
    sub.OnTapTag(7);
    RunSeconds(2);
    EXPECT_EQ(shown(), (std::vector<int>{0, 2}));
    // This leaves no tag chosen, so that the filter button is the only thing that decides about
    // the rows below.
    sub.OnTapTag(3);
    const auto& check = Scene::Find("StoryHeader/StoryFilterButton").Get<Sprite>();
    EXPECT_EQ(check.SpriteName(), "btn_check_on");
    sub.OnStoryFilterButton();
    EXPECT_EQ(check.SpriteName(), "btn_check_off");
    RunSeconds(2);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    // The row of story 902 shows by now, but its tag is still not added to the table.
    EXPECT_EQ(Scene::Find("TagContainer/TagTable").TryFind("9"), nullptr);
    // The tag is named sweet with a small s, and since case counts, the capital matches nothing
    // and the message for an empty list appears.
    sub.Find<TextInput>("SearchContainer/Input").SetValue("#Sweet");
    sub.OnTextSearch();
    RunSeconds(1);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(sub.Find<Label>("Empty").Text(), "No stories available");
}

TEST_F(TitleSceneTest, ASwipeIsMeasuredFromWhereTheFingerCameDown) {
    // The header's movie is at hand, so that nothing asks the reader to try again over the page.
    Host("titles/lantern/movie.mp4", "movie");
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/100") != nullptr; }, 20));
    RunSeconds(1);
    TakeFailures();
    auto& page = *TitleSceneController::Running();
    ASSERT_TRUE(page.subTabValid);
    // In pixels, on the tabs; each swipe starts from the tab the one before it left open.
    const std::pair<Vec2, tab> cases[] = {{{-60, 0}, tab::TOP}, {{-70, -51}, tab::TOP}, {{-70, -50}, tab::MAIN},
                                          {{-70, 0}, tab::SUB}, {{-70, 0}, tab::SUB},   {{70, 0}, tab::MAIN},
                                          {{70, 0}, tab::TOP}};
    // Sixty pixels across are too few and 70 are enough. With 70 across, 51 up or down is too
    // slanted and 50 is still accepted. A swipe onward from the last tab stays there. Each result
    // depends on the one before, so the order of the cases matters.
    for (const auto& [by, expected] : cases) {
        Drag({240, 500}, by);
        RunSeconds(1.5);
        EXPECT_EQ(page.nowTab, expected) << by.x << "," << by.y;
    }
    // A wheel's scroll, far from where the last press was, is no swipe.
    page.OnTab(tab::MAIN);
    RunSeconds(1.5);
    // This drag is too short to turn the page but leaves its press at 240. The wheel then turns at
    // 440, and measured from the old press that would be 200 across, enough for a swipe.
    Drag({240, 500}, {-60, 0});
    Input::PointerMove({440, 500});
    RunFrames(1);
    Input::Wheel({440, 500}, {0, -100});
    RunSeconds(1.5);
    EXPECT_EQ(page.nowTab, tab::MAIN);
}

TEST_F(TitleSceneTest, TheCharacterCountTakesTheColoursOfTheCharacterButton) {
    Host("titles/lantern/movie.mp4", "movie");
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/100") != nullptr; }, 20));
    RunSeconds(1);
    TitleSceneController::Running()->OnTab(tab::MAIN);
    RunSeconds(2);
    TakeFailures();
    const MTitleDto& title = *MasterDao::mTitleDao.GetDto(1);
    const Node& chara = *Scene::Find("CharaContainer/CharaButton").Parent();
    // The expected colours come from the title's own record, so the check follows the data and
    // names no colour itself.
    EXPECT_EQ(chara.Find<Label>("Count").color, title.textColor2);
    EXPECT_EQ(chara.Find<Label>("CountMax").color, title.textColor2);
    EXPECT_EQ(chara.Find<Widget>("CountBack").color, title.bgColor4);
    // The slash is part of this label; the current number stands in the label beside it.
    EXPECT_EQ(chara.Find<Label>("CountMax").Text(), "/3");
}

// A resume point names its chapter in bold in the title's colour; the movie item plays under the download panel and
// comes back to the title page.
TEST_F(TitleSceneTest, AResumePointNamesItsChapterAndTheMovieOpensTheDownloadPanel) {
    service.Command(R"(fail /api/title_top_api.php patch common_user_data {"title_continue": {"1": 10111},)"
                    R"( "title_continue_gstory": {"1": 101}, "title_continue_name": {"1": "Ch.3"}} times 1)");
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/0") != nullptr; }, 20));
    RunSeconds(2);
    TakeFailures();
    Node& button = Scene::Find("PrologueButtonGrid/0");
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(1);
    ASSERT_TRUE(title);
    EXPECT_EQ(button.Find<Label>("Label").PlainText(), "Continue");
    // Text() keeps the markup, so the colour code and the bold tags can be checked, whereas
    // PlainText() above leaves such markup out.
    EXPECT_EQ(button.Find<Label>("ContinueTitleLabel").Text(), title->textColor1Str + "[b]Ch.3[/b]");
    auto* top = Scene::FindComponent<TitleTopContainer>();
    // The argument is the row's index in the title's layout: the prologue is 0, a page is 1 and
    // the movie is 2.
    top->OnTapObject(2);
    RunFrames(2);
    EXPECT_EQ(SessionData::Get(SessionDataKey::MOVIE_RETURN_SCENE), SceneName::TitleScene);
    EXPECT_TRUE(Scene::TryFind("DownloadMoviePanel(Clone)"));
    EXPECT_THAT(SessionData::Get(SessionDataKey::MOVIE_URL), testing::HasSubstr("/movie/1/"));
}

// The title's movie is its first movie row's, whichever movie row is tapped.
TEST_F(TitleSceneTest, ALaterMovieRowPlaysTheFirstRowsMovie) {
    // The layout is prologue, movie, picture, movie, with indices 0 to 3, so the second movie is
    // row 3.
    service.Command(R"(fail /api/title_top_api.php patch common_master_data.m_title_layout [)"
                    R"({"tid": 1, "type": 3, "name": "P", "img": "", "file": "101"},)"
                    R"({"tid": 1, "type": 2, "name": "Movie A", "img": "", "file": "m1.mp4"},)"
                    R"({"tid": 1, "type": 4, "name": "P1", "img": "", "file": "d1.png"},)"
                    R"({"tid": 1, "type": 2, "name": "Movie B", "img": "", "file": "m2.mp4"}] times 1)");
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/100") != nullptr; }, 20));
    RunSeconds(1);
    TakeFailures();
    // The row must really be there, so that the tap below is one that a reader could make.
    ASSERT_TRUE(Scene::TryFind("DetailGrid/3"));
    auto* top = Scene::FindComponent<TitleTopContainer>();
    top->OnTapObject(3);
    RunFrames(2);
    EXPECT_THAT(SessionData::Get(SessionDataKey::MOVIE_URL), testing::HasSubstr("m1.mp4"));
    TakeFailures();
}

// The star is sent as it was seen, once however often it is tapped meanwhile, and shows the picture of the answer.
TEST_F(TitleSceneTest, TheStarSendsWhatItShowedOnceAndShowsTheAnswersPicture) {
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
    Layout::LoadScene("TitleScene");
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("PrologueButtonGrid/100") != nullptr; }, 20));
    RunSeconds(1);
    TakeFailures();
    auto* top = Scene::FindComponent<TitleTopContainer>();
    ASSERT_NE(top, nullptr);
    // The state is kept as it was before the taps, because it is both what must be sent and what
    // must have changed afterwards.
    const int favorite = top->favorite;
    Tarnix::TXPermanentData::SetData("PUSH_NOTICE_INFO_FLAG", "1");
    // The answer is delayed, so the second tap falls while the first call is still open; with a
    // quick answer it could count as a new choice.
    service.Command("fail /api/title_favorite_api.php late 1 times 1");
    top->OnTapFavoriteButton();
    top->OnTapFavoriteButton();
    RunSeconds(3);
    const auto calls = service.Calls("/api/title_favorite_api.php");
    ASSERT_EQ(calls.size(), 1u);
    // The flag sent is the state before the tap, not the one wished for; the service turns it
    // round and its answer sets the new one.
    EXPECT_EQ(calls[0]["params"]["favorite_flag"].ToText(), std::to_string(favorite));
    EXPECT_EQ(calls[0]["params"]["title_id"].ToText(), "1");
    EXPECT_NE(top->favorite, favorite);
    // The expected picture follows from the answer, so the test works whether the title starts as
    // a favourite or not.
    const char* shown = top->favorite == TitleTopContainer::FAVORITE_ON ? "On" : "Off";
    Node& star = Scene::Find("FavoriteButton");
    EXPECT_TRUE(star.Find(shown).IsActiveSelf());
    EXPECT_FALSE(star.Find(top->favorite == TitleTopContainer::FAVORITE_ON ? "Off" : "On").IsActiveSelf());
    EXPECT_EQ(star.Find<Sprite>(shown).SpriteName(),
              top->favorite == TitleTopContainer::FAVORITE_ON ? "icon_star_on" : "icon_star_off");
}

// A row's price says the sale it is on: the price before the sale, or on the main list a time sale from the regular
// price, each with what it takes off. The spin-off list knows no time sale; without a saving the plain price stays.
TEST_F(TitleSceneTest, ARowsPriceShowsItsSaleAndTheSpinOffListOnlyTheSaleBeforeIt) {
    struct Sale {
        bool isSub;
        int before, base, timeSale;  // the price before the sale, the regular price, the reader's time-sale price
        const char* shown;           // the sale as "before / after / off", or empty for the plain price
    };
    // The price is 300 in all cases. A time sale takes 400 - 250 = 150 off the regular price, and
    // an earlier price of 500 means 500 - 300 = 200 off. An earlier price of 300 saves nothing,
    // and neither does a regular price of 400 without a time sale, so the plain price stays.
    const Sale cases[] = {{false, 0, 400, 250, "400 Coins / → 250 Coins / 150 Coins Off!"},
                          {true, 0, 400, 250, ""},
                          {false, 500, 400, 0, "500 Coins / → 300 Coins / 200 Coins Off!"},
                          {true, 500, 400, 0, "500 Coins / → 300 Coins / 200 Coins Off!"},
                          {false, 300, 400, 0, ""},
                          {false, 0, 400, 0, ""}};
    for (const Sale& sale : cases) {
        SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, 1);
        // The session names the tab to open with: 3 for the spin-off list and 2 for the main one.
        SessionData::Set(SessionDataKey::TITLE_SCENE_SELECT_TAB_FROM_WEBVIEW, sale.isSub ? 3 : 2);
        Layout::LoadScene("TitleScene");
        // The container is looked up at each call, since it does not exist until the page is
        // built. The return type is written out because the two branches give pointers to
        // different classes with a common base.
        const auto list = [&]() -> TitleStoryTab* {
            if (sale.isSub) return Scene::FindComponent<TitleSubContainer>();
            return Scene::FindComponent<TitleMainContainer>();
        };
        ASSERT_TRUE(RunUntil([&] { return list() && !list()->mMGstoryDtoList.empty(); }, 20));
        RunSeconds(2);
        TakeFailures();
        TitleStoryTab& tab = *list();
        const int index = 0;
        // Works on a copy of the first story, so its ids, name and sort number stay real and only
        // the fields that decide about the price are set.
        MGstoryDto story = *tab.mMGstoryDtoList[index];
        story.storyType = MGstoryDao::TYPE_MAIN;
        story.playLimitStoryFlag = 0;
        story.freeChapterId = 70;
        story.allStoryFreeFlag = 0;
        story.exchangePoint = 300;
        story.saleBeforeExchangePoint = sale.before;
        story.baseExchangePoint = sale.base;
        story.exchangeFlag = story.exchangeItemPeriodFlag = 1;
        // The lists are cleared for each case, or a purchase or a time sale from an earlier one
        // would change the button.
        UserDao::purchaseGstoryList.clear();
        UserDao::timeSaleItem.clear();
        if (sale.timeSale) UserDao::timeSaleItem.push_back({.gstoryId = story.gstoryId, .salePoint = sale.timeSale});
        // The two lists take the changed story by different ways. The spin-off list shows what is
        // in its own rows, so the row is exchanged there and redrawn. The main list reads the
        // stories again, so the change has to go into the shared table as a raw record.
        if (sale.isSub) {
            tab.mMGstoryDtoList[index] = Row<MGstoryDto>(story);
            tab.OnTapAllStory();
        } else {
            // Doubled braces stand for single ones in the format string, and the numbered ones
            // take the values.
            Json row = Json::Parse(Format(
                R"({{"gsid":{0},"geid":{1},"st":2,"tid":{2},"cid":{3},"sort":{4},"name":"{5}","fcid":70,"epn":300,)"
                R"("sbepn":{6},"bepn":{7},"excflg":1,"eiflg":1}})",
                story.gstoryId, story.genreId, story.titleId, story.charaId, story.sortNumber, story.name.value_or(""),
                sale.before, sale.base));
            // The shared table then holds this story alone, so it is sure to be row 0 of its
            // character's list.
            MGstoryDao::Singleton().setList(Json::Parse("{}").Set("1", std::move(row)));
            static_cast<TitleMainContainer&>(tab).ShowGstory(static_cast<TitleMainContainer&>(tab).mCenterCharaIndex);
        }
        RunSeconds(2);
        const std::string what = std::string(sale.isSub ? "sub" : "main") + " " + std::to_string(sale.before) + " " +
                                 std::to_string(sale.timeSale);
        // The name of the row depends on the sort order, so index 0 may be 000 or 999.
        Node& exchange = tab.Find("StoryGrid")
                             .Find(TitleStoryTab::RowName(index, tab.isSortAscending))
                             .Find("Buttons/ExchangeButton");
        ASSERT_TRUE(exchange.IsActiveSelf()) << what;
        // The plain label keeps its text also when a sale hides it.
        EXPECT_EQ(exchange.Find<Label>("Label").Text(), "300 Coins") << what;
        const bool onSale = *sale.shown != '\0';
        // Exactly one of the two is shown: the sale's three labels or the plain price.
        EXPECT_EQ(exchange.Find("SaleObject").IsActiveSelf(), onSale) << what;
        EXPECT_EQ(exchange.Find("Label").IsActiveSelf(), !onSale) << what;
        if (onSale) {
            EXPECT_EQ(exchange.Find<Label>("SaleObject/BeforePointLabel").Text() + " / " +
                          exchange.Find<Label>("SaleObject/AfterPointLabel").Text() + " / " +
                          exchange.Find<Label>("SaleObject/DiscountLabel").Text(),
                      sale.shown)
                << what;
        }
    }
}

}  // namespace
