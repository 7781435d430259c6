// Reports the choice just taken in the running story, for the server to charge.
#pragma once

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct StorySelectPayDto {
    enum class Status { LackOfPoint = 0, Success = 1, Error = 9 };

    /// What is absent stays as the last reply left it; what was read before a bad value stays read.
    void Read(const Json& reply);

    Status pay_result = Status::Error;
    int score = 0;          // the points still missing for the special ending
    int exchangeHeart = 0;  // the price
    bool beginnerSetHeartStatusFlag = false;
};

class StorySelectPayDao {
public:
    /// The index counts from 0; the coupon is 0 when hearts pay. Without a readable reply the result is `Error`.
    static TaskOf<bool> Using(int choiced_select_index, int coupon_id);

    /// The answer of the last call. Read while no reply has been read since the last `Using`, it says so in the log.
    static StorySelectPayDto& _StorySelectPay();

    /// Whether a reply to the last `Using` was read.
    static inline bool isDone = false;

private:
    static void init();

    static inline StorySelectPayDto m_storySelectPay;
};
