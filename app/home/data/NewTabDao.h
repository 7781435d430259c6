// What the new block of the home call brings for the blocks that read it: the story recommended today, the latest
// releases, the earlier ones by month, and the stories among them that open by waiting.
#pragma once

#include "app/home/data/HomeLayoutTables.h"

struct HighlyRecommendInfoDto {
    void Read(const Json& row);
    std::string CharaImageUrl() const;

    int gstoryId = 0;
    std::string storyReleaseDate, charaImageFileName, charaComment;
};

struct StoryInfoDto {
    void Read(const Json& row);

    int gstoryId = 0;
    std::string storyReleaseDate;
};

struct PastReleaseStoryInfoDto {
    void Read(const Json& row);
    /// "January" to "December"; empty for any other month.
    std::string ReleaseMonthName() const;

    int releaseMonth = 0;
    std::vector<StoryInfoDto> gstoryList;
};

class NewTabDao {
public:
    /// Reads the "new" block. A key that is missing leaves what an earlier reply brought.
    static void homeNewDataDao(const Json& block);

    static inline std::optional<MHomeLayoutBannerDao> mHomeScenarioChoiceBannerDao;
    static inline std::optional<HighlyRecommendInfoDto> highlyRecommendInfoDto;
    static inline std::vector<StoryInfoDto> latestReleaseStoryList;
    static inline std::vector<PastReleaseStoryInfoDto> pastReleaseStoryInfoList;
};
