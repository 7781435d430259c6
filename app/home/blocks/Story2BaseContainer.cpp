/*
 * Fills a home block with stories two to a row, for the two layout types registered here and for
 * callers that hand it another type. SetHomeBanner clones a row at a time, and CreateBanner puts a
 * story into its next free place, which SetLayout fills. Caption labels are handed to captions_ on
 * the way; a frame later the rows are laid out and missing captions asked for, and OnUpdate
 * refreshes them until Refresh reports true. Rows are counted in baneerCount, which is not reset,
 * so a block is to be filled once.
 */
#include "app/home/blocks/Story2BaseContainer.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/RatingStars.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/HomeBlocksMessage.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

using enum E_HomeLayoutType;

namespace {

// The height of a place without caption and rating. The row's tap area, the card and the event
// trigger all take it, so that they go on matching.
constexpr int kShortPlace = 216;

void Build(const HomeBlockOrder& order) {
    if (!order.tables.homeLayoutBannerDao) return order.Stop();
    order.AddLogged<Story2BaseContainer>(KestleConfig::PREFAB_HOME_LAYOUT_STORY_2BASE)
        .SetHomeBanner(*order.row, order.row->homeLayoutType,
                       order.tables.homeLayoutBannerDao->GetDtoListLayout(order.row->homeLayoutId));
}

const HomeBlockKind kKind({story2baseLayoutType, story2baseWithCaptionLayoutType}, Build);

}  // namespace

REGISTER_COMPONENT(Story2BaseContainer);

void Story2BaseContainer::SetHomeBanner(const MHomeLayoutDto& header, E_HomeLayoutType layoutType,
                                        const Rows<MHomeLayoutBannerDto>& bannerList) {
    homeLayoutType = layoutType;
    headerLabel = header.displayLabel.value_or("");
    ShowHeader(header);
    // An empty list is logged and no more: the block still gets its header and one row with
    // neither place filled.
    if (bannerList.empty()) Debug::LogError("homeLayoutBannerList is null");

    const bool isBlock = layoutType == story2baseLayoutType || layoutType == story2baseWithCaptionLayoutType;
    const int mostRows = isBlock ? kBlockRows : kFreeRows;
    // Apart from the block type with captions, the free stories have them too. Without captions a
    // place also loses its rating and is lower.
    isCaption = layoutType == story2baseWithCaptionLayoutType || layoutType == allFreeStory;
    // Every entry counts, also those that are left out. The whole list is headed by the block's label.
    ShowMore(isBlock && bannerList.size() > kBlockRows * 2, [header, layoutType, bannerList] {
        SeeMorePopup::Show().ShowSeeMorePopup(static_cast<int>(layoutType), header.homeLayoutId, bannerList,
                                              header.popupId, header.displayLabel.value_or(""), true);
    });

    const Node& base = Find("StoryBannerTable/StoryBaseGrid");
    auto& table = Find<Table>("StoryBannerTable/StoryTable");
    // Counts the row before naming it, so the names run 01, 02, 03. A short row's area is 216 high
    // with its middle at -108, which keeps its top at the row's origin.
    const auto addRow = [&]() -> Node& {
        Node& row = base.Clone(table.GetNode());
        row.name = Format("{0:00}", ++baneerCount);
        row.SetActive(true);
        if (!isCaption) {
            auto& area = row.Get<TapArea>();
            area.size->y = kShortPlace;
            area.center.y = -kShortPlace / 2.0f;
        }
        return row;
    };
    Node* row = &addRow();
    bool isFull = false;
    for (const Row<MHomeLayoutBannerDto>& entry : bannerList) {
        const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(entry->gstoryId);
        // Skipped here because SetLayout reads both records without a test. A skipped entry takes
        // no place.
        if (!story || !MasterDao::mTitleDao.GetDto(story->titleId)) continue;
        if (isFull) {
            // A new row waits for a story to put in it, so six stories make three rows and no
            // empty fourth.
            if (baneerCount == mostRows) break;
            row = &addRow();
        }
        isFull = CreateBanner(*row, *entry);
    }
    // The last row of an odd count centres its area on its one story.
    if (!row->Find("Item1").IsActiveSelf() || !row->Find("Item2").IsActiveSelf()) {
        auto& area = row->Get<TapArea>();
        // With an area 216 high this gives x = -125 / 125 * 116 = -116 and y = -40 + 40 - 108 =
        // -108.
        area.center = InOurRow({-125, -40, 5}, area.size->y);
    }
    Scene::StartTask(LayOutNextFrame(Ref<Story2BaseContainer>(this)));
}

