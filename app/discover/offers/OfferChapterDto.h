// A chapter of a free offer's story, as the daily and the random offer's calls both send it.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Json.h"

struct OfferChapterDto {
    /// Anything but an object is unreadable.
    void Read(const Json& row);

    int displayFlag = 0;  // 0: not listed
    int chapterId = 0, scenarioId = 0;
    std::optional<std::string> chapterName;  // none when it came as null
    int chapterClearType = 0;                // 1: read to the end
    bool isContinueFlag = false;
    // The member's name in the daily offer's list; none for the random offer, which sends one chapter alone.
    std::optional<std::string> sortNo;
};
