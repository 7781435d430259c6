// What the home call brings for the new tab: its blocks, the latest releases, the months before, and the titles that
// have new stories.
#pragma once

#include "app/home/tabs/HomeTabTables.h"

/// Each key is read only when it is there.
struct HighlyRecommendInfoDto {
    void Read(const Json& value);
    std::string CharaImageUrl() const;

    int gstoryId = 0;
    std::string storyReleaseDate, charaImageFileName, charaComment;
};

struct StoryInfoDto {
    void Read(const Json& value);

    int gstoryId = 0;
    std::string storyReleaseDate;
};

struct PastReleaseStoryInfoDto {
    void Read(const Json& value);
    /// "January" to "December"; empty for any other month.
    std::string ReleaseMonthName() const;

    int releaseMonth = 0;
    std::vector<StoryInfoDto> gstoryList;
};

class NewTabDao {
public:
    static constexpr char ErrorText[] = "ホームNEW画面データ取得失敗（インターフェースが異なる）";

    /// Reads the "new" block. At a bad row it stops, keeps what came before, and answers false.
    static bool homeNewDataDao(const Json& block);

    static inline HomeTabTables tables;
    static inline std::optional<HighlyRecommendInfoDto> highlyRecommendInfoDto;
    static inline std::vector<StoryInfoDto> latestReleaseStoryList;
    static inline std::vector<PastReleaseStoryInfoDto> pastReleaseStoryInfoList;
    static inline std::vector<int> newTitleList;
    /// By story id; absent until a reply has brought the list.
    static inline std::optional<OrderedMap<int, HighlyRecommendInfoDto>> highlyRecommendInfoDic;
};
