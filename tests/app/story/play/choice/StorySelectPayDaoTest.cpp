// The answer to a paid choice.
#include <gtest/gtest.h>

#include "app/story/play/choice/StorySelectPayDao.h"

#include "app/story/play/PersonalConfig.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioPlayer.h"
#include "platform/io/Settings.h"
#include "tests/app/core/CoreTest.h"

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

namespace {

class StorySelectPayDaoTest : public CoreTest {
protected:
    StorySelectPayDaoTest() {
        Settings::Set("DEVELOPMENT_BUILD", true);
        RegisterReader();
        auto& engine = Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
        engine.AudioPlayerBgm = engine.AudioPlayerSe = engine.AudioPlayerVoice =
            engine.GetNode().Add<ScriptEngine::AudioPlayer>();
        auto config = std::make_shared<PersonalConfig>();
        config->GstoryId = 101;
        config->MScenarioId = 10111;
        engine.UseConfig(config);
        auto sheet = std::make_shared<ScriptEngine::Sheet>();
        sheet->Number = 2;
        engine.Player.CurrentSheet = sheet;
    }

    // Whether reading the answer says in the log that no reply has been read.
    static bool ReadingIsLogged() {
        testing::internal::CaptureStderr();
        StorySelectPayDao::_StorySelectPay();
        return testing::internal::GetCapturedStderr().find("StorySelectPayDaoへのアクセスはUsing後!!") !=
               std::string::npos;
    }
};

}  // namespace

// The answer is known once a reply to the last call was read: read before any call, or after a call that failed, it
// says so in the log.
TEST_F(StorySelectPayDaoTest, AnAnswerReadWithoutAReplyIsLogged) {
    EXPECT_TRUE(ReadingIsLogged());
    // The answer of a call before, which a failed call must not pass on as its own.
    StorySelectPayDao::_StorySelectPay().pay_result = StorySelectPayDto::Status::Success;
    service.Command("fail /api/story_choice_answer_api.php http 500");
    Node::Create("Pay").StartTask(StorySelectPayDao::Using(2, 0));
    RunSeconds(3);
    GiveUp();
    RunSeconds(1);
    EXPECT_FALSE(StorySelectPayDao::isDone);
    EXPECT_TRUE(ReadingIsLogged());
    EXPECT_EQ(StorySelectPayDao::_StorySelectPay().pay_result, StorySelectPayDto::Status::Error);
}
