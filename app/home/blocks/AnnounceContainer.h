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
    /// A banner's tap, with what its record gave when it was built: marks the route and the picture, logs the tap of
    /// the banner tapped, the experiment's log when there is one, then carries the action out.
    void OnTapBanner(int action_type, std::string action_data, int abtest_id, std::string img_name,
                     std::string imageUrl);
};
