/*
 * Checks the tabs of the home screen at two levels: what a reply leaves in the tables, and what
 * the real scene then shows. The cases about data hand JSON straight to a reader, or bend a reply
 * of the local service with its "fail" command, and then look at the DAOs. Those DAOs are static,
 * so within a case a later read meets what an earlier one left, and the order of calls is part of
 * what is tested. The cases about the scene call OpenHome, tap the tab header and run frames or
 * seconds before they look at the node tree.
 */
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/data/home/RankingTabDao.h"
#include "app/home/data/HomeCommonDao.h"
#include "app/home/data/SeemoreInfoDao.h"
#include "app/home/tabs/FeatureTabContainer.h"
#include "app/home/tabs/FeatureTabDao.h"
#include "app/home/tabs/HomeFreeLayoutDao.h"
#include "app/home/tabs/HomeTabContainer.h"
#include "app/home/tabs/NewTabController.h"
#include "app/home/tabs/NewTabDao.h"
#include "app/home/tabs/NewTabTitleFilterController.h"
#include "platform/core/Scope.h"
#include "platform/io/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "tests/app/home/HomeTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Adds a look at a tab's column to the registered reader and the opened scene that HomeTest
// provides.
class HomeTabsTest : public HomeTest {
protected:
    // Reads the names in child order, so a test can check the order of the blocks as well as their
    // presence. Nothing is filtered out: a child that is switched off is listed too.
    static std::vector<std::string> BlockNames(const char* tab) {
        std::vector<std::string> names;
        for (Node* block : Scene::Find(tab).Find("ContentsTable").Children()) names.push_back(block->name);
        return names;
    }
};

// Both replies carry a row with hlid 1. The merged table keeps the home's "Home row" for it and
// gains just hlid 2, so it holds two rows and not three.
TEST_F(HomeTabsTest, ATabsRowsJoinTheHomeTableForTheirListsButStayOnTheirTab) {
    ASSERT_TRUE(HomeDao::homeDataDao(Json::Parse(R"({"m_home_layout_list": [
        {"hlid": 1, "type": 2, "name": "Home row", "category": 1, "label": "", "sort": 10, "img": "", "icon": "",
         "mpid": 0}]})")));
    // Has to run between the two reads: the rows in the table at this point are the home's own,
    // and a row that joins later is what IsOtherTabsRow reports.
    HomeTabBuild::KeepHomeRows();
    ASSERT_TRUE(FeatureTabDao::homeFeatureDataDao(Json::Parse(R"({"m_home_layout_list": [
        {"hlid": 1, "type": 2, "name": "Same id", "category": 1, "label": "", "sort": 10, "img": "", "icon": "",
         "mpid": 0},
        {"hlid": 2, "type": 2, "name": "Feature row", "category": 1, "label": "", "sort": 20, "img": "", "icon": "",
         "mpid": 0}]})")));
    const Rows<MHomeLayoutDto> merged = HomeDao::mHomeLayoutDao->GetDtoList();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->name, "Home row");
    EXPECT_FALSE(HomeTabBuild::IsOtherTabsRow(merged[0]));
    EXPECT_TRUE(HomeTabBuild::IsOtherTabsRow(merged[1]));
    // The tab's own tables still hold both of its rows, hlid 1 included, although the home table
    // turned that one away.
    EXPECT_EQ(FeatureTabDao::tables.LayoutRows().size(), 2u);
}

