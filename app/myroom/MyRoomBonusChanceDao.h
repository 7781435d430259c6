// What joining the monthly pass now would bring in one gacha series: free plays, and the hearts they save.
//
//     MyRoomBonusChanceDao::Reset();
//     co_await MyRoomBonusChanceDao::Using(gachaSeriesId);
//     Show(MyRoomBonusChanceDao::bonusFreePlayCount, MyRoomBonusChanceDao::bonusHeartNumber);
#pragma once

#include "platform/core/Task.h"

class MyRoomBonusChanceDao {
public:
    static void Reset() { isDone = false; }
    /// Does nothing once a reply has been taken in, until `Reset`. A failed call leaves the figures as they were, and
    /// so does a reply without them.
    static Task Using(int mGachaSeriesId);

    static inline bool isDone = false;
    static inline int bonusFreePlayCount = 0, bonusHeartNumber = 0;
};
