/*
 * Follows a search from the typed text to the request body, the call, the reading of the reply and
 * the cache of pages, then covers the search tags and the reviews. The first tests work on values
 * alone; those on SearchCallTest talk to a local service, whose replies they patch and whose calls
 * they count. SearchResultDao, SearchTagDao and SearchCommentDao keep their state in statics, so a
 * test that depends on a certain stock or flag sets it before it calls Using. A stock decides
 * through Holds whether a page is asked for, and receives through Add what was read.
 */
#include "app/data/MasterDao.h"
#include "app/data/SearchCommentDao.h"
#include "app/discover/search/SearchDataStocker.h"
#include "app/discover/search/SearchResultDao.h"
#include "app/discover/search/SearchTagDao.h"
#include "platform/io/Settings.h"
#include "tests/support/LocalService.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Send = SearchResultDto::Send;

namespace {

// One typed text with the tags and free words expected from it, both in the order of their first
// appearance.
struct WordsCase {
    const char* text;
    std::vector<std::string> tags, freeWords;
};

TEST(SearchWordsTest, ASearchTextSplitsIntoTagsAndFreeWords) {
    // In the first row the ideographic space splits words, the full-width mark becomes a plain
    // "#", and the second "#love" is dropped. In the last row a lone "#" counts as a tag, while a
    // "#" inside a word makes none and a tab does not split, so "a#b\tc" stays one word.
    const WordsCase cases[] = {
        {"#love\u3000story \uFF03drama #love x", {"#love", "#drama"}, {"story", "x"}},
        {"   ", {}, {}},
        {"", {}, {}},
        {"# a#b\tc a", {"#"}, {"a#b\tc", "a"}},
    };
    for (const WordsCase& c : cases) {
        const Send send(c.text);
        EXPECT_EQ(send.tags, c.tags) << c.text;
        EXPECT_EQ(send.free_words, c.freeWords) << c.text;
    }
    // The joined text puts the tags before the free words, whatever their order was when typed,
    // and doubled blanks leave no empty word.
    EXPECT_EQ(Send("#love\u3000story \uFF03drama  #love x").org_search_words(), "#love #drama story x");
}

// `Copy` takes the numbers and shares the two word lists, so later words reach both; a record copied whole owns its
// own.
TEST(SearchWordsTest, TheBodyKeepsTheHashOfEachTagAndACopySharesItsWords) {
    Send send("#drama kiss", SearchResultDto::Category::gstory, SearchResultDto::SortType::view_count,
              SearchResultDto::OrderType::desc);
    send.limit_max = 10;
    // The enums travel as numbers: gstory is 2, view_count is 1 and desc is 0. The lower limit was
    // not set and goes out as 0.
    EXPECT_EQ(send.ToDic(), Json::Parse(R"({"category": 2, "sort_type": 1, "order_type": 0, "free_words": ["kiss"],
                                             "tags": ["#drama"], "limit_min": 0, "limit_max": 10})"));
    Send copy;
    Send::Copy(copy, send);
    // Taken before the words change, so it must still show "#drama" afterwards, while `copy` shows
    // "#other".
    const Send whole = send;
    // The sharing holds because SetWords changes the lists in place; giving `send` new lists would
    // leave `copy` with the old words.
    send.SetWords("#other words");
    EXPECT_THAT(copy.tags, ElementsAre("#other"));
    EXPECT_THAT(copy.free_words, ElementsAre("words"));
    EXPECT_EQ(copy.category, SearchResultDto::Category::gstory);
    EXPECT_EQ(copy.limit_max, 10);
    copy.limit_min = 20;
    EXPECT_EQ(send.limit_min, 0);
    EXPECT_THAT(whole.tags, ElementsAre("#drama"));
}

TEST(SearchWordsTest, TheFirstSortPresetIsTheMostViewed) {
    const auto& presets = SearchResultDao::_SortOrderPair();
    // Stops the test here if the count is wrong, since the lines below index up to 2.
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].sortType, SearchResultDto::SortType::view_count);
    EXPECT_EQ(presets[0].orderType, SearchResultDto::OrderType::desc);
    EXPECT_EQ(presets[2].orderType, SearchResultDto::OrderType::asc);
}

