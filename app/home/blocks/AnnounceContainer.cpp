/*
 * Registers the large banner carousel as a kind of home block, fills it with the banners of one
 * layout and handles their taps. Filling gives each item its tap handler and starts the loading of
 * its picture. A tap first marks the route, then writes its logs, and last carries out the
 * banner's action through BannerActions.
 */
#include "app/home/blocks/AnnounceContainer.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/widgets/Carousel.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/home/HomeMessage.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/BannerActions.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"
#include "platform/input/Input.h"
#include "platform/ui/TapArea.h"

using namespace Tarnix;

namespace {

const HomeBlockKind kKind({E_HomeLayoutType::bannerLayoutType}, [](const HomeBlockOrder& order) {
    // Without the banner table there is nothing to build from, so the order is stopped before the
    // layout is added.
    if (!order.tables.announceBannerDao) return order.Stop();
    order.AddSetUp<AnnounceContainer>(KestleConfig::PREFAB_HOME_LAYOUT_ANNOUNCE, [&](AnnounceContainer& block) {
        block.setBanner(order.row->homeLayoutId, order.tables.announceBannerDao->GetDtoList());
    });
});

}  // namespace

bool AnnounceContainer::IsOddZimvoUid() {
    const auto uid = EncryptUtility::Decode(TXPermanentData::GetData(TXPermanentData::KEY::UID));
    // A missing or unreadable id counts as 0, hence even. Testing against 0 rather than 1 matters
    // for negative ids: -3 % 2 is -1 in C++.
    return Text::TryParseInt(uid.value_or("")).value_or(0) % 2 != 0;
}

REGISTER_COMPONENT(AnnounceContainer);

void AnnounceContainer::setBanner(int homeLayoutId, const Rows<MAnnounceBannerDto>& bannerList) {
    const auto banners = RowsWith(bannerList, &MAnnounceBannerDto::homeLayoutId, homeLayoutId);
    // Ends picture loads still running from an earlier fill, which could otherwise put an old
    // picture on a new item.
    StopAllTasks();
    // Doubled by the count of the whole list given, not of the banners of this layout.
    Find<Carousel>("BannerGrid")
        .Fill(
            banners.size(),
            [&](Node& item, int index) {
                const auto& banner = banners[index];
                AttachItem(item, banner, E_HomeLayoutType::bannerLayoutType);
                item.Get<TapArea>().onTap.Set(Bind(&AnnounceContainer::OnTapBanner, banner->actionType,
                                                   banner->actionData.value_or(""), banner->abtestId,
                                                   banner->ImgFileNameForCount(), banner->ImgUrl()));
                StartTask(ShowFramedPicture(item, banner->ImgUrl()));
            },
            static_cast<int>(bannerList.size()));
}

void AnnounceContainer::OnTapBanner(int action_type, std::string action_data, int abtest_id, std::string img_name,
                                    std::string imageUrl) {
    BannerActions::Mark(EventLogDao::ROUTE_ANNOUNCE_CONTAINER, imageUrl);
    // The handler is bound to the banner's values and not to its item, so the item to log is taken
    // from the node being touched; if there is none, only this log is skipped.
    if (Node* tapped = Input::CurrentNode()) {
        if (auto* item = tapped->TryGet<HomeLayoutBannerItem>()) LogTap(Ref(*item));
    }
    // An id of 0 means that the banner belongs to no experiment.
    if (abtest_id != 0) SendTabBannerInfo(abtest_id, img_name);
    BannerActions::Act(action_type, action_data, BannerActions::OpenCampaignList);
}

void AnnounceContainer::SendTabBannerInfo(int abtestId, const std::string& imageName) {
    // A stored id of 7 gives "another", 8 gives "normal", and so does an id that can't be read.
    const char* userType = IsOddZimvoUid() ? "another" : "normal";
    StartTask(LogCallDao::DoLogCallPostAPI(Format(Message::TapABtestHomeAnnounceBanner, userType, abtestId, imageName),
                                           LogCallDao::LOG_TYPE::ABTEST));
}
