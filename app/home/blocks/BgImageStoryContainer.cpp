/*
 * Fills a home block with story tiles standing on a background picture. The registered kind adds
 * the block and passes it the layout row with its banner entries, or nullptr when the banner table
 * is absent. The list overload shows the header, clones one tile per usable entry from the grid's
 * BannerBase, takes that template away and then settles the background and the more button. The
 * header text is kept because a later tap on a tile logs it as the route to the story.
 */
#include "app/home/blocks/BgImageStoryContainer.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using enum E_HomeLayoutType;

namespace {

constexpr char kGrid[] = "StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid";
constexpr int kLowBackgroundHeight = 142;
constexpr float kLowBackgroundDrop = 10;
const Color kStoryNameColor = Color::FromBytes(0x0E, 0x14, 0x3A);

const HomeBlockKind kKind({storyWithBackgroundLayoutType}, [](const HomeBlockOrder& order) {
    order.AddSetUp<BgImageStoryContainer>(
        KestleConfig::PREFAB_HOME_LAYOUT_BG_IMAGE_STORY, [&](BgImageStoryContainer& block) {
            // The literal nullptr picks the overload that shows the header and hides the
            // background.
            if (!order.tables.homeLayoutBannerDao) return block.SetHomeBanner(*order.row, nullptr);
            block.SetHomeBanner(*order.row,
                                order.tables.homeLayoutBannerDao->GetDtoListLayout(order.row->homeLayoutId));
        });
});

}  // namespace

REGISTER_COMPONENT(BgImageStoryContainer);

void BgImageStoryContainer::SetHomeBanner(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& bannerList) {
    contentHeaderLabel = layout.displayLabel.value_or("");
    ShowHeader(layout);
    int tiles = 0;
    for (const Row<MHomeLayoutBannerDto>& entry : bannerList) {
        const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(entry->gstoryId);
        // CreateBanner3 dereferences both records unchecked, so an entry lacking either is passed
        // over here. It uses up no tile: of five entries whose second has no story, the first,
        // third and fourth become tiles "1", "2" and "3".
        if (!story || !MasterDao::mTitleDao.GetDto(story->titleId) || tiles == kMostTiles) continue;
        CreateBanner3(tiles++, entry);
    }
    // The template leaves the grid only after the loop, since each tile is cloned from it, and
    // before Reposition, so that it is not laid out among the tiles. No further tile can be made
    // once it has moved.
    Node& base = Find(kGrid).Find("BannerBase");
    base.SetParent(&GetNode());
    base.SetActive(false);
    Find<Grid>(kGrid).Reposition();
    // Without a story to stand on it, the picture is neither fetched nor given its room.
    if (tiles == 0) return Find("Background").SetActive(false);
    auto& background = Find<Picture>("Background/BgTexture");
    // Without a header or more to see, the picture is a low band behind the tiles.
    if (layout.displayLabel.value_or("").empty() && bannerList.size() <= kMostTiles) {
        // The test counts the whole list, as the more button does. Four entries with one lacking
        // its story give three tiles, yet the picture keeps its full height.
        background.SetHeight(kLowBackgroundHeight);
        background.GetNode().position.y -= kLowBackgroundDrop;
    }
    LazyLoadTexture::Show(background, layout.ImagePath());
    // Entries without their records count too.
    ShowMore(bannerList.size() > kMostTiles, [layout, bannerList] {
        // The lambda holds its own copies of the layout and the list, because it runs on a later
        // tap, when the references passed in may be gone.
        SeeMorePopup::Show().ShowSeeMorePopup(static_cast<int>(E_HomeLayoutType::storyWithBackgroundLayoutType),
                                              layout.homeLayoutId, bannerList, layout.popupId, "", true);
    });
}

void BgImageStoryContainer::SetHomeBanner(const MHomeLayoutDto& layout, std::nullptr_t) {
    contentHeaderLabel = layout.displayLabel.value_or("");
    ShowHeader(layout);
    Debug::LogError("homeLayoutBannerList is null");
    Find("Background").SetActive(false);
}

void BgImageStoryContainer::CreateBanner3(int index, const Row<MHomeLayoutBannerDto>& entry) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(entry->gstoryId);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story->titleId);
    // The first tile switches the panel on; without tiles nothing here touches it.
    Find("StoryBannerTable/BannerPanel").SetActive(true);
    Node& tile = Find(kGrid).Find("BannerBase").Clone(Find(kGrid));
    tile.name = std::to_string(index + 1);
    tile.SetActive(true);
    auto& name = tile.Find<Label>("Story");
    name.SetText(story->name.value_or(""));
    name.color = name.effectColor = kStoryNameColor;
    tile.Find("NewBand").SetActive(story->newStoryFlag);
    ShowPicture(tile.Find("Texture"), story->ImgUrl());
    LazyLoadTexture::Show(tile.Find<Picture>("TitleLogo"), title->ImgUrl());
    BindItem(tile, entry, storyWithBackgroundLayoutType,
             Bind(&BgImageStoryContainer::ShowPopupStoryDetail, story->gstoryId));
}

void BgImageStoryContainer::ShowPopupStoryDetail(int gstoryId) {
    // The route is set first so that it is already in place when the detail opens.
    EventLogDao::SetStoryDetailRoute(contentHeaderLabel);
    OpenStoryDetail(gstoryId);
}