// A text of the layout tables that the server sends as null stays none, and an empty one empty.
TEST_F(HomeTabsTest, ALayoutTablesNullTextStaysNone) {
    const auto layout = Json::Parse(R"({"hlid": 1, "type": 2, "name": null, "category": 1, "label": "", "sort": 10,
                                        "img": null, "icon": "i.png", "mpid": 0, "bnimg": null})")
                            .To<MHomeLayoutDto>();
    const auto banner = Json::Parse(R"({"hlid": 1, "tid": 1, "gsid": 101,
                                        "scenario_choice_data": {"chapter_name": null, "now_time": ""}})")
                            .To<MHomeLayoutBannerDto>();
    const auto announce =
        Json::Parse(R"({"habid": 1, "hlid": 1, "img": null, "type": 1, "data": ""})").To<MAnnounceBannerDto>();
    const auto feature = Json::Parse(R"({"hlid": 1, "grid": 2, "line": 0, "type": 1, "label": null, "img": "",
                                         "bg_col": "#FFFFFF", "ch_col": "#000000", "sort": 1, "mpid": 0})")
                             .To<MFeatureGroupDto>();
    const auto header = Json::Parse(R"({"mpid": 3, "img": "", "text": null})").To<MMorePopupHeaderDto>();
    const auto entry = Json::Parse(R"({"grid": 2, "data": null})").To<MFeatureListDto>();
    const auto startup = Json::Parse(R"({"stpid": 1, "url": null, "di": 0})").To<MStartupPopupDto>();
    // An optional without a value and one that holds "" compare as different, which is what lets
    // the pairs below tell a null text from an empty one.
    const std::optional<std::string> none, empty("");
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {layout.name, none},
        {layout.displayLabel, empty},
        {layout.imagePath, none},
        {layout.bannerImagePath, none},
        {banner.scenarioChoiceDto->chapterName, none},
        {banner.scenarioChoiceDto->nowTime, empty},
        {announce.imgUrl, none},
        {announce.actionData, empty},
        {feature.displayLabel, none},
        {feature.imageFileName, empty},
        {header.label, none},
        {header.imgUrl, empty},
        {entry.actionData, none},
        {startup.url, none},
    };
    // The index names the failing pair, counted from 0: "text 3" is the layout's bannerImagePath.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "text " << i;
    // The accessor gives a plain empty text for the null img, so its callers need not handle the
    // missing value that the field itself keeps.
    EXPECT_EQ(layout.ImagePath(), "");
}

// What a tab's design puts in its column is a placeholder: it is switched off as the tab is made.
// A row is built from the set of tables that its name picks: "home" has the reader's favourites, "new" the new tab's
// tables, and any other name the home's without favourites, where a row of favourites builds nothing.
TEST_F(HomeTabsTest, ARowsSetOfTablesIsPickedByItsName) {
    OpenHome();
    HomeTabContainer& home = *Scene::FindComponent<HomeTabContainer>();
    // The favourites are filled by hand so that there is something to build from. With an empty
    // table the two checks for a missing block would hold whatever name was passed.
    HomeDao::uFavoritesDao.emplace();
    HomeDao::uFavoritesDao->SetDtoList({Row<UFavoritesDto>(UFavoritesDto{.titleId = 1})});
    MHomeLayoutDto favorites;
    favorites.homeLayoutType = E_HomeLayoutType::titleLayoutType;
    favorites.category = E_HomeLayoutCategoryType::COMMON;
    favorites.name = "Favorites";
    // The sort number becomes the block's name, so 9999 gives a block that can be told from those
    // the service sends.
    favorites.sortNumber = 9999;
    const auto built = [&] { return Contains("9999"); };
    // The two names that build nothing are tried before "home". A block built for "home" would
    // stay in the column and make the checks for its absence fail.
    home.CreateLayout(Row<MHomeLayoutDto>(favorites), "other");
    RunFrames(2);
    EXPECT_THAT(BlockNames("Home"), Not(built()));
    home.CreateLayout(Row<MHomeLayoutDto>(favorites), "new");
    RunFrames(2);
    EXPECT_THAT(BlockNames("Home"), Not(built()));
    home.CreateLayout(Row<MHomeLayoutDto>(favorites), "home");
    RunFrames(2);
    EXPECT_THAT(BlockNames("Home"), built());
}

