#include "app/discover/offers/HomeRecommendPopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/ReviewCard.h"
#include "app/data/FavoriteUpdateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/home/HomeRecommendDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/offers/OffersMessage.h"
#include "app/story/StoryOpeners.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(HomeRecommendPopup);

using namespace SessionDataKey;

namespace {

constexpr char kGrid[] = "ScrollPanel/Grid";

}  // namespace

void HomeRecommendPopup::Describe(Binder<HomeRecommendPopup>& bind) {
    bind.Handler("OnCloseButton", &HomeRecommendPopup::OnCloseButton);
}

HomeRecommendPopup& HomeRecommendPopup::Open(int layoutId, Action close) {
    SessionData::Set(HOME_RECOMMEND_POPUP_OPEN_FLAG, 1);
    SessionData::Set(HOME_RECOMMEND_POPUP_LAYOUT_ID, layoutId);
    Row<MHomeLayoutDto> layout =
        HomeDao::mHomeLayoutDao ? HomeDao::mHomeLayoutDao->GetDtoListLayout(layoutId) : Row<MHomeLayoutDto>();
    auto& popup =
        CommonPopupManager::ShowPopup<HomeRecommendPopup>(KestleConfig::POPUP_HOME_RECOMMEND, std::move(close));
    popup.ShowPopup(layout ? layout->displayLabel.value_or("") : "");
    return popup;
}

void HomeRecommendPopup::ShowPopup(std::string displayLabel) {
    Find<Label>("ContentHeader/Header").SetText(displayLabel);
    Find<Label>("ContentHeader/Info").SetText(Message::HomeRecommendPopupInfo);
    if (!HomeRecommendDao::headerImageFileName.empty()) {
        // The header takes the size of the picture that the server chose for it.
        Node& header = Find("ContentHeader");
        header.GetOrAdd<LazyLoadTexture>().SetUrl(
            HomeRecommendDao::HeaderImageFileUrl(),
            [header = Ref<Picture>(&header.Get<Picture>())](const TexturePtr& texture) {
                if (!header || !texture) return;
                header->texture = texture;
                header->SetSize(texture->Width(), texture->Height());
            });
    }
    scrollPanelDefaultPosY = Find("ScrollPanel").position.y;
    StartTask(BuildTask());
}

Task HomeRecommendPopup::BuildTask() {
    Find("Loading").SetActive(true);
    co_await HomeRecommendPopupDao::Using();
    Find("Loading").SetActive(false);
    BuildRows();
    if (movePositionY > 0) {
        Find<ScrollView>("ScrollPanel")
            .MoveTo({Find("ScrollPanel").position.x, scrollPanelDefaultPosY + movePositionY});
        Find<Grid>(kGrid).Reposition();
    }
    SessionData::Set(HOME_RECOMMEND_POPUP_SCROLL_TAP_GSTORY_ID, 0);
    HomeRecommendDao::Reset();
}

void HomeRecommendPopup::BuildRows() {
    const auto& reviews = HomeRecommendPopupDao::recommendReviewPopupList;
    // Failed or empty, the list says so rather than showing the layout's sample row.
    Find("Empty").SetActive(reviews.empty());
    if (reviews.empty()) return Find(std::string(kGrid) + "/Base").SetActive(false);

    Node& grid = Find(kGrid);
    Node& base = grid.Find("Base");
    int index = 0;
    for (const auto& review : reviews) {
        if (!MasterDao::mTitleDao.GetDto(review->titleId)) continue;
        Node& row = base.Clone(grid);
        row.name = Format("{0:000}", index + 1);
        BuildRow(row, *review, index);
        row.SetActive(true);
        ++index;
    }
    base.SetActive(false);
    grid.Get<Grid>().Reposition();
}

