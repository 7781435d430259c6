// The reader's own lists on the home screen: favourite titles, and stories bought, begun, saved or recommended.
#pragma once

#include "app/data/home/HomeLayoutTables.h"

struct UFavoritesDto {
    void Read(const Json& row);
    auto Identity() const { return std::tie(titleId, gstoryId); }

    int titleId = 0, gstoryId = 0;
    std::string getDate, storyReleaseDate;
};

class UFavoritesDao : public GrowingTable<UFavoritesDto> {};

struct UStoryDto {
    void Read(const Json& row);
    auto Identity() const { return std::tie(titleId, gstoryId); }

    int homeLayoutId = 0, titleId = 0, gstoryId = 0;
    std::string date;
};

struct UStoryDao {
    void Read(const Json& lists);
    /// Adds what is new under the keys "story" and "title".
    void SetDtoList(const OrderedMap<std::string, Rows<UStoryDto>>& lists);

    Rows<UStoryDto> mStoryDtoList, mTitleDtoList;
};
