// The rankings of titles, characters and stories, by week and by month. They are fetched once a run.
#pragma once

#include <string>

#include "app/data/Row.h"
#include "platform/core/Task.h"

struct RankingDto {
    void Read(const Json& row);

    int id = 0;  // a title, character or story, by the summary type
    int rangeType = 0, summaryType = 0;
    int ratingCount = 0;
    double ratingAverage = 0;
    int downloadCount = 0;
};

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

    Rows<RankingDto> GetDtoList(int rangeType, int summaryType) const;
    Rows<RankingDto> GetDtoListTypeTitle(int rangeType) const { return GetDtoList(rangeType, SUMMARY_TITLE); }
    Rows<RankingDto> GetDtoListTypeChara(int rangeType) const { return GetDtoList(rangeType, SUMMARY_CHARA); }
    Rows<RankingDto> GetDtoListTypeStory(int rangeType) const { return GetDtoList(rangeType, SUMMARY_STORY); }
    int GetCharaStory(int charaId) const;
    std::optional<std::string> GetStoryCaption(int storyId) const;

    Rows<RankingDto> mRankingList;
    Rows<RankingCharaStoryDto> mCharaStory;
    Rows<RankingStoryCaptionDto> mStoryCaption;

private:
    template <class T>
    static void ReadInto(const Json& list, Rows<T>& rows) {
        rows.clear();
        for (const Json& item : list.Items()) rows.push_back(item.To<Row<T>>());
    }
};

class RankingTabDao {
public:
    /// Calls the server only when no reply has been handled since the start.
    static Task Using();
    static void Reset() { isDone = false; }

    static inline bool isDone = false;
    /// Empty before the first reply.
    static inline std::shared_ptr<RankingDao> rankingDao;
};
