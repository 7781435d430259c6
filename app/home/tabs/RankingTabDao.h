// The rankings of titles, characters and stories, by week and by month. They are fetched once a run.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct RankingDto {
    void Read(const Json& row);

    int id = 0;  // a title, a character or a story, by `summaryType`
    int rangeType = 0, summaryType = 0;
    int ratingCount = 0;
    double ratingAverage = 0;
    int downloadCount = 0;
};

/// The story that stands for a character in its ranking.
struct RankingCharaStoryDto {
    void Read(const Json& row);

    int charaId = 0, storyId = 0;
};

struct RankingStoryCaptionDto {
    void Read(const Json& row);

    int storyId = 0;
    std::optional<std::string> caption;
};

class RankingDao {
public:
    static constexpr int RANGE_WEEK = 1, RANGE_MONTH = 2;
    static constexpr int SUMMARY_TITLE = 1, SUMMARY_CHARA = 2, SUMMARY_STORY = 3;

    // Each replaces its list. At a bad row it throws, and keeps the rows before it.
    void SetRankingList(const Json& list) { ReadInto(list, mRankingList); }
    void SetCahraStory(const Json& list) { ReadInto(list, mCharaStory); }
    void SetStoryCaption(const Json& list) { ReadInto(list, mStoryCaption); }

    std::vector<RankingDto> GetDtoList(int rangeType, int summaryType) const;
    std::vector<RankingDto> GetDtoListTypeTitle(int rangeType) const { return GetDtoList(rangeType, SUMMARY_TITLE); }
    std::vector<RankingDto> GetDtoListTypeChara(int rangeType) const { return GetDtoList(rangeType, SUMMARY_CHARA); }
    std::vector<RankingDto> GetDtoListTypeStory(int rangeType) const { return GetDtoList(rangeType, SUMMARY_STORY); }
    /// 0 when the character has none.
    int GetCharaStory(int charaId) const;
    std::optional<std::string> GetStoryCaption(int storyId) const;

    std::vector<RankingDto> mRankingList;
    std::vector<RankingCharaStoryDto> mCharaStory;
    std::vector<RankingStoryCaptionDto> mStoryCaption;

private:
    template <class T>
    static void ReadInto(const Json& list, std::vector<T>& rows) {
        rows.clear();
        for (const Json& item : list.Items()) rows.push_back(item.To<T>());
    }
};

class RankingTabDao {
public:
    /// Asks once a run; after a reply, even one that could not be read, it ends at once. A call given up asks again.
    static Task Using();
    /// For the next start of the app.
    static void Reset() { isDone = false; }

    static inline bool isDone = false;
    /// Empty until the first reply.
    static inline std::shared_ptr<const RankingDao> rankingDao;
};
