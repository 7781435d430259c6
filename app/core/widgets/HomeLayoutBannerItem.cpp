/*
 * Turns an item's record into the id and text for the tap log, with the layout type choosing which
 * kind of record to read. Titles and stories are looked up in the master tables by id, while the
 * other kinds carry both values themselves. A record of another kind, or an id without a master
 * row, yields nothing.
 */
#include "app/core/widgets/HomeLayoutBannerItem.h"

#include "app/data/MasterDao.h"

std::optional<HomeLayoutBannerItem::Param> HomeLayoutBannerItem::GetParam1() const {
    // Null when the item holds another kind of record, so each use below checks it.
    const auto entry = RecordAs<MHomeLayoutBannerDto>();
    switch (layoutType_) {
        using enum E_HomeLayoutType;
        case titleLayoutType:
        case titleWithCaptionLayoutType:
        case titleLayoutThumbnail:
            if (auto title = MasterDao::mTitleDao.GetDto(entry ? entry->titleId : 0)) {
                return Param{title->titleId, title->name.value_or("")};
            }
            break;
        case storyLayoutType:
        case storyWithBackgroundLayoutType: {
            const auto listed = RecordAs<UStoryDto>();
            // A story comes from the block's own row if there is one, else from the user's story
            // list; with neither, the lookup is for id 0.
            if (auto story = MasterDao::mGstoryDao.GetDto(entry ? entry->gstoryId : listed ? listed->gstoryId : 0)) {
                return Param{story->gstoryId, story->name.value_or("")};
            }
            break;
        }
        case bannerLayoutType:
        case smallBannerLayoutType:
        case imageAppealLayoutType:
        case miniScrollBannerLayoutType:
            if (auto banner = RecordAs<MAnnounceBannerDto>()) {
                return Param{banner->homeAnounceId, banner->ImgFileNameForCount()};
            }
            break;
        case featureStoryLayoutType:
            if (auto group = RecordAs<MFeatureGroupDto>()) {
                return Param{group->groupId, BareFileName(group->imageFileName.value_or(""))};
            }
            break;
        case bundleLayoutType:
            if (auto bundle = RecordAs<MBundleDto>()) return Param{bundle->bundleId, bundle->name};
            break;
        case dailyFreeLayoutType:
            if (auto offer = RecordAs<DailyFreeListDto>()) return Param{offer->dailyFreeId, offer->name.value_or("")};
            break;
        default: break;
    }
    return std::nullopt;
}
