#include "app/economy/coupon/CouponStoryContainer.h"

#include "app/core/net/LoadingPanel.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/coupon/CouponDetailPopup.h"
#include "app/economy/coupon/CouponMessage.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(CouponStoryContainer);

namespace {

constexpr double kSettleSeconds = 0.5, kFadeExtra = 0.1;
constexpr float kArrowForward = 0, kArrowBack = 180;

}  // namespace

void CouponStoryContainer::Describe(Binder<CouponStoryContainer>& bind) {
    bind.Handler("OnSortButton", &CouponStoryContainer::OnSortButton);
}

void CouponStoryContainer::SetStoryContainer() {
    Find<Label>("StoryHeader/SelectBox/Label").SetText(Message::CouponSortRelease);
    Find("StoryHeader/SelectBox/Arrow").SetRotation(kArrowForward);
    firstFlag = true;
    selectTab = CouponDetailDao::MAIN;
    ShowGstory(CouponDetailDao::MAIN, 0);
}

void CouponStoryContainer::ShowGstory(int genreType, int titleId) {
    building_.Stop();
    building_ = StartTask(ShowGstoryTask(genreType, titleId));
}

Task CouponStoryContainer::ShowGstoryTask(int genreType, int titleId) {
    co_await WaitSeconds(kSettleSeconds);
    Node& grid = Find("StoryGrid");
    // The row template leaves the grid, so that clearing the grid leaves it.
    if (Node* base = grid.TryFind("StoryBase")) {
        base->SetParent(&GetNode());
        base->SetActive(false);
    }
    storyList = GetStoryData(genreType, titleId);

    if (grid.ChildCount() > 0) {
        auto& fade = grid.Get<TweenAlpha>();
        std::vector<Ref<Node>> fading;
        for (Node* row : grid.Children()) {
            fading.emplace_back(row);
            row->DestroyAfter(static_cast<float>(fade.duration + kFadeExtra));
        }
        fade.Restart(1, 0);
        co_await WaitSeconds(fade.duration + kFadeExtra);
        // Their timers end in this same frame, perhaps after this task: the rows go now, so that the grid lays out
        // the new rows alone, each in its place, rather than after the old ones.
        for (const Ref<Node>& row : fading) {
            if (row) row->Destroy();
        }
    }

    const bool hasStories = !storyList.empty();
    Find("StoryHeader/SelectBox").SetActive(hasStories);
    Find("NotStoryComment").SetActive(!hasStories);
    if (hasStories) {
        co_await SetStoryList();
    } else {
        Find<Label>("NotStoryComment")
            .SetText(CouponDetailDao::PurchasedFlag ? Message::CouponAllPurchased : Message::CouponNoStories);
    }
    selectTab = genreType;
    selectTitle = titleId;
    CouponDetailPopup::isRoll = false;
}

std::vector<CouponDetailDto> CouponStoryContainer::GetStoryData(int genreType, int titleId) {
    if (firstFlag) isSortAscending = true;
    firstFlag = false;
    return CouponDetailDao::GetDtoList(genreType, titleId, isSortAscending);
}

Task CouponStoryContainer::SetStoryList() {
    AddRows(storyListFirstDisplayCount);
    SetGrid();
    co_await NextFrame();
}

void CouponStoryContainer::AddRows(int count) {
    const int end = std::min<int>(storyListIdx + count, std::ssize(storyList));
    for (; storyListIdx < end; ++storyListIdx) CreateStory(storyListIdx, storyList[storyListIdx]);
}

void CouponStoryContainer::CreateStory(int index, const CouponDetailDto& dto) {
    Node& row = Find("StoryBase").Clone(Find("StoryGrid"));
    row.name = Format("{0:D3}", index);
    row.Find<Label>("Name").SetText(dto.name);
    row.Get<Button>().onTap.Set(Bind(&CouponStoryContainer::OnTapStory, dto.gstoryId));
    Ref<Node> kept = &row;
    auto& picture = row.Find<Picture>("Texture");
    picture.texture = nullptr;
    LazyLoadTexture::Show(picture, dto.ImgUrl(), [kept](const TexturePtr&) {
        if (!kept) return;
        kept->Find("Loading").SetActive(false);
        TweenAlpha::Begin(kept->Find("Texture"), 1, 0.2f).Restart(0, 1);
    });
    row.SetActive(true);
}

void CouponStoryContainer::SetGrid() {
    Node& grid = Find("StoryGrid");
    auto& layout = grid.Get<Grid>();
    layout.isSmooth = false;
    layout.Reposition();
    grid.Get<TweenAlpha>().Restart(0, 1);
    if (CouponDetailPopup* popup = GetNode().FindAbove<CouponDetailPopup>()) popup->Relayout();
}

Task CouponStoryContainer::ReadMore() {
    if (storyListIdx >= std::ssize(storyList)) co_return;
    const LoadingScope loading;
    co_await WaitSeconds(kSettleSeconds);
    AddRows(storyListMoreDisplayCount);
    SetGrid();
}

void CouponStoryContainer::OnSortButton() {
    if (CouponDetailPopup::isRoll) return;
    CouponDetailPopup::isRoll = true;
    storyListIdx = 0;
    isSortAscending = !isSortAscending;
    Find<Label>("StoryHeader/SelectBox/Label")
        .SetText(isSortAscending ? Message::CouponSortRelease : Message::CouponSortNewest);
    Find("StoryHeader/SelectBox/Arrow").SetRotation(isSortAscending ? kArrowForward : kArrowBack);
    ShowGstory(selectTab, selectTitle);
}

void CouponStoryContainer::OnTapStory(int gstoryId) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_COUPON_STORY_CONTAINER);
    OpenStoryDetail(gstoryId);
}
