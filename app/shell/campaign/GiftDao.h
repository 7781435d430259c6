// The reader's gift box: coins and hearts that wait to be taken, each until its deadline. One call lists them and,
// given ids, first tries to hand those over.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct GiftDto {
    void Read(const Json& row);
    /// The content host's address of its icon, or empty.
    std::string IconFilePath() const;

    int uStockId = 0;
    std::string receiveEndDate;
    int itemType = 0;
    std::string iconFilePath, itemName;
    /// The heading line.
    std::string sendInfo;
};

class GiftDao {
public:
    static constexpr int STATUS_NONE = 0, STATUS_RECEIVED = 2, STATUS_AMOUNT_LIMIT = 3, STATUS_TIME_LIMIT = 4;

    /// `u_stock_id` empty only lists; one id or several joined by "," take those first. The outcome and the amounts
    /// are those of this call alone: a call that fails reports nothing and keeps the list it had.
    static TaskOf<bool> Using(Json sendDic);

    static inline bool isDone = false;
    static inline std::vector<GiftDto> giftBoxPopupList;
    static inline int giftsAcquiredStatus = STATUS_NONE;
    static inline int acquiredPointsCount = 0;
    static inline int acquiredHeartsCount = 0;
};
