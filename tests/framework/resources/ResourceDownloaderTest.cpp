#include "framework/resources/ResourceDownloader.h"

#include "platform/core/Clock.h"
#include "platform/io/Settings.h"
#include "tests/support/LocalService.h"

namespace {

using namespace QU4::ResourceLoader;
using namespace QU4::ResourceLoader::ResourceDownloader;
using testing::ElementsAre;

struct ResourceDownloaderTest : LocalServiceTest {
    void Queue(const std::string& name, bool force = false) {
        RegisterDownloadInfo(Host(name, "new"), dataDir.path / name, force);
    }
};

struct View : ILoadingResourceView {
    void UpdateProgress(int done, int total, float progress) override { last = {done, total, progress}; }
    Ref<Node> GameObject() const override { return {}; }
    std::tuple<int, int, float> last;
};

/// Asks for the download at once, as a second screen would within the same frame, and keeps what it is told.
Task Join(bool handleError, std::shared_ptr<ILoadingResourceView> view, std::optional<DownloadResult>* told) {
    *told = co_await StartDownloadAndWait(handleError, std::move(view));
}

// A pair queued twice, or with an address or a place left empty, is queued once or not at all; a file that fails is
// logged and passed over.
TEST_F(ResourceDownloaderTest, OneRunServesAllCallersAndFilesThatComeLate) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    for (const char* name : {"kept", "forced"}) Files::Write(dataDir.path / name, "old");
    for (const char* name : {"a", "a", "kept", "broken"}) Queue(name);
    RegisterDownloadInfo("", dataDir.path / "x");
    RegisterDownloadInfo(UrlOf("y"), "");
    EXPECT_EQ(RegisteredCount(), 2);
    service.Command("fail /broken http 404");
    StartResidentTask(StartDownloadAndWait());
    Queue("forced", true);

    const auto view = std::make_shared<View>();
    std::optional<DownloadResult> told;
    testing::internal::CaptureStderr();
    StartResidentTask(Join(true, view, &told));
    EXPECT_TRUE(RunUntil([&] { return told.has_value(); }));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Download failed : " + UrlOf("broken")));
    EXPECT_EQ(told, DownloadResult::Succeeded);
    EXPECT_THAT(TakePaths(), ElementsAre("/a", "/broken", "/forced"));
    EXPECT_EQ(view->last, std::tuple(3, 3, 1.0f));
    EXPECT_EQ(Files::Read(dataDir.path / "kept") + Files::Read(dataDir.path / "forced"), "oldnew");
}

// The total counts the files queued as each file begins, so one that comes while a file is on its way counts from the
// next file on.
TEST_F(ResourceDownloaderTest, AFileThatComesDuringAnotherCountsFromTheNext) {
    struct Late : ILoadingResourceView {
        void UpdateProgress(int done, int total, float progress) override {
            if (done == 0 && progress == 1 && !std::exchange(hasQueued, true)) queue();
            if (progress == 1) seen.emplace_back(done, total);
        }
        Ref<Node> GameObject() const override { return {}; }
        std::function<void()> queue;
        bool hasQueued = false;
        /// The ends of files, and the reports after them.
        std::vector<std::pair<int, int>> seen;
    };
    const auto view = std::make_shared<Late>();
    view->queue = [this] { Queue("b"); };
    Queue("a");
    EXPECT_EQ(Await(StartDownloadAndWait(false, view)), DownloadResult::Succeeded);
    EXPECT_THAT(view->seen, ElementsAre(std::pair(0, 1), std::pair(1, 1), std::pair(1, 2), std::pair(2, 2)));
}

// Each caller's callback hears the result of the run it joined, in the order the callers came, as the run ends; with
// nothing queued, at once.
TEST_F(ResourceDownloaderTest, CallbacksHearTheRunsResultInTheOrderTheirCallersCame) {
    std::vector<std::string> heard;
    const auto callback = [&](const char* who) {
        return [&heard, who](DownloadResult result) {
            heard.push_back(std::string(who) + (result == DownloadResult::Succeeded ? "+" : "-"));
        };
    };
    StartResidentTask(StartDownloadAndWait(false, LoadingResourceViewType::Default, callback("none")));
    EXPECT_THAT(heard, ElementsAre("none+"));

    Queue("a");
    StartResidentTask(StartDownloadAndWait(false, nullptr, callback("first")));
    const TaskHandle abandoned =
        StartResidentTask(StartDownloadAndWait(false, LoadingResourceViewType::Default, callback("second")));
    StartResidentTask(StartDownloadAndWait(false, LoadingResourceViewType::Default, callback("third")));
    abandoned.Stop();
    EXPECT_TRUE(RunUntil([&] { return heard.size() == 4; }));
    EXPECT_THAT(heard, ElementsAre("none+", "first+", "second+", "third+"));
}

TEST_F(ResourceDownloaderTest, NothingQueuedSucceedsWithoutWaitingAFrame) {
    std::optional<DownloadResult> told;
    StartResidentTask(Join(false, nullptr, &told));
    EXPECT_EQ(told, DownloadResult::Succeeded);
}

// The error step answers at once and lets a frame pass: the queue is dropped a frame before the result is given.
TEST_F(ResourceDownloaderTest, WithErrorHandlingAFailureDropsTheQueue) {
    for (const char* name : {"broken", "b"}) Queue(name);
    service.Command("fail /broken http 404");
    StartResidentTask(StartDownloadAndWait(true));
    std::optional<DownloadResult> told;
    StartResidentTask(Join(false, nullptr, &told));
    std::optional<std::int64_t> dropped;
    EXPECT_TRUE(RunUntil([&] {
        if (!dropped && RegisteredCount() == 0) dropped = Clock::Frame();
        return told.has_value();
    }));
    EXPECT_EQ(told, DownloadResult::Failed);
    EXPECT_EQ(RegisteredCount(), 0);
    ASSERT_TRUE(dropped);
    EXPECT_GT(Clock::Frame(), *dropped);
    EXPECT_THAT(TakePaths(), ElementsAre("/broken"));
}

TEST_F(ResourceDownloaderTest, AWaitingCallerCarriesOnAnAbandonedRun) {
    Queue("a");
    const TaskHandle leader = StartResidentTask(StartDownloadAndWait());
    const TaskHandle follower = StartResidentTask(StartDownloadAndWait());
    leader.Stop();
    EXPECT_TRUE(RunUntil([&] { return !follower.IsRunning(); }));
    EXPECT_TRUE(Files::Exists(dataDir.path / "a"));
}

}  // namespace