void HomeRecommendPopup::BuildRow(Node& row, const RecommendReviewListDto& review, int index) {
    const int gstoryId = review.gstoryId;
    if (!review.storyIconUrl.empty()) {
        LazyLoadTexture::Show(row.Find<Picture>("Texture"), review.storyIconUrl,
                              [loading = Ref<Node>(&row.Find("Loading"))](const TexturePtr&) {
                                  if (loading) loading->SetActive(false);
                              });
    }
    const auto open =
        Bind(&HomeRecommendPopup::ShowPopupStoryDetail, gstoryId, review.storyReviewId, review.reviewGetType);
    row.Find<Button>("Texture").onTap.Set(open);
    row.Find<Button>("Read").onTap.Set(open);
    row.Find<Label>("Read/Label").SetText(Message::HomeRecommendPopupRead);

    const int target = SessionData::Get(HOME_RECOMMEND_POPUP_SCROLL_TAP_GSTORY_ID);
    if (target > 0 && target == gstoryId) {
        movePositionY = static_cast<int>(index * Find<Grid>(kGrid).cell.y);
        SessionData::Set(HOME_RECOMMEND_POPUP_SCROLL_TAP_GSTORY_ID, 0);
    }
    if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(review.titleId)) {
        LazyLoadTexture::Show(row.Find<Picture>("TitleLogo"), title->ImgUrl());
    }
    row.Find<Label>("StoryTitle").SetText(review.storyTitle);
    ReviewCard::ShowLikeCount(row.Find<Label>("LikeCount"), review.likeCount);
    ReviewCard::ShiftLikeIcon(row.Find("LikeIcon"), review.likeCount);
    ReviewCard::ShowStars(row.Find("ReviewPanel"), review.ratingNumber);
    row.Find<Label>("ReviewTitle").SetText(review.reviewTitle);

    auto& comment = row.Find<Label>("ReviewComment");
    comment.maxLines = 0;
    comment.SetText(review.reviewComment);
    const float height = comment.Printed().size.y;
    comment.maxLines = DEFAULT_COMMENT_LINE;
    comment.SetText(review.reviewComment);
    Node& next = row.Find("NextButton");
    next.SetActive(height > DEFAULT_COMMENT_SIZE);
    next.Find<Label>("Label").SetText(Message::StoryReviewReadNext);
    next.Get<Button>().onTap.Set(Bind([this, button = Ref<Node>(&next), item = Ref<Node>(&row), height, index] {
        if (button && item) OnTapNextButton(*button, *item, height, index);
    }));

    if (!favoriteFlags_.contains(gstoryId)) favoriteFlags_[gstoryId] = review.favoriteFlag;
    row.Find<Button>("FavoriteButton").onTap.Set(Bind(&HomeRecommendPopup::OnFavoriteEvent, gstoryId));
    ShowFavorite(gstoryId, favoriteFlags_[gstoryId]);
}

// Every row of the story shows the flag, as one story may be recommended by several reviews.
void HomeRecommendPopup::ShowFavorite(int gstoryId, int flag) {
    favoriteFlags_[gstoryId] = flag;
    int index = 0;
    for (const auto& review : HomeRecommendPopupDao::recommendReviewPopupList) {
        if (!MasterDao::mTitleDao.GetDto(review->titleId)) continue;
        ++index;
        if (review->gstoryId != gstoryId) continue;
        Node* row = Find(kGrid).TryFind(Format("{0:000}", index));
        if (!row) continue;
        Node& button = row->Find("FavoriteButton");
        button.Find<Label>("Label").SetText(flag == 1 ? Message::RemoveFromCart : Message::AddToCart);
        button.Find<Sprite>("MarkSprite").SetSprite(flag == 1 ? "story_detail_icon_pin_2" : "story_detail_icon_pin_1");
    }
}

