/*
 * Opens the recommended reviews popup over the home, with a review list patched into the service's
 * reply, and checks its rows, their unfolding, the favourite toggles and the header picture. The
 * fixture opens the home and sets the patch, so a test only has to open the popup and let time run
 * before it looks for rows. Favourite changes are followed along their whole path: the row's
 * label, the call to the service, and the map left in SessionData when the popup closes.
 */
#include "app/discover/offers/HomeRecommendPopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/home/HomeRecommendDao.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "tests/app/home/HomeTest.h"

using namespace SessionDataKey;

class HomeRecommendPopupTest : public HomeTest {
protected:
    // The middle review belongs to a title that is not known, so it should get no row. The other
    // two differ in likes, rating, review_get_type and favorite_flag, which the first leaves out,
    // so that a value taken from the wrong review shows.
    static constexpr char kReviews[] = R"([
        {"u_story_review_id":1,"m_gstory_id":101,"m_title_id":1,"review_title":"Lovely","review_comment":"Short.",
         "like_count":0,"rating_number":4,"story_title":"A Light Left Burning","story_icon_url":"","review_get_type":1},
        {"u_story_review_id":2,"m_gstory_id":9999,"m_title_id":99,"review_title":"Gone","review_comment":"Gone.",
         "like_count":5,"rating_number":1,"story_title":"Gone","story_icon_url":"","review_get_type":1},
        {"u_story_review_id":3,"m_gstory_id":102,"m_title_id":1,"review_title":"Sly","review_comment":"Sly.",
         "like_count":120,"rating_number":5,"story_title":"The Fox Who Stole the Moon","story_icon_url":"",
         "review_get_type":2,"favorite_flag":1}])";

    HomeRecommendPopupTest() {
        OpenHome();
        // Despite the word "fail" the call succeeds, with this one key replaced. No "times" is
        // given, so the patch holds until it is healed.
        service.Command(std::string("fail /api/home_recommend_api.php patch recommend_review_list ") +
                        Json::Parse(kReviews).Dump());
    }

    static Node& Row(const std::string& name) {
        return Scene::Find("HomeRecommendPopup(Clone)/ScrollPanel/Grid").Find(name);
    }
    static std::string Favorite(const std::string& row) {
        return Row(row).Find<Label>("FavoriteButton/Label").PlainText();
    }
    static void TapFavorite(const std::string& row) {
        Tap(Row(row).Find("FavoriteButton"));
        RunSeconds(1);
    }
};

TEST_F(HomeRecommendPopupTest, RowsSkipUnknownTitlesAndNumberOnWithoutGaps) {
    HomeRecommendPopup::Open(0);
    RunSeconds(1);
    EXPECT_EQ(Row("001").Find<Label>("StoryTitle").PlainText(), "A Light Left Burning");
    // Rows are numbered as they are made, not by place in the reply: the third review becomes
    // "002" because the second is skipped.
    EXPECT_EQ(Row("002").Find<Label>("StoryTitle").PlainText(), "The Fox Who Stole the Moon");
    EXPECT_EQ(Scene::Find("HomeRecommendPopup(Clone)/ScrollPanel/Grid").TryFind("003"), nullptr);
    EXPECT_FALSE(Row("Base").IsActive());
    // No like moves the icon one step, as one digit does; three digits move it two.
    const float base = Row("Base").Find("LikeIcon").position.x;
    EXPECT_EQ(Row("001").Find("LikeIcon").position.x, base - 8);
    EXPECT_EQ(Row("002").Find("LikeIcon").position.x, base - 16);
    // The rating of 4 fills the fourth mark whole and leaves the fifth empty.
    EXPECT_EQ(Row("001").Find<Sprite>("ReviewPanel/Review4/Filled").fillAmount, 1);
    EXPECT_EQ(Row("001").Find<Sprite>("ReviewPanel/Review5/Filled").fillAmount, 0);
}

