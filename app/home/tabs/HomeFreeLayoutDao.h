// What the home call brings for the free tab: its blocks, the stories free to read whole, the stories read by choice,
// the pictures of the daily free banners and the help pages of the free blocks.
#pragma once

#include "app/home/tabs/HomeTabTables.h"

class HomeFreeLayoutDao {
public:
    static constexpr char DAILY_FREE_ON[] = "daily_free_image_on";
    static constexpr char DAILY_FREE_OFF[] = "daily_free_image_off";

    /// Reads the "free" block. At a bad row it stops, keeps what came before, and answers false.
    static bool homeFreeDataDao(const Json& block);
    /// The picture of a daily free banner whose character is new, or of one whose character is not.
    static std::string GetDailyFreeMeetImage(bool isCharaUpdate);
    static void SetLayoutData(Row<MHomeLayoutDto> row) { homeLayoutDto = std::move(row); }

    static inline HomeTabTables tables;
    /// Absent until a reply brings them.
    static inline std::optional<MHomeLayoutBannerDao> mHomeFreeStoryBannerDao;
    static inline std::string dailyFreeImageOn, dailyFreeImageOff;
    static inline std::string dailyFreeHelpUrl, scenarioChoiceHelpUrl, freeStoryHelpUrl;
    /// The daily free offer, a record of the free tab's own, read from the home block's object as the home's is.
    static inline Row<DailyFreeDto> mDailyFree;
    /// The row of the daily free block built last.
    static inline Row<MHomeLayoutDto> homeLayoutDto;
};
