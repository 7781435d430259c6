#include <set>
#include <tuple>

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/widgets/RatingStars.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/personal/PersonalOpeners.h"
#include "app/personal/profile/IconItemPopups.h"
#include "app/personal/profile/ProfileEditPopup.h"
#include "app/personal/profile/ProfileImageDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/review/StoryReviewCheckPopup.h"
#include "app/story/review/StoryReviewEditPopup.h"
#include "app/story/review/StoryReviewListDao.h"
#include "app/story/review/StoryReviewPanel.h"
#include "app/story/review/StoryReviewReportPopup.h"
#include "app/story/review/StoryReviewUserPageDao.h"
#include "app/story/review/StoryReviewUserPagePopup.h"
#include "platform/data/Format.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

using testing::ElementsAreArray;

TEST(StoryReviewPagerTest, ShowsTheBlockOfFiveAroundThePageAndLightsOnlyArrowsThatLeadSomewhere) {
    struct Case {
        int now, max;
        std::vector<int> pages;
        bool back, go;
        int prev, next;
    };
    const Case cases[] = {
        {1, 3, {1, 2, 3}, false, false, 0, 6},         {1, 5, {1, 2, 3, 4, 5}, false, false, 0, 6},
        {1, 6, {1, 2, 3, 4, 5}, false, true, 0, 6},    {7, 12, {6, 7, 8, 9, 10}, true, true, 5, 11},
        {7, 10, {6, 7, 8, 9, 10}, true, false, 5, 11}, {6, 10, {6, 7, 8, 9, 10}, true, false, 5, 11},
        {11, 12, {11, 12}, true, false, 10, 16},       {5, 10, {1, 2, 3, 4, 5}, false, true, 0, 6},
        {6, 11, {6, 7, 8, 9, 10}, true, true, 5, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.now << " of " << c.max);
        const auto plan = StoryReviewPanel::PlanPager(c.now, c.max);
        EXPECT_THAT(plan.pages, ElementsAreArray(c.pages));
        EXPECT_EQ(plan.back, c.back);
        EXPECT_EQ(plan.go, c.go);
        EXPECT_EQ(plan.prev, c.prev);
        EXPECT_EQ(plan.next, c.next);
        EXPECT_EQ(plan.end, c.max);
    }
}

// The list draws whole stars only: a star is filled once the score passes the one before it.
TEST(StoryReviewStarsTest, TheListFillsWholeStarsOnly) {
    const std::pair<float, std::vector<float>> cases[] = {{0, {0, 0, 0, 0, 0}},    {0.5f, {1, 0, 0, 0, 0}},
                                                          {2.5f, {1, 1, 1, 0, 0}}, {3, {1, 1, 1, 0, 0}},
                                                          {4.9f, {1, 1, 1, 1, 1}}, {5, {1, 1, 1, 1, 1}}};
    for (const auto& [score, fills] : cases) {
        Node& info = Node::Create("Info");
        Node& panel = info.AddChild("ReviewPanel");
        for (int star = 1; star <= 5; ++star)
            panel.AddChild(Format("Review{0}", star)).AddChild("Filled").Add<Sprite>();
        StoryReviewPanel::SetReviewPanel(info, score);
        std::vector<float> shown;
        for (int star = 1; star <= 5; ++star)
            shown.push_back(panel.Find<Sprite>(Format("Review{0}/Filled", star)).fillAmount);
        EXPECT_THAT(shown, ElementsAreArray(fills)) << score;
        info.DestroyNow();
    }
}

TEST(StoryReviewEditTest, ASecondTapOnTheHighestStarTakesOneAwayAndPostNeedsStarsTitleAndComment) {
    for (auto [rating, star, result] : {std::tuple{3, 3, 2}, {2, 3, 3}, {1, 1, 1}, {5, 1, 1}, {0, 4, 4}}) {
        EXPECT_EQ(StoryReviewEditPopup::TapStar(rating, star), result) << rating << " then " << star;
    }
    EXPECT_TRUE(StoryReviewEditPopup::MayPost("Title", "Comment", 1));
    EXPECT_FALSE(StoryReviewEditPopup::MayPost("Title", "", 5));
    EXPECT_FALSE(StoryReviewEditPopup::MayPost("", "Comment", 5));
    EXPECT_FALSE(StoryReviewEditPopup::MayPost("Title", "Comment", 0));
}

TEST(StoryReviewCheckTest, ShowsTheBirthdayOnlyWhenItHasEightDigitsAndFillsStarsByTheAverage) {
    EXPECT_EQ(StoryReviewCheckPopup::BirthdayText(20270105), "2027/01/05");
    EXPECT_EQ(StoryReviewCheckPopup::BirthdayText(0), "");
    EXPECT_EQ(StoryReviewCheckPopup::BirthdayText(2027015), "");
    EXPECT_FLOAT_EQ(StoryReviewCheckPopup::FillOf(3, 3), 1);
    EXPECT_FLOAT_EQ(StoryReviewCheckPopup::FillOf(3, 4), 0);
    EXPECT_FLOAT_EQ(StoryReviewCheckPopup::FillOf(3.5f, 4), 0.5f);
    EXPECT_FLOAT_EQ(StoryReviewCheckPopup::FillOf(3.5f, 5), 0);
}

// A reply of another form is logged as one error: its message, then where the reading stopped.
static void ExpectOneLoggedFailure(const std::string& log) {
    EXPECT_THAT(log, testing::HasSubstr("error: データ取得失敗（インターフェースが異なる）\n"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("exception: ")));
}

class StoryReviewListTest : public CoreTest {
protected:
    StoryReviewListTest() {
        RegisterReader();
        Await(MasterDao::Using(false));
    }

    static void Fetch(int page, int sort = 0) {
        StoryReviewListDao::Reset();
        Await(StoryReviewListDao::Using({{"m_gstory_id", 201}, {"sort_type", sort}, {"page", page}}));
    }
};

