/*
 * Reads the free block of the home reply into static tables, picture names and help addresses,
 * which stay until a later reply brings new ones. Captions go to the shared store in HomeDao
 * instead.
 */
#include "app/home/data/HomeFreeLayoutDao.h"

#include "app/data/MasterDao.h"
#include "app/home/data/HomeDao.h"

void HomeFreeLayoutDao::homeFreeDataDao(const Json& block) {
    if (!block.IsObject()) return;
    const auto readTable = [&](const char* key, std::optional<MHomeLayoutBannerDao>& table) {
        if (!block[key].IsArray()) return;
        // Starts a fresh table, so old rows don't mix with new ones. An empty array therefore
        // gives a table without rows, while a key that is no array leaves the table untouched.
        table.emplace();
        table->SetDtoList(block[key].To<Rows<MHomeLayoutBannerDto>>());
    };
    readTable("m_all_free_story_list", mHomeFreeStoryBannerDao);
    readTable("m_scenario_choice_story_list", mHomeScenarioChoiceBannerDao);
    for (const char* captions : {"m_all_free_story_caption_list", "m_scenario_choice_story_caption_list"}) {
        if (block[captions].IsObject()) HomeDao::SetGstoryCaptionList(block[captions]);
    }
    if (const Json& images = block["m_home_daily_free"]; images.IsObject()) {
        images.Optional("daily_free_image_on", dailyFreeImageOn);
        images.Optional("daily_free_image_off", dailyFreeImageOff);
    }
    block.Optional("daily_free_help_url", dailyFreeHelpUrl);
    block.Optional("scenario_choice_help_url", scenarioChoiceHelpUrl);
    block.Optional("free_story_help_url", freeStoryHelpUrl);
}

std::string HomeFreeLayoutDao::GetDailyFreeMeetImage(bool isCharaUpdateFlag) {
    // No separator is added, so the slash has to come from the domain or the file name.
    return MasterDao::mSrcDomain + (isCharaUpdateFlag ? dailyFreeImageOn : dailyFreeImageOff);
}
