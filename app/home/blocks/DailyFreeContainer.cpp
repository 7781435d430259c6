/*
 * Stacks one banner per daily free offer, each with a page dot and a second picture beneath it.
 * The kind stops the order when the daily free data is absent, and otherwise records the row in
 * HomeFreeLayoutDao before adding the block. SetBanner creates all banners and dots first, then
 * lays out the grids and lowers the margin by the number of banners. The pictures arrive later
 * through tasks started for each banner, and a tap opens the offer it was bound to.
 */
#include "app/home/blocks/DailyFreeContainer.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/home/HomeDao.h"
#include "app/home/HomeOpeners.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/tabs/HomeFreeLayoutDao.h"
#include "app/shell/ShellOpeners.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Screen.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TapArea.h"

using namespace SessionDataKey;
using enum E_HomeLayoutType;

namespace {

// The margin's y for several banners starts from here and drops by kBannerPitch for each one
// beyond the first: three banners give 2 * -206 - 166 = -578. A single banner leaves the prefab's
// own position.
constexpr float kMarginBase = -166;
constexpr int kDesignHeight = 854;

const HomeBlockKind kKind({dailyFreeLayoutType}, [](const HomeBlockOrder& order) {
    // The set-up below dereferences mDailyFree, so it has to be present before the block is
    // ordered.
    if (!HomeFreeLayoutDao::mDailyFree) return order.Stop();
    HomeFreeLayoutDao::SetLayoutData(order.row);
    order.AddSetUp<DailyFreeContainer>(KestleConfig::PREFAB_HOME_LAYOUT_DAILY_FREE, [&](DailyFreeContainer& block) {
        block.SetBanner(*order.row, HomeFreeLayoutDao::mDailyFree->dailyFreeList);
    });
});

}  // namespace

REGISTER_COMPONENT(DailyFreeContainer);

void DailyFreeContainer::Describe(Binder<DailyFreeContainer>& bind) {
    bind.Handler("OnHelpButton", &DailyFreeContainer::OnHelpButton);
}

void DailyFreeContainer::SetBanner(const MHomeLayoutDto& layout,
                                   const std::optional<Rows<DailyFreeListDto>>& dailyFreeList) {
    // A screen 1708 pixels high gives 0.5. The casts keep the fraction that integer division would
    // drop, and a height of 0 leaves the rate at 1 instead of dividing by it.
    if (Screen::Height() > 0) mScreenRate = static_cast<float>(kDesignHeight) / static_cast<float>(Screen::Height());
    if (!dailyFreeList) return Debug::LogError("dailyFreeList is null");
    const Rows<DailyFreeListDto>& dailyFreeListDto = *dailyFreeList;
    // An empty list returns before ShowHeader, so no header is shown for it, and the dots are not
    // switched on.
    if (dailyFreeListDto.empty()) return;
    // The index becomes the name of both the banner and its dot, counted from "0"; GetDotGridTween
    // finds the dot by that name.
    for (int index = 0; index < std::ssize(dailyFreeListDto); ++index) CreateBanner(index, dailyFreeListDto[index]);
    mBannerDotNum = static_cast<int>(dailyFreeListDto.size());
    ShowHeader(layout);
    Find<Grid>("BannerPanel/BannerGrid").Reposition();
    Node& dots = Find("BannerPanel/DotGrid");
    dots.SetActive(true);
    dots.Get<Grid>().Reposition();
    // Each banner beyond the first moves what follows down.
    if (mBannerDotNum > 1) Find("Margin").position.y = (mBannerDotNum - 1) * -kBannerPitch + kMarginBase;
    // The banners do not move, so the first dot stays lit.
    if (Tween* first = GetDotGridTween(0)) first->Restart();
}

Tween* DailyFreeContainer::GetDotGridTween(int index) {
    Node* dot = Find("BannerPanel/DotGrid").TryFind(std::to_string(index));
    // The result is null when there is no such dot or it carries no TweenColor, so callers must
    // check it.
    return dot ? dot->TryGet<TweenColor>() : nullptr;
}

void DailyFreeContainer::CreateBanner(int index, const Row<DailyFreeListDto>& offer) {
    Node& grid = Find("BannerPanel/BannerGrid");
    Node& banner = grid.Find("BannerBase").Clone(grid);
    banner.name = std::to_string(index);
    banner.SetActive(true);
    Node& dots = Find("BannerPanel/DotGrid");
    Node& dot = dots.Find("DotBase").Clone(dots);
    dot.name = std::to_string(index);
    dot.SetActive(true);
    // The lower picture gets the same action as the banner itself, so a tap on either opens this
    // offer.
    for (Node* target : {&banner, &banner.Find("TextureConfirm")}) {
        BindItem(*target, offer, dailyFreeLayoutType, Bind(&DailyFreeContainer::OnTapBanner, offer));
    }
    // The two pictures load in separate tasks, and either may come first.
    StartTask(LoadOffer(banner, offer->ImgUrl()));
    StartTask(LoadMeet(banner, HomeFreeLayoutDao::GetDailyFreeMeetImage(offer->isCharaUpdateFlag)));
}

// The parameters are taken by value because the coroutine goes on using the banner after the wait,
// when the caller's arguments no longer exist.
Task DailyFreeContainer::LoadOffer(Ref<Node> banner, std::string url) {
    const TexturePtr texture =
        co_await CommonWebRequest::Texture(url, LazyLoadTexture::CoverOf(banner->Find<Picture>("Texture")));
    // A failed load leaves the banner as it was.
    if (texture) RevealPicture(*banner, texture);
}

Task DailyFreeContainer::LoadMeet(Ref<Node> banner, std::string url) {
    const TexturePtr texture = co_await CommonWebRequest::Texture(url);
    if (!texture) co_return;
    // It hangs right under the offer's picture, at its own size.
    auto& meet = banner->Find<Picture>("TextureConfirm");
    meet.SetSize(texture->Width(), texture->Height());
    // The offset is half of each height: a picture 100 high below one 200 high is centred at -50 -
    // 100 = -150.
    meet.GetNode().position = {
        0, static_cast<float>(-(texture->Height() / 2) - (banner->Find<Widget>("Texture").Height() / 2))};
    meet.texture = texture;
    banner->Find<TweenAlpha>("TextureConfirm").Restart();
}

void DailyFreeContainer::OnTapBanner(Row<DailyFreeListDto> offer) {
    const bool* isFirst = HomeDao::isFirstFrag.Find(offer->dailyFreeId);
    // Find gives a null pointer for an offer without an entry, which counts as false. The flag is
    // written on every tap, so the value from an earlier offer does not carry over.
    SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, isFirst && *isFirst);
    HomeOpeners::ShowPopupDailyFree(offer->dailyFreeId);
}

void DailyFreeContainer::OnHelpButton() {
    if (!HomeFreeLayoutDao::dailyFreeHelpUrl.empty()) OpenWebPage(HomeFreeLayoutDao::dailyFreeHelpUrl);
}
