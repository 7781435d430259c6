// Reviews that readers recommend: a card each, whose picture opens the story, and whose button keeps the story to
// read later. What the reader changes in the popups opened from here comes back to the cards.
#pragma once

#include "app/core/widgets/IHomeBanner.h"
#include "app/data/home/HomeRecommendDao.h"

class HomeRecommendContainer : public IHomeBanner {
public:
    static constexpr int DEFAULT_COMMENT_LINE = 2;
    static constexpr int DEFAULT_COMMENT_SIZE = 36;
    /// An unfolded comment takes taps across the whole block: 480 wide about x 60 of the card template's comment, whose
    /// origin lies 60 left of the block's middle. Ours is the comment's left edge, further left; this moves such an x
    /// into our comment's frame.
    static constexpr float CommentTapX(float templateX) { return templateX + kTemplateCommentOrigin - kCommentOrigin; }
    static constexpr float COMMENT_TAP_CENTER_X = 60, COMMENT_TAP_WIDTH = 480;

    static void Describe(Binder<HomeRecommendContainer>& bind);
    void SetHomeBanner(const MHomeLayoutDto& layout, const Rows<RecommendReviewListDto>& reviews);

private:
    static constexpr float kTemplateCommentOrigin = -60, kCommentOrigin = -118;

    void CreateBanner(const Rows<RecommendReviewListDto>& reviews);
    void OnTapNextButton(Ref<Node> card, int height);
    void ShowPopupStoryDetail(int storyId, int reviewId, int revieType);
    Task OnFavoriteEvent(int favoriteFlag, int gstoryId, Ref<Node> button);
    void ShowFavorite(Node& button, int favoriteFlag, int gstoryId);
    void ShowHomeRecommendPopup();
    void FavoriteButtonUpdate();
    Task AddReviewHistory(int storyId, int reviewId, int revieType);

    std::string popupDisplayLabel;
    std::map<int, Ref<Node>> homeFavoriteObjectDic;
};
