// The monthly pass as the shop reads it: the member's history, and the kind of monthly bonus they chose.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct SubscribeHistoryDto {
    /// Each text must be there, a text or null; a null stays null.
    void Read(const Json& row);

    std::optional<std::string> planname, date, name;
};

class SubscribeHistoryDao {
public:
    /// A call that fails leaves the list empty.
    static TaskOf<bool> Using();
    /// Read before a call has ended, says so in the log.
    static const std::vector<SubscribeHistoryDto>& SubscribeHistoryList();

    static inline bool isDone = false;
    static inline std::vector<SubscribeHistoryDto> subscribeHistoryList;
};

class SubscriptionSelectDao {
public:
    enum Type { POINT = 1, HALF, HEART };

    /// Records the bonus entry that the member picked. A call that fails keeps the kind held before.
    static TaskOf<bool> Using(int subscriptionSelectId);

    static inline int subscriptionSelectType = 0;
};
