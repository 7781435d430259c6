#include "engine/Log.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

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

// A reader on another thread that finds an error among the latest lines finds it among the errors too.
TEST(EngineLog, AnErrorIsAmongTheErrorsBeforeItIsAmongTheLatestLines) {
    Log log;
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int line = 0; line < 20000; ++line) log.Error("e" + std::to_string(line));
        done = true;
    });
    int missing = 0;
    while (!done) {
        const std::string latest = log.Info();
        const size_t end = latest.rfind('\n', latest.size() - 2);
        const std::string last = latest.substr(end == std::string::npos ? 0 : end + 1);
        if (!last.empty() && log.Error().find(last) == std::string::npos) ++missing;
    }
    writer.join();
    EXPECT_EQ(missing, 0);
}

TEST(EngineError, AnActionBelongsToItsCopyAndFiresOnce) {
    int retries = 0;
    Error::Item item = Error::Get(Error::CAN_NOT_WRITE);
    item.OnRetry.Add([&](const Error::Item& error) { retries += error.ForSystem == "NotEnoughStorage"; });
    EXPECT_TRUE(item.IsEnableRetry());
    EXPECT_FALSE(Error::Get(Error::CAN_NOT_WRITE).IsEnableRetry());

    item.InvokeFinish();
    item.InvokeRetry();
    item.InvokeRetry();
    EXPECT_EQ(retries, 1);
    // An unknown code gives an empty item: no code and no texts.
    const Error::Item unknown = Error::Get(7);
    EXPECT_EQ(unknown.Code, -1);
    EXPECT_EQ(std::tuple(unknown.ForJapanese, unknown.ForEnglish, unknown.ForSystem),
              std::tuple(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(Error::SafeConvert("a = b, c;d\ne"), "a:b&c&d&e");
}

// One text serves the reader and the log alike; a clone keeps the actions that a catalogue copy starts without.
TEST(EngineError, AnItemIsMadeOfOneTextOrThreeAndItsCloneKeepsItsActions) {
    const Error::Item plain(Error::UNKNOWN, "Lost");
    EXPECT_EQ(std::tuple(plain.ForJapanese, plain.ForEnglish, plain.ForSystem), std::tuple("Lost", "Lost", "Lost"));
    const Error::Item full(Error::NEXT_SCENARIO, "ja", "en", "system");
    EXPECT_EQ(std::tuple(full.Code, full.ForJapanese, full.ForEnglish, full.ForSystem),
              std::tuple(Error::NEXT_SCENARIO, "ja", "en", "system"));
    EXPECT_EQ(Error::Item().Code, -1);

    Error::Item item = Error::Get(Error::CONFIG_CLEAR);
    int finishes = 0;
    item.OnFinish.Add([&](const Error::Item&) { ++finishes; });
    Error::Item clone = item.Clone();
    EXPECT_TRUE(clone.IsEnableFinish());
    clone.InvokeFinish();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(item.IsEnableFinish());
    EXPECT_EQ(Error::Get(Error::CONFIG_CLEAR).ForSystem, "InvalidConfig");
}

// Any thread may subscribe to an item's actions, and a subscription can be taken back before the action fires.
TEST(EngineError, SubscriptionsFromManyThreadsAllCountAndOneTakenBackDoesNotFire) {
    Error::Item item = Error::Get(Error::DOWNLOAD_STORY);
    std::atomic<int> retries = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) item.OnRetry.Add([&](const Error::Item&) { ++retries; });
        });
    }
    for (std::thread& thread : threads) thread.join();
    const int taken = item.OnRetry.Add([&](const Error::Item&) { retries += 1000; });
    item.OnRetry.Remove(taken);
    item.InvokeRetry();
    EXPECT_EQ(retries, 2000);
    EXPECT_FALSE(item.IsEnableRetry());
}

}  // namespace ScriptEngine
