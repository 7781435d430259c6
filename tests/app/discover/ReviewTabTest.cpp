// The search screen's review tab with the local service: its rows, their folds and marks, and its two tabs.
#include "app/discover/search/ReviewTab.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"
#include "tests/app/discover/SearchTest.h"

namespace {

class ReviewTabTest : public SearchTest {
protected:
    void OpenReviews() {
        Open("SearchTop");
        Tap(Scene::Find("HeaderTabs/Tab_Comment"));
        RunSeconds(2);
    }

    static SearchCommentControllor& Tab() { return Scene::Find("Comment/Comment").Get<SearchCommentControllor>(); }
    static Node& Grid(const char* name) {
        return Tab().GetNode().Find(std::string("Scroll/ScrollPanel/ReviewBannerTable/BannerPanel/BannerGridPanel/") +
                                    name);
    }
    std::size_t Fetches() const { return service.Calls("/api/review_search_api.php").size(); }
};

TEST_F(ReviewTabTest, TheLikeIconMovesADigitAtATimeAndForNoLikesOnlyInTheRecommendedList) {
    struct Case {
        int likes, newest, recommended;
    };
    for (const Case& c : {Case{0, 0, 8}, Case{1, 0, 0}, Case{9, 0, 0}, Case{10, 8, 8}, Case{99, 8, 8},
                          Case{100, 16, 16}, Case{999, 16, 16}}) {
        EXPECT_EQ(SearchCommentControllor::LikeIconShift(c.likes, SearchCommentDao::TAB_NEW), c.newest) << c.likes;
        EXPECT_EQ(SearchCommentControllor::LikeIconShift(c.likes, SearchCommentDao::TAB_RECOMMEND), c.recommended)
            << c.likes;
    }
}

TEST_F(ReviewTabTest, EveryReviewBecomesARowWithItsStarsAndOnlyLongOnesFold) {
    OpenReviews();
    ASSERT_EQ(Fetches(), 1u);
    Node& newest = Grid("NewGrid");
    ASSERT_EQ(newest.ChildCount(), static_cast<int>(SearchCommentDao::LatestReviewList().size()));
    EXPECT_EQ(Grid("RecommendGrid").ChildCount(), static_cast<int>(SearchCommentDao::RecommendReviewList().size()));
    for (int index = 0; index < newest.ChildCount(); ++index) {
        const LatestReviewListDto& review = SearchCommentDao::LatestReviewList()[index];
        const Node& row = newest.Find(std::to_string(index + 1));
        EXPECT_EQ(row.Find<Label>("Date").Text(), review.editDate);
        for (int star = 1; star <= 5; ++star) {
            EXPECT_EQ(row.Find<Sprite>("ReviewPanel/Review" + std::to_string(star) + "/Filled").fillAmount,
                      review.ratingNumber >= star ? 1 : 0);
        }
        EXPECT_EQ(row.Find("NextButton").IsActiveSelf(), review.reviewComment.size() > 100) << review.reviewComment;
    }
    EXPECT_FALSE(Grid("RecommendGrid").Find("1/Date").IsActiveSelf());

    // Unfolding moves the rows after it down by what the text stands above 72, and its own separator and date; the
    // rows before it, the row itself and the grid's layout stay.
    Tab().OnNewTab();
    RunSeconds(1);
    const auto& latest = SearchCommentDao::LatestReviewList();
    const auto longOne =
        std::ranges::find_if(latest, [](const auto& review) { return review.reviewComment.size() > 100; });
    ASSERT_NE(longOne, latest.end());
    const auto at = static_cast<std::size_t>(longOne - latest.begin());
    ASSERT_TRUE(at > 0 && at + 1 < latest.size());
    // Brought into view, as a reader would.
    Tab().GetNode().Find<ScrollView>("Scroll/ScrollPanel").SetAmount(static_cast<float>(at) / latest.size());
    RunFrames(5);
    const std::vector<Node*> rows = newest.Children();
    Node& folded = *rows.at(at);
    std::vector<float> places;
    for (const Node* row : rows) places.push_back(row->position.y);
    const float line = folded.Find("Line").position.y, date = folded.Find("Date").position.y;
    const float rowHeight = folded.Get<Widget>().Height();
    folded.Find<TapArea>("NextButton").onTap();
    RunFrames(2);
    const auto& comment = folded.Find<Label>("ReviewComment");
    const float grows = comment.Height() - SearchCommentControllor::DEFAULT_COMMENT_SIZE;
    EXPECT_GT(grows, 0);
    EXPECT_FALSE(folded.Find("NextButton").IsActiveSelf());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->position.y, places[i] - (i > at ? grows : 0)) << rows[i]->name;
    }
    EXPECT_EQ(folded.Find("Line").position.y, line - grows);
    EXPECT_EQ(folded.Find("Date").position.y, date - grows);
    EXPECT_EQ(folded.Get<Widget>().Height(), rowHeight);
    // The text's tap area takes the unfolded text's height, the whole row's width beside it.
    const auto& area = folded.Find<TapArea>("ReviewComment");
    EXPECT_EQ(area.center, Vec2(60, comment.LocalRect().Center().y));
    EXPECT_EQ(area.size, Vec2(480, comment.Height()));
    // The card reaches down to the separator under the whole text.
    EXPECT_LT(folded.Find<Widget>("Card").RectIn(folded).Bottom(), comment.RectIn(folded).Bottom());
}

