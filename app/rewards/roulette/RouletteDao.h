// Today's reward roulette (its prizes in board order and its switches) and the outcome of one spin. The server
// decides the prize and where the board stops, and counts the plays left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct RouletteDto {
    void Read(const Json& row);

    int rouletteItemId = 0;
    std::optional<std::string> name;  // none for a prize or caption sent as null
    int sortNumber = 0;
    int bonusType = 0;  // 1 Coins, 2 hearts
    int bonusRank = 0;  // picks its picture
};

class RouletteDao {
public:
    /// An unreadable reply ends in the error scene. A key left out keeps its last value.
    static TaskOf<bool> Using();
    static void Reset() { isDone = false; }
    /// The prizes; read before a load has ended, it says so in the log.
    static const std::vector<RouletteDto>& ItemList();

    static inline bool isDone = false;
    static inline int rouletteId = 0;
    static inline int rewardEnableFlag = 0;  // 1: a play is offered today
    static inline int rouletteWheelType = 0;
    static inline int feverFlag = 0;  // 1: prizes count twice
    static inline std::string helpUrl;
    static inline std::vector<RouletteDto> itemList;
};

/// One spin's outcome, read from its own reply alone but for `playDate`, which a reply may leave as it was.
struct RouletteResult {
    void Read(const Json& data);

    std::string name;
    int rank = 0;
    int stopPosition = 0;  // in 120ths of a turn
    int point = 0, heart = 0;
    int beforePoint = 0, beforeFreePoint = 0, beforechargePoint = 0;
    int beforeHeart = 0, beforeFreeHeart = 0, beforeChargeHeart = 0;
    std::string playDate;
};

class RouletterResultDao {
public:
    /// Takes "m_roulette_id". Nothing when the spin failed or its reply could not be read, so that nothing of an
    /// earlier spin is ever taken for this one's: a result read in part over the last one would stop the board on the
    /// last spin's prize and show it as won again.
    static TaskOf<std::optional<RouletteResult>> Using(Json sendDic);
};