TEST(SearchReplyTest, ListsFallBackToTheRequestAndRowsReadLeniently) {
    // The request supplies what the reply gets wrong: sort_type 9 is no known sort, so review is
    // taken from here, while order_type 0 is valid and replaces asc with desc.
    Send request("x", SearchResultDto::Category::title, SearchResultDto::SortType::review,
                 SearchResultDto::OrderType::asc);
    SearchResultDto::Response response;
    // Put in beforehand to show that a list absent from the reply is left alone, unlike
    // gstory_list, which is present but no object and reads as empty.
    response.chara_list.list.push_back(std::make_shared<SearchResultDto::Chara>());
    response.ToObj(Json::Parse(R"({"title_list": {"sort_type": 9, "order_type": 0, "limit_min": 10, "list": [
        {"m_title_id": 99999, "total_rating_avg": "4.25", "target_name": "A"}, 7,
        {"total_rating_avg": "many", "total_rating_count": "12"}]}, "gstory_list": "odd"})"),
                   request);

    const auto& titles = response.title_list;
    EXPECT_EQ(titles.sort_type, SearchResultDto::SortType::review);
    EXPECT_EQ(titles.order_type, SearchResultDto::OrderType::desc);
    EXPECT_EQ(titles.limit_min, 10);
    // Three entries give two rows, as the bare 7 is skipped. Numbers in quotes are read, so "4.25"
    // and "12" count, and the average "many" becomes 0 without costing its row.
    ASSERT_EQ(titles.list.size(), 2u);
    EXPECT_FLOAT_EQ(titles.list[0]->rating_avg, 4.25f);
    EXPECT_EQ(titles.list[0]->name, "A");
    EXPECT_FALSE(titles.list[0]->Dto);
    EXPECT_EQ(titles.list[0]->category, SearchResultDto::Category::title);
    EXPECT_EQ(titles.list[1]->rating_avg, 0);
    EXPECT_EQ(titles.list[1]->total_rating_count, 12);
    EXPECT_THAT(response.gstory_list.list, IsEmpty());
    EXPECT_EQ(response.chara_list.list.size(), 1u) << "a list that is not in the reply keeps its rows";
}

// Claims to hold any page that starts at 0 and keeps no rows, so a search must start further down
// to reach the service. Add just counts, which shows whether an answer was accepted.
class FakeStock : public SearchResultStock {
public:
    bool Holds(const Send& send) const override { return send.limit_min == 0; }
    void Add(const Send&, const SearchResultDto::Response&) override { ++added; }
    int added = 0;
};

// Registers a reader with the local service before the body of each test; calls left from that are
// cleared by the tests that count from zero.
class SearchCallTest : public LocalServiceTest {
protected:
    SearchCallTest() { RegisterReader(); }
};

TEST_F(SearchCallTest, NothingIsAskedWithoutWordsOrForAPageThatIsHeld) {
    SearchResultDao::init(std::make_unique<FakeStock>());
    service.Command("forget-calls");
    // Set beforehand so that the check below shows that neither of the two searches leaves it
    // cleared.
    SearchResultDao::isDone = true;
    // Two different reasons for silence: this text holds blanks alone and yields no words, while
    // "#love" starts at 0 and so counts as held. The held search still becomes the current
    // request, as the last check shows.
    Await(SearchResultDao::Using(Send(" \u3000 "), "test"));
    Await(SearchResultDao::Using(Send("#love"), "test"));
    EXPECT_THAT(TakePaths(), IsEmpty());
    EXPECT_TRUE(SearchResultDao::isDone);
    EXPECT_THAT(SearchResultDao::Dto().m_Send.tags, ElementsAre("#love"));
}

// A search made before any cache was given keeps its pages in the search screen's own, so it is not asked again.
TEST_F(SearchCallTest, ASearchWithoutAGivenCacheKeepsItsPagesInOneOfItsOwn) {
    Send send("love", SearchResultDto::Category::title, SearchResultDto::SortType::view_count,
              SearchResultDto::OrderType::desc);
    send.limit_max = SearchResultDao::_LIMIT_MAX_DEFAULT;
    EXPECT_TRUE(Await(SearchResultDao::Using(send, "test")));
    ASSERT_NE(SearchDataStocker::Current(), nullptr);
    RunSeconds(2);
    // Drops the calls of the first search, so that the next TakePaths shows the second one alone.
    TakePaths();
    EXPECT_TRUE(Await(SearchResultDao::Using(send, "test")));
    EXPECT_THAT(TakePaths(), IsEmpty());
}

