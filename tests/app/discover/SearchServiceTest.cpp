// The local service's search over the sample catalogue, through the search calls and the results kept for the run.
#include "app/discover/search/SearchDataStocker.h"
#include "app/discover/search/SearchTagDao.h"
#include "tests/app/discover/SearchTest.h"

using testing::ElementsAre;
using Category = SearchResultDto::Category;

namespace {

class SearchServiceTest : public SearchTest {
protected:
    // A new store for each test, as the fixture is constructed anew: the request counts below hold
    // only when nothing is kept from an earlier test.
    SearchServiceTest() { SearchResultDao::init(std::make_unique<SearchDataStocker>()); }

    static SearchDataStocker& Cache() { return *SearchDataStocker::Current(); }

    // Equal arguments give equal requests, so a test can build a request again to look up what an
    // earlier one fetched. `limit_min` is left at its default, which names the first page.
    static SearchResultDto::Send Request(
        std::string_view words, Category category = Category::gstory,
        const SearchResultDao::SortOrderPair& sort = SearchResultDao::_SortOrderPair()[0]) {
        SearchResultDto::Send send{std::string(words)};
        send.category = category;
        send.sort_type = sort.sortType;
        send.order_type = sort.orderType;
        send.limit_max = 10;
        return send;
    }

    /// Every page of the search, asked for until one comes back empty; the story ids in order.
    static std::vector<int> AllStories(SearchResultDto::Send send) {
        // A missing page ends the loop as an empty one does. For 61 stories the loop asks at 0, 10
        // and so on to 70: six full pages, one with a single story and an empty one.
        std::vector<int> ids;
        for (;; send.limit_min += 10) {
            Await(SearchResultDao::Using(send));
            const auto page = Cache().GetGStoryListRange(send);
            if (!page || page->empty()) return ids;
            for (const auto& row : *page) ids.push_back(row->m_gstory_id);
        }
    }

