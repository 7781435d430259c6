#include "app/data/SearchCommentDao.h"
#include "app/discover/search/SearchResultDao.h"
#include "app/discover/search/SearchTagDao.h"
#include "tests/support/LocalService.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Send = SearchResultDto::Send;

namespace {

struct WordsCase {
    const char* text;
    std::vector<std::string> tags, freeWords;
};

TEST(SearchWordsTest, ASearchTextSplitsIntoTagsAndFreeWords) {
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
    EXPECT_EQ(Send("#love\u3000story \uFF03drama  #love x").org_search_words(), "#love #drama story x");
}

TEST(SearchWordsTest, TheBodyKeepsTheHashOfEachTagAndACopyOwnsItsWords) {
    Send send("#drama kiss", SearchResultDto::Category::gstory, SearchResultDto::SortType::view_count,
              SearchResultDto::OrderType::desc);
    send.limit_max = 10;
    EXPECT_EQ(send.ToDic(), Json::Parse(R"({"category": 2, "sort_type": 1, "order_type": 0, "free_words": ["kiss"],
                                             "tags": ["#drama"], "limit_min": 0, "limit_max": 10})"));
    Send copy;
    Send::Copy(copy, send);
    send.SetWords("other");
    EXPECT_THAT(copy.tags, ElementsAre("#drama"));
    EXPECT_EQ(copy.category, SearchResultDto::Category::gstory);
}

TEST(SearchWordsTest, TheFirstSortPresetIsTheMostViewed) {
    const auto& presets = SearchResultDao::_SortOrderPair();
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].sortType, SearchResultDto::SortType::view_count);
    EXPECT_EQ(presets[0].orderType, SearchResultDto::OrderType::desc);
    EXPECT_EQ(presets[2].orderType, SearchResultDto::OrderType::asc);
}

TEST(SearchReplyTest, ListsFallBackToTheRequestAndRowsReadLeniently) {
    Send request("x", SearchResultDto::Category::title, SearchResultDto::SortType::review,
                 SearchResultDto::OrderType::asc);
    SearchResultDto::Response response;
    response.chara_list.list.push_back(std::make_shared<SearchResultDto::Chara>());
    response.ToObj(Json::Parse(R"({"title_list": {"sort_type": 9, "order_type": 0, "limit_min": 10, "list": [
        {"m_title_id": 99999, "total_rating_avg": "4.25", "target_name": "A"}, 7,
        {"total_rating_avg": "many", "total_rating_count": "12"}]}, "gstory_list": "odd"})"),
                   request);

    const auto& titles = response.title_list;
    EXPECT_EQ(titles.sort_type, SearchResultDto::SortType::review);
    EXPECT_EQ(titles.order_type, SearchResultDto::OrderType::desc);
    EXPECT_EQ(titles.limit_min, 10);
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

class FakeStock : public SearchResultStock {
public:
    bool Holds(const Send& send) const override { return send.limit_min == 0; }
    void Add(const Send&, const SearchResultDto::Response&) override { ++added; }
    int added = 0;
};

class SearchCallTest : public LocalServiceTest {
protected:
    SearchCallTest() { RegisterReader(); }
};

TEST_F(SearchCallTest, NothingIsAskedWithoutWordsOrForAPageThatIsHeld) {
    SearchResultDao::init(std::make_unique<FakeStock>());
    service.Command("forget-calls");
    SearchResultDao::isDone = true;
    Await(SearchResultDao::Using(Send(" \u3000 "), "test"));
    Await(SearchResultDao::Using(Send("#love"), "test"));
    EXPECT_THAT(TakePaths(), IsEmpty());
    EXPECT_TRUE(SearchResultDao::isDone);
    EXPECT_THAT(SearchResultDao::Dto().m_Send.tags, ElementsAre("#love"));
}

TEST_F(SearchCallTest, ARowThatCannotBeReadMakesADamagedAnswerThatIsNeitherKeptNorShown) {
    auto owned = std::make_unique<FakeStock>();
    const FakeStock& stock = *owned;
    SearchResultDao::init(std::move(owned));
    service.Command(
        R"(fail /api/get_search_result_api.php patch title_list {"list": [{"total_rating_count": "many"}]})");
    Send next("love", SearchResultDto::Category::title, SearchResultDto::SortType::view_count,
              SearchResultDto::OrderType::desc);
    next.limit_min = 10;
    next.limit_max = 10;
    EXPECT_FALSE(Await(SearchResultDao::Using(next, "test")));
    EXPECT_FALSE(SearchResultDao::isDone);
    EXPECT_EQ(stock.added, 0);
    EXPECT_THAT(SearchResultDao::Dto().m_Response.title_list.list, IsEmpty());
}

TEST(SearchTagMapTest, ATitleFindsItsTagsByTheNumberOfItsKey) {
    const auto map = std::optional(Json::Parse(R"({"07": [1, 2], "8": "odd"})").Members());
    EXPECT_EQ(SearchTagDao::GetTitleTagList(7, map), std::vector<int>({1, 2}));
    EXPECT_FALSE(SearchTagDao::GetTitleTagList(8, map));
    EXPECT_FALSE(SearchTagDao::GetTitleTagList(9, map));
    EXPECT_FALSE(SearchTagDao::GetTagTitleList(7, std::nullopt));
}

TEST(ReviewSearchTest, AMissingKeyEndsTheReadingAtItsRow) {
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
