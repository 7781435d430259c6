/*
 * Shows one row of up to six story tiles, filled from three kinds of source. The kinds registered
 * at the top choose it: a row named "New" takes the latest releases, the reader's lists take their
 * own reply, and the others take the layout's banners. The setters lead to Fill, which makes the
 * tiles, settles how the row scrolls and offers the rest in a popup. The label and action type it
 * stores are read later by ShowDetail, when a tile is pressed. Fill adds to the tiles already
 * there, so a block is to be filled once.
 */
#include "app/home/blocks/StoryContainer.h"

#include "app/core/config/EventLogConfig.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/SnapRow.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomeOpeners.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/tabs/NewTabDao.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace {

constexpr char kRow[] = "StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid";

const HomeBlockKind kKind({E_HomeLayoutType::storyLayoutType}, [](const HomeBlockOrder& order) {
    // The latest releases, if there are any, on a block that is not handed the row.
    if (order.row->name == "New") {
        std::vector<int> ids;
        for (const StoryInfoDto& story : NewTabDao::latestReleaseStoryList) ids.push_back(story.gstoryId);
        if (!ids.empty())
            order.Add<StoryContainer>(KestleConfig::PREFAB_HOME_LAYOUT_STORY).SetNewHomeBanner(*order.row, ids);
        return;
    }
    if (!order.tables.homeLayoutBannerDao) return;
    order.AddSetUp<StoryContainer>(KestleConfig::PREFAB_HOME_LAYOUT_STORY, [&](StoryContainer& block) {
        block.SetHomeBanner(*order.row, order.tables.homeLayoutBannerDao->GetDtoListLayout(order.row->homeLayoutId));
    });
});

/// `missing` is logged when no reply has brought the list; the recommended stories are missed quietly.
template <const std::optional<UStoryDao>& kList, const char* missing>
void CreateStoryLayout(const HomeBlockOrder& order) {
    // The list is a template argument by reference, so it is read when the block is ordered and
    // not when the kinds are registered at start-up, before a reply can have come.
    if (!kList) {
        if (*missing) Debug::LogError(missing);
        return;
    }
    const Rows<UStoryDto>& stories = kList->GetStoryDtoList();
    // A list that came but is empty makes no block and logs nothing.
    if (stories.empty()) return;
    order.AddSetUp<StoryContainer>(KestleConfig::PREFAB_HOME_LAYOUT_STORY,
                                   [&](StoryContainer& block) { block.SetStoryList(*order.row, stories); });
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char kNoPurchased[] = "UPurchaseDao is null", kNoReading[] = "UCurrentlyReadingDao is null",
               kNoReadLater[] = "UReadLaterDao is null", kQuiet[] = "";

const HomeBlockKind kReadersLists[] = {
    {"Purchased", CreateStoryLayout<HomeDao::uPurchaseDao, kNoPurchased>},
    {"Currently Reading", CreateStoryLayout<HomeDao::uCurrentlyReadingDao, kNoReading>},
    {"Read Later", CreateStoryLayout<HomeDao::uReadLaterDao, kNoReadLater>},
    {"Recommend", CreateStoryLayout<HomeDao::uRecommendDao, kQuiet>}};

}  // namespace

REGISTER_COMPONENT(StoryContainer);

void StoryContainer::SetHomeBanner(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& bannerList) {
    Fill(layout, bannerList);
}

void StoryContainer::SetNewHomeBanner(const MHomeLayoutDto& layout, const std::vector<int>& gstoryIds) {
    // Rows with just the layout's and the story's id, enough for Fill to treat releases like
    // banners. The other fields keep their defaults, also in the popup's list.
    Rows<MHomeLayoutBannerDto> entries;
    for (int id : gstoryIds)
        entries.push_back(MHomeLayoutBannerDto{.homeLayoutId = layout.homeLayoutId, .gstoryId = id});
    Fill(layout, entries);
}

void StoryContainer::SetStoryList(const MHomeLayoutDto& layout, const Rows<UStoryDto>& storyList) {
    Fill(layout, storyList);
}

