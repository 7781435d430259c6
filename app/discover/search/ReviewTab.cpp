/*
 * Shows readers' reviews in two lists, the newest and the recommended, with a tab for each. The
 * reviews are fetched before the layout is made; the controller then looks up its nodes, clones a
 * template row for each review into both grids and colours the tabs. A switch of tab hides the
 * panel, fetches again and rebuilds both grids, though one alone is active. The template rows
 * leave the grids after each filling and return once the old rows are destroyed, so the order of
 * these steps matters.
 */
#include "app/discover/search/ReviewTab.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/ReviewCard.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/offers/OffersMessage.h"
#include "app/discover/search/SearchMessage.h"
#include "app/story/StoryOpeners.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(ReviewTab);
REGISTER_COMPONENT(SearchCommentControllor);

namespace {

constexpr char kNewGrid[] = "BannerPanel/BannerGridPanel/NewGrid";
constexpr char kRecommendGrid[] = "BannerPanel/BannerGridPanel/RecommendGrid";
/// A row's template: in its grid while the grid is filled, beside the grids under its list's name otherwise.
constexpr char kRowTemplate[] = "BannerBase", kNewTemplate[] = "BannerBaseNew",
               kRecommendTemplate[] = "BannerBaseRecommend";

/// The review text's tap area once unfolded: this middle and width, in the text's own coordinates.
constexpr float kCommentAreaX = 60, kCommentAreaWidth = 480;

}  // namespace

Task ReviewTab::Open() {
    // Waits for the reviews before the layout exists, because SetComment reads both lists without
    // waiting for them.
    co_await SearchCommentDao::Using();
    CreateLayout();
}

void ReviewTab::CreateLayout() {
    Node& content = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_COMMENT, GetNode());
    content.name = "Comment";
    content.position = {};
}

// Without likes the heart keeps its place in the newest reviews only.
int SearchCommentControllor::LikeIconShift(int likeCount, int list) {
    // The cast drops any fraction, so the heart moves by whole units.
    return static_cast<int>(ReviewCard::LikeIconShift(likeCount, list == SearchCommentDao::TAB_NEW ? 0 : 1));
}

void SearchCommentControllor::OnStart() {
    scrollView = TryFind<ScrollView>("Scroll/ScrollPanel");
    if (scrollView) scrollView->ResetPosition();
    SetHomeBanner();
}

void SearchCommentControllor::SetHomeBanner() {
    Node& root = Find("Scroll/ScrollPanel");
    mReviewBannerTable = root.Find("ReviewBannerTable");
    mNewGrid = mReviewBannerTable->Find(kNewGrid);
    mRecommendGrid = mReviewBannerTable->Find(kRecommendGrid);
    // The templates are found under their name inside the grids, which holds only until SetComment
    // has moved them out and renamed them. Afterwards they are reached through these references.
    mNewBase = mNewGrid->Find(kRowTemplate);
    mRecommendBase = mRecommendGrid->Find(kRowTemplate);
    newTab = mReviewBannerTable->Find("Tab/NewTab");
    recommendTab = mReviewBannerTable->Find("Tab/RecommendTab");
    // Set before StyleTabs, which colours the buttons from it.
    selectTab = SearchCommentDao::TAB_RECOMMEND;
    SetButtonEvent();
    SetComment();
    StyleTabs();
}

void SearchCommentControllor::SetButtonEvent() {
    newTab->Find<Label>("Label").SetText(Message::NewArrival);
    recommendTab->Find<Label>("Label").SetText(Message::LikeOrder);
    newTab->Get<TapArea>().onTap.Set(Bind(&SearchCommentControllor::OnNewTab));
    recommendTab->Get<TapArea>().onTap.Set(Bind(&SearchCommentControllor::OnRecommendTab));
}

