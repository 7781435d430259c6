/*
 * Reads the new tab's block into the static fields of NewTabDao, from which the tab and its filter
 * take their stories and titles. The shared tables are read first and the tab's own lists after
 * them, so an exception partway leaves the later fields as the previous reply left them.
 */
#include "app/home/tabs/NewTabDao.h"

#include "app/data/MasterDao.h"

namespace {

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

void ReadNew(const Json& block) {
    NewTabDao::tables.TakeCommon(block, "m_announce_banner_free_list");
    block.Optional("highly_recommend_info", NewTabDao::highlyRecommendInfoDto);
    block.Optional("latest_release_story_list", NewTabDao::latestReleaseStoryList);
    block.Optional("past_release_story_info", NewTabDao::pastReleaseStoryInfoList);
    block.Optional("new_title_list", NewTabDao::newTitleList);
    if (block["highly_recommend_info_list"].HasValue()) {
        // Filled aside and moved in at the end, so an item that throws leaves the earlier map
        // whole.
        OrderedMap<int, HighlyRecommendInfoDto> byStory;
        for (const Json& item : block["highly_recommend_info_list"].Items()) {
            const auto record = item.To<HighlyRecommendInfoDto>();
            byStory.Set(record.gstoryId, record);
        }
        NewTabDao::highlyRecommendInfoDic = std::move(byStory);
    }
}

}  // namespace

void HighlyRecommendInfoDto::Read(const Json& value) {
    if (!value.IsObject()) return;
    value.Optional("gsid", gstoryId);
    value.Optional("rd", storyReleaseDate);
    value.Optional("chara_image_file_name", charaImageFileName);
    value.Optional("chara_comment", charaComment);
}

// Joined without a separator, so the slash has to come from one of the two parts.
std::string HighlyRecommendInfoDto::CharaImageUrl() const {
    return MasterDao::mSrcDomain + charaImageFileName;
}

void StoryInfoDto::Read(const Json& value) {
    if (!value.IsObject()) return;
    value.Optional("gsid", gstoryId);
    value.Optional("rd", storyReleaseDate);
}

void PastReleaseStoryInfoDto::Read(const Json& value) {
    if (!value.IsObject()) return;
    value.Optional("release_month", releaseMonth);
    value.Optional("story_list", gstoryList);
}

// Month 3 reads kMonths[2], "March"; the default 0 fails the range check and gives the empty
// string.
std::string PastReleaseStoryInfoDto::ReleaseMonthName() const {
    return releaseMonth >= 1 && releaseMonth <= 12 ? kMonths[releaseMonth - 1] : "";
}

bool NewTabDao::homeNewDataDao(const Json& block) {
    return HomeTabBuild::Read(block, ErrorText, ReadNew);
}
