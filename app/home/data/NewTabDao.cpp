/*
 * Reads the new block of the home reply: each row type fills itself from its JSON object, and
 * homeNewDataDao puts the results into static members. Each part is checked for its form first and
 * read on its own, so one that is absent doesn't hold back the others.
 */
#include "app/home/data/NewTabDao.h"

#include <array>

#include "app/data/MasterDao.h"
#include "app/home/data/HomeDao.h"

void HighlyRecommendInfoDto::Read(const Json& row) {
    // A row that is no object keeps its defaults, here story id 0 and empty texts.
    if (!row.IsObject()) return;
    row.Optional("gsid", gstoryId);
    row.Optional("rd", storyReleaseDate);
    row.Optional("chara_image_file_name", charaImageFileName);
    row.Optional("chara_comment", charaComment);
}

std::string HighlyRecommendInfoDto::CharaImageUrl() const {
    return MasterDao::mSrcDomain + charaImageFileName;
}

void StoryInfoDto::Read(const Json& row) {
    if (!row.IsObject()) return;
    row.Optional("gsid", gstoryId);
    row.Optional("rd", storyReleaseDate);
}

void PastReleaseStoryInfoDto::Read(const Json& row) {
    if (!row.IsObject()) return;
    row.Optional("release_month", releaseMonth);
    // The check makes the list optional: a month whose list is missing or null is kept, with no
    // stories.
    if (row["story_list"].IsArray()) row.Required("story_list", gstoryList);
}

std::string PastReleaseStoryInfoDto::ReleaseMonthName() const {
    static constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
    // Months count from 1 and the array from 0: 1 gives January at index 0, 12 gives December at
    // index 11, and 0, the default, gives an empty name.
    return releaseMonth >= 1 && releaseMonth <= 12 ? kMonths[releaseMonth - 1] : "";
}

void NewTabDao::homeNewDataDao(const Json& block) {
    if (!block.IsObject()) return;
    if (block["home_caption_list"].IsObject()) HomeDao::SetGstoryCaptionList(block["home_caption_list"]);
    if (block["m_scenario_choice_story_list"].IsArray()) {
        // The old table is dropped before the new rows go in, so an empty array clears the list.
        mHomeScenarioChoiceBannerDao.emplace();
        mHomeScenarioChoiceBannerDao->SetDtoList(
            block["m_scenario_choice_story_list"].To<Rows<MHomeLayoutBannerDto>>());
    }
    // A null counts as absent here, so it doesn't clear an earlier recommendation.
    if (block["highly_recommend_info"].HasValue()) {
        highlyRecommendInfoDto = block["highly_recommend_info"].To<HighlyRecommendInfoDto>();
    }
    if (block["latest_release_story_list"].IsArray())
        block.Required("latest_release_story_list", latestReleaseStoryList);
    if (block["past_release_story_info"].IsArray()) block.Required("past_release_story_info", pastReleaseStoryInfoList);
}