TEST_F(HomeTabsTest, PlaceholdersInATabsColumnNeverShow) {
    // The home's container and the feature tab's are put on the same small tree in turn, since
    // each must switch the placeholder off by itself.
    for (const bool isHome : {true, false}) {
        Node& tab = Node::Create("Tab", &Scene::Root());
        Node& table = tab.AddChild("ContentsTable");
        table.Add<Table>();
        table.AddChild("Placeholder");
        tab.AddChild("Empty");
        // The cast gives both branches the common type Component&, which the conditional operator
        // needs. One branch runs per pass, so the tab gets a single container, and the check
        // follows without a frame in between.
        isHome ? static_cast<Component&>(tab.Add<HomeTabContainer>()) : tab.Add<FeatureTabContainer>();
        EXPECT_FALSE(table.Find("Placeholder").IsActiveSelf()) << isHome;
        // Takes the tree away before the next pass makes another node called "Tab".
        tab.Destroy();
    }
}

TEST_F(HomeTabsTest, ABadRowStopsATabsBlockAndKeepsWhatCameBefore) {
    // The second banner lacks its hlid, so the read returns false. The good banner before it is
    // not published either: the tab's banner table and the home's both stay unset. The story list
    // stands first in this reply and is still left empty, because this reader goes by an order of
    // its own.
    EXPECT_FALSE(NewTabDao::homeNewDataDao(Json::Parse(R"({"latest_release_story_list": [{"gsid": 7}],
        "m_home_layout_banner": [{"hlid": 1, "tid": 1, "gsid": 101}, {"tid": 1}],
        "highly_recommend_info": [], "past_release_story_info": [{"release_month": 13}]})")));
    EXPECT_TRUE(NewTabDao::latestReleaseStoryList.empty());  // read after the banners
    EXPECT_FALSE(NewTabDao::tables.mHomeLayoutBannerDao);
    EXPECT_FALSE(HomeDao::mHomeLayoutBannerDao);
    EXPECT_FALSE(NewTabDao::highlyRecommendInfoDto);

    // An empty array in place of the recommendation object is accepted and gives an entry with
    // story id 0. A null story_list is accepted as well, and a month outside the calendar, 13
    // here, has an empty name where 2 gives "February".
    ASSERT_TRUE(NewTabDao::homeNewDataDao(Json::Parse(R"({"highly_recommend_info": [],
        "past_release_story_info": [{"release_month": 13}, {"release_month": 2, "story_list": null}]})")));
    EXPECT_EQ(NewTabDao::highlyRecommendInfoDto->gstoryId, 0);
    EXPECT_EQ(NewTabDao::pastReleaseStoryInfoList[0].ReleaseMonthName(), "");
    EXPECT_EQ(NewTabDao::pastReleaseStoryInfoList[1].ReleaseMonthName(), "February");

    // Each of the two replies names one picture. The second must not wipe what the first one set,
    // so "on" is still there after both.
    ASSERT_TRUE(
        HomeFreeLayoutDao::homeFreeDataDao(Json::Parse(R"({"m_home_daily_free": {"daily_free_image_on": "on"}})")));
    ASSERT_TRUE(
        HomeFreeLayoutDao::homeFreeDataDao(Json::Parse(R"({"m_home_daily_free": {"daily_free_image_off": "off"}})")));
    EXPECT_EQ(HomeFreeLayoutDao::dailyFreeImageOn, "on");
    EXPECT_FALSE(HomeFreeLayoutDao::mHomeFreeStoryBannerDao);
    // A picture that was never named leaves the content host alone.
    MasterDao::mSrcDomain = "https://host/src/";
    HomeFreeLayoutDao::dailyFreeImageOff.clear();
    EXPECT_EQ(HomeFreeLayoutDao::GetDailyFreeMeetImage(true), "https://host/src/on");
    EXPECT_EQ(HomeFreeLayoutDao::GetDailyFreeMeetImage(false), "https://host/src/");
}

TEST_F(HomeTabsTest, TheFreeBlockBringsTheCaptionsOfItsFeaturesAndOfItsStoriesThatOpenDayByDay) {
    // One load of the common data has to bring both captions. The story ids belong to the local
    // service's data, so a change there can break this test without a change in the code.
    ASSERT_TRUE(Await(HomeCommonDao::Using()));
    EXPECT_TRUE(HomeDao::GetStoryCaption(607)) << "free, and only among the features";
    EXPECT_TRUE(HomeDao::GetStoryCaption(625)) << "a chapter a day, and only among those";
}

TEST_F(HomeTabsTest, TheFilterTakesEachNewStoryOnceInItsFirstPlace) {
    ASSERT_TRUE(Await(MasterDao::Using(true)));
    // Recommended, latest and past stories are joined in that order. 303 is met again among the
    // latest and 102 again among the past, and each keeps its first place; 9999 is dropped. That
    // leaves 303, 203, 102, 304.
    ASSERT_TRUE(NewTabDao::homeNewDataDao(Json::Parse(R"({"highly_recommend_info": {"gsid": 303},
        "latest_release_story_list": [{"gsid": 203}, {"gsid": 303}, {"gsid": 9999}, {"gsid": 102}],
        "past_release_story_info": [{"release_month": 1, "story_list": [{"gsid": 102}, {"gsid": 304}]}]})")));
    // The ownership is set at the service after the fixture's own call to the user API, so the
    // call has to be repeated for the client to learn of it.
    service.Command("set ownedStories.303 true");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));

    // An empty first argument filters nothing. With 3 in it, 303 and 304 remain, and with true as
    // the second argument the owned 303 goes too. An id that matches no story, such as 6, gives an
    // empty list and not the full one.
    EXPECT_THAT(NewTabController::FilteredStoryIds({}, false), ElementsAre(303, 203, 102, 304));
    EXPECT_THAT(NewTabController::FilteredStoryIds({3}, false), ElementsAre(303, 304));
    EXPECT_THAT(NewTabController::FilteredStoryIds({3}, true), ElementsAre(304));
    EXPECT_THAT(NewTabController::FilteredStoryIds({6}, false), ElementsAre());
}

TEST_F(HomeTabsTest, TheRankingIsAskedOnceAndABadRowKeepsTheRowsBeforeIt) {
    Await(RankingTabDao::Using());
    Await(RankingTabDao::Using());
    // The second Using finds the ranking already there, so the service has seen one call and not
    // two.
    EXPECT_EQ(service.Calls("/api/home_ranking_api.php").size(), 1u);
    EXPECT_FALSE(RankingTabDao::rankingDao->GetDtoListTypeStory(RankingDao::RANGE_WEEK).empty());

    RankingDao ranking;
    // The third row has no "dc" and makes the reading throw, but the two rows before it have been
    // added by then and stay. The average is taken from a text, "4.25", as well as from a number.
    EXPECT_THROW(ranking.SetRankingList(Json::Parse(R"([{"id": 1, "rt": 1, "st": 3, "rc": 2, "ra": "4.25", "dc": 9},
        {"id": 2, "rt": 2, "st": 3, "rc": 1, "ra": 3, "dc": 1}, {"id": 3, "rt": 1, "st": 3, "rc": 1, "ra": 1}])")),
                 JsonError);
    ASSERT_EQ(ranking.mRankingList.size(), 2u);
    EXPECT_DOUBLE_EQ(ranking.mRankingList[0]->ratingAverage, 4.25);
    // The row with rt 2 is the one that counts for the month, so id 2 is found and id 1 is not.
    EXPECT_EQ(ranking.GetDtoListTypeStory(RankingDao::RANGE_MONTH).at(0)->id, 2);
    ranking.SetCahraStory(Json::Parse(R"([{"chid": 11, "gsid": 101}, {"chid": 11, "gsid": 102}])"));
    // Character 11 has two rows and the first one, 101, wins. A character without a row gives 0
    // instead of an error.
    EXPECT_EQ(ranking.GetCharaStory(11), 101);
    EXPECT_EQ(ranking.GetCharaStory(12), 0);
}

// A reply replaces the whole ranking. A row that lacks a key ends the reading there: the lists after it stay empty,
// and the call counts as done all the same. A call given up on changes nothing and is asked again.
TEST_F(HomeTabsTest, EachRankingReplyStandsAloneAndAFaultEndsItsReading) {
    // Makes the comma the decimal point of the global locale. A stream created under it would read
    // "4.25" as 4, so the average checked below shows that the parsing does not depend on the
    // locale.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale takes ownership of the facet, so the bare new needs no matching delete. The
    // call returns the previous global locale, which is kept for the way back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Runs on leaving the test, also when an ASSERT returns early. Without it the comma would
    // carry over into the tests that follow.
    const Finally restore([&] { std::locale::global(before); });
    Settings::Set("DEVELOPMENT_BUILD", true);
    // Bends the next ranking call and no more; with "times 1" the calls after it get the service's
    // usual answer again.
    const auto reply = [this](const std::string& data) {
        service.Command("fail /api/home_ranking_api.php patch . " + data + " times 1");
    };
    reply(R"({"ranking": {"ranking_list": [{"id": 5, "rt": 2, "st": 3, "rc": 10, "ra": "4.25", "dc": "7"},
        {"id": 6, "rt": 1, "st": 3, "rc": 1, "ra": 3, "dc": 1}, {"id": "8", "rt": 2, "st": 3, "rc": 2, "ra": 1.5, "dc": 2},
        {"id": 9, "rt": 2, "st": 1, "rc": 0, "ra": 0, "dc": 0}],
        "ranking_chara_story": [{"chid": 3, "gsid": 40}, {"chid": 3, "gsid": 41}],
        "ranking_story_caption": [{"gsid": 40, "cptn": null}]}})");
    Await(RankingTabDao::Using());
    ASSERT_TRUE(RankingTabDao::isDone);
    // Keeping this pointer also keeps the old object alive, so its address cannot be given to a
    // new ranking and the comparison of pointers further down is sound.
    const std::shared_ptr<RankingDao> first = RankingTabDao::rankingDao;
    // Of the four rows 5 and 8 are left: 6 has another range (rt 1) and 9 another kind (st 1). The
    // id "8" and the count "7" arrive as texts and are read as numbers.
    const Rows<RankingDto> month = first->GetDtoList(RankingDao::RANGE_MONTH, RankingDao::SUMMARY_STORY);
    ASSERT_EQ(month.size(), 2u);
    EXPECT_EQ(month[0]->id, 5);
    EXPECT_EQ(month[1]->id, 8);
    EXPECT_DOUBLE_EQ(month[0]->ratingAverage, 4.25);
    EXPECT_EQ(month[0]->downloadCount, 7);
    ASSERT_EQ(first->GetDtoListTypeTitle(RankingDao::RANGE_MONTH).size(), 1u);
    EXPECT_EQ(first->GetDtoListTypeTitle(RankingDao::RANGE_MONTH)[0]->id, 9);
    EXPECT_TRUE(first->GetDtoListTypeChara(RankingDao::RANGE_MONTH).empty());
    EXPECT_EQ(first->GetCharaStory(3), 40);
    EXPECT_EQ(first->GetCharaStory(99), 0);
    // The caption's row is stored though its text is null, so the size is 1. A lookup gives
    // nullopt for it just as for story 41, which has no row.
    ASSERT_EQ(first->mStoryCaption.size(), 1u);
    EXPECT_EQ(first->GetStoryCaption(40), std::nullopt) << "a null caption stays null";
    EXPECT_EQ(first->GetStoryCaption(41), std::nullopt);
    Await(RankingTabDao::Using());
    EXPECT_EQ(service.Calls("/api/home_ranking_api.php").size(), 1u);
    EXPECT_EQ(RankingTabDao::rankingDao, first);

    // Lets the next Using call the service again. The old ranking is left in place until a new one
    // has been read, as the abandoned call below shows.
    RankingTabDao::Reset();
    // The second row lacks "dc". Row 1 stays, and the character list behind the ranking list is
    // not reached, so character 3 gives 0 where the first reply gave 40.
    reply(R"({"ranking": {"ranking_list": [{"id": 1, "rt": 1, "st": 1, "rc": 1, "ra": 1, "dc": 1},
        {"id": 2, "rt": 1, "st": 1, "rc": 1, "ra": 1}], "ranking_chara_story": [{"chid": 3, "gsid": 40}]}})");
    testing::internal::CaptureStderr();
    Await(RankingTabDao::Using());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("error: ランキングデータ取得失敗\n"));
    EXPECT_TRUE(RankingTabDao::isDone);
    const std::shared_ptr<RankingDao> broken = RankingTabDao::rankingDao;
    EXPECT_NE(broken, first);
    ASSERT_EQ(broken->mRankingList.size(), 1u);
    EXPECT_EQ(broken->mRankingList[0]->id, 1);
    EXPECT_TRUE(broken->mCharaStory.empty());
    EXPECT_EQ(broken->GetCharaStory(3), 0);

    RankingTabDao::Reset();
    service.Command("fail /api/home_ranking_api.php http 408 times 1");
    bool isEnded = false;
    // The call runs as a task of its own because the test has to go on and close the popup while
    // the call is still waiting. The flag is passed as a parameter and not captured: the parameter
    // is copied into the coroutine's frame, while a capture would live in the lambda object, which
    // is gone after this statement.
    Node::Create("Caller").StartTask([](bool* ended) -> Task {
        co_await RankingTabDao::Using();
        *ended = true;
    }(&isEnded));
    // Gives the failed reply time to arrive and its popup time to open before it is closed.
    RunSeconds(1);
    CommonPopupManager::ClosePopup();  // the reader gives up
    // Using comes back to its caller even when the call was given up, so its return is no sign of
    // success; isDone is.
    ASSERT_TRUE(RunUntil([&] { return isEnded; }, 5));
    EXPECT_FALSE(RankingTabDao::isDone);
    EXPECT_EQ(RankingTabDao::rankingDao, broken);

    // No Reset is needed here, since the abandoned call left isDone false. A null ranking counts
    // as a complete, empty one: it logs no failure and still replaces the old object.
    reply(R"({"ranking": null})");
    testing::internal::CaptureStderr();
    Await(RankingTabDao::Using());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(testing::HasSubstr("ランキングデータ取得失敗")));
    EXPECT_TRUE(RankingTabDao::isDone);
    EXPECT_TRUE(RankingTabDao::rankingDao->mRankingList.empty());
    EXPECT_NE(RankingTabDao::rankingDao, broken);
}

