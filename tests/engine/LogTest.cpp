#include "engine/Log.h"

#include <gmock/gmock.h>

#include "engine/Error.h"

namespace ScriptEngine {

TEST(EngineLog, KeepsTheLatestLinesUntilReadAndEveryError) {
    Log log;
    log.Error("first");
    log.Error("");
    for (int line = 1; line <= 40; ++line) log.Info(std::to_string(line));
    log.Error("last");

    EXPECT_THAT(log.Info(), testing::AllOf(testing::StartsWith("10\n\n11\n"), testing::EndsWith("40\n\nlast\n")));
    EXPECT_EQ(log.Info(), "");
    for (int reading = 0; reading < 2; ++reading) EXPECT_EQ(log.Error(), "first\n\n\n\nlast\n");
}

TEST(EngineError, AnActionBelongsToItsCopyAndFiresOnce) {
    int retries = 0;
    Error::Item item = Error::Get(Error::CAN_NOT_WRITE);
    item.OnRetry.push_back([&](const Error::Item& error) { retries += error.ForSystem == "NotEnoughStorage"; });
    EXPECT_TRUE(item.IsEnableRetry());
    EXPECT_FALSE(Error::Get(Error::CAN_NOT_WRITE).IsEnableRetry());

    item.InvokeFinish();
    item.InvokeRetry();
    item.InvokeRetry();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(Error::Get(7).Code, -1);
    EXPECT_EQ(Error::SafeConvert("a = b, c;d\ne"), "a:b&c&d&e");
}

}  // namespace ScriptEngine
