// Up to three stories over a picture of their world.
#pragma once

#include "app/core/widgets/IHomeBanner.h"

class BgImageStoryContainer : public IHomeBanner {
public:
    static constexpr int kMostTiles = 3;

    void SetHomeBanner(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& bannerList);
    /// For a row whose banner table never came: its header alone.
    void SetHomeBanner(const MHomeLayoutDto& layout, std::nullptr_t);

private:
    void CreateBanner3(int index, const Row<MHomeLayoutBannerDto>& entry);
    void ShowPopupStoryDetail(int gstoryId);

    std::string contentHeaderLabel;
};
