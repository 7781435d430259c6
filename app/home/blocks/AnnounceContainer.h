// The carousel of large banners: at the head of the home screen, and as a block.
#pragma once

#include "app/core/widgets/IHomeBanner.h"

class AnnounceContainer : public IHomeBanner {
public:
    /// Shows those of the list that belong to this layout, in place of any before.
    void setBanner(int homeLayoutId, const Rows<MAnnounceBannerDto>& bannerList);
    /// The log of a banner of an experiment, which tells the readers of odd ids from the others.
    void SendTabBannerInfo(int abtestId, const std::string& imageName);
    /// Whether the stored reader's id is odd, a negative one too.
    static bool IsOddZimvoUid();

private:
    void OnTapBanner(Row<MAnnounceBannerDto> banner);
};