// Leniency has a limit: an average that is no number reads as 0, but a count that is no number
// fails the whole answer. Using then returns false, isDone stays false, and neither the stock nor
// the shown response receives a row.
TEST_F(SearchCallTest, ARowThatCannotBeReadMakesADamagedAnswerThatIsNeitherKeptNorShown) {
    auto owned = std::make_unique<FakeStock>();
    // The reference is taken before ownership moves to SearchResultDao and stays usable as long as
    // that keeps the stock.
    const FakeStock& stock = *owned;
    SearchResultDao::init(std::move(owned));
    service.Command(
        R"(fail /api/get_search_result_api.php patch title_list {"list": [{"total_rating_count": "many"}]})");
    Send next("love", SearchResultDto::Category::title, SearchResultDto::SortType::view_count,
              SearchResultDto::OrderType::desc);
    // FakeStock holds whatever starts at 0, so the second page is asked for to get a call at all.
    next.limit_min = 10;
    next.limit_max = 10;
    EXPECT_FALSE(Await(SearchResultDao::Using(next, "test")));
    EXPECT_FALSE(SearchResultDao::isDone);
    EXPECT_EQ(stock.added, 0);
    EXPECT_THAT(SearchResultDao::Dto().m_Response.title_list.list, IsEmpty());
}

