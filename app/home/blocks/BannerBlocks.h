// Blocks of announce banners besides the carousel at the head: a carousel one banner wide, a row of narrow
// banners, and pictures that stay in place. Each taps through the banner actions with its own route.
#pragma once

#include <optional>

#include "app/core/widgets/IHomeBanner.h"

/// The announce banners of a block's layout; none when the reply held no announce table.
using AnnounceBanners = std::optional<Rows<MAnnounceBannerDto>>;

class SmallAnnounceContainer : public IHomeBanner {
public:
    void setBanner(int home_layout_id, const AnnounceBanners& bannerList);
};

class MiniScrollBannerContainer : public IHomeBanner {
public:
    void setBanner(const MHomeLayoutDto& layout, const AnnounceBanners& bannerList);
    int mDotGridNum = 0;
};

class ImageAppealContainer : public IHomeBanner {
public:
    void SetBanner(const MHomeLayoutDto& layout, const AnnounceBanners& bannerList);
};
