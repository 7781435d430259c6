#include "app/myroom/MyRoomAnnounceContainer.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/widgets/Carousel.h"
#include "app/home/blocks/BannerActions.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(MyRoomAnnounceContainer);

namespace {

// The types that a room's banner may have; the home screen's further ones do nothing here.
constexpr int kLastType = BannerActions::kGachaEvent;

}  // namespace

void MyRoomAnnounceContainer::Describe(Binder<MyRoomAnnounceContainer>&) {}

void MyRoomAnnounceContainer::setBanner(std::vector<BannerListDto> bannerList) {
    banners_ = std::move(bannerList);
    auto& carousel = Find<Carousel>("ViewPanel/BannerGrid");
    carousel.interval = BANNER_SCROLL_INTERVAL;
    Find("ViewPanel/DotGrid").SetActive(banners_.size() > 1);
    carousel.Fill(static_cast<int>(banners_.size()), [&](Node& item, int index) {
        const BannerListDto& banner = banners_[index];
        item.Get<Button>().onTap.Set(
            Bind(&MyRoomAnnounceContainer::OnTapBanner, banner.type, banner.data, banner.ImgUrl()));
        StartTask(LoadPicture(item, banner.ImgUrl()));
    });
}

Task MyRoomAnnounceContainer::LoadPicture(Ref<Node> banner, std::string url) {
    const TexturePtr texture = co_await CommonWebRequest::Texture(url);
    if (!texture || !banner) co_return;
    // A picture of the standard proportion fills the frame; any other is shown whole.
    const double ratio = static_cast<double>(texture->Width()) / texture->Height();
    const bool isStandard = ratio >= 1.78 && ratio <= 1.79;
    banner->Find("Loading").SetActive(false);
    banner->Find("Texture").SetActive(isStandard);
    banner->Find("Texture480Container").SetActive(!isStandard);
    const char* path = isStandard ? "Texture" : "Texture480Container/Texture";
    banner->Find<Picture>(path).texture = texture;
    banner->Find<TweenAlpha>(path).Restart();
}

void MyRoomAnnounceContainer::OnTapBanner(int action_type, std::string action_data, std::string imageUrl) {
    // Every tap is recorded, whatever it opens.
    BannerActions::Run(action_type > kLastType ? 0 : action_type, action_data, imageUrl,
                       ROUTE_MY_ROOM_ANNOUNCE_CONTAINER);
}
