/*
 * Fills a carousel with title banners, taken either from the layout's banner rows or from the
 * reader's favourites. The registered builders create the block and hand the rows to one of two
 * entry points, and both end in the same template, which draws at most ten banners and gives the
 * full list to a popup. A tap on a banner opens the title's detail or its scene, as the layout's
 * action type says.
 */
#include "app/home/blocks/TitleContainer.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/Carousel.h"
#include "app/data/MasterDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/SeeMoreTitlePopup.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using enum E_HomeLayoutType;

namespace {

constexpr char kStrip[] = "TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid";
constexpr std::size_t kMostBanners = 10;

void Build(const HomeBlockOrder& order) {
    // The set-up below dereferences this table, so the order has to stop here when it is absent.
    if (!order.tables.homeLayoutBannerDao) return order.Stop();
    order.AddSetUp<TitleContainer>(KestleConfig::PREFAB_HOME_LAYOUT_TITLE, [&](TitleContainer& block) {
        block.SetHomeBanner(*order.row, order.tables.homeLayoutBannerDao->GetDtoListLayout(order.row->homeLayoutId));
    });
}

void BuildFavorites(const HomeBlockOrder& order) {
    order.Add<TitleContainer>(KestleConfig::PREFAB_HOME_LAYOUT_TITLE)
        .SetHomeFavoritesBanner(*order.row, order.tables.favoritesDao->GetDtoList());
}

// Constructed during static initialization, which ties both layout types to the same builder; the
// builder passes the row on, and the thumbnail type is told apart only in SetHomeBanner.
const HomeBlockKind kKind({titleLayoutType, titleLayoutThumbnail}, Build, BuildFavorites);

}  // namespace

REGISTER_COMPONENT(TitleContainer);

void TitleContainer::SetHomeBanner(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& bannerList) {
    Fill(layout, bannerList, layout.homeLayoutType == titleLayoutThumbnail);
}

void TitleContainer::SetHomeFavoritesBanner(const MHomeLayoutDto& layout, const Rows<UFavoritesDto>& list) {
    // Favourites are drawn as thumbnails whatever the layout's type, so they get no logo or label.
    Fill(layout, list, true);
}

// Defined here because only the two methods above instantiate it; a call from another source file
// would need the definition in the header.
template <class Entry>
void TitleContainer::Fill(const MHomeLayoutDto& layout, const Rows<Entry>& entries, bool isThumbnail) {
    ShowHeader(layout);
    auto& strip = Find<Carousel>(kStrip);
    // The limit counts entries, not banners drawn. With 12 entries of which the third has no title
    // row, nine banners appear, named 1, 2 and 4 to 10, and the popup still receives all 12.
    for (std::size_t index = 0; index < std::min(entries.size(), kMostBanners); ++index) {
        const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(entries[index]->titleId);
        if (!title) continue;
        Node& banner = strip.AddItem(std::to_string(index + 1));
        ShowPicture(banner, title->IntroImgUrl());
        if (!isThumbnail) AddLogoAndLabel(banner, *title);
        BindItem(banner, entries[index], titleLayoutType,
                 Bind(&TitleContainer::ShowDetail, title->titleId, layout.actionType));
    }
    // Without rows there is nothing more to list either.
    if (entries.empty()) return;
    // The layout and entries are captured by value, because the references passed to this method
    // may be gone when the callback runs. The flag turns true from the eleventh entry.
    ShowMore(entries.size() > kMostBanners, [layout, entries] {
        const int type = static_cast<int>(layout.homeLayoutType);
        // Decided at compile time, so each instantiation compiles only the popup call that accepts
        // its row type.
        if constexpr (std::is_same_v<Entry, UFavoritesDto>) {
            SeeMoreTitlePopup::Show().ShowPopupFavorites(type, layout.homeLayoutId, entries, layout.popupId, "", true);
        } else {
            Debug::Log("CLICK.SEEMORE.layoutType:" + std::to_string(type));
            SeeMoreTitlePopup::Show().ShowPopup(type, layout.homeLayoutId, entries, layout.popupId, "", true);
        }
    });
}

void TitleContainer::AddLogoAndLabel(Node& banner, const MTitleDto& title) {
    banner.Find("TitleLogo").SetActive(true);
    LazyLoadTexture::Show(banner.Find<Picture>("TitleLogo"), title.ImgUrl());

    // The introduction label is optional: a title without a row keeps its logo, and its AdSprite
    // is left as it was.
    const auto introduction = MasterDao::mTitleIntroductionLabelDao.GetDto(title.titleId);
    if (!introduction) return;
    banner.Find("AdSprite").SetActive(true);
    banner.Find<Widget>("AdSprite").color = introduction->bgColor;
    banner.Find<Label>("AdSprite/Label").SetText(introduction->label);
}

void TitleContainer::ShowDetail(int titleId, MHomeLayoutDto::ACTION_TYPE actionType) {
    using enum MHomeLayoutDto::ACTION_TYPE;
    Debug::Log("CLICK.TITLEID:" + std::to_string(titleId));
    if (actionType == TITLE_POPUP) {
        Debug::Log("CLICK.TITLEID:" + std::to_string(titleId));
        OpenTitleDetail(titleId);
    }
    if (actionType == TITLE_PAGE) {
        // The title id goes into the session before the load starts, so that it is already there
        // when the scene comes up.
        SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, titleId);
        StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
    }
}
