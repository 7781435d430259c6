/*
 * Reads the free tab's block into static tables, pictures' paths and help addresses that the tab's
 * blocks use later. `HomeTabBuild::Read` runs `ReadFree` and turns its outcome into the answer.
 */
#include "app/home/tabs/HomeFreeLayoutDao.h"

#include "app/data/MasterDao.h"

namespace {

constexpr char kErrorText[] = "ホームNEW画面データ取得失敗（インターフェースが異なる）";

void TakeCaptions(const Json& block, std::string_view key) {
    // All three caption lists go to the one setter in `HomeDao`; a key without a value leaves the
    // captions alone.
    if (block[key].HasValue()) HomeDao::SetGstoryCaptionList(block[key]);
}

void ReadFree(const Json& block) {
    // The order decides what survives a bad row: one in `m_feature_list` leaves the layouts,
    // banners and groups already taken, and nothing after it is read.
    HomeTabTables& tables = HomeFreeLayoutDao::tables;
    tables.TakeLayouts(block, "m_home_layout_list");
    tables.TakeBanners(block, "m_home_layout_banner_free_list");
    tables.TakeFeatureGroups(block, "m_feature_group");
    tables.TakeFeatureLists(block, "m_feature_list");
    TakeCaptions(block, "feature_caption_list");
    tables.TakeAnnounces(block, "m_announce_banner_free_list");
    block.Optional("m_all_free_story_list", HomeFreeLayoutDao::mHomeFreeStoryBannerDao);
    TakeCaptions(block, "m_all_free_story_caption_list");
    tables.TakeScenarioChoices(block, "m_scenario_choice_story_list");
    TakeCaptions(block, "m_scenario_choice_story_caption_list");
    tables.TakeHeaders(block, "m_more_popup_header_list");
    if (const Json& images = block["m_home_daily_free"]; images.IsObject()) {
        images.Optional(HomeFreeLayoutDao::DAILY_FREE_ON, HomeFreeLayoutDao::dailyFreeImageOn);
        images.Optional(HomeFreeLayoutDao::DAILY_FREE_OFF, HomeFreeLayoutDao::dailyFreeImageOff);
    }
    block.Optional("daily_free_help_url", HomeFreeLayoutDao::dailyFreeHelpUrl);
    block.Optional("scenario_choice_help_url", HomeFreeLayoutDao::scenarioChoiceHelpUrl);
    block.Optional("free_story_help_url", HomeFreeLayoutDao::freeStoryHelpUrl);
}

}  // namespace

bool HomeFreeLayoutDao::homeFreeDataDao(const Json& block) {
    return HomeTabBuild::Read(block, kErrorText, ReadFree);
}

std::string HomeFreeLayoutDao::GetDailyFreeMeetImage(bool isCharaUpdate) {
    // The two parts are joined as they are, with no slash added between them.
    return MasterDao::mSrcDomain + (isCharaUpdate ? dailyFreeImageOn : dailyFreeImageOff);
}
