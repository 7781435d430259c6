// The reader's histories of coins, hearts and passes, newest first as the server sends them. The history of reading
// tickets is `UnlimitedTicketHistoryDao`. A call that fails leaves its list empty.
#pragma once

#include "app/economy/subscription/SubscribeHistoryDao.h"

#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct PointHistoryDto {
    void Read(const Json& row);

    int type = 0;  // 0 added, 1 spent
    int data = 0;  // 0 free coins; other kinds count the bought coins too
    int freePoint = 0, chargePoint = 0;
    std::string date, name;
};

struct HeartHistoryDto {
    void Read(const Json& row);

    int type = 0, data = 0;
    int freeHeart = 0, chargeHeart = 0;
    std::string date, name;
};

class PointHistoryDao {
public:
    /// `sendDic` holds further keys of the post, if any.
    static TaskOf<bool> Using(Json sendDic = {});
    static inline bool isDone = false;
    static inline std::vector<PointHistoryDto> pointHistoryList;
    /// The list; read while its call has not ended, it says so in the log.
    static const std::vector<PointHistoryDto>& PointHistoryList();
};

class HeartHistoryDao {
public:
    /// `sendDic` holds further keys of the post, if any.
    static TaskOf<bool> Using(Json sendDic = {});
    static inline bool isDone = false;
    static inline std::vector<HeartHistoryDto> heartHistoryList;
    /// The list; read while its call has not ended, it says so in the log.
    static const std::vector<HeartHistoryDto>& HeartHistoryList();
};
