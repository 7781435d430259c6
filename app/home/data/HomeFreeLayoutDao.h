// What the free block of the home call brings for the blocks that read it: the stories free in full, the stories
// that open by waiting, the help pages of those blocks and the two pictures under a daily free offer.
#pragma once

#include "app/home/data/HomeLayoutTables.h"
#include "app/home/data/HomeOffers.h"

class HomeFreeLayoutDao {
public:
    /// Reads the "free" block. A key that is missing leaves what an earlier reply brought.
    static void homeFreeDataDao(const Json& block);
    /// The content host's picture that invites the reader to meet the character, by whether it has changed.
    static std::string GetDailyFreeMeetImage(bool isCharaUpdateFlag);

    static inline std::optional<MHomeLayoutBannerDao> mHomeFreeStoryBannerDao;
    static inline std::optional<MHomeLayoutBannerDao> mHomeScenarioChoiceBannerDao;
    static inline std::string dailyFreeImageOn, dailyFreeImageOff;
    /// The same record as the home data's, from its home block.
    static inline Row<DailyFreeDto> mDailyFree;
    static inline std::string dailyFreeHelpUrl, scenarioChoiceHelpUrl, freeStoryHelpUrl;
};
