/*
 * Builds the bundle block from the master table of bundles; the layout row supplies only the
 * header and the ids for the popup. The number of bundles chooses between two variants inside the
 * prefab, and tiles are then cloned from the chosen variant's own template. CreateBanner reads the
 * same flag to decide on the caption, so the flag is set before any tile is made.
 */
#include "app/home/blocks/BundleContainer.h"

#include "app/core/config/KestleConfig.h"
#include "app/data/MasterDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

using enum E_HomeLayoutType;

namespace {

constexpr char kGrid[] = "BannerPanel/BannerGridPanel/BannerGrid";

const HomeBlockKind kKind({bundleLayoutType}, [](const HomeBlockOrder& order) {
    order.AddSetUp<BundleContainer>(KestleConfig::PREFAB_HOME_LAYOUT_BUNDLE,
                                    [&](BundleContainer& block) { block.SetHomeBanner(*order.row); });
});

}  // namespace

REGISTER_COMPONENT(BundleContainer);

void BundleContainer::SetHomeBanner(const MHomeLayoutDto& layout) {
    const Rows<MBundleDto>& bundles = MasterDao::mBundleDao.GetDtoList();
    // Exactly one bundle selects the Mono variant. An empty list falls to the Table variant, as
    // two or more do.
    bundleBannerFlag = bundles.size() == 1;
    Find("BundleBannerTable").SetActive(!bundleBannerFlag);
    Find("BundleBannerMono").SetActive(bundleBannerFlag);
    Node& variant = Find(bundleBannerFlag ? "BundleBannerMono" : "BundleBannerTable");
    ShowHeader(layout);
    // The variant is chosen and the header shown by now, so a table that has not arrived still
    // leaves a headed block, but no tiles are created.
    if (!MasterDao::mBundleDao.hasArrived) return Debug::LogError("bundleList is null");

    // Five bundles give two tiles here; the others are reached through the more button.
    for (std::size_t index = 0; index < std::min(bundles.size(), kMostTiles); ++index) {
        CreateBanner(static_cast<int>(index), bundles[index], variant.Find(kGrid));
    }
    Node& base = variant.Find(kGrid).Find("BannerBase");
    base.SetParent(&GetNode());
    base.SetActive(false);
    // The template is hidden before this return, so an empty list does not leave it on display.
    if (bundles.empty()) return;
    variant.Find<Grid>(kGrid).Reposition();
    // Every bundle.
    ShowMore(bundles.size() > kMostTiles, [layoutId = layout.homeLayoutId, popupId = layout.popupId] {
        SeeMorePopup::Show().ShowSeeMoreBundlPopup(layoutId, popupId, std::nullopt);
    });
}

void BundleContainer::CreateBanner(int index, const Row<MBundleDto>& bundle, Node& grid) {
    Node& tile = grid.Find("BannerBase").Clone(grid);
    // The name is counted from one and padded to two digits: index 0 becomes "01".
    tile.name = Format("{0:00}", index + 1);
    tile.SetActive(true);
    tile.Find<Label>("Bundle").SetText(bundle->name);
    tile.Find("CaptionLabel").SetActive(bundleBannerFlag);
    if (bundleBannerFlag) tile.Find<Label>("CaptionLabel").SetText(bundle->caption);
    tile.Find("DisplayLabel").SetActive(!bundle->label.empty());
    tile.Find<Label>("DisplayLabel/Label").SetText(bundle->label);
    ShowPicture(tile.Find("Texture"), bundle->ImgUrl());
    BindItem(tile, bundle, bundleLayoutType, Bind(&BundleContainer::ShowPopupBundleDetail, bundle->bundleId));
}

void BundleContainer::ShowPopupBundleDetail(int bundleId) {
    OpenBundleDetail(bundleId);
}