void HomeRecommendPopup::OnTapNextButton(Node& nextButton, Node& createObject, float height, int index) {
    const float extra = height - DEFAULT_COMMENT_SIZE;
    auto& comment = createObject.Find<Label>("ReviewComment");
    comment.maxLines = 0;
    comment.SetText(comment.Text());
    nextButton.SetActive(false);
    // What follows moves down by the growth, rows and the row's own line and date alike; nothing is laid out again.
    // The rows count from 0 in the order of their names, which puts the hidden template after them: ours stands
    // first, so it is passed over.
    Node& grid = Find(kGrid);
    const Node* base = grid.TryFind("Base");
    int position = 0;
    for (Node* child : grid.Children()) {
        if (child == base) continue;
        if (position > index) child->position.y -= extra;
        if (position == index) {
            for (const char* below : {"Line", "Date"}) createObject.Find(below).position.y -= extra;
            auto& tap = createObject.Find<TapArea>("ReviewComment");
            const Rect fitted = comment.LocalRect();
            tap.center = {COMMENT_TAP_CENTER_X, fitted.Center().y};
            tap.size = Vec2{COMMENT_TAP_WIDTH, fitted.height};
        }
        ++position;
    }
}

Task HomeRecommendPopup::OnFavoriteEvent(int gstoryId) {
    if (isSending_[gstoryId]) co_return;
    isSending_[gstoryId] = true;
    const int shown = favoriteFlags_[gstoryId];
    const Json post{{"favorite_flag", std::to_string(shown)}, {"gstory_id", std::to_string(gstoryId)}};
    const std::optional<int> flag = co_await FavoriteUpdateDao::Using(KestleConfig::API_STORY_FAVORITE, post);
    isSending_[gstoryId] = false;
    // Unanswered, the row keeps what it showed; the answer of some other story's call does not stand in for it.
    if (!flag) co_return;
    ShowFavorite(gstoryId, *flag);
    changeFavoriteDic.Set(gstoryId, *flag);
}

void HomeRecommendPopup::ShowPopupStoryDetail(int storyId, int reviewId, int revieType) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_HOME_RECOMMEND_POPUP);
    SessionData::Set(HOME_RECOMMEND_POPUP_SCROLL_TAP_GSTORY_ID, storyId);
    SessionData::Delete(HOME_RECOMMEND_POPUP_FAVORITE_DIC);
    OpenStoryDetail(storyId, Bind(&HomeRecommendPopup::TakeDetailChanges));
    StartTask(AddReviewHistory(storyId, reviewId, revieType));
}

Task HomeRecommendPopup::AddReviewHistory(int storyId, int reviewId, int revieType) {
    // Its answer is of no use here.
    co_await CommonWebRequest::Api(
        KestleConfig::API_ADD_REVIEW_HISTORY,
        {{"m_gstory_id", storyId}, {"u_story_review_id", reviewId}, {"review_get_type", revieType}});
}

// The story's page, closed over this list, leaves its own read-later changes behind; the rows show them, and the
// map that goes to the home block holds both. Opened with no close action, as it might be, the page's changes would be
// lost and the reader would see a plainly wrong button: the row would still offer to add a story that she has just
// added, and this list's own map, written over the page's when it closes, would leave the home block's button as
// wrong. The map is cleared before the page opens, so that only that page's changes are taken.
void HomeRecommendPopup::TakeDetailChanges() {
    for (const auto& [gstoryId, flag] : SessionData::Take(HOME_RECOMMEND_POPUP_FAVORITE_DIC)) {
        ShowFavorite(gstoryId, flag);
        changeFavoriteDic.Set(gstoryId, flag);
    }
}

void HomeRecommendPopup::OnCloseButton() {
    SessionData::Set(HOME_RECOMMEND_POPUP_OPEN_FLAG, 0);
    SessionData::Set(HOME_RECOMMEND_POPUP_SCROLL_TAP_GSTORY_ID, 0);
    SessionData::Set(HOME_RECOMMEND_POPUP_FAVORITE_DIC, changeFavoriteDic);
    CommonPopupManager::ClosePopup();
}
