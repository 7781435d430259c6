// His candies: how many the reader has, what one costs, and how long his break has left. Asked afresh each time.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

class MyRoomCoffeeCheckDao {
public:
    struct CoffeeCheckDto {
        /// Every key must be there (a missing one throws); a null takes 0 or the empty text.
        void Read(const Json& data);

        int getItemId = 0;
        int exchangeGetItemId = 0;  // buys candies for Coins
        int exchangeFlag = 0;       // 1: they can be bought
        int point = 0;              // one candy's price in Coins
        int coffeeCount = 0;
        std::string limitTime;  // "HH:mm:ss" of his break; "00:00:00" for none
        int usableFlag = 0;     // 1: one may be used now
    };

    /// Posts every time. A reply that cannot be read leaves the last data as it was.
    static Task Using(std::string url, Json sendDic);
    /// Nothing before the first check that could be read.
    static const std::optional<CoffeeCheckDto>& CoffeeCheckData();

    static inline bool isDone = false;
    static inline std::optional<CoffeeCheckDto> coffeeCheckData;
};