TEST_F(ReviewTabTest, OnlyATextHigherThanFourLinesFoldsAndUnfoldsByWhatItStandsAboveThem) {
    // A text's lines stand 18 high, so four of them stand 72: the height above which a text folds.
    const auto review = [](const char* text) {
        return Json::Parse(R"({"u_story_review_id":1,"m_gstory_id":101,"m_title_id":1,"review_title":"T",
            "edit_date":"","like_count":0,"rating_number":3,"story_title":"S","story_icon_url":"",
            "review_get_type":3,"favorite_flag":0})")
            .Set("review_comment", text);
    };
    const Json reviews = Json::Array({review("one"), review("a\nb\nc\nd"), review("a\nb\nc\nd\ne"), review("two")});
    service.Command("fail /api/review_search_api.php patch recommend_review_list " + reviews.Dump());
    OpenReviews();
    Node& grid = Grid("RecommendGrid");
    EXPECT_EQ(grid.Find<Label>("2/ReviewComment").Height(), 72);
    EXPECT_FALSE(grid.Find("1/NextButton").IsActiveSelf());
    EXPECT_FALSE(grid.Find("2/NextButton").IsActiveSelf());
    EXPECT_TRUE(grid.Find("3/NextButton").IsActiveSelf());

    // Five lines stand 90 high: the rows after move down 18, and in this list there is no date to move.
    std::vector<float> places;
    for (const Node* row : grid.Children()) places.push_back(row->position.y);
    const float line = grid.Find("3/Line").position.y, date = grid.Find("3/Date").position.y;
    grid.Find<TapArea>("3/NextButton").onTap();
    RunFrames(2);
    EXPECT_EQ(grid.Find<Label>("3/ReviewComment").Height(), 90);
    EXPECT_EQ(grid.Find("1").position.y, places[0]);
    EXPECT_EQ(grid.Find("3").position.y, places[2]);
    EXPECT_EQ(grid.Find("4").position.y, places[3] - 18);
    EXPECT_EQ(grid.Find("3/Line").position.y, line - 18);
    EXPECT_EQ(grid.Find("3/Date").position.y, date);
}

// Each grid holds its row template while it is filled; once its rows are built the template is set aside beside the
// grids under a name of its list, hidden, and a change of tabs puts it back before the lists are built again.
TEST_F(ReviewTabTest, TheRowTemplatesLieInTheirGridsWhileTheseAreFilled) {
    OpenReviews();
    const auto setAside = [] {
        for (const auto& [grid, name] :
             {std::pair{"NewGrid", "BannerBaseNew"}, {"RecommendGrid", "BannerBaseRecommend"}}) {
            EXPECT_EQ(Grid(grid).TryFind("BannerBase"), nullptr) << grid;
            const Node* base = Grid(grid).TryFind(std::string("../") + name);
            ASSERT_NE(base, nullptr) << name;
            EXPECT_FALSE(base->IsActiveSelf()) << name;
        }
    };
    setAside();
    const auto onlyTemplates = [] {
        for (const char* grid : {"NewGrid", "RecommendGrid"}) {
            if (Grid(grid).ChildCount() != 1 || !Grid(grid).TryFind("BannerBase")) return false;
        }
        return true;
    };
    Tab().OnNewTab();
    EXPECT_TRUE(RunUntil(onlyTemplates, 2)) << "between the fetch and the rebuild";
    RunSeconds(1);
    setAside();
    EXPECT_EQ(Grid("NewGrid").ChildCount(), static_cast<int>(SearchCommentDao::LatestReviewList().size()));
}

TEST_F(ReviewTabTest, ChangingTabsFetchesBothListsAgainAndTheTabShownFetchesNothing) {
    OpenReviews();
    EXPECT_EQ(Tab().SelectedTab(), SearchCommentDao::TAB_RECOMMEND);
    Tab().OnRecommendTab();
    RunSeconds(1);
    EXPECT_EQ(Fetches(), 1u);

    Tab().OnNewTab();
    RunSeconds(1);
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_TRUE(Grid("NewGrid").IsActiveSelf());
    EXPECT_FALSE(Grid("RecommendGrid").IsActiveSelf());
    EXPECT_EQ(Grid("NewGrid").ChildCount(), static_cast<int>(SearchCommentDao::LatestReviewList().size()))
        << "the old rows are gone";

    // A reply without the newest list leaves that list with no rows.
    service.Command("fail /api/review_search_api.php patch latest_review_list times 1");
    Tab().OnRecommendTab();
    RunSeconds(1);
    EXPECT_EQ(Grid("NewGrid").ChildCount(), 0);
    service.Command("fail /api/review_search_api.php patch latest_review_list times 1");
    Tab().OnNewTab();
    RunSeconds(1);
    EXPECT_EQ(Grid("NewGrid").ChildCount(), 0);
    EXPECT_FALSE(Tab().GetNode().TryFind("Scroll/ScrollPanel/ReviewBannerTable/Empty")) << "nothing stands in for them";

    // A tap on the other tab while the switch is still under way does not build the lists a second time.
    Tab().OnRecommendTab();
    Tab().OnNewTab();
    RunSeconds(1);
    EXPECT_EQ(Grid("RecommendGrid").ChildCount(), static_cast<int>(SearchCommentDao::RecommendReviewList().size()));
    EXPECT_EQ(Grid("NewGrid").ChildCount(), static_cast<int>(SearchCommentDao::LatestReviewList().size()));
}
}  // namespace
