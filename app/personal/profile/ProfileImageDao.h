// The reader's profile icons: those owned, and those that can still be had.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct AcquiedListDto {
    void Read(const Json& row);
    /// On the content host; empty for none.
    std::string ImageUrl() const;

    int mProfileImageId = 0;  // what a profile stores
    int mGetItemId = 0;
    int titleId = 0;
    std::optional<std::string> name, caption, imageUrl;
    int newFlag = 0;
};

struct UnAcquiedListDto {
    void Read(const Json& row);
    std::string ImageUrl() const;

    int mGetItemId = 0;
    int mExchangeGetItemId = 0;  // what buys it
    int titleId = 0;
    std::optional<std::string> name, caption, imageUrl;
    int point = 0;  // its price in coins; 0 when it is not sold
    int newFlag = 0;
};

class ProfileImageDao {
public:
    static constexpr int TAB_ACQUIRED = 1, TAB_UNACQUIRED = 2;

    /// Does nothing while a reply is held. Both lists are emptied first, so a failed call leaves them empty.
    static Task Using(Json sendDic = Json::Object(), Action callback = {});
    static void Reset() { isDone = false; }

    static inline bool isDone = false;
    static inline std::vector<AcquiedListDto> acquiredList;
    static inline std::vector<UnAcquiedListDto> unacquiredList;
};