template <class Entry>
void StoryContainer::Fill(const MHomeLayoutDto& layout, const Rows<Entry>& entries) {
    headerLabel_ = layout.displayLabel.value_or("");
    defaultActionType_ = layout.actionType;
    ShowHeader(layout);

    auto& row = Find<SnapRow>(kRow);
    for (const Row<Entry>& entry : entries) {
        // Tiles are counted, not entries, so with two unknown stories among eight entries the row
        // still reaches six.
        if (row.Items().size() == MaxDisplayCount) break;
        const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(entry->gstoryId);
        const Row<MTitleDto> title = story ? MasterDao::mTitleDao.GetDto(story->titleId) : nullptr;
        if (!title) continue;
        Node& tile = row.AddItem(Format("{0:00}", row.Items().size() + 1));
        FillTile(tile, *story, *title);
        BindItem(tile, entry, E_HomeLayoutType::storyLayoutType, Bind(&StoryContainer::ShowDetail, story));
    }
    // Without a tile the table is hidden, and neither the scrolling nor the see-more button is
    // set.
    if (row.Items().empty()) return Find("StoryBannerTable").SetActive(false);

    // Entries that made no tile count for both. A row of enough entries takes a press even when it has too few tiles
    // to move.
    if (std::ssize(entries) < row.leastToMove) row.CentreOn(-row.GetNode().Parent()->position.x);
    row.grabsStill = std::ssize(entries) >= row.leastToMove;
    // The layout's own rows as they are; a reader's list as rows of its stories.
    Rows<MHomeLayoutBannerDto> all;
    // Settled at compile time for each entry type, so that rows of one type need not be assignable
    // to the other.
    if constexpr (std::is_same_v<Entry, MHomeLayoutBannerDto>) {
        all = entries;
    } else {
        for (const Row<Entry>& entry : entries) {
            all.push_back(MHomeLayoutBannerDto{
                .homeLayoutId = entry->homeLayoutId, .titleId = entry->titleId, .gstoryId = entry->gstoryId});
        }
    }
    // The press comes after this call has returned, so the layout and the list are captured by
    // copy. Seven entries are enough to offer the popup, even if some made no tile.
    ShowMore(entries.size() > MaxDisplayCount, [layout, all] {
        SeeMorePopup::Show().ShowSeeMorePopup(static_cast<int>(E_HomeLayoutType::storyLayoutType), layout.homeLayoutId,
                                              all, layout.popupId, "", true);
    });
}

void StoryContainer::FillTile(Node& tile, const MGstoryDto& story, const MTitleDto& title) {
    tile.Find<Label>("Story").SetText(story.name.value_or(""));
    tile.Find("NewBand").SetActive(story.newStoryFlag);
    tile.Find<Widget>("Shadow").color = title.bgColor1;
    ShowPicture(tile, story.ImgUrl());
    LazyLoadTexture::Show(tile.Find<Picture>("TitleLogo"), title.ImgUrl());
}

void StoryContainer::ShowDetail(Row<MGstoryDto> story) {
    // Route and picture are recorded before the switch, so they stand for whichever action
    // follows, also for the web types, which open nothing here.
    EventLogDao::SetBannerRoute(headerLabel_);
    EventLogDao::SetBannerImageUrl(story->ImgUrl());
    switch (defaultActionType_) {
        using enum MHomeLayoutDto::ACTION_TYPE;
        case STORY_PLAY:
            StoryHelper::Open(story->gstoryId, 0, UserDao::GetGstoryContinueChapterStoryType(story->gstoryId));
            break;
        case TITLE_PAGE: HomeOpeners::ShowPopupTitleDetail(story->titleId); break;
        case WEB_BROWSER:
        case WEB_VIEW: break;
        case TITLE_POPUP: OpenTitleDetail(story->titleId); break;
        // An action without a case of its own opens the story's details.
        default: HomeOpeners::ShowPopupStoryDetail(story->gstoryId, EventLogConfig::ROUTE_BANNER);
    }
}
