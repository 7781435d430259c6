#include "app/myroom/MyRoomAnnounceContainer.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/widgets/Carousel.h"
#include "app/core/widgets/IHomeBanner.h"
#include "app/home/HomeOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(MyRoomAnnounceContainer);

namespace {

// The types that a room's banner may have; the home screen's further ones do nothing here.
constexpr int kLastType = kLastCommonBannerAction;

}  // namespace

void MyRoomAnnounceContainer::Describe(Binder<MyRoomAnnounceContainer>&) {}

void MyRoomAnnounceContainer::setBanner(std::vector<BannerListDto> bannerList) {
    banners_ = std::move(bannerList);
    auto& carousel = Find<Carousel>("ViewPanel/BannerGrid");
    carousel.interval = BANNER_SCROLL_INTERVAL;
    // A dot for each banner, a single one too.
    Find("ViewPanel/DotGrid").SetActive(!banners_.empty());
    carousel.Fill(static_cast<int>(banners_.size()), [&](Node& item, int index) {
        const BannerListDto& banner = banners_[index];
        item.Get<Button>().onTap.Set(
            Bind(&MyRoomAnnounceContainer::OnTapBanner, banner.type, banner.data, banner.ImgUrl()));
        StartTask(IHomeBanner::ShowFramedPicture(item, banner.ImgUrl()));
    });
}

void MyRoomAnnounceContainer::OnTapBanner(int action_type, std::string action_data, std::string imageUrl) {
    // Every tap is recorded, whatever it opens.
    RunBannerAction(action_type > kLastType ? 0 : action_type, action_data, imageUrl, ROUTE_MY_ROOM_ANNOUNCE_CONTAINER);
}
