/*
 * Builds three kinds of banner block: a small carousel, a mini carousel with a header, and a grid
 * of pictures. Each kind checks that its tables are there, picks the banners of its layout and
 * hands them to its container. The container binds two actions to each item, one that marks the
 * tap and one that carries it out, and starts a separate load of the picture. For code 7 the small
 * block opens the campaigns, while the other two open the whole list of the layout named in the
 * banner's text.
 */
#include "app/home/blocks/BannerBlocks.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/Carousel.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/BannerActions.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "framework/Debug.h"
#include "platform/data/Text.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using enum E_HomeLayoutType;

namespace {

// Reads the banner table without a check, so each kind below must have stopped on a missing table
// before calling it.
Rows<MAnnounceBannerDto> BannersOf(const HomeBlockOrder& order) {
    return order.tables.announceBannerDao->GetDtoListLayout(order.row->homeLayoutId);
}

const HomeBlockKind kSmall({smallBannerLayoutType}, [](const HomeBlockOrder& order) {
    if (!order.tables.announceBannerDao) return order.Stop();
    order.AddSetUp<SmallAnnounceContainer>(
        KestleConfig::PREFAB_HOME_LAYOUT_SMALL_ANNOUNCE,
        [&](SmallAnnounceContainer& block) { block.setBanner(order.row->homeLayoutId, BannersOf(order)); });
});

const HomeBlockKind kMini({miniScrollBannerLayoutType}, [](const HomeBlockOrder& order) {
    if (!order.tables.announceBannerDao) return order.Stop();
    order.AddSetUp<MiniScrollBannerContainer>(
        KestleConfig::PREFAB_HOME_LAYOUT_MINI_SCROLL,
        [&](MiniScrollBannerContainer& block) { block.setBanner(*order.row, BannersOf(order)); });
});

// It is laid out only where the tab has its stories' table as well as its banners.
const HomeBlockKind kAppeal({imageAppealLayoutType}, [](const HomeBlockOrder& order) {
    if (!order.tables.announceBannerDao || !order.tables.homeLayoutBannerDao) return order.Stop();
    order.AddSetUp<ImageAppealContainer>(
        KestleConfig::PREFAB_HOME_LAYOUT_IMAGE_APPEAL,
        [&](ImageAppealContainer& block) { block.SetBanner(*order.row, BannersOf(order)); });
});

/// A banner's tap marks its route and picture before it is logged.
Action MarkTap(const char* route, const MAnnounceBannerDto& banner) {
    // The address is worked out when the item is built and kept in the closure, so the tap doesn't
    // need the banner itself.
    return [route, url = banner.ImgUrl()] { BannerActions::Mark(route, url); };
}

/// The list of code 7 is the whole list of the layout that the banner's text names: its kind, its rows and its
/// header. The list is told `shownId` as its layout, or that layout itself when there is none.
void OpenLayoutList(const std::string& text, std::optional<int> shownId) {
    // The tap ends without a popup if the text is no number, the layout table isn't loaded, or the
    // layout isn't in it.
    const std::optional<int> layoutId = Text::TryParseInt(text);
    if (!layoutId || !HomeDao::mHomeLayoutDao) return;
    const Row<MHomeLayoutDto> layout = HomeDao::mHomeLayoutDao->GetDtoListLayout(*layoutId);
    if (!layout) return;
    // A missing story table isn't a reason to stop: the popup still opens, with no rows.
    const Rows<MHomeLayoutBannerDto> rows = HomeDao::mHomeLayoutBannerDao
                                                ? HomeDao::mHomeLayoutBannerDao->GetDtoListLayout(*layoutId)
                                                : Rows<MHomeLayoutBannerDto>{};
    // With the text "12" and a shownId of 5, the kind, rows and popup id come from layout 12, but
    // the popup is told layout 5. With no shownId it is told 12.
    SeeMorePopup::Show().ShowSeeMorePopup(static_cast<int>(layout->homeLayoutType), shownId.value_or(*layoutId), rows,
                                          layout->popupId, "", true);
}

// The address is taken by value because the coroutine outlives the call that starts it. The item
// is held as a Ref and tested again after the wait, as it may be gone by the time the picture
// arrives.
Task LoadPicture(Ref<Node> item, std::string url) {
    const TexturePtr texture =
        co_await CommonWebRequest::Texture(url, LazyLoadTexture::CoverOf(item->Find<Picture>("Texture")));
    // One that fails keeps its "Loading".
    if (texture && item) IHomeBanner::RevealPicture(*item, texture);
}

}  // namespace

REGISTER_COMPONENT(SmallAnnounceContainer);
REGISTER_COMPONENT(MiniScrollBannerContainer);
REGISTER_COMPONENT(ImageAppealContainer);

