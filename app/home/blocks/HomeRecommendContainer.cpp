/*
 * Shows recommended reviews as cards cloned from a template, each with a picture, title, rating,
 * folded comment and a button that saves the story. SetHomeBanner fills the heading and banner,
 * and CreateBanner then makes the cards and turns the block visible. Unfolding a long comment
 * makes its card taller and lays out the tables around it again. A tap on the save button sends
 * the flag to the server and redraws the button from the answer. Popups opened from here leave
 * their changes in the session data, and FavoriteButtonUpdate carries them over to the cards
 * through a map from story id to button.
 */
#include "app/home/blocks/HomeRecommendContainer.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/ReviewCard.h"
#include "app/data/FavoriteUpdateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/HomeBlocksMessage.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

using namespace SessionDataKey;

namespace {

constexpr char kCards[] = "Contents/Table";

const HomeBlockKind kKind({E_HomeLayoutType::homeRecommend}, [](const HomeBlockOrder& order) {
    // The block is handed its row after the set-up, so SetHomeBanner works from its parameter;
    // homeLayoutDto_ is not read until the reader opens the popup.
    order.AddSetUp<HomeRecommendContainer>(
        KestleConfig::PREFAB_HOME_LAYOUT_HOME_RECOMMEND, [&](HomeRecommendContainer& block) {
            block.SetHomeBanner(*order.row, HomeRecommendDao::recommendReviewHomeList);
        });
});

/// Everything under the comment, which moves down as the comment unfolds.
// What lies under the comment on its card: the buttons stand above it.
constexpr const char* kBelowComment[] = {"Line", "Date"};

}  // namespace

REGISTER_COMPONENT(HomeRecommendContainer);

void HomeRecommendContainer::Describe(Binder<HomeRecommendContainer>& bind) {
    bind.Handler("ShowHomeRecommendPopup", &HomeRecommendContainer::ShowHomeRecommendPopup);
}

void HomeRecommendContainer::SetHomeBanner(const MHomeLayoutDto& layout, const Rows<RecommendReviewListDto>& reviews) {
    popupDisplayLabel = layout.displayLabel.value_or("");
    Find("ContentHeader").SetActive(!layout.displayLabel.value_or("").empty());
    Find<Label>("ContentHeader/Label").SetText(layout.displayLabel.value_or(""));
    Find("ContentHeader/Icon").SetActive(false);
    // Without a picture the banner is switched off, so the table can close the gap; with one, its
    // fade restarts when the texture arrives.
    if (layout.imagePath.value_or("").empty()) {
        Find("Contents/Banner").SetActive(false);
    } else {
        LazyLoadTexture::Show(
            Find<Picture>("Contents/Banner"), layout.ImagePath(),
            [banner = Ref(Find("Contents/Banner"))](const TexturePtr&) { banner->Get<TweenAlpha>().Restart(); });
    }
    // Clear until the cards are there; for good without any.
    Get<Widget>().color.a = 0;
    CreateBanner(reviews);
}