TEST_F(HomeTabsTest, AListThatTheHomeCallLeftOutIsFetchedAndJoinsTheHomeTablesOnce) {
    ASSERT_TRUE(Await(HomeCommonDao::Using()));
    // Shows that the home call really lacks list 401; otherwise the rows found later could have
    // come from there.
    EXPECT_FALSE(HomeDao::mHomeLayoutDao->GetDtoListLayout(401));
    const Json ask{{"layout_id", 401}, {"layout_type", 2}, {"popup_id", 0}};

    // A bad row keeps what came before it.
    service.Command(R"(fail /api/get_seemore_info_api.php patch m_home_layout_banner [{"hlid":401}] times 1)");
    // The patched banner has neither tid nor gsid. The layout row is read before it and stays, and
    // no banner of list 401 is added.
    Await(SeemoreInfoDao::Using(ask));
    EXPECT_EQ(HomeDao::mHomeLayoutDao->GetDtoListLayout(401)->displayLabel, "Every story");
    EXPECT_TRUE(HomeDao::mHomeLayoutBannerDao->GetDtoListLayout(401).empty());

    // Asked for twice with whole replies, the list still has 32 banners and not 64: rows that have
    // already joined are not added again.
    Await(SeemoreInfoDao::Using(ask));
    Await(SeemoreInfoDao::Using(ask));
    EXPECT_EQ(HomeDao::mHomeLayoutBannerDao->GetDtoListLayout(401).size(), 32u);
}

