#include "app/story/detail/BestStoryPanel.h"

#include "platform/animation/Tween.h"
#include "platform/data/Format.h"

REGISTER_COMPONENT(BestStoryPanel);

void BestStoryPanel::Describe(Binder<BestStoryPanel>& bind) {
    bind.Handler("SelectBest", &BestStoryPanel::SelectBest);
    bind.Handler("OnTapBestStoryCancel", &BestStoryPanel::OnTapBestStoryCancel);
}

void BestStoryPanel::Open(int rank, std::function<void(int)> chosen) {
    chosen_ = std::move(chosen);
    SetActive(true);
    for (int row = 0; row <= 3; ++row) Find(Format("BestListPopup/Best{0}/Selected", row)).SetActive(row == rank);
    TweenAlpha::Begin(Find("BestListPopup"), 1, 0.2f).Restart(0, 1);
}

void BestStoryPanel::SelectBest(int rank) {
    OnTapBestStoryCancel();
    if (chosen_) chosen_(rank);
}

void BestStoryPanel::OnTapBestStoryCancel() {
    SetActive(false);
}