void HomeRecommendContainer::CreateBanner(const Rows<RecommendReviewListDto>& reviews) {
    // Leaves the block transparent, as SetHomeBanner set it.
    if (reviews.empty()) return;
    auto& table = Find<Table>(kCards);
    const Node& base = table.GetNode().Find("Base");
    int made = 0;
    for (const Row<RecommendReviewListDto>& review : reviews) {
        const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(review->titleId);
        // A review whose title is not in the master data gets no card. The counter goes up only
        // for cards that are made, so their names run 1, 2, 3 without gaps.
        if (!title) continue;
        Node& card = base.Clone(table.GetNode());
        card.name = std::to_string(++made);

        ShowPicture(card.Find("Texture"), review->storyIconUrl);
        // One action serves both the picture and the read button, so both open the same story and
        // report the same review.
        const auto open = Bind(&HomeRecommendContainer::ShowPopupStoryDetail, review->gstoryId, review->storyReviewId,
                               review->reviewGetType);
        card.Find<TapArea>("Texture").onTap.Set(open);
        card.Find<TapArea>("Read").onTap.Set(open);
        card.Find<Label>("Read/Label").SetText(Message::HomeRecommendPopupRead);
        LazyLoadTexture::Show(card.Find<Picture>("TitleLogo"), title->ImgUrl());
        card.Find<Label>("StoryTitle").SetText(review->storyTitle);

        ReviewCard::ShowLikeCount(card.Find<Label>("LikeCount"), review->likeCount);
        ReviewCard::ShiftLikeIcon(card.Find("LikeIcon"), review->likeCount);
        ReviewCard::ShowStars(card.Find("ReviewPanel"), review->ratingNumber);

        card.Find<Label>("ReviewTitle").SetText(review->reviewTitle);
        auto& comment = card.Find<Label>("ReviewComment");
        // Measured twice on purpose: first without a line limit to learn the full height, then
        // folded to two lines for display. Setting the text again after each change of the limit
        // has the label fitted anew.
        comment.maxLines = 0;
        comment.SetText(review->reviewComment);
        const int fullHeight = comment.Height();
        comment.maxLines = DEFAULT_COMMENT_LINE;
        comment.SetText(review->reviewComment);
        // A comment of full height 36 fits in its two lines and gets no button; one of 90 does,
        // and that 90 is kept for OnTapNextButton to work out how far the card must grow.
        if (fullHeight > DEFAULT_COMMENT_SIZE) {
            card.Find("NextButton").SetActive(true);
            card.Find<Label>("NextButton/Label").SetText(Message::StoryReviewReadNext);
            card.Find<TapArea>("NextButton")
                .onTap.Set(Bind(&HomeRecommendContainer::OnTapNextButton, Ref(card), fullHeight));
        }

        Node& button = card.Find("FavoriteButton");
        // Draws the button and binds its tap in one go, from the flag the review came with.
        ShowFavorite(button, review->favoriteFlag, review->gstoryId);
        // Only the first card of a story follows what the popups change.
        if (!homeFavoriteObjectDic.contains(review->gstoryId)) homeFavoriteObjectDic.emplace(review->gstoryId, button);
        // Switched on last, when the clone is completely filled.
        card.SetActive(true);
    }
    // From the inside out: the cards first, then the contents around them, whose layout depends on
    // the size of the card table. The page's own table follows later, and is skipped if the block
    // has no parent or the parent has no table.
    table.Reposition();
    Find<Table>("Contents").Reposition();
    if (auto* page = GetNode().Parent() ? GetNode().Parent()->TryGet<Table>() : nullptr) page->RepositionLater();
    Get<Widget>().color.a = 1;
}

// Unfolds one card's comment; height is the full height that CreateBanner measured. The button
// hides itself here, so the card cannot grow a second time.
void HomeRecommendContainer::OnTapNextButton(Ref<Node> card, int height) {
    auto& comment = card->Find<Label>("ReviewComment");
    comment.maxLines = 0;
    // Sets the same text again, so that the label is fitted without the line limit before its
    // rectangle is read below.
    comment.SetText(comment.Text());
    card->Find("NextButton").SetActive(false);
    // The tap area follows the unfolded text down and spans the block across.
    auto& tap = card->Find<TapArea>("ReviewComment");
    const Rect fitted = comment.LocalRect();
    tap.size = Vec2{COMMENT_TAP_WIDTH, fitted.Size().y};
    // The centre works out as 60 - 60 + 118 = 118 in the comment's own frame. The height and
    // vertical centre come from the text as it now stands.
    tap.center = {CommentTapX(COMMENT_TAP_CENTER_X), fitted.Center().y};
    // A folded comment stands DEFAULT_COMMENT_SIZE high; the card grows by the rest.
    const float grown = static_cast<float>(std::max(0, height - DEFAULT_COMMENT_SIZE));
    // Down is towards smaller y, so the parts below the comment move by subtraction.
    for (const char* part : kBelowComment) card->Find(part).position.y -= grown;
    auto& frame = card->Find<Widget>("Card");
    frame.SetHeight(frame.Height() + static_cast<int>(grown));
    // The card's own widget grows by as much as the frame drawn inside it, so the next card is
    // placed clear of the longer text.
    card->Get<Widget>().SetHeight(card->Get<Widget>().Height() + static_cast<int>(grown));
    Find<Table>(kCards).Reposition();
    Find<Table>("Contents").Reposition();
    if (auto* page = GetNode().Parent() ? GetNode().Parent()->TryGet<Table>() : nullptr) page->Reposition();
}