// An unfolded review moves the rows after it, and its own line and date, by its growth; what lies above the text
// stays, and the text takes taps about x 60 of its own, 457 across.
TEST_F(HomeRecommendPopupTest, AnUnfoldedReviewMovesOnlyWhatLiesUnderItsText) {
    std::string reviews = kReviews, text;
    for (int i = 0; i < 10; ++i) text += "A slow and tender story that stays with you long after the last page. ";
    reviews.replace(reviews.find("Short."), 6, text);
    // The fixture's patch is lifted first, so that the list with the long text takes its place.
    // Only the first review's comment is replaced, and it has to be long enough for the row to
    // start folded.
    service.Command("heal /api/home_recommend_api.php");
    service.Command("fail /api/home_recommend_api.php patch recommend_review_list " + Json::Parse(reviews).Dump());
    HomeRecommendPopup::Open(0);
    RunSeconds(1);
    Node& folded = Row("001");
    const Node& next = Row("002");
    ASSERT_TRUE(folded.Find("NextButton").IsActiveSelf());
    const auto y = [&](const char* part) { return folded.Find(part).position.y; };
    // These are copies taken before the tap; the nodes themselves are live and will have moved by
    // the time of the comparison.
    const float nextY = next.position.y, lineY = y("Line"), dateY = y("Date"), readY = y("Read"),
                keepY = y("FavoriteButton"), titleY = y("ReviewTitle");

    Tap(folded.Find("NextButton"));
    RunFrames(2);
    const auto& comment = folded.Find<Label>("ReviewComment");
    const float grown = comment.Printed().size.y - HomeRecommendPopup::DEFAULT_COMMENT_SIZE;
    ASSERT_GT(grown, 0);
    EXPECT_FALSE(folded.Find("NextButton").IsActiveSelf());
    // Moving down lowers y, so the growth is subtracted: a text that prints 100 taller than
    // DEFAULT_COMMENT_SIZE puts the next row 100 lower.
    EXPECT_FLOAT_EQ(next.position.y, nextY - grown);
    EXPECT_FLOAT_EQ(y("Line"), lineY - grown);
    EXPECT_FLOAT_EQ(y("Date"), dateY - grown);
    EXPECT_FLOAT_EQ(y("Read"), readY);
    EXPECT_FLOAT_EQ(y("FavoriteButton"), keepY);
    EXPECT_FLOAT_EQ(y("ReviewTitle"), titleY);
    const auto& tap = folded.Find<TapArea>("ReviewComment");
    ASSERT_TRUE(tap.size.has_value());
    EXPECT_EQ(tap.center.x, 60);
    EXPECT_EQ(tap.size->x, 457);
    // The tap area's height and middle follow the label after its growth, so the whole unfolded
    // text takes taps.
    EXPECT_FLOAT_EQ(tap.center.y, comment.LocalRect().Center().y);
    EXPECT_FLOAT_EQ(tap.size->y, comment.LocalRect().height);
}

TEST_F(HomeRecommendPopupTest, EachToggleSendsWhatTheRowShowsAndTheCloseHandsTheAnswersOn) {
    HomeRecommendPopup::Open(0);
    RunSeconds(1);
    EXPECT_EQ(Favorite("001"), "Add to \nTBR List");
    TapFavorite("001");
    EXPECT_EQ(Favorite("001"), "Remove from \nTBR List");
    EXPECT_EQ(service.Command("get favouriteStories.101"), "1");
    TapFavorite("001");
    EXPECT_EQ(Favorite("001"), "Add to \nTBR List");
    const auto calls = service.Calls("/api/story_favorite_api.php");
    ASSERT_EQ(calls.size(), 2u);
    // The flag sent is the state before the tap, not the one wanted: 0 asks to add the story, 1 to
    // remove it.
    EXPECT_EQ(calls[0]["params"]["favorite_flag"].ToString(), "0");
    EXPECT_EQ(calls[1]["params"]["favorite_flag"].ToString(), "1");

    Scene::Find("HomeRecommendPopup(Clone)").Get<HomeRecommendPopup>().OnCloseButton();
    const auto changes = SessionData::Get(HOME_RECOMMEND_POPUP_FAVORITE_DIC);
    ASSERT_EQ(changes.size(), 1u);
    // Two taps on one story leave one entry, holding the last answer: added and then removed gives
    // 0.
    EXPECT_EQ(*changes.Find(101), 0);
    EXPECT_EQ(SessionData::Get(HOME_RECOMMEND_POPUP_OPEN_FLAG), 0);
}