// Run by the scene, as the tab's own layout is, so that a block on a tab hidden meanwhile is laid out all the same.
Task Story2BaseContainer::LayOutNextFrame(Ref<Story2BaseContainer> block) {
    co_await NextFrame();
    if (!block) co_return;
    block->Find<Table>("StoryBannerTable/StoryTable").Reposition();
    block->captions_.RequestMissing();
}

bool Story2BaseContainer::CreateBanner(Node& row, const MHomeLayoutBannerDto& entry) {
    // A place's active flag doubles as its taken flag, so both places must be inactive in the row
    // that is cloned.
    Node& place = row.Find("Item1").IsActiveSelf() ? row.Find("Item2") : row.Find("Item1");
    place.SetActive(true);
    SetLayout(place, entry);
    return place.name == "Item2";
}

void Story2BaseContainer::SetLayout(Node& place, const MHomeLayoutBannerDto& entry) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(entry.gstoryId);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story->titleId);
    place.Find<Label>("Story").SetText(story->name.value_or(""));
    captions_.Watch(place.Find<Label>("CaptionLabel"), story->gstoryId);

    auto& display = place.Find<Label>("DisplayLabel/Label");
    // Without an end date the label shows the story's detail, except among the free stories. A
    // date that cannot be parsed leaves the label as the cloned row has it.
    if (entry.endDate.value_or("").empty()) {
        place.Find("DisplayLabel").SetActive(!story->detail.value_or("").empty() && homeLayoutType != allFreeStory);
        display.SetText(story->detail.value_or(""));
    } else if (const std::optional<DateTime> end = DateTime::TryParse(*entry.endDate)) {
        display.SetText(Format(Message::FreeStoryEndTime, end->Month(), end->Day(), end->Hour(), end->Minute()));
    }
    place.Find("Cover/RewardLabel").SetActive(entry.rewardFlag == 1);

    const bool hasRating = story->storyType != MGstoryDao::TYPE_PROLOGUE &&
                           story->storyType != MGstoryDao::TYPE_COMPLETE &&
                           story->storyType != MGstoryDao::TYPE_CAPITALIZATION;
    place.Find("Rating").SetActive(hasRating);
    place.Find("RatingCount").SetActive(hasRating);
    place.Find<RatingStars>("Rating").SetValue(static_cast<float>(story->ratingAverage / 5));
    place.Find<Label>("RatingCount").SetText("(" + std::to_string(story->ratingCount) + ")");
    place.Find("Cover/NewBand").SetActive(story->newStoryFlag);

    ShowPicture(place.Find("Cover"), story->ImgUrl());
    LazyLoadTexture::Show(place.Find<Picture>("TitleLogo"), title->ImgUrl());

    if (!isCaption) {
        // Done this late because the lines above still look these parts up.
        for (const char* part : {"Rating", "RatingCount", "CaptionLabel"}) place.Find(part).Destroy();
        place.Find<Widget>("Card").SetHeight(kShortPlace);
        place.Find<Widget>("EventTrigger").SetHeight(kShortPlace);
    }
    BindItem(place.Find("EventTrigger"), Row<MHomeLayoutBannerDto>(entry), storyLayoutType,
             Bind(&Story2BaseContainer::ShowPopupStoryDetail, story->gstoryId));
}

void Story2BaseContainer::OnUpdate() {
    // Nothing is refreshed before the first row exists, nor after Refresh has once returned true.
    if (baneerCount != 0 && !isCompNewList) isCompNewList = captions_.Refresh();
}

void Story2BaseContainer::ShowPopupStoryDetail(int gstoryId) {
    EventLogDao::SetStoryDetailRoute(headerLabel.empty() ? EventLogDao::ROUTE_STORY_2_BASE_CONTAINER : headerLabel);
    OpenStoryDetail(gstoryId);
}