// The layout id goes unused because the list passed in is already narrowed to the layout. A null
// list is logged as an error, whereas an empty one is a normal case and leaves the carousel
// untouched.
void SmallAnnounceContainer::setBanner(int, const AnnounceBanners& banners) {
    if (!banners) return Debug::LogError("MAdBannerList is null");
    const Rows<MAnnounceBannerDto>& bannerList = *banners;
    if (bannerList.empty()) return;
    Find<Carousel>("BannerGrid").Fill(bannerList.size(), [&](Node& item, int index) {
        const auto& banner = bannerList[index];
        BindItem(item, banner, smallBannerLayoutType, MarkTap(EventLogDao::ROUTE_SMALL_ANNOUNCE_CONTAINER, *banner),
                 [banner] { BannerActions::Act(*banner, BannerActions::OpenCampaignList); });
        StartTask(LoadPicture(item, banner->ImgUrl()));
    });
}

void MiniScrollBannerContainer::setBanner(const MHomeLayoutDto& layout, const AnnounceBanners& banners) {
    // A copy, because the icon path may have to be blanked and the layout's row is shared with
    // others.
    MHomeLayoutDto header = layout;
    // Only a picture of a kind it can show.
    const std::string icon = layout.IconImagePath();
    // The test looks for the lower-case text anywhere in the path, so "a.png?v=2" keeps its icon
    // and "a.PNG" loses it.
    if (icon.find(".png") == std::string::npos && icon.find(".jpg") == std::string::npos) header.iconImagePath = "";
    // Shown before the list is checked, so the header appears even when there are no banners.
    ShowHeader(header);
    if (!banners) return Debug::LogError("MAdBannerList is null");
    const Rows<MAnnounceBannerDto>& bannerList = *banners;
    // Set before the early return, so that an empty list leaves a count of 0 and not that of an
    // earlier fill.
    mDotGridNum = static_cast<int>(bannerList.size());
    if (bannerList.empty()) return;
    auto& row = Find<Carousel>("BannerTable/BannerPanel/BannerGrid");
    row.Fill(mDotGridNum, [&](Node& item, int index) {
        const auto& banner = bannerList[index];
        BindItem(item, banner, miniScrollBannerLayoutType,
                 MarkTap(EventLogDao::ROUTE_MINI_SCROLL_BANNER_CONTAINER, *banner), [banner] {
                     BannerActions::Act(
                         *banner, [text = banner->actionData.value_or("")] { OpenLayoutList(text, std::nullopt); });
                 });
        StartTask(LoadPicture(item, banner->ImgUrl()));
    });
    if (mDotGridNum <= 2) {
        // They stand still, side by side and centred.
        Find("BannerTable/DotGrid").SetActive(false);
        // Moves the panel left by half the width between the first and last banner: with a pitch
        // of 300, two banners give -150 and a single one gives 0.
        Find("BannerTable/BannerPanel").position.x = -row.pitch * (mDotGridNum - 1) / 2;
    }
}

void ImageAppealContainer::SetBanner(const MHomeLayoutDto& layout, const AnnounceBanners& banners) {
    ShowHeader(layout);
    if (!banners) return Debug::LogError("dailyFreeList is null");
    const Rows<MAnnounceBannerDto>& bannerList = *banners;
    if (bannerList.empty()) return;
    auto& grid = Find<Grid>("BannerTable/BannerGrid");
    // The template for every picture. The clones go into the same grid beside it, and each is
    // switched on below whatever the template's own state.
    const Node& base = grid.GetNode().Find("BannerBase");
    for (int index = 0; index < std::ssize(bannerList); ++index) {
        const auto& banner = bannerList[index];
        Node& picture = base.Clone(grid.GetNode());
        picture.name = std::to_string(index);
        picture.SetActive(true);
        // The tap and the picture belong to the "Texture" child, not to the clone around it.
        BindItem(picture.Find("Texture"), banner, imageAppealLayoutType,
                 MarkTap(EventLogDao::ROUTE_IMAGE_APPEAL_CONTAINER, *banner), [banner] {
                     // The banner's own layout id goes along, so the popup is told this block's
                     // layout while it shows the rows of the one named in the text.
                     BannerActions::Act(*banner, [text = banner->actionData.value_or(""),
                                                  ownId = banner->homeLayoutId] { OpenLayoutList(text, ownId); });
                 });
        StartTask(LoadPicture(picture.Find("Texture"), banner->ImgUrl()));
    }
    // Has to follow the loop, since the grid can only place the clones that it already holds.
    grid.Reposition();
}
