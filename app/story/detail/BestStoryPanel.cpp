/*
 * Open colours the row of the rank held and fades the list in; a pick whitens that row, hides the
 * panel and then hands the new rank to the callback.
 */
#include "app/story/detail/BestStoryPanel.h"

#include "app/core/config/KestleConfig.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Sprite.h"

namespace {

/// The back of the row of the rank held, which is also its button's own colour.
constexpr Color kHeldColor{0.80784315f, 0.32156864f, 0.5882353f, 0.47843137f};

}  // namespace

REGISTER_COMPONENT(BestStoryPanel);

void BestStoryPanel::Describe(Binder<BestStoryPanel>& bind) {
    bind.Handler("SelectBest", &BestStoryPanel::SelectBest);
    bind.Handler("OnTapBestStoryCancel", &BestStoryPanel::OnTapBestStoryCancel);
}

void BestStoryPanel::Open(int rank, std::function<void(int)> chosen) {
    chosen_ = std::move(chosen);
    rank_ = rank;
    SetActive(true);
    RowOf(rank).Find<Sprite>("Bg").color = kHeldColor;
    TweenAlpha::Begin(Find("BestListPopup"), 1, 0.2f).Restart(0, 1);
}

void BestStoryPanel::SelectBest(int rank) {
    // The row to whiten is that of `rank_`, the rank given to Open, not of the rank just tapped.
    RowOf(rank_).Find<Sprite>("Bg").color = KestleConfig::COLOR_WHITE;
    OnTapBestStoryCancel();
    if (chosen_) chosen_(rank);
}

Node& BestStoryPanel::RowOf(int rank) {
    // Rank 2 gives "BestListPopup/Best2"; 0, or a rank outside 1 to 3, falls to "Unselected".
    return Find(rank >= 1 && rank <= 3 ? Format("BestListPopup/Best{0}", rank)
                                       : std::string("BestListPopup/Unselected"));
}

void BestStoryPanel::OnTapBestStoryCancel() {
    SetActive(false);
}