// Records the route before the detail opens, and passes a callback so that a change made there
// reaches the cards. The history call runs as a task of its own, so the detail does not wait for
// the server.
void HomeRecommendContainer::ShowPopupStoryDetail(int storyId, int reviewId, int revieType) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_HOME_RECOMMEND_CONTAINER);
    OpenStoryDetail(storyId, Bind(&HomeRecommendContainer::FavoriteButtonUpdate));
    StartTask(AddReviewHistory(storyId, reviewId, revieType));
}

Task HomeRecommendContainer::AddReviewHistory(int storyId, int reviewId, int revieType) {
    // Its answer is of no use here.
    co_await CommonWebRequest::Api(
        KestleConfig::API_ADD_REVIEW_HISTORY,
        {{"m_gstory_id", storyId}, {"u_story_review_id", reviewId}, {"review_get_type", revieType}});
}

// Sends the flag that the card shows at the time of the tap; the new state is taken from the
// server's answer and not worked out here.
Task HomeRecommendContainer::OnFavoriteEvent(int favoriteFlag, int gstoryId, Ref<Node> button) {
    Json post = Json::Object();
    post.Set("favorite_flag", std::to_string(favoriteFlag));
    post.Set("gstory_id", std::to_string(gstoryId));
    // A call that failed leaves the card as it was, and its next tap sends the same: the shared flag may hold another
    // story's answer, and shown here it would mark this story as the server never stored it.
    if (!co_await FavoriteUpdateDao::Using(KestleConfig::API_STORY_FAVORITE, post)) co_return;
    // The card may have gone while the call was under way, so the reference is checked first.
    if (button) ShowFavorite(*button, FavoriteUpdateDao::favoriteFlag, gstoryId);
}

// Draws the label and pin for the flag and binds the tap again with it. Both must change together:
// the tap sends the flag it was bound with, so an old binding would send the earlier state. A flag
// of 1 means saved; other values show the button for adding.
void HomeRecommendContainer::ShowFavorite(Node& button, int favoriteFlag, int gstoryId) {
    button.Find<Label>("Label").SetText(favoriteFlag == 1 ? Message::RemoveFromCart : Message::AddToCart);
    button.Find<Sprite>("MarkSprite")
        .SetSprite(favoriteFlag == 1 ? "story_detail_icon_pin_2" : "story_detail_icon_pin_1");
    button.Get<TapArea>().onTap.Set(
        Bind(&HomeRecommendContainer::OnFavoriteEvent, favoriteFlag, gstoryId, Ref(button)));
}

void HomeRecommendContainer::ShowHomeRecommendPopup() {
    // Without a row the popup is opened with layout id 0.
    OpenHomeRecommend(homeLayoutDto_ ? homeLayoutDto_->homeLayoutId : 0,
                      Bind(&HomeRecommendContainer::FavoriteButtonUpdate));
}

// Applies what a popup changed, as pairs of story id and flag. The entry is deleted afterwards, so
// a later popup does not bring the same changes back over newer ones.
void HomeRecommendContainer::FavoriteButtonUpdate() {
    const OrderedMap<int, int> changes = SessionData::Get(HOME_RECOMMEND_POPUP_FAVORITE_DIC);
    for (const auto& [gstoryId, flag] : changes) {
        const auto found = homeFavoriteObjectDic.find(gstoryId);
        // A changed story may have no card here, or its button may be gone; both are passed over.
        if (found != homeFavoriteObjectDic.end() && found->second) ShowFavorite(*found->second, flag, gstoryId);
    }
    SessionData::Delete(HOME_RECOMMEND_POPUP_FAVORITE_DIC);
}