// The first page of a search is told to the log first, with the words as the search names them; a later page is not.
// A page that the cache holds is not asked again.
TEST_F(SearchCallTest, TheFirstPageIsLoggedBeforeItIsAskedForAndAHeldPageIsNotAsked) {
    // Compares whole request bodies, so a page counts as held only when words, category, sorting
    // and both limits are the same.
    class Stock : public SearchResultStock {
    public:
        bool Holds(const Send& send) const override {
            return std::ranges::any_of(pages, [&](const Json& page) { return page == send.ToDic(); });
        }
        void Add(const Send& send, const SearchResultDto::Response&) override { pages.push_back(send.ToDic()); }
        std::vector<Json> pages;
    };
    SearchResultDao::init(std::make_unique<Stock>());
    // The catalogue has to be loaded before the search, as the row with id 101 is expected to find
    // its story record there. The calls made for it are then forgotten, so the path list below
    // starts with the search.
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    RunSeconds(2);
    service.Command("forget-calls");
    const auto& preset = SearchResultDao::_SortOrderPair()[0];
    Send send("#love\u3000story \uFF03drama #love  x\tq # a#b", SearchResultDto::Category::gstory, preset.sortType,
              preset.orderType);
    send.limit_max = SearchResultDao::_LIMIT_MAX_DEFAULT;
    EXPECT_EQ(send.org_search_words(), "#love #drama # story x\tq a#b");
    // The patch is good for one answer, so the later page gets the service's own. The quoted id
    // "101" is read as a number, sort_type 9 falls back to the request's view_count, order_type 1
    // is taken as asc, and the 7 between the rows is skipped.
    service.Command(R"(fail /api/get_search_result_api.php patch . {"gstory_list": {"limit_min": 0, "limit_max": 10,)"
                    R"( "sort_type": 9, "order_type": 1, "list": [{"m_gstory_id": "101", "total_rating_avg": "4.25",)"
                    R"( "target_name": "N"}, 7, {"total_rating_avg": "x"}]}} times 1)");
    EXPECT_TRUE(Await(SearchResultDao::Using(send, "test")));
    const std::vector<Json> logs = service.Calls("/api/log_call_api.php");
    const Json body = service.Calls("/api/get_search_result_api.php").at(0)["params"];
    EXPECT_THAT(TakePaths(), ElementsAre("/api/log_call_api.php", "/api/get_search_result_api.php"));
    ASSERT_EQ(logs.size(), 1u);
    // The log carries the category's number and the joined words, tags first and without the
    // repeated "#love", not the text as typed.
    EXPECT_EQ(logs[0]["params"]["content"].ToString(),
              "SEARCH_INFO : search_category=2 : search_word=#love #drama # story x\tq a#b");
    EXPECT_EQ(logs[0]["params"]["log_type"], Json(1));
    EXPECT_EQ(body["category"], Json(2));
    EXPECT_EQ(body["sort_type"], Json(1));
    EXPECT_EQ(body["order_type"], Json(0));
    EXPECT_EQ(body["free_words"], Json::Parse(R"(["story", "x\tq", "a#b"])"));
    EXPECT_EQ(body["tags"], Json::Parse(R"(["#love", "#drama", "#"])"));
    EXPECT_TRUE(SearchResultDao::isDone);
    const auto& stories = SearchResultDao::Dto().m_Response.gstory_list;
    EXPECT_EQ(stories.sort_type, SearchResultDto::SortType::view_count);
    EXPECT_EQ(stories.order_type, SearchResultDto::OrderType::asc);
    ASSERT_EQ(stories.list.size(), 2u);
    EXPECT_EQ(stories.list[0]->m_gstory_id, 101);
    ASSERT_TRUE(stories.list[0]->Dto);
    EXPECT_EQ(stories.list[0]->Dto->gstoryId, 101);
    EXPECT_FLOAT_EQ(stories.list[0]->rating_avg, 4.25f);
    EXPECT_EQ(stories.list[0]->name, "N");
    EXPECT_EQ(stories.list[0]->category, SearchResultDto::Category::gstory);
    EXPECT_EQ(stories.list[1]->rating_avg, 0);
    EXPECT_FALSE(stories.list[1]->Dto);

    RunSeconds(2);
    Send again = send;
    EXPECT_TRUE(Await(SearchResultDao::Using(again, "test")));
    EXPECT_THAT(TakePaths(), IsEmpty());
    EXPECT_TRUE(SearchResultDao::isDone);

    Send next = send;
    // Just the lower limit differs, which is enough to make another page: it is not held, so it is
    // asked for, and as it does not start at 0 no log call precedes it.
    next.limit_min = 10;
    EXPECT_TRUE(Await(SearchResultDao::Using(next, "test")));
    EXPECT_THAT(TakePaths(), ElementsAre("/api/get_search_result_api.php"));
    EXPECT_EQ(SearchResultDao::Dto().m_Send.limit_min, 10);
}

// A page still on its way as another search begins is kept as its own search's, not as the one begun last.
TEST_F(SearchCallTest, APageThatOverlapsTheNextSearchIsKeptUnderItsOwnWords) {
    // Holds nothing, so both searches are sent, and notes the request that each answer is handed
    // over with.
    class Stock : public SearchResultStock {
    public:
        bool Holds(const Send&) const override { return false; }
        void Add(const Send& send, const SearchResultDto::Response&) override { pages.push_back(send.ToDic()); }
        std::vector<Json> pages;
    };
    auto owned = std::make_unique<Stock>();
    const Stock& stock = *owned;
    SearchResultDao::init(std::move(owned));
    Send more("love", SearchResultDto::Category::title, SearchResultDto::SortType::view_count,
              SearchResultDto::OrderType::desc);
    more.limit_min = 10;
    more.limit_max = 10;
    Send next("#rose", SearchResultDto::Category::title, SearchResultDto::SortType::view_count,
              SearchResultDto::OrderType::desc);
    next.limit_max = 10;
    // Started without waiting, so this page is still under way when the next search replaces the
    // current request.
    Scene::StartTask(SearchResultDao::Using(more, "test"));
    EXPECT_TRUE(Await(SearchResultDao::Using(next, "test")));
    RunSeconds(2);
    // Either answer may come first, so the order is left open. Filing a page under the current
    // request instead of its own would give `next` twice and `more` not at all.
    EXPECT_THAT(stock.pages, testing::UnorderedElementsAre(more.ToDic(), next.ToDic()));
}

// A recommended id that is no number ends the reading there: the failure is logged with its trace, what was read
// before it stays, and the tags count as fetched.
TEST_F(SearchCallTest, AFailureReadingTheRecommendedStoriesIsLoggedAndTheTagsStillCountAsFetched) {
    // The number 5 is read and "five" is not, so the list of recommended stories ends with one
    // entry.
    service.Command(R"(fail /api/get_search_tags_api.php patch . {"tags": [{"m_search_tag_id": 3, "name": "#kiss"}],)"
                    R"( "recommend_gstory_list": [5, "five"], "title_and_tag_list": {"7": [1]}} times 1)");
    // Clears what an earlier fetch left in the static state, so that the patched answer is the one
    // read.
    SearchTagDao::Reset();
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    // The fetch reports success although part of the answer could not be read, so callers cannot
    // tell from the result that recommendations are incomplete.
    EXPECT_TRUE(Await(SearchTagDao::Using()));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("error: 何かしらエラーしてます。\n"));
    EXPECT_THAT(log, testing::HasSubstr("task static TaskOf<bool> SearchTagDao::Using()"));
    EXPECT_TRUE(SearchTagDao::isDone);
    ASSERT_EQ(SearchTagDao::m_Dto.m_Response._tags.size(), 1u);
    EXPECT_THAT(SearchTagDao::RecommendGstoryIdList(), ElementsAre(5));
}

// Keys are compared as numbers, so "07" answers to 7. A value that is no list, a key that is not
// there and a missing map all give an empty optional, not an empty list.
TEST(SearchTagMapTest, ATitleFindsItsTagsByTheNumberOfItsKey) {
    const auto map = std::optional(Json::Parse(R"({"07": [1, 2], "8": "odd"})").Members());
    EXPECT_EQ(SearchTagDao::GetTitleTagList(7, map), std::vector<int>({1, 2}));
    EXPECT_FALSE(SearchTagDao::GetTitleTagList(8, map));
    EXPECT_FALSE(SearchTagDao::GetTitleTagList(9, map));
    EXPECT_FALSE(SearchTagDao::GetTagTitleList(7, std::nullopt));
}

TEST(ReviewSearchTest, AMissingKeyEndsTheReadingAtItsRow) {
    // The first row is complete, and its quoted count reads as 14. The null still takes a place,
    // as a record with id 0. The third lacks edit_date and ends the reading, which leaves two
    // rows; isDone is set nevertheless.
    SearchCommentDao::Read(Json::Parse(R"({"latest_review_list": [
        {"u_story_review_id": 1, "m_gstory_id": 2, "review_title": "t", "review_comment": "c", "edit_date": "d",
         "like_count": "14", "rating_number": 5, "story_title": "s", "story_icon_url": "u"},
        null,
        {"u_story_review_id": 3, "m_gstory_id": 2, "review_title": "t", "review_comment": "c",
         "like_count": 1, "rating_number": 5, "story_title": "s", "story_icon_url": "u"}],
      "recommend_review_list": [{"u_story_review_id": 1}]})"));
    EXPECT_TRUE(SearchCommentDao::isDone);
    ASSERT_EQ(SearchCommentDao::LatestReviewList().size(), 2u);
    EXPECT_EQ(SearchCommentDao::LatestReviewList()[0].likeCount, 14);
    EXPECT_EQ(SearchCommentDao::LatestReviewList()[1].storyReviewId, 0);
    EXPECT_THAT(SearchCommentDao::RecommendReviewList(), IsEmpty());
}

// The row has no edit_date either, so the recommended rows do without a key that ends the reading
// of the latest reviews. Without review_get_type the constructor throws, so code that builds these
// records must expect a JsonError.
TEST(ReviewSearchTest, ARecommendedRowMayLackItsTitleAndFlagButNotHowItWasPicked) {
    const Json row = Json::Parse(R"({"u_story_review_id": 1, "m_gstory_id": 2, "review_title": "t",
        "review_comment": "c", "like_count": 1, "rating_number": 4, "story_title": "s", "story_icon_url": "u",
        "review_get_type": 3})");
    const RecommendReviewListDto read(row);
    EXPECT_EQ(read.titleId, 0);
    EXPECT_EQ(read.favoriteFlag, 0);
    EXPECT_EQ(read.reviewGetType, 3);
    Json lacking = row;
    lacking.Remove("review_get_type");
    EXPECT_THROW(RecommendReviewListDto{lacking}, JsonError);
}

}  // namespace