// A row that lacks a key is logged and stops the reading; any other bad value is reported as a failure.
TEST_F(HomeTabsTest, AListsOwnCallReportsAValueOfTheWrongKind) {
    ASSERT_TRUE(Await(HomeCommonDao::Using()));
    const Json ask{{"layout_id", 401}, {"layout_type", 2}, {"popup_id", 0}};
    service.Command(R"(fail /api/get_seemore_info_api.php patch m_home_layout_banner [{"hlid":401}] times 1)");
    Await(SeemoreInfoDao::Using(ask));
    // Looked at between the two calls, so that the one failure counted at the end belongs to the
    // second call.
    EXPECT_TRUE(TakeFailures().empty());

    // All the keys are present this time, and the fault is the array where hlid should be a
    // number.
    service.Command(
        R"(fail /api/get_seemore_info_api.php patch m_home_layout_banner [{"hlid":[401],"tid":1,"gsid":101}] times 1)");
    Await(SeemoreInfoDao::Using(ask));
    EXPECT_EQ(TakeFailures().size(), 1u);
    EXPECT_EQ(HomeDao::mHomeLayoutDao->GetDtoListLayout(401)->displayLabel, "Every story") << "what came before stays";
}

// A list's own call reads its tables in the reply's order, and takes a null announce or choice list for an empty one.
TEST_F(HomeTabsTest, AListsOwnCallStopsAtABadRowInTheRepliesOrderAndTakesANullAnnounceListAsEmpty) {
    EXPECT_FALSE(
        SeemoreInfoDao::Read(Json::Parse(R"({"m_home_layout_banner": [{"hlid": 1, "tid": 1, "gsid": 101}, {"tid": 1}],
        "m_home_layout_list": [{"hlid": 1, "type": 2, "name": "After", "category": 1, "label": "", "sort": 10, "img": "",
                                "icon": "", "mpid": 0}]})")));
    EXPECT_FALSE(HomeDao::mHomeLayoutDao) << "it comes after the bad row";

    // A null list leaves a table that exists and is empty, unlike the unset table above. The
    // announces go to the home's tables, the choices to the tables of this call.
    ASSERT_TRUE(SeemoreInfoDao::Read(
        Json::Parse(R"({"m_announce_banner_feature_list": null, "m_scenario_choice_story_list": null})")));
    ASSERT_TRUE(HomeDao::mAnnounceBannerDao);
    EXPECT_TRUE(HomeDao::mAnnounceBannerDao->GetDtoList().empty());
    ASSERT_TRUE(SeemoreInfoDao::tables.mHomeScenarioChoiceBannerDao);
    EXPECT_TRUE(SeemoreInfoDao::tables.mHomeScenarioChoiceBannerDao->GetDtoList().empty());
}

TEST_F(HomeTabsTest, EachTabShowsItsOwnBlocksInTheServicesOrder) {
    OpenHome();
    // Looks for the block below the named tab, because both tabs have a block called "0020".
    const auto header = [](const char* tab, const char* block) {
        return Scene::Find(tab).Find<Label>(std::string("ContentsTable/") + block + "/ContentHeader/Label").Text();
    };
    Tap(Scene::Find("TabHeader/Bar/Tab3"));
    RunSeconds(1);
    EXPECT_THAT(BlockNames("Feature"), ElementsAre("0010", "0020", "0030", "0040"));
    EXPECT_EQ(header("Feature", "0020"), "For a rainy weekend");
    // The tab that is not showing cannot be found by name, so the home has to be tapped again
    // before its header can be read.
    EXPECT_FALSE(Scene::TryFind("Home"));
    Tap(Scene::Find("TabHeader/Bar/Tab0"));
    RunSeconds(1);
    EXPECT_EQ(header("Home", "0020"), "Start reading for free");
}

TEST_F(HomeTabsTest, ATabThatIsNotShowingLetsGoOfItsPicturesAndFetchesThemWhenShownAgain) {
    // Static, so that the fetch below can use it without a capture. That fetch is a coroutine held
    // in a global hook, where a captured reference could outlive the test's locals.
    static std::vector<std::string> fetched;
    // Takes the hook out and empties the list at the end, also after a failed ASSERT, so that no
    // other test fetches through it.
    const auto restore = Finally([] {
        Picture::fetch = nullptr;
        fetched.clear();
    });
    // Stands in for the network: it notes the origin asked for and answers with a small texture
    // that carries it.
    Picture::fetch = [](std::string origin, Vec2) -> TaskOf<TexturePtr> {
        fetched.push_back(origin);
        TexturePtr texture = Texture::Create(4, 4);
        texture->origin = origin;
        co_return texture;
    };
    OpenHome();
    Tap(Scene::Find("TabHeader/Bar/Tab3"));
    RunSeconds(1);
    // One on show and one in a panel that is hidden for now: both are let go of.
    Node& feature = Scene::Find("Feature");
    Node& hidden = feature.AddChild("Hidden");
    hidden.SetActive(false);
    std::vector<Picture*> pictures;
    for (Node* parent : {&feature, &hidden}) {
        Picture& picture = parent->AddChild("Cover").Add<Picture>();
        picture.texture = Texture::Create(4, 4);
        // The origin is what a picture asks for again once its texture is gone, so each cover gets
        // one that can be recognised in the list.
        picture.texture->origin = "cover-" + parent->name;
        pictures.push_back(&picture);
    }

    Tap(Scene::Find("TabHeader/Bar/Tab0"));
    RunFrames(2);
    for (Picture* picture : pictures) {
        EXPECT_EQ(picture->texture, nullptr);
        EXPECT_TRUE(picture->IsGivenBack());
    }
    // The home tab, shown again, may fetch its own pictures.
    fetched.clear();

    // Shown again, what is on show comes back; the hidden panel's picture waits until its panel is shown.
    Tap(Scene::Find("TabHeader/Bar/Tab3"));
    RunFrames(2);
    EXPECT_THAT(fetched, Contains("cover-Feature"));
    EXPECT_THAT(fetched, Not(Contains("cover-Hidden")));
    ASSERT_NE(pictures[0]->texture, nullptr);
    // Showing the panel is enough to fetch its picture; the tab need not be tapped again.
    hidden.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(fetched, Contains("cover-Hidden"));
    EXPECT_NE(pictures[1]->texture, nullptr);
}

TEST_F(HomeTabsTest, TheNewTabsFilterScrollsTheCarouselAwayButTheListNoFurtherThanTheCarouselsHeight) {
    OpenHome();
    Tap(Scene::Find("TabHeader/Bar/Tab1"));
    RunSeconds(1);
    Node& list = Scene::Find("ContentsPanel");
    ASSERT_EQ(list.position.y, 0);
    Tap(Scene::Find("TitleFilter/FilterButton"));
    RunFrames(2);
    // The jump is made by the opening of the filter, from 0 to 296 - 84 = 212.
    EXPECT_EQ(list.position.y, 212) << "296 less the filter's 84, and no further than 212";
    EXPECT_EQ(Scene::Find("AnnounceSlot").Find("Announce").position.y, 475);
    EXPECT_EQ(Scene::TryFind("IconButtonGroup/Grid"), nullptr) << "the icon buttons stay hidden";
    // Waits to see that the list rests at 212 and that no later movement carries it on or back.
    RunSeconds(1);
    EXPECT_EQ(list.position.y, 212);

    // Closes the filter, so that the third tap opens it again with the list at 250. As 250 is
    // already past 212, the list is not pulled back.
    Tap(Scene::Find("TitleFilter/FilterButton"));
    RunFrames(2);
    list.Get<ScrollView>().MoveTo({0, 250});
    RunFrames(2);
    Tap(Scene::Find("TitleFilter/FilterButton"));
    RunFrames(2);
    EXPECT_EQ(list.position.y, 250) << "a list scrolled past the carousel stays";
}

// Deciding puts the list back at its top, a move of the code's: the icon buttons do not come back for it.
TEST_F(HomeTabsTest, DecidingTheNewTabsFilterLeavesTheIconButtonsHidden) {
    OpenHome();
    Tap(Scene::Find("TabHeader/Bar/Tab1"));
    RunSeconds(1);
    Tap(Scene::Find("TitleFilter/FilterButton"));
    RunFrames(2);
    ASSERT_EQ(Scene::Find("ContentsPanel").position.y, 212);
    Scene::Find("TitleFilter").Get<NewTabTitleFilterController>().OnDecideButton();
    // Waits long enough for a late return of the icon buttons to show, not just for the list to
    // reach its top.
    RunSeconds(5);
    EXPECT_EQ(Scene::Find("ContentsPanel").position.y, 0);
    EXPECT_EQ(Scene::TryFind("IconButtonGroup/Grid"), nullptr);
}

}  // namespace