void SearchCommentControllor::SetComment() {
    Node& newBase = *mNewBase;
    Node& recommendBase = *mRecommendBase;
    // The counters give each row its place from 0. SwitchTab sets them back, since a place must
    // match the row's position among its grid's children.
    for (const LatestReviewListDto& review : SearchCommentDao::LatestReviewList()) {
        CreateRow(*mNewGrid, newBase, review, SearchCommentDao::TAB_NEW, newListIdx++);
    }
    for (const RecommendReviewListDto& review : SearchCommentDao::RecommendReviewList()) {
        CreateRow(*mRecommendGrid, recommendBase, review, SearchCommentDao::TAB_RECOMMEND, recommendListIdx++);
    }
    // Out of the grids, so that a grid's children are its rows alone, in the order in which they were made.
    SetAside(newBase, kNewTemplate);
    SetAside(recommendBase, kRecommendTemplate);
    // Comes after the templates have left, so that they take no place in the table.
    mNewGrid->Get<Table>().Reposition();
    mRecommendGrid->Get<Table>().Reposition();
}

void SearchCommentControllor::SetAside(Node& base, const char* name) const {
    base.SetActive(false);
    // Both templates go under the same parent, which is why each needs a name of its own there.
    base.SetParent(mNewGrid->Parent());
    base.name = name;
}

void SearchCommentControllor::PutBack(Node& base, Node& grid) const {
    base.SetParent(&grid);
    base.name = kRowTemplate;
}

template <class Review>
void SearchCommentControllor::CreateRow(Node& grid, const Node& base, const Review& review, int list, int index) {
    // Only the branch for the review's own type is compiled, so each kind of review needs just the
    // fields that its branch reads.
    constexpr bool isNew = std::is_same_v<Review, LatestReviewListDto>;
    mReviewBannerTable->Find("BannerPanel").SetActive(true);
    Node& row = base.Clone(grid);
    row.name = std::to_string(index + 1);

    LazyLoadTexture::Show(row.Find<Picture>("Texture/Picture"), review.storyIconUrl,
                          [loading = Ref(row.Find("Texture/Loading"))](const TexturePtr&) {
                              if (loading) loading->SetActive(false);
                          });
    // A newest review reports the fixed type, while a recommended one carries its own; the tap
    // passes it on to the review history.
    int reviewType = SearchCommentDao::TAB_NEW;
    if constexpr (!isNew) reviewType = review.reviewGetType;
    row.Find<TapArea>("Texture").onTap.Set(
        Bind(&SearchCommentControllor::ShowPopupStoryDetail, review.gstoryId, review.storyReviewId, reviewType));

    row.Find<Label>("StoryTitle").SetText(review.storyTitle);
    if constexpr (isNew) {
        row.Find<Label>("Date").SetText(review.editDate);
    } else {
        row.Find("Date").SetActive(false);
    }
    ReviewCard::ShowLikeCount(row.Find<Label>("LikeCount"), review.likeCount);
    // Moves the clone's heart only; the template keeps its place for the next row.
    row.Find("LikeIcon").position.x -= LikeIconShift(review.likeCount, list);
    ReviewCard::ShowStars(row.Find("ReviewPanel"), review.ratingNumber);

    row.Find<Label>("ReviewTitle").SetText(review.reviewTitle);
    // The text's lines are 18 high in the layout, so four of them stand DEFAULT_COMMENT_SIZE high.
    auto& comment = row.Find<Label>("ReviewComment");
    // The text is set first without a line limit to measure its full height, then again with the
    // limit for display.
    comment.maxLines = 0;
    comment.SetText(review.reviewComment);
    const float height = comment.Height();
    comment.maxLines = DEFAULT_COMMENT_LINE;
    comment.SetText(review.reviewComment);
    // At 18 a line, four lines measure 72 and get no button, while five measure 90 and do. The
    // full height goes to the tap handler, which needs it to work out how far to move things.
    if (height > DEFAULT_COMMENT_SIZE) {
        Node& next = row.Find("NextButton");
        next.SetActive(true);
        next.Find<Label>("Label").SetText(Message::StoryReviewReadNext);
        next.Get<TapArea>().onTap.Set(
            Bind(&SearchCommentControllor::OnTapNextButton, Ref(next), Ref(row), list, height, index));
    }
    row.SetActive(true);
}

