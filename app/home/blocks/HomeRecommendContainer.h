// Reviews that readers recommend: a card each, whose picture opens the story, and whose button keeps the story to
// read later. What the reader changes in the popups opened from here comes back to the cards.
#pragma once

#include "app/core/widgets/IHomeBanner.h"
#include "app/data/home/HomeRecommendDao.h"

class HomeRecommendContainer : public IHomeBanner {
public:
    static constexpr int DEFAULT_COMMENT_LINE = 2;
    static constexpr int DEFAULT_COMMENT_SIZE = 36;

    static void Describe(Binder<HomeRecommendContainer>& bind);
    void SetHomeBanner(const MHomeLayoutDto& layout, const Rows<RecommendReviewListDto>& reviews);

private:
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
