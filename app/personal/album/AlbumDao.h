// The album's two calls: which titles have entries for this reader, and one title's entries in groups. Each keeps
// its answer until `Reset`, and a second `Using` before that does nothing, so a screen that shows another title
// resets first.
#pragma once

#include <vector>

#include "app/data/AlbumDto.h"
#include "platform/core/Task.h"

struct AlbumListDto {
    AlbumListDto() = default;
    /// Each element of the list, an object, becomes one entry in order; anything but a list gives an empty group.
    explicit AlbumListDto(const Json& dataList);

    std::vector<AlbumDto> albumListDto;
};

struct AlbumTitleDto {
    std::vector<int> TitleIdList;
    std::vector<int> GetReverseTitleIdList() const { return {TitleIdList.rbegin(), TitleIdList.rend()}; }
};

class AlbumTitleDao {
public:
    static Task Using();
    static void Reset() { isDone = false; }
    static void Read(const Json& data);

    static inline bool isDone = false;
    static inline AlbumTitleDto AlbumtitleDto;
};

class AlbumDao {
public:
    static Task Using(Json sendDic);
    static void Reset() { isDone = false; }
    /// Keeps the groups read before a fault, and marks the album as loaded all the same.
    static void Read(const Json& data);

    static const std::vector<AlbumListDto>& GetMainAlbumList() { return mainAlbumList; }
    static const std::vector<AlbumListDto>& GetSubAlbumList() { return subAlbumList; }

    static inline bool isDone = false;
    static inline std::vector<AlbumListDto> mainAlbumList, subAlbumList;
};