    std::size_t Searches() const { return service.Calls("/api/get_search_result_api.php").size(); }
};

TEST_F(SearchServiceTest, AWordFindsItsStoriesPageByPageAndOnceOnly) {
    const std::vector<int> romance = AllStories(Request("romance"));
    EXPECT_EQ(romance.size(), 25u);
    EXPECT_EQ(Searches(), 4u) << "10, 10, 5 and the empty page that ends the list";
    EXPECT_EQ(service.Calls("/api/log_call_api.php").size(), 1u) << "a tap log before the first page only";

    // The second pass walks the same four ranges, so the total stays at 4 only if the empty last
    // page was kept too.
    EXPECT_EQ(AllStories(Request("romance")), romance);
    EXPECT_EQ(Searches(), 4u) << "a search done again is read from what was kept";

    const auto first = Cache().GetGStoryListRange(Request("romance"));
    const SearchResultDto::Gstory& top = *first->front();
    EXPECT_EQ(top.Dto->name, "Meteor Season") << "the most reviewed first";
    EXPECT_NEAR(top.rating_avg, 4.8, 0.01);
    EXPECT_EQ(top.total_rating_count, 899);
}

TEST_F(SearchServiceTest, TagsAndWordsMustAllMatch) {
    struct Case {
        const char* words;
        std::size_t stories;
    };
    // An unknown tag is not passed over: `#Unknown lantern` finds 0, although `lantern` together
    // with `#Fantasy` finds 6.
    const Case cases[] = {
        {"#AllTitles", 61},     {"#Fantasy", 6},         {"#Fantasy  lantern", 6}, {"rainy day", 6},
        {"#Fantasy #Royal", 0}, {"#Unknown lantern", 0}, {"#mystery", 0},
    };
    for (const Case& test : cases) EXPECT_EQ(AllStories(Request(test.words)).size(), test.stories) << test.words;
    // Words that differ only by their blanks are one search to the results kept; in another order it is asked anew.
    EXPECT_EQ(AllStories(Request("rainyday", Category::gstory, SearchResultDao::_SortOrderPair()[1])).size(), 0u);

    const auto calls = service.Calls("/api/get_search_result_api.php");
    // The first request with one free word comes from `#Fantasy  lantern`. Were its double blank
    // to give an empty word, the size would be 2 and the search would stop at `#Unknown lantern`,
    // whose tag fails the check below.
    const auto sent =
        std::ranges::find_if(calls, [](const Json& call) { return call["params"]["free_words"].Size() == 1; });
    ASSERT_NE(sent, calls.end());
    EXPECT_EQ((*sent)["params"]["tags"].Dump(), R"(["#Fantasy"])");
    EXPECT_EQ((*sent)["params"]["free_words"].Dump(), R"(["lantern"])");
}

TEST_F(SearchServiceTest, TheSortChangesTheOrder) {
    const auto& presets = SearchResultDao::_SortOrderPair();
    const std::vector<int> newest = AllStories(Request("#AllTitles", Category::gstory, presets[1]));
    std::vector<int> oldest = AllStories(Request("#AllTitles", Category::gstory, presets[2]));
    ASSERT_EQ(newest.size(), 61u);
    std::ranges::reverse(oldest);
    EXPECT_EQ(newest, oldest);
    // Integer division leaves the hundreds of the id, so 601 would give 6.
    EXPECT_EQ(newest.front() / 100, 6) << "the title released last";

    const Json last = service.Calls("/api/get_search_result_api.php").back()["params"];
    EXPECT_EQ(last["sort_type"].ToInt(), 3);
    EXPECT_EQ(last["order_type"].ToInt(), 1);
}

TEST_F(SearchServiceTest, TitlesAndCharactersHaveListsOfTheirOwn) {
    // `theo` finds `Theo`, so the match ignores case. The category decides both what is searched
    // and which getter reads the kept result.
    Await(SearchResultDao::Using(Request("theo", Category::chara)));
    const auto characters = Cache().GetCharaListRange(Request("theo", Category::chara));
    ASSERT_EQ(characters->size(), 1u);
    EXPECT_EQ(characters->front()->Dto->name, "Theo");
    EXPECT_EQ(characters->front()->m_gstory_id / 100, 2);

    Await(SearchResultDao::Using(Request("theo", Category::title)));
    const auto titles = Cache().GetTitleListRange(Request("theo", Category::title));
    ASSERT_EQ(titles->size(), 1u);
    EXPECT_EQ(titles->front()->Dto->name, "Rainy Day Café") << "a title is found by its characters";
}

TEST_F(SearchServiceTest, AnswersThatOverlapAreKeptUnderTheirOwnSearch) {
    Stepper first(SearchResultDao::Using(Request("lantern")));
    Stepper second(SearchResultDao::Using(Request("crown")));
    // `+` steps both searches on each pass, where `&&` would leave the second waiting until the
    // first had ended, and the answers would not overlap. The sum is 2 once neither has a step
    // left.
    ASSERT_TRUE(RunUntil([&] { return !first.Step() + !second.Step() == 2; }));
    const auto lantern = Cache().GetGStoryListRange(Request("lantern"));
    const auto crown = Cache().GetGStoryListRange(Request("crown"));
    ASSERT_TRUE(lantern && crown);
    EXPECT_EQ(lantern->front()->Dto->titleId, 1);
    EXPECT_EQ(crown->front()->Dto->titleId, 3);
}

TEST_F(SearchServiceTest, TheTagsListTheirTitlesAndAnEmptyGenreNone) {
    EXPECT_TRUE(Await(SearchTagDao::Using()));
    const auto& tags = SearchTagDao::m_Dto.m_Response._tags;
    EXPECT_EQ(tags.front().name, "#AllTitles");
    EXPECT_EQ(tags.front().search_keyword, "All");
    EXPECT_THAT(SearchTagDao::RecommendGstoryIdList(), ElementsAre(101, 302, 503));
    EXPECT_THAT(SearchTagDao::GetTagTitleList(1, SearchTagDao::TagAndTitleList()).value(), ElementsAre(1));
    EXPECT_THAT(SearchTagDao::GetTitleTagList(2, SearchTagDao::TitleAndTagList()).value(), ElementsAre(31, 6, 7, 8));
    // Tag 9 must be present with an empty list; an absent entry would fail at `value()`.
    EXPECT_THAT(SearchTagDao::GetTagTitleList(9, SearchTagDao::TagAndTitleList()).value(), testing::IsEmpty());
}

}  // namespace
