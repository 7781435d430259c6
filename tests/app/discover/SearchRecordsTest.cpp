// The results kept for the run, without a server.
#include "app/discover/search/SearchDataStocker.h"
#include "tests/support/SceneTest.h"

using testing::ElementsAre;
using Category = SearchResultDto::Category;
using SortType = SearchResultDto::SortType;
using OrderType = SearchResultDto::OrderType;

namespace {

// Sorting and page size are fixed here, so two requests differ just in words, category and start
// unless a test changes a field itself. The start is expected in steps of ten to match the page
// size.
SearchResultDto::Send Request(std::string_view words, Category category = Category::gstory, int limitMin = 0) {
    SearchResultDto::Send send{std::string(words)};
    send.category = category;
    send.sort_type = SortType::release_date;
    send.order_type = OrderType::desc;
    send.limit_min = limitMin;
    send.limit_max = 10;
    return send;
}

/// An answer of `count` stories numbered from `first`.
SearchResultDto::Response Stories(int first, int count) {
    SearchResultDto::Response answer;
    for (int id = first; id < first + count; ++id) {
        auto row = std::make_shared<SearchResultDto::Gstory>();
        row->m_gstory_id = id;
        answer.gstory_list.list.push_back(row);
    }
    return answer;
}

// A page that is not held has no value, and value() then throws and fails the test; a page held
// without rows gives an empty list.
std::vector<int> Ids(const std::optional<Records<SearchResultDto::Gstory>>& page) {
    std::vector<int> ids;
    for (const auto& row : page.value()) ids.push_back(row->m_gstory_id);
    return ids;
}

TEST(SearchRecordsTest, WordsApartAndWordsTogetherAreOneSearch) {
    SearchDataStocker cache;
    cache.AddCurrent(Request("ab"), Stories(1, 3));
    EXPECT_TRUE(cache.Get(Request("ab")));
    EXPECT_TRUE(cache.Get(Request("a b"))) << "blanks are no part of the key";
    EXPECT_TRUE(cache.Get(Request(" a\u3000b ")));
    EXPECT_FALSE(cache.Get(Request(" ab", Category::title))) << "another category is asked for anew";
    // The order is part of what identifies a search, so the same words sorted the other way find
    // nothing.
    auto newest = Request("ab");
    newest.order_type = OrderType::asc;
    EXPECT_FALSE(cache.Get(newest));
    // The key is the words without blanks, then the names of the sort and the order: "#ab",
    // "release_date" and "desc". It has no category in it, so the categories of one search are
    // told apart inside the entry.
    EXPECT_EQ(SearchDataStocker::ConvertKey(Request("#a  b")), "#abrelease_datedesc");
}

TEST(SearchRecordsTest, PagesOfTenAreHeldUntilAnEmptyAnswerEndsTheList) {
    // `held` is the number of stories added, `pageAt` the start of the page asked for, and `slice`
    // the ids expected when that page is held.
    struct Case {
        int held;
        int pageAt;
        bool isHeld;
        std::vector<int> slice;
    };
    const Case cases[] = {
        {7, 0, true, {1, 2, 3, 4, 5, 6, 7}},
        {7, 10, false, {}},
        {15, 10, true, {11, 12, 13, 14, 15}},
        {15, 20, false, {}},
        // Held is where the last page held begins, not how far the list reaches.
        {15, 11, false, {}},
        {15, 12, false, {}},
        {20, 19, false, {}},
        {20, 10, true, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const Case& test : cases) {
        // A new cache for each case, since they all search for "x" and would otherwise add to one
        // another's list.
        SearchDataStocker cache;
        // Adds the stories as a server would page them: for 15, ids 1 to 10 at start 0 and ids 11
        // to 15 at start 10. The last start held is then 10, so a page at 20 is still to be asked
        // for.
        for (int first = 0; first < test.held; first += 10) {
            cache.AddCurrent(Request("x", Category::gstory, first),
                             Stories(first + 1, std::min(10, test.held - first)));
        }
        const auto send = Request("x", Category::gstory, test.pageAt);
        EXPECT_EQ(cache.Get(send) != nullptr, test.isHeld) << test.held << " at " << test.pageAt;
        if (test.isHeld) EXPECT_EQ(Ids(cache.GetGStoryListRange(send)), test.slice);
    }

    SearchDataStocker cache;
    cache.AddCurrent(Request("x"), Stories(1, 7));
    // The empty answer is remembered as a page of its own, so reaching the end of the list does
    // not cause the same question again.
    cache.AddCurrent(Request("x", Category::gstory, 10), Stories(0, 0));
    EXPECT_TRUE(cache.Get(Request("x", Category::gstory, 10)));
    EXPECT_TRUE(Ids(cache.GetGStoryListRange(Request("x", Category::gstory, 10))).empty());
}

TEST(SearchRecordsTest, APageThatCameTwiceIsStoredOnce) {
    SearchDataStocker cache;
    cache.AddCurrent(Request("x"), Stories(1, 10));
    cache.AddCurrent(Request("x", Category::gstory, 10), Stories(11, 5));
    cache.AddCurrent(Request("x", Category::gstory, 10), Stories(11, 5));
    // The second copy of the page at 10 is dropped; adding it again would have given 20 stories.
    // The last start held stays 10.
    EXPECT_EQ(cache.Get(Request("x"))->gstory.list_count(), 15);
    EXPECT_EQ(cache.Get(Request("x"))->gstory.limit_min_current(), 10);
    EXPECT_EQ(Ids(cache.GetGStoryListRange(Request("x", Category::gstory, 10))), (std::vector{11, 12, 13, 14, 15}));
    // Any page not held is put after the list as it came.
    cache.AddCurrent(Request("x", Category::gstory, 30), Stories(31, 5));
    EXPECT_EQ(cache.Get(Request("x"))->gstory.list_count(), 20);
    // Pages are cut by position in the list, not by the start they came with. With the pages at 20
    // missing, ids 31 to 35 sit at positions 15 to 19 and therefore fall into the page at 10.
    EXPECT_EQ(Ids(cache.GetGStoryListRange(Request("x", Category::gstory, 10))),
              (std::vector{11, 12, 13, 14, 15, 31, 32, 33, 34, 35}));
}

TEST(SearchRecordsTest, TheOldestOfThirtySearchesMakesRoom) {
    SearchDataStocker cache;
    // Two more than fit, so the first two, w0 and w1, have to go and w2 becomes the oldest one
    // left.
    for (int index = 0; index < 32; ++index) cache.AddCurrent(Request("w" + std::to_string(index)), Stories(1, 1));
    EXPECT_EQ(cache.Count(), 30);
    EXPECT_FALSE(cache.Get(Request("w0")));
    EXPECT_FALSE(cache.Get(Request("w1")));
    EXPECT_TRUE(cache.Get(Request("w2")));
    cache.AddCurrent(Request("w2", Category::title), {});
    EXPECT_TRUE(cache.Get(Request("w3"))) << "a held search makes no room";
}

}  // namespace