TEST_F(StoryReviewListTest, AReviewThatLacksAKeyKeepsTheOnesBeforeItAndNothingAfter) {
    const std::string review = R"({"u_review_id":1,"image_id":0,"nickname":"A","like_flag":null,"report_flag":0,)"
                               R"("total_like_count":2,"spoil_flag":0,"report_status":1,"rating_number":4,)"
                               R"("edit_date":"","review_title":"T","comment":"C","profile_private_flag":0)";
    service.Command("fail /api/review_list_api.php patch review_list [" + review + R"(,"pickup_flag":0},)" + review +
                    R"(,"pickup_flag":1},)" + review + "}] times 1");
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Fetch(1);
    ExpectOneLoggedFailure(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(StoryReviewListDao::isDone);
    EXPECT_EQ(StoryReviewListDao::reviewList.size(), 2u);
    EXPECT_EQ(StoryReviewListDao::maxPage, 0);
    EXPECT_EQ(StoryReviewListDao::ownReviewDic.Size(), 0u);
    EXPECT_EQ(StoryReviewListDao::reviewList[0].likeFlag, 0);  // null reads as 0
    EXPECT_EQ(StoryReviewListDao::reviewList[1].pickUpFlag, 1);

    // Held until reset.
    Await(StoryReviewListDao::Using({{"m_gstory_id", 201}, {"sort_type", 0}, {"page", 2}}));
    EXPECT_EQ(StoryReviewListDao::reviewList.size(), 2u);
}

TEST_F(StoryReviewListTest, OthersNeverGetAHiddenOrTakenDownReviewNorTheTextOfOneUnderInvestigation) {
    Fetch(1);
    ASSERT_GT(StoryReviewListDao::maxPage, 5);
    EXPECT_EQ(StoryReviewListDao::ownReviewDic["story_clear_flag"].ToInt(), 0);
    EXPECT_EQ(StoryReviewListDao::ownReviewDic["report_status"].ToInt(), 0);
    std::set<int> seen;
    for (int page = 1; page <= StoryReviewListDao::maxPage; ++page) {
        Fetch(page);
        for (const StoryReviewListDto& review : StoryReviewListDao::reviewList) {
            seen.insert(review.reviewId);
            EXPECT_NE(review.reportStatus, StoryReviewListDao::REPORT_STATUS_REJECT);
            if (review.reportStatus == StoryReviewListDao::REPORT_STATUS_JUDGE) EXPECT_EQ(review.comment, "");
        }
    }
    EXPECT_FALSE(seen.contains(20104));  // hidden by its writer
    EXPECT_FALSE(seen.contains(20111));  // taken down
    EXPECT_TRUE(seen.contains(20107));   // under investigation
    EXPECT_EQ(seen.size(), 21u);
}

TEST(StoryReviewUserPageLooksTest, StarsNamesAndTheIntroductionAsTheProfileShowsThem) {
    using Page = StoryReviewUserPagePopup;
    // A reader's own rating is whole and fills whole stars; a story's average fills the star above it in part.
    for (auto [score, star, fill] : {std::tuple{0.0, 1, 0.0f},
                                     {3.0, 3, 1.0f},
                                     {3.0, 4, 0.0f},
                                     {3.4, 3, 1.0f},
                                     {3.4, 4, 0.4f},
                                     {3.4, 5, 0.0f},
                                     {4.0, 4, 1.0f},
                                     {4.0, 5, 0.0f},
                                     {0.5, 1, 0.5f}}) {
        EXPECT_NEAR(RatingStars::FillOf(score, star), fill, 1e-5) << score << " star " << star;
    }
    for (auto [length, width] : {std::pair{0, 220}, {6, 220}, {7, 245}, {8, 245}, {9, 270}}) {
        EXPECT_EQ(Page::PrivateBlockWidth(length), width) << length;
    }
    EXPECT_EQ(Page::OneLine("Tea first,\r\nthen\na chapter\ror two."), "Tea first, then a chapter or two.");
}

class StoryReviewUserPageTest : public StoryReviewListTest {
protected:
    static void Load(int reviewId, int firstDisplay = 1) {
        StoryReviewUserPageDao::Reset();
        Await(StoryReviewUserPageDao::Using({{"u_story_review_id", reviewId},
                                             {"tab_id", 0},
                                             {"sort_type", 0},
                                             {"like_sort_type", 0},
                                             {"page", 1},
                                             {"user_info_get_flag", 1},
                                             {"first_display_flag", firstDisplay},
                                             {"return_edit_popup_flag", 0},
                                             {"profile_flag", 0}}));
    }
};

TEST_F(StoryReviewUserPageTest, AReplyThatLeavesAListOutKeepsTheOneBefore) {
    Load(20100);
    ASSERT_TRUE(StoryReviewUserPageDao::isDone);
    EXPECT_EQ(StoryReviewUserPageDao::pageType, StoryReviewUserPagePopup::OTHERS);
    EXPECT_EQ(StoryReviewUserPageDao::nickname, "Marigold");
    EXPECT_EQ(StoryReviewUserPageDao::ImageFileName(), "");  // the service sends UNKNOWN
    ASSERT_NE(StoryReviewUserPageDao::GetBestStoryDto(1), nullptr);
    EXPECT_EQ(StoryReviewUserPageDao::GetBestStoryDto(3), nullptr);
    const std::size_t best = StoryReviewUserPageDao::bestStoryList.size();

    // A later page carries no best stories, and a review without like_flag reads as not liked.
    service.Command(
        R"(fail /api/review_user_page_api.php patch review_list [{"u_story_review_id":7,"like_flag":null,"like_count":2}] times 1)");
    Load(20100, 0);
    EXPECT_EQ(StoryReviewUserPageDao::bestStoryList.size(), best);
    ASSERT_EQ(StoryReviewUserPageDao::reviewList.size(), 1u);
    StoryReviewUserPageReviewDto& review = StoryReviewUserPageDao::reviewList[0];
    EXPECT_EQ(review.likeFlag, 0);
    // A text left out is none, not the empty text.
    EXPECT_EQ(review.reviewTitle, std::optional<std::string>());

    // The record takes a new like count but refuses one below 0.
    EXPECT_EQ(review.LikeCount(), 2);
    review.LikeCount(-1);
    EXPECT_EQ(review.LikeCount(), 2);
    review.LikeCount(0);
    EXPECT_EQ(review.LikeCount(), 0);

    // Held until reset.
    Await(StoryReviewUserPageDao::Using({}));
    EXPECT_EQ(StoryReviewUserPageDao::reviewList.size(), 1u);

    // An entry of another form stops the reading there.
    service.Command("fail /api/review_user_page_api.php patch review_list [5] times 1");
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Load(20100, 0);
    ExpectOneLoggedFailure(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(StoryReviewUserPageDao::isDone);
}

// Another reader's page takes its reading counts and introduction up into the rows left by the count of comments
// and the private block; one's own page moves the pull-downs down to make room for it; and each list stands and is
// clipped where its page and tab put it.
TEST_F(StoryReviewUserPageTest, ThePageLaysItsRowsAndListsOutByPageAndTab) {
    using Page = StoryReviewUserPagePopup;
    constexpr float kDesignMiddle = -20;  // where the page's design stands below the popup's middle
    service.Command("set ownReviewKinds true");
    const auto onPage = [](const Node& node) {
        float y = 0;
        for (const Node* at = &node; at && !at->TryGet<Page>(); at = at->Parent()) y += at->position.y;
        return y;
    };
    const struct {
        int reviewId;
        Page::TAB tab;
        float panelAndOffset, clipCenter, clipHeight;  // in the design's frame
    } cases[] = {
        {20100, Page::REVIEW, 105 - 105, -129, 476}, {20100, Page::BEST_STORY, 140 - 140, -109, 516},
        {0, Page::REVIEW, 77 - 50, -149, 406},       {0, Page::BEST_STORY, 77 - 50, -149, 406},
        {0, Page::LIKE, 77 - 50, -149, 406},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "review " << c.reviewId << " tab " << c.tab);
        auto& page = CommonPopupManager::ShowPopup<Page>(KestleConfig::POPUP_STORY_REVIEW_USER_PAGE);
        page.ShowPopup(c.reviewId);
        RunSeconds(2);
        if (c.tab == Page::BEST_STORY) page.OnTapBestStoryTab();
        if (c.tab == Page::LIKE) page.OnTapLikeTab();
        RunFrames(2);
        const Node& root = page.GetNode();
        const bool isOthers = c.reviewId != 0;
        ASSERT_EQ(page.nowPageType, isOthers ? Page::OTHERS : Page::SELF);
        const Node& panel = root.Find(isOthers ? "ScrollPanel/ScrollOthers" : "ScrollPanel/ScrollSelf");
        const auto& clip = panel.Get<Panel>();
        EXPECT_FLOAT_EQ(onPage(panel) + clip.clipOffset.y, kDesignMiddle + c.panelAndOffset);
        EXPECT_FLOAT_EQ(clip.clipRegion.Center().y, c.clipCenter);
        EXPECT_FLOAT_EQ(clip.clipRegion.height, c.clipHeight);
        if (isOthers) {
            for (const char* row : {"UserInfo/ReadStory", "UserInfo/ReadTitle"}) {
                EXPECT_FLOAT_EQ(onPage(root.Find(row)), kDesignMiddle + 246) << row;
            }
            EXPECT_FLOAT_EQ(onPage(root.Find("UserInfo/Introduction")), kDesignMiddle + 210);
        } else {
            EXPECT_FLOAT_EQ(onPage(root.Find("Sort/SortPullDown")), kDesignMiddle + 113);
            EXPECT_FLOAT_EQ(onPage(root.Find("Sort/LikeSortPullDown")), kDesignMiddle + 113);
        }
        CommonPopupManager::ClosePopup();
        RunFrames(2);
    }
}

// The pager shows the block of five pages that holds the page, and lights and binds only the arrows that lead out of
// it: back once past the first block, on while the page lies before the last block. Prev goes to the page before the
// block, Next to the one after it.
TEST_F(StoryReviewUserPageTest, ThePagerShowsTheBlockOfThePageAndOnlyArrowsThatLeadOutOfIt) {
    using Page = StoryReviewUserPagePopup;
    const auto near = [](Color x, Color y) {
        return std::abs(x.r - y.r) < 1e-4 && std::abs(x.g - y.g) < 1e-4 && std::abs(x.b - y.b) < 1e-4;
    };
    const Color on = Color::Rgb(0xCE5296), off = Color::Rgb(0xD3D3D3);
    const struct {
        int max, page;
        std::vector<std::string> shown;
        bool back, go;
    } cases[] = {{15, 10, {"6", "7", "8", "9", "10"}, true, true},
                 {12, 11, {"11", "12"}, true, false},
                 {10, 6, {"6", "7", "8", "9", "10"}, true, false},
                 {7, 2, {"1", "2", "3", "4", "5"}, false, true},
                 {3, 2, {"1", "2", "3"}, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " of " << c.max);
        service.Command(Format("fail /api/review_user_page_api.php patch review_list_max_page {0} times 2", c.max));
        auto& page = CommonPopupManager::ShowPopup<Page>(KestleConfig::POPUP_STORY_REVIEW_USER_PAGE);
        page.ShowPopup(20100);
        RunSeconds(2);
        page.OnTapPager(c.page);
        RunSeconds(2);
        const Node& pager = Scene::Find("ReviewContainer/Z_Pager");
        std::vector<std::string> shown;
        for (const Node* button : pager.Find("PageTable/PageGrid").Children()) {
            if (button->IsActiveSelf()) shown.push_back(button->Find<Label>("Label").PlainText());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(pager.Find<Label>("NowPage").PlainText(), Format("{0}/{1}", c.page, c.max));
        for (auto [path, isOn] : {std::pair{"PageBack/Start", c.back},
                                  {"PageBack/Prev", c.back},
                                  {"PageGo/Next", c.go},
                                  {"PageGo/End", c.go}}) {
            EXPECT_TRUE(near(pager.Find<Widget>(std::string("PageTable/") + path).color, isOn ? on : off)) << path;
            EXPECT_EQ(pager.Find<Button>(std::string("PageTable/") + path).IsEnabled(), isOn) << path;
        }
        const int first = (c.page - 1) / 5 * 5 + 1;
        if (c.go) {
            pager.Find<Button>("PageTable/PageGo/Next").onTap();
            EXPECT_EQ(page.nowPage[Page::REVIEW], first + 5);
        } else if (c.back) {
            pager.Find<Button>("PageTable/PageBack/Prev").onTap();
            EXPECT_EQ(page.nowPage[Page::REVIEW], first - 1);
        }
        RunSeconds(2);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// One's own reviews: the private mark takes the marks' row and they move a row down; the investigation's mark takes
// the spoiler's place when that is not shown; a deleted review says so where its stars were; no borders. The marks
// keep their places below a comment of four lines, also under a shorter one. A comment's tap area spans its text's
// lines and the entry's width.
TEST_F(StoryReviewUserPageTest, OwnReviewsShowEachMarkInItsPlaceAndNoBorders) {
    service.Command("set ownReviewKinds true");
    CommonPopupManager::ShowPopup<StoryReviewUserPagePopup>(KestleConfig::POPUP_STORY_REVIEW_USER_PAGE).ShowPopup(0);
    RunSeconds(2);
    const auto entry = [](int place) -> Node& { return Scene::Find("ReviewContainer").Find(Format("{0:D5}", place)); };
    const auto at = [&](int place, const char* mark) {
        const Node& node = entry(place).Find(std::string("Info/") + mark);
        return node.IsActiveSelf() ? std::optional(node.position) : std::nullopt;
    };
    for (int place = 1; place <= 4; ++place) {
        EXPECT_FALSE(entry(place).Find("ButtonPanel/BorderTop").IsActiveSelf()) << place;
        EXPECT_FALSE(entry(place).Find("ButtonPanel/BorderBottom").IsActiveSelf()) << place;
    }
    ASSERT_EQ(entry(4).Find<Label>("Info/ReviewComment").Printed().lineCount, 4);
    EXPECT_EQ(at(4, "JudgeMark"), Vec2(-196, -136));  // not a spoiler
    EXPECT_EQ(at(4, "SpoilMark"), std::nullopt);
    const auto& comment = entry(3).Find<Label>("Info/ReviewComment");
    ASSERT_EQ(comment.Printed().lineCount, 1);
    EXPECT_EQ(at(3, "SpoilMark"), Vec2(-196, -136));
    const auto& area = comment.Get<TapArea>();
    EXPECT_FLOAT_EQ(area.center.x, StoryReviewUserPagePopup::InComment({75, 0}).x);
    EXPECT_FLOAT_EQ(area.size->x, 450);
    const Node& info = entry(3).Find("Info");
    EXPECT_FLOAT_EQ(comment.GetNode().TransformTo(info).Map(area.center).x, info.Get<Widget>().LocalRect().Center().x)
        << "the area is centred on the entry";
    EXPECT_FLOAT_EQ(area.size->y, comment.TextRect().height);

    Scene::Find("ReviewContainer/Z_Pager/PageTable/PageGrid/Page2").Get<Button>().onTap();
    RunSeconds(2);
    EXPECT_EQ(at(1, "SpoilMark"), Vec2(-196, -136));
    EXPECT_EQ(at(1, "JudgeMark"), Vec2(-104, -136));
    EXPECT_EQ(at(2, "PrivateMark"), Vec2(-196, -136));
    EXPECT_EQ(at(3, "SpoilMark"), Vec2(-196, -160));  // below the private mark
    EXPECT_EQ(at(3, "JudgeMark"), Vec2(-104, -160));
    EXPECT_EQ(at(4, "Reject")->y, -30);
    EXPECT_FALSE(entry(4).Find("Info/ReviewPanel").IsActiveSelf());
}

// The note that a reason is needed stands at the same place across the screen, whatever the form's own layout.
TEST_F(StoryReviewListTest, TheReportFormPlacesItsReasonNoteAcrossTheScreen) {
    auto& form = CommonPopupManager::ShowPopup<StoryReviewReportPopup>(KestleConfig::POPUP_STORY_REVIEW_REPORT);
    form.ShowPopup(20100, "Marigold", "Lovely");
    RunSeconds(1);
    EXPECT_NEAR(form.GetNode().Find("ReportBlock/ReasonNoteLabel").WorldPosition().x, 0.3f, 1e-4);
}

// The four reasons act as one choice with no way back to none. Confirming opens one check at a time; a cancelled check
// leaves the reason and the text as they were, and a report that went through closes the form, so the list reloads.
TEST_F(StoryReviewListTest, TheReportFormKeepsOneReasonAndClosesOnceTheReportWentThrough) {
    int reloads = 0;
    auto& form = CommonPopupManager::ShowPopup<StoryReviewReportPopup>(KestleConfig::POPUP_STORY_REVIEW_REPORT,
                                                                       [&] { ++reloads; });
    form.ShowPopup(20100, "Marigold", "Lovely");
    RunSeconds(1);
    Node& root = form.GetNode();
    const auto box = [&](int type) -> Node& {
        return root.Find(Format("ReportBlock/ReportType/Type{0}/CheckBox", type));
    };
    for (int type : {3, 1, 1}) Tap(box(type));
    form.OnTapCheckBox(5);
    form.OnTapCheckBox(0);
    EXPECT_EQ(form.reportType, StoryReviewReportPopup::SLANDER);
    for (int type = 1; type <= 4; ++type) {
        EXPECT_EQ(box(type).Get<Sprite>().SpriteName(), type == 1 ? "btn_check_on" : "btn_check_off") << type;
    }

    auto& input = root.Find<TextInput>("ReportBlock/DetailInput/LabelDetail");
    input.SetValue("Spoils the ending");
    form.OnPressOkButton();
    Node* check = CommonPopupManager::TopPopup();
    ASSERT_TRUE(check && check->TryGet<StoryReviewCheckPopup>());
    form.OnPressOkButton();
    form.OnTapCheckBox(2);
    EXPECT_EQ(CommonPopupManager::TopPopup(), check) << "one check at a time";
    RunSeconds(2);
    CommonPopupManager::ClosePopup();
    RunFrames(2);
    EXPECT_EQ(CommonPopupManager::TopPopup(), &root);
    EXPECT_EQ(form.reportType, StoryReviewReportPopup::SLANDER);
    EXPECT_EQ(input.Value(), "Spoils the ending");
    EXPECT_EQ(reloads, 0);

    form.OnPressOkButton();
    RunSeconds(2);
    CommonPopupManager::TopPopup()->Get<StoryReviewCheckPopup>().OnRegistButton();
    RunSeconds(2);
    const auto reports = service.Calls("/api/review_report_api.php");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["params"]["u_story_review_id"].ToInt(), 20100);
    EXPECT_EQ(reports[0]["params"]["report_type"].ToInt(), 1);
    EXPECT_EQ(reports[0]["params"]["report_comment"].ToText(), "Spoils the ending");
    ASSERT_EQ(ShownMessage(), "Done");
    Press("Yes");
    RunSeconds(2);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
}

// The narrow editor's inquiry link stands at its place across the screen, whatever the note's own layout.
TEST_F(StoryReviewListTest, TheEditorsInquiryLinkStandsAtItsPlaceAcrossTheScreen) {
    auto& editor = CommonPopupManager::ShowPopup<StoryReviewEditPopup>(KestleConfig::POPUP_STORY_REVIEW_EDIT);
    editor.ShowPopup(201);
    RunSeconds(1);
    EXPECT_NEAR(editor.GetNode().Find("ReviewBlock/Note/Link").WorldPosition().x, StoryReviewEditPopup::kNoteLinkWorldX,
                1e-4);
}

// The wide editors' inquiry link lies over the word "here" of their note, as it prints there.
TEST_F(StoryReviewListTest, TheWideEditorsInquiryLinkLiesOverTheWordHere) {
    for (const char* layout :
         {KestleConfig::POPUP_STORY_REVIEW_EDIT_WIDE, KestleConfig::POPUP_STORY_REVIEW_EDIT_VERTICAL_STORY}) {
        SCOPED_TRACE(layout);
        auto& editor = CommonPopupManager::ShowPopup<StoryReviewEditWidePopup>(layout);
        editor.ShowPopup(201, 3, {});
        RunSeconds(1);
        auto& note = editor.GetNode().Find<Label>("ReviewBlock/Note");
        const Rect link = note.GetNode().Find<Widget>("Link").RectIn(note.GetNode());
        // The line that holds the word ends with it and its full stop: printed alone up to there, it ends where it
        // does in the whole note.
        const std::string whole = note.Text();
        const size_t stop = whole.find('.', whole.find("here"));
        ASSERT_NE(stop, std::string::npos);
        ASSERT_EQ(note.Printed().fontSize, note.fontSize);
        note.SetText(whole.substr(0, stop + 1));
        ASSERT_EQ(note.Printed().fontSize, note.fontSize);
        const Vec2 end = note.TextEnd();
        note.SetText(whole);
        const float right = end.x - note.Measure(".").x, left = right - note.Measure("here").x;
        EXPECT_LE(link.Left(), left) << link.Left() << " " << left;
        EXPECT_GE(link.Right(), right) << link.Right() << " " << right;
        EXPECT_TRUE(link.Contains({(left + right) / 2, end.y})) << end.y << " " << link.Bottom() << " " << link.Top();
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The end of a comment that outgrows its box stays in view: the panel moves up by what lies below the box and the clip
// goes down as far, unless the reader has scrolled away from the end; short again, it all goes back.
TEST_F(StoryReviewListTest, ALongCommentKeepsItsEndInViewUntilTheReaderScrollsAway) {
    auto& editor = CommonPopupManager::ShowPopup<StoryReviewEditPopup>(KestleConfig::POPUP_STORY_REVIEW_EDIT);
    editor.ShowPopup(201);
    RunSeconds(1);
    Node& node = editor.GetNode();
    auto& input = node.Find<TextInput>("ReviewBlock/ReviewComment/ScrollPanel/Comment");
    Node& scroll = node.Find("ReviewBlock/ReviewComment/ScrollPanel");
    const Vec2 initial = scroll.position;
    const Rect view = scroll.Get<ScrollView>().ViewRect();
    std::string comment;
    for (int line = 0; line < 12; ++line) comment += "A line of the comment\n";
    input.SetValue(comment);
    const float h = node.Find<Label>("ReviewBlock/ReviewComment/ScrollPanel/Comment/Label").Printed().size.y;
    ASSERT_GT(h, StoryReviewEditPopup::DEFAULT_COMMENT_SIZE);
    const float below = h - StoryReviewEditPopup::DEFAULT_COMMENT_SIZE;
    EXPECT_EQ(scroll.position, Vec2(initial.x, initial.y + below));
    EXPECT_NEAR(scroll.Get<ScrollView>().ViewRect().y, view.y - below, 0.01);
    const TapArea& tap = node.Find<TapArea>("ReviewBlock/ReviewComment/ScrollPanel/Comment");
    EXPECT_NEAR(tap.center.y, -h / 2, 0.01);
    EXPECT_NEAR(tap.size->y, h, 0.01);

    scroll.Get<ScrollView>().MoveTo({initial.x, initial.y + 10});
    input.SetValue(comment + "More\nMore\n");
    EXPECT_EQ(scroll.position, Vec2(initial.x, initial.y + 10));

    input.SetValue("Short");
    EXPECT_NEAR(tap.center.y, -StoryReviewEditPopup::DEFAULT_COMMENT_SIZE / 2, 0.01);
    EXPECT_NEAR(tap.size->y, StoryReviewEditPopup::DEFAULT_COMMENT_SIZE, 0.01);
    EXPECT_EQ(scroll.position, initial);
    EXPECT_NEAR(scroll.Get<ScrollView>().ViewRect().y, view.y, 0.01);
}

// An icon exchanged from the editor that the reviewer's page opened closes the offer and that editor, and the page
// opens a fresh one on its icons, which fetches them again.
TEST_F(StoryReviewUserPageTest, AnIconExchangedFromThePageOpensAFreshEditorOnTheIcons) {
    auto& page = CommonPopupManager::ShowPopup<StoryReviewUserPagePopup>(KestleConfig::POPUP_STORY_REVIEW_USER_PAGE);
    page.ShowPopup(0);
    RunSeconds(2);
    page.OnProfileEditButton(true);
    RunSeconds(2);
    const Ref<ProfileEditPopup> editor = Scene::Single<ProfileEditPopup>();
    ASSERT_TRUE(editor);
    ASSERT_FALSE(ProfileImageDao::unacquiredList.empty());
    const UnAcquiedListDto icon = ProfileImageDao::unacquiredList.front();
    // What the page put over the editor meanwhile goes first.
    while (CommonPopupManager::TopPopup() != &editor->GetNode()) CommonPopupManager::ClosePopup();
    RunSeconds(1);
    editor->OnTapExchangeIcon(icon.name.value_or(""), icon.point, icon.mExchangeGetItemId, "");
    RunSeconds(1);
    Scene::Single<IconItemExchangePopup>()->OnExchangeButton(icon.mExchangeGetItemId);
    RunSeconds(1);
    ASSERT_TRUE(Scene::Single<ExchangePopup>());
    TakePaths();
    CommonPopupManager::ClosePopup();
    RunSeconds(2);
    EXPECT_FALSE(editor);
    EXPECT_FALSE(Scene::Single<IconItemExchangePopup>());
    const Ref<ProfileEditPopup> fresh = Scene::Single<ProfileEditPopup>();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->GetNode().Find("IconPanel").IsActive());
    EXPECT_TRUE(page.GetNode().IsActive());
    EXPECT_THAT(TakePaths(), testing::Contains("/api/get_profile_image_list_api.php"));
}

// A best story the reader wrote nothing about says so in the middle of the comment's place.
TEST_F(StoryReviewUserPageTest, ABestStoryWithoutAReviewSaysSoCentred) {
    service.Command(R"(fail /api/review_user_page_api.php patch best_story_list [{"m_gstory_id":201,"rank":1,)"
                    R"("review_title":"","comment":"","spoil_flag":0,"private_flag":0,"report_status":1}] times 1)");
    auto& page = CommonPopupManager::ShowPopup<StoryReviewUserPagePopup>(KestleConfig::POPUP_STORY_REVIEW_USER_PAGE);
    page.ShowPopup(20100);
    RunSeconds(2);
    page.OnTapBestStoryTab();
    RunSeconds(1);
    const auto& comment = Scene::Find("BestStoryContainer/001/Info/ReviewComment").Get<Label>();
    EXPECT_EQ(comment.align, TextAlign::Center);
}

#include "platform/ui/Label.h"
#include "tests/app/home/HomeTest.h"

namespace {

class StoryReviewPanelTest : public HomeTest {
protected:
    StoryReviewPanelTest() {
        Await(MasterDao::Using(false));
        OpenHome();
    }
};

// A comment offers the rest when its whole text stands higher than 482 in the comment's own units. Its lines are laid
// so that thirteen of them, all that the list shows, stand exactly 482: fourteen offer the rest, thirteen do not, and
// thirteen laid a hair further apart do, though nothing of them is cut.
TEST_F(StoryReviewPanelTest, ACommentHigherThanThirteenLinesOffersTheRest) {
    const auto review = [](int id, int lines) {
        std::string comment;
        for (int line = 1; line <= lines; ++line) comment += Format(line == 1 ? "Line {0}" : "\\nLine {0}", line);
        return Format(R"({{"u_review_id":{0},"image_id":0,"nickname":"A","like_flag":0,"report_flag":0,)"
                      R"("total_like_count":2,"spoil_flag":0,"report_status":1,"rating_number":4,"edit_date":"",)"
                      R"("review_title":"T","comment":"{1}","profile_private_flag":0,"pickup_flag":0}})",
                      id, comment);
    };
    const struct {
        int lines;
        float spread;  // added to the layout's spacing of the lines
        float height;
    } cases[] = {{3, 0, 110}, {13, 0, 482}, {14, 0, 520}, {60, 0, 2233}, {13, 0.01f, 483}};
    const Ref<StoryReviewPanel> panel = StoryReviewPanel::Singleton();
    ASSERT_TRUE(panel);
    auto& base = panel->GetNode().Find<Label>("StoryReviewPanel/ScrollPanel/ReviewBase/Review/ReviewComment");
    const float spacing = base.lineSpacing;
    for (const auto& each : cases) {
        base.lineSpacing = spacing + each.spread;
        service.Command("fail /api/review_list_api.php patch review_list [" + review(1, each.lines) + "] times 1");
        panel->OnTapReviewList(201);
        RunSeconds(2);
        Node& item = Scene::Find("ReviewTable").Find("000");
        auto& comment = item.Find<Label>("Review/ReviewComment");
        comment.maxLines = 0;
        comment.SetText(comment.Text());
        const float height = comment.Printed().size.y;
        EXPECT_EQ(height, each.height) << each.lines << " " << each.spread;
        const Node& next = item.Find("Buttons/Next");
        EXPECT_EQ(next.IsActiveSelf(), height > 482) << each.lines << " " << each.spread;
        if (height > 482) EXPECT_EQ(next.Find<Label>("Label").PlainText(), ">>Continued") << each.lines;
        panel->OnTapCloseReviewList();
        RunSeconds(1);
    }
}

// A like whose call fails leaves the record and its button as they were, and the list hidden until the next load.
TEST_F(StoryReviewPanelTest, AFailedLikeHidesTheListUntilTheNextLoad) {
    const std::string review = R"({"u_review_id":7,"image_id":0,"nickname":"A","like_flag":0,"report_flag":0,)"
                               R"("total_like_count":2,"spoil_flag":0,"report_status":1,"rating_number":4,)"
                               R"("edit_date":"","review_title":"T","comment":"C","profile_private_flag":0,)"
                               R"("pickup_flag":0})";
    service.Command("fail /api/review_list_api.php patch review_list [" + review + "] times 2");
    const Ref<StoryReviewPanel> panel = StoryReviewPanel::Singleton();
    ASSERT_TRUE(panel);
    panel->OnTapReviewList(201);
    RunSeconds(2);
    const auto& list = panel->GetNode().Find<Panel>("StoryReviewPanel");
    Node& item = Scene::Find("ReviewTable").Find("000");
    ASSERT_EQ(list.alpha, 1);
    service.Command("fail /api/review_like_api.php http 500 times 1");
    item.Find<Button>("Buttons/Like").onTap();
    RunSeconds(1);
    ASSERT_TRUE(CommonPopupManager::IsShowingPopup());
    CommonPopupManager::ClosePopup();  // gives up
    RunSeconds(1);
    EXPECT_EQ(list.alpha, 0);
    EXPECT_EQ(item.Find<Label>("Info/LikeCount").PlainText(), "Like 2");
    panel->OnTapNewTab();
    RunSeconds(2);
    EXPECT_EQ(list.alpha, 1);
}

}  // namespace

// A check whose answer cannot be read closes, with the opener's close action, rather than leave a frame that has no
// section and so no way out.
TEST_F(StoryReviewListTest, ACheckWithoutAReadableAnswerCloses) {
    for (const char* patch : {"review_policy null", "result_code \"one\""}) {
        service.Command(std::string("fail /api/review_check_api.php patch ") + patch + " times 1");
        bool closed = false;
        CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(KestleConfig::POPUP_STORY_REVIEW_CHECK, [&] {
            closed = true;
        }).ShowPopup(StoryReviewCheckPopup::REVIEW_POLICY, {});
        RunSeconds(2);
        EXPECT_TRUE(closed) << patch;
        EXPECT_FALSE(Scene::FindComponent<StoryReviewCheckPopup>()) << patch;
    }
}

// The check's answer sets the note and whether the review may go; an answer it does not know leaves both as they were.
// The spoiler and private marks wear the check's own pink and red.
TEST_F(StoryReviewListTest, AReviewCheckNotesItsAnswerAndMarksInTheChecksColours) {
    const Color pink = KestleConfig::COLOR_PINK, red = KestleConfig::COLOR_PINK_RED,
                gray = KestleConfig::COLOR_BLUE_GRAY, navy = KestleConfig::COLOR_NAVY;
    const struct {
        int code, privateFlag;
        const char* note;
        Color noteColor;
        std::optional<bool> mayPost;  // none: as the layout had it
    } cases[] = {{1, 1, "Contents have been made private.", red, true},
                 {1, 0, "", navy, true},
                 {2, 0, "Title and/or Content has been left blank.", navy, false},
                 {3, 1, "Comment includes inappropriate language.", navy, false},
                 {4, 0, "Comment may violate privacy.", navy, false},
                 {9, 1, "As laid out", navy, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        service.Command(Format("fail /api/review_check_api.php patch result_code {0} times 1", c.code));
        auto& popup = CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(KestleConfig::POPUP_STORY_REVIEW_CHECK);
        popup.gstoryId = 201;
        popup.ratingNumber = 3;
        popup.spoilFlag = 1;
        popup.privateFlag = c.privateFlag;
        Node& section = popup.GetNode().Find("ReviewCheck");
        section.Find<Label>("NoteLabel").SetText("As laid out");
        const Color laidOut = section.Find<Widget>("ButtonRegist").color;
        popup.ShowPopup(StoryReviewCheckPopup::REVIEW_CHECK, {});
        RunSeconds(2);
        EXPECT_EQ(section.Find<Label>("NoteLabel").Text(), c.note);
        EXPECT_EQ(section.Find<Label>("NoteLabel").color, c.noteColor);
        EXPECT_EQ(section.Find<Widget>("ButtonRegist").color, c.mayPost ? (*c.mayPost ? pink : gray) : laidOut);
        const Node& spoil = section.Find("ScrollPanel/Spoil");
        const Node& hidden = section.Find("ScrollPanel/Private");
        EXPECT_TRUE(spoil.IsActiveSelf());
        EXPECT_EQ(spoil.Get<Widget>().color, pink);
        EXPECT_EQ(hidden.IsActiveSelf(), c.privateFlag == 1);
        EXPECT_EQ(hidden.Get<Widget>().color, red);
        EXPECT_EQ(hidden.Find<Label>("Label").PlainText(), "Hide Comment");
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// On another reader's page a spoiler is covered until tapped; a like turns over only on the call's answer, in the
// page's own pink and gray.
TEST_F(StoryReviewUserPageTest, ASpoilerIsCoveredUntilTappedAndALikeTurnsOverOnItsAnswer) {
    const std::string other = R"({"u_story_review_id":554,"m_gstory_id":201,"rating_number":2,"like_count":0,)"
                              R"("review_title":"A","comment":"B","edit_date":"2026/12/01","like_flag":0,)"
                              R"("spoil_flag":0,"private_flag":0,"report_status":0,"nickname":"X"})";
    const std::string mine = R"({"u_story_review_id":20100,"m_gstory_id":201,"rating_number":3,"like_count":0,)"
                             R"("review_title":"T","comment":"Short.","edit_date":"2026/12/02","like_flag":0,)"
                             R"("spoil_flag":1,"private_flag":1,"report_status":0,"nickname":"Y"})";
    service.Command("fail /api/review_user_page_api.php patch review_list [" + other + "," + mine + "] times 1");
    auto& page = CommonPopupManager::ShowPopup<StoryReviewUserPagePopup>(KestleConfig::POPUP_STORY_REVIEW_USER_PAGE);
    page.ShowPopup(20100);
    RunSeconds(2);
    ASSERT_EQ(page.nowPageType, StoryReviewUserPagePopup::OTHERS);
    Node& entry = Scene::Find("ReviewContainer").Find("00002");
    for (auto [star, fill] : {std::pair{1, 1.0f}, {2, 1.0f}, {3, 1.0f}, {4, 0.0f}, {5, 0.0f}}) {
        EXPECT_EQ(entry.Find<Sprite>(Format("Info/ReviewPanel/Review{0}/Filled", star)).fillAmount, fill) << star;
    }
    EXPECT_EQ(entry.Find<Label>("Info/LikeLabel").PlainText(), "Like");
    EXPECT_EQ(entry.Find<Label>("Info/LikeCount").PlainText(), "0");
    EXPECT_TRUE(entry.Find("Info/Spoil").IsActiveSelf());
    EXPECT_EQ(entry.Find<Label>("Info/Spoil/Label").PlainText(), "This comment contains spoilers.");
    for (const char* hidden : {"Info/ReviewTitle", "Info/ReviewComment", "ButtonPanel/LikeButton", "Next",
                               "Info/SpoilMark", "Info/JudgeMark", "Info/PrivateMark", "Info/Sender"}) {
        EXPECT_FALSE(entry.Find(hidden).IsActiveSelf()) << hidden;
    }
    const Color grey = *Color::Parse("#9B9B9BFF"), pink = *Color::Parse("#CE5296FF");
    EXPECT_EQ(entry.Find<Label>("ButtonPanel/LikeButton/Label").color, grey);
    EXPECT_EQ(entry.Find<Widget>("ButtonPanel/LikeButton/Icon").color, grey);

    entry.Find<Button>("Info/Spoil").onTap();
    RunFrames(1);
    EXPECT_FALSE(entry.Find("Info/Spoil").IsActiveSelf());
    for (const char* shown : {"Info/ReviewTitle", "Info/ReviewComment", "Next", "ButtonPanel/LikeButton"}) {
        EXPECT_TRUE(entry.Find(shown).IsActiveSelf()) << shown;
    }

    TakePaths();
    entry.Find<Button>("ButtonPanel/LikeButton").onTap();
    RunSeconds(1);
    const Json calls = Json::Parse(service.Command("calls"));
    ASSERT_EQ(calls.Size(), 1u);
    EXPECT_EQ(calls[0]["path"].ToString(), "/api/review_like_api.php");
    EXPECT_EQ(calls[0]["params"]["u_story_review_id"].Dump(), "20100");
    EXPECT_EQ(entry.Find<Label>("Info/LikeCount").PlainText(), "1");
    EXPECT_EQ(entry.Find<Label>("ButtonPanel/LikeButton/Label").color, pink);
    EXPECT_EQ(entry.Find<Widget>("ButtonPanel/LikeButton/Icon").color, pink);
    entry.Find<Button>("ButtonPanel/LikeButton").onTap();
    RunSeconds(1);
    EXPECT_EQ(entry.Find<Label>("Info/LikeCount").PlainText(), "0");
    EXPECT_EQ(entry.Find<Widget>("ButtonPanel/LikeButton/Icon").color, grey);

    service.Command("fail /api/review_like_api.php error 9999 times 1");
    entry.Find<Button>("ButtonPanel/LikeButton").onTap();
    RunFrames(3);
    RunSeconds(1);
    EXPECT_EQ(entry.Find<Label>("Info/LikeCount").PlainText(), "0");
    EXPECT_EQ(entry.Find<Widget>("ButtonPanel/LikeButton/Icon").color, grey);
}

// The names and the birthday of a profile check are the reader's as the profile editor left them, so a check opened
// while no editor is open copies none of them: it asks about a blank nickname and shows nobody.
TEST_F(StoryReviewListTest, AProfileCheckWithNoEditorOpenCopiesNoNames) {
    UserDao::nickName = "Mia";
    UserDao::lastName = "Lane";
    UserDao::firstName = "Ann";
    UserDao::birthDay = 20270105;
    service.Command("forget-calls");
    auto& check = CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(KestleConfig::POPUP_STORY_REVIEW_CHECK);
    check.ShowPopup(StoryReviewCheckPopup::PROFILE_CHECK, {});
    EXPECT_EQ(check.nickName, "");
    EXPECT_EQ(check.lastName, "");
    EXPECT_EQ(check.firstName, "");
    EXPECT_EQ(check.birthday, "");
    RunSeconds(2);
    const std::vector<Json> calls = service.Calls(KestleConfig::API_REVIEW_CHECK);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["params"]["nickname"].ToText(), "");
}

// The picture, the introduction and the private flag come from the open profile editor, whoever opens the check.
TEST_F(StoryReviewListTest, AProfileCheckCopiesThePictureIntroductionAndPrivacyOfTheOpenEditor) {
    OpenProfileEditor("Tea at noon", 1, 3, false);
    RunSeconds(1);
    auto& check = CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(KestleConfig::POPUP_STORY_REVIEW_CHECK);
    check.ShowPopup(StoryReviewCheckPopup::PROFILE_CHECK, {});
    EXPECT_EQ(std::tuple(check.selectImageFileId, check.introductionComment, check.profilePrivateFlag),
              std::tuple(3, std::string("Tea at noon"), 1));
}
