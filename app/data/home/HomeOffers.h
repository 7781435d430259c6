// What the home data tells of the running vote and of the stories that are free for a while.
#pragma once

#include <optional>
#include <string>

#include "app/data/Row.h"

struct MVoteEventDto {
    /// Anything but an object stands for no event.
    void Read(const Json& row);

    int activeStatusId = 0, mVoteId = 0;
    std::string voteName = "Election";
    int homeButtonFlag = 0, feverOdds = 0;
    std::string imgUrl, feverImgUrl;  // file names
};

struct NewDailyFreeInfoDto {
    void Read(const Json& row);

    int dailyFreeId = 0;
    bool isConfirmFlag = false;  // moving on to it costs hearts
};

struct DailyFreeListDto {
    void Read(const Json& row);

    /// The picture's address, with the cache of the daily free table.
    std::string ImgUrl() const;

    int dailyFreeId = 0;
    // Kept as they came: a null text is none, not the empty text.
    std::optional<std::string> name;
    std::optional<std::string> imgUrl;  // a file name
    bool isFirstFlag = false, isCharaUpdateFlag = false;
};

struct DailyFreeDto {
    void Read(const Json& row);

    /// The offers, or none where the reply's list was null.
    const Rows<DailyFreeListDto>& Offers() const;

    std::optional<NewDailyFreeInfoDto> newDailyFreeInfo;
    std::optional<Rows<DailyFreeListDto>> dailyFreeList;  // none for a null list, which the block logs
};

struct RandomFreeDto {
    void Read(const Json& row);

    int randomFreeId = 0;
    std::string iconFileName;
};