TEST_F(HomeRecommendPopupTest, AFailedToggleLeavesTheRowAsItWas) {
    HomeRecommendPopup::Open(0);
    RunSeconds(1);
    // If a failed call let the row read the answer left over from the previous one, that 1 would
    // turn row 001 to "Remove". Without these two taps such a mix-up could pass unseen.
    TapFavorite("002");  // another story's calls first, the last of which answers 1
    TapFavorite("002");
    EXPECT_EQ(Favorite("002"), "Remove from \nTBR List");
    service.Command("fail /api/story_favorite_api.php http 408 times 1");
    TapFavorite("001");  // a quiet call, which tells nothing when it fails
    RunSeconds(2);
    EXPECT_EQ(Favorite("001"), "Add to \nTBR List");
    TapFavorite("001");
    // Sending 0 again shows that the failed tap did not turn the row's own flag either.
    EXPECT_EQ(service.Calls("/api/story_favorite_api.php").back()["params"]["favorite_flag"].ToString(), "0");
    EXPECT_EQ(Favorite("001"), "Remove from \nTBR List");
}

TEST_F(HomeRecommendPopupTest, TheStoryPageOverTheListChangesItsRowsAndTheMapThatClosesIt) {
    HomeRecommendPopup::Open(0);
    RunSeconds(1);
    TapFavorite("002");
    Tap(Row("001").Find("Read"));
    RunSeconds(2);
    EXPECT_EQ(SessionData::Get(HOME_RECOMMEND_POPUP_SCROLL_TAP_GSTORY_ID), 101);
    EXPECT_FALSE(service.Calls("/api/add_review_search_history_api.php").empty());
    // This button on the story's page makes story 101 a favourite. The list below stays open
    // meanwhile, and its row must show the change once the page is closed.
    Tap(Scene::Find("Buttons/Row/Button3"));
    RunSeconds(1);
    Tap(Scene::Find("StoryDetailPopup(Clone)/CloseButton"));
    RunSeconds(1);
    EXPECT_EQ(Favorite("001"), "Remove from \nTBR List");
    Scene::Find("HomeRecommendPopup(Clone)").Get<HomeRecommendPopup>().OnCloseButton();
    const auto changes = SessionData::Get(HOME_RECOMMEND_POPUP_FAVORITE_DIC);
    // Both ways of changing a favourite end in the same map: 102 was removed from its row, 101
    // added from the page.
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(*changes.Find(101), 1);
    EXPECT_EQ(*changes.Find(102), 0);
}

// The review that led to a story is recorded as the review tab and the home block record theirs: with the loading
// indicator, and a failure is told.
TEST_F(HomeRecommendPopupTest, TheReviewThatOpenedAStoryIsRecordedAsAnyCallIs) {
    HomeRecommendPopup::Open(0);
    RunSeconds(1);
    service.Command("fail /api/add_review_search_history_api.php error 9999 times 1");
    // Row 002 shows the third review, so the call must carry that review's values:
    // u_story_review_id is 3, not the row's 2.
    Tap(Row("002").Find("Read"));
    RunSeconds(2);
    const auto calls = service.Calls("/api/add_review_search_history_api.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["params"]["m_gstory_id"].ToInt(), 102);
    EXPECT_EQ(calls[0]["params"]["u_story_review_id"].ToInt(), 3);
    EXPECT_EQ(calls[0]["params"]["review_get_type"].ToInt(), 2);
    EXPECT_NE(Scene::TryFind("MessagePopup(Clone)"), nullptr) << "the failure is told";
}

TEST_F(HomeRecommendPopupTest, TheHeaderTakesThePicturesOwnSizeOnceItArrives) {
    // A picture of another shape than the layout's header, so that its own size shows.
    Host("recommend/header.png", Texture::Create(400, 100)->EncodePng());
    // The name has to be set before the popup opens, and the picture hosted before that, or there
    // would be nothing to load.
    HomeRecommendDao::headerImageFileName = "recommend/header.png";
    HomeRecommendPopup::Open(0);
    auto& header = Scene::Find("HomeRecommendPopup(Clone)/ContentHeader").Get<Picture>();
    // The picture loads while frames run. The component is fetched before the wait, so it is the
    // same one that receives the texture and takes its size.
    RunSeconds(3);
    ASSERT_TRUE(header.texture);
    EXPECT_EQ(header.texture->Width(), 400);
    EXPECT_EQ(header.Size(), Vec2(400, 100));
}