void SearchCommentControllor::OnTapNextButton(Ref<Node> nextButton, Ref<Node> row, int list, float height, int index) {
    // A tab switch destroys the rows, so the row may be gone.
    if (!row) return;
    // A text of seven lines is 126 high: less the 72 already shown, everything below moves by 54.
    const float grows = height - DEFAULT_COMMENT_SIZE;
    auto& comment = row->Find<Label>("ReviewComment");
    comment.maxLines = 0;
    comment.SetText(comment.Text());
    if (nextButton) nextButton->SetActive(false);

    // The grid is not laid out again: what lies below the text moves, and the card follows the separator.
    const bool isNew = list == SearchCommentDao::TAB_NEW;
    const Ref<Node>& grid = isNew ? mNewGrid : mRecommendGrid;
    if (grid) {
        int position = 0;
        for (Node* child : grid->Children()) {
            // Positions count from 0 as the index does: unfolding row 2 leaves children 0 to 2 in
            // place and lowers those from 3 on. This relies on the grid holding rows alone, in the
            // order they were made.
            if (position++ > index) child->position.y -= grows;
        }
    }
    row->Find("Line").position.y -= grows;
    // The date is hidden in recommended rows, so it moves in the newest ones only.
    if (isNew) row->Find("Date").position.y -= grows;

    auto& area = comment.Get<TapArea>();
    // With the fixed size cleared, the rectangle is taken afresh from the unfolded text. Its
    // middle height and its height are kept, while the horizontal middle and the width come from
    // the constants.
    area.size.reset();
    const Rect fitted = area.LocalRect();
    area.center = {kCommentAreaX, fitted.Center().y};
    area.size = Vec2(kCommentAreaWidth, fitted.height);
}

void SearchCommentControllor::ShowPopupStoryDetail(int storyId, int reviewId, int revieType) {
    // The route is recorded first, so that it is in place when the story's page opens. The history
    // call is started last and holds nothing up.
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_SEARCH_COMMENT_CONTROLLER);
    OpenStoryDetail(storyId);
    StartTask(AddReviewHistory(storyId, reviewId, revieType));
}

Task SearchCommentControllor::AddReviewHistory(int storyId, int reviewId, int revieType) {
    // Its answer is of no use here.
    co_await CommonWebRequest::Api(
        KestleConfig::API_ADD_REVIEW_HISTORY,
        {{"m_gstory_id", storyId}, {"u_story_review_id", reviewId}, {"review_get_type", revieType}});
}

Task SearchCommentControllor::SwitchTab(int tab) {
    // A tap on the other tab while a switch is still fetching is let go: both switches would build their lists into
    // the same grids, and every review would show twice, a plainly wrong list.
    if (selectTab == tab || isSwitching) co_return;
    isSwitching = true;
    selectTab = tab;
    auto& panel = mReviewBannerTable->Find<Panel>("BannerPanel");
    // The panel stays transparent until the new rows are laid out, so the emptied grids are not
    // seen.
    panel.alpha = 0;
    mNewGrid->SetActive(tab == SearchCommentDao::TAB_NEW);
    mRecommendGrid->SetActive(tab == SearchCommentDao::TAB_RECOMMEND);
    newListIdx = recommendListIdx = 0;

    // Dropping the held reviews comes before Using, so that the switch shows newly fetched ones.
    SearchCommentDao::Reset();
    co_await SearchCommentDao::Using();
    // The grids may have gone while the reviews were being fetched.
    if (!mNewGrid || !mRecommendGrid) co_return;
    mNewGrid->DestroyChildren();
    mRecommendGrid->DestroyChildren();
    // The templates return only after the old rows are destroyed, or they would be destroyed with
    // them.
    PutBack(*mNewBase, *mNewGrid);
    PutBack(*mRecommendBase, *mRecommendGrid);
    co_await WaitSeconds(0.2);
    SetComment();
    panel.alpha = 1;
    StyleTabs();
    // Released last, once the rows and tab colours are up; until then a tap on either tab is
    // ignored.
    isSwitching = false;
}

void SearchCommentControllor::StyleTabs() {
    const bool isNew = selectTab == SearchCommentDao::TAB_NEW;
    const Color white = Color::White();
    // The selected button has white text on selectColor and the other the reverse. The text's
    // effect takes the text's own colour.
    const auto style = [&](Node& button, bool selected) {
        const Color back = selected ? selectColor : white;
        const Color text = selected ? white : selectColor;
        button.Get<Sprite>().color = back;
        button.Find<Sprite>("TabColor").color = back;
        auto& label = button.Find<Label>("Label");
        label.color = text;
        label.effectColor = text;
    };
    style(*newTab, isNew);
    style(*recommendTab, !isNew);
}
