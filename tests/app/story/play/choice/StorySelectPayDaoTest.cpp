// The answer to a paid choice.
#include <gtest/gtest.h>

#include "app/story/play/choice/StorySelectPayDao.h"

// The result comes from each reply; a number that is absent stays as the last reply left it.
TEST(StorySelectPayDtoTest, ReadsTheResultOfEachReplyAndKeepsAbsentNumbers) {
    using enum StorySelectPayDto::Status;
    StorySelectPayDto record;
    const struct {
        const char* reply;
        StorySelectPayDto::Status result;
        int score, heart;
    } cases[] = {
        {R"({"exchange_result": 1, "score": 40, "exchange_heart": 12})", Success, 40, 12},
        {R"({"exchange_result": "0"})", LackOfPoint, 40, 12},
        {R"({"exchange_result": 4, "score": "7"})", Error, 7, 12},
        {R"({"score": 3})", Error, 3, 12},
    };
    for (const auto& c : cases) {
        record.Read(Json::Parse(c.reply));
        EXPECT_EQ(record.pay_result, c.result) << c.reply;
        EXPECT_EQ(record.score, c.score) << c.reply;
        EXPECT_EQ(record.exchangeHeart, c.heart) << c.reply;
    }
    record.Read(Json::Parse(R"({"exchange_result": 1, "beginner_set_heart_status_flag": true})"));
    EXPECT_TRUE(record.beginnerSetHeartStatusFlag);
    EXPECT_THROW(record.Read(Json::Parse(R"({"beginner_set_heart_status_flag": 1})")), JsonError);

    // A flag that is no boolean stops the reading: what came before it is read, the flag stays.
    EXPECT_THROW(record.Read(Json::Parse(
                     R"({"exchange_result": 0, "exchange_heart": 30, "beginner_set_heart_status_flag": "yes"})")),
                 JsonError);
    EXPECT_EQ(record.pay_result, LackOfPoint);
    EXPECT_EQ(record.exchangeHeart, 30);
    EXPECT_TRUE(record.beginnerSetHeartStatusFlag);
}
