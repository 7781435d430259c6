// The reader's own lists on the home screen: favourite titles, and stories bought, begun, saved or recommended.
#pragma once

#include "app/data/home/HomeLayoutTables.h"

struct UFavoritesDto {
    void Read(const Json& row);
    auto Identity() const { return std::tie(titleId, gstoryId); }

    int titleId = 0, gstoryId = 0;
    std::string getDate, storyReleaseDate;
};

class UFavoritesDao : public GrowingTable<UFavoritesDto> {
public:
    /// The list it holds, which a merge goes on adding to.
    const Rows<UFavoritesDto>& GetDtoList() const { return mDtoList; }
    /// Whether a favourite of the same title and story is there already.
    bool isSetDto(const UFavoritesDto& targetDto) const;
};

struct UStoryDto {
    void Read(const Json& row);
    auto Identity() const { return std::tie(titleId, gstoryId); }

    int homeLayoutId = 0, titleId = 0, gstoryId = 0;
    std::string date;
};

struct UStoryDao {
    using DtoList = OrderedMap<std::string, Rows<UStoryDto>>;

    /// Only the arrays under "story" and "title" are taken.
    void Read(const Json& lists);

    /// The lists handed in to be merged, by key. One read from a reply leaves it empty.
    const DtoList& GetDtoList() const { return dtoList; }
    const Rows<UStoryDto>& GetTitleDtoList() const { return mTitleDtoList; }
    /// What the home's block of the list shows.
    const Rows<UStoryDto>& GetStoryDtoList() const { return mStoryDtoList; }

    /// Adds what is new under the keys "story" and "title".
    void SetDtoList(const DtoList& setDtoList);
    /// Whether a record of the same title and story is there already.
    bool isSetTitleDto(const UStoryDto& targetDto) const;
    bool isSetStoryDto(const UStoryDto& targetDto) const;

    Rows<UStoryDto> mStoryDtoList, mTitleDtoList;
    DtoList dtoList;
};
