// The room's strip of banners: it moves on by itself, follows the finger, wraps round, and acts on a tap as the
// banner's type says.
#pragma once

#include <vector>

#include "app/myroom/MyRoomDao.h"
#include "platform/core/Binder.h"

class MyRoomAnnounceContainer : public Component {
public:
    static constexpr float BANNER_CELL = 188, BANNER_SCROLL_INTERVAL = 5.5f;
    static constexpr char ROUTE_MY_ROOM_ANNOUNCE_CONTAINER[] = "マイルームスクロールバナー";

    static void Describe(Binder<MyRoomAnnounceContainer>& bind);

    /// Builds it once; an empty list shows nothing.
    void setBanner(std::vector<BannerListDto> bannerList);
    void OnTapBanner(int action_type, std::string action_data, std::string imageUrl);

private:
    std::vector<BannerListDto> banners_;
};
