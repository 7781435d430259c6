// Sets of stories for a price: the first two, or one wide banner when there is only one.
#pragma once

#include "app/core/widgets/IHomeBanner.h"
#include "app/data/master/BundleTables.h"

class BundleContainer : public IHomeBanner {
public:
    static constexpr std::size_t kMostTiles = 2;

    void SetHomeBanner(const MHomeLayoutDto& layout);

private:
    void CreateBanner(int index, const Row<MBundleDto>& bundle, Node& grid);
    void ShowPopupBundleDetail(int bundleId);

    bool bundleBannerFlag = false;
};
