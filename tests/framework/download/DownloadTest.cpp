#include <algorithm>
#include <limits>

#include "framework/download/TXDownloadRequest.h"
#include "framework/download/TXDownloadUtility.h"
#include "framework/download/TXWWWRequestExtension.h"
#include "platform/io/Tcp.h"
#include "tests/support/LocalService.h"

namespace {

using namespace Tarnix;
using namespace Tarnix::TXDownloadUtility;
using testing::ElementsAre;
using testing::IsEmpty;

struct DownloadTest : LocalServiceTest {
    /// What a task gives, and the frames it took, each run once the transfers and workers in flight are done.
    template <class T>
    static std::pair<T, int> WithFrames(TaskOf<T> task) {
        Stepper<T> stepper(std::move(task));
        int frames = 0;
        for (; stepper.Step(); ++frames) RunFrames();
        return {*stepper.Result(), frames};
    }

    const Files::Path file = dataDir.path / "saved/file";
};

// Each item that was tried is reported as it ends, the failed one too; the items after a failure are not tried.
TEST_F(DownloadTest, ABatchStopsAtItsFirstFailureAndResumesThere) {
    Core::TXDownloadRequest request;
    for (const char* name : {"a", "b", "c"}) request.Add(Host(name, "0123456789"), dataDir.path / name);
    service.Command("fail /b cut times 1");
    std::vector<std::pair<std::string, TXDownloadResult>> ends;
    const auto report = [&](const Core::TXDownloadRequest::RequestItem& item, const Core::TXDownloadData& data) {
        ends.emplace_back(item.savePath.filename().string(), data.Result);
    };
    EXPECT_EQ(Await(request.ConnectStartAsync({}, report)).Result, TXDownloadResult::ErrorDownloadConnect);
    EXPECT_THAT(TakePaths(), ElementsAre("/a", "/b"));
    EXPECT_FALSE(Files::Exists(dataDir.path / "b"));
    EXPECT_THAT(ends, ElementsAre(std::pair{"a", TXDownloadResult::Success},
                                  std::pair{"b", TXDownloadResult::ErrorDownloadConnect}));
    EXPECT_EQ(request.DownloadedCount(), 1);

    ends.clear();
    EXPECT_EQ(Await(request.ConnectStartAsync({}, report)).Result, TXDownloadResult::Success);
    EXPECT_THAT(TakePaths(), ElementsAre("/b", "/c"));
    EXPECT_EQ(Files::Read(dataDir.path / "c"), "0123456789");
    EXPECT_THAT(ends,
                ElementsAre(std::pair{"b", TXDownloadResult::Success}, std::pair{"c", TXDownloadResult::Success}));
    EXPECT_TRUE(request.IsAllCompleted());
}

TEST_F(DownloadTest, DownloadsToOnePathTakeTurnsAndAnAbandonedOneBlocksNobody) {
    const TaskHandle abandoned = StartResidentTask(StartDownload(Host("a", "A"), file));
    StartResidentTask(StartDownload(Host("b", "B"), file));
    abandoned.Stop();
    RunFrames();
    EXPECT_TRUE(Await(StartDownload(Host("c", "C"), file)).IsSuccess());
    EXPECT_EQ(service.Calls("/b").size(), 1u);
    EXPECT_EQ(Files::Read(file), "C");
}

// Only a full disk is a failure of storage; a file that cannot be written for any other reason is unknown.
TEST_F(DownloadTest, AFileThatCannotBeSavedIsTheDevicesFailureNotTheNetworks) {
    Files::Write(file.parent_path(), "a file where the folder should be");
    EXPECT_EQ(Await(StartSave(Host("a", "A"), file)), TXDownloadResult::ErrorUnknown);
    EXPECT_EQ(Await(StartDownload(Host("a", "A"), file)).result, TXDownloadResult::ErrorUnknown);
}

TEST_F(DownloadTest, AStallEndsAfterTenSeconds) {
    TcpListener silent(0);
    Stepper download(StartDownload("http://127.0.0.1:" + std::to_string(silent.Port()), file));
    const double start = Clock::Time();
    while (download.Step() && Clock::Time() < start + 20) Runtime::RunFrame();
    EXPECT_EQ(download.Result().value().result, TXDownloadResult::ErrorDownloadTimeout);
    EXPECT_NEAR(Clock::Time() - start, 10, 0.1);
}

TEST_F(DownloadTest, TriesEndAtTheFirstSuccess) {
    auto start = [url = Host("a", "A")] { return Http({.url = url}); };
    service.Command("fail /a http 500 times 3");
    const auto failed = Await(TXWWWRequestExtension::WithTimoutAndTries(start, 10, 2));
    EXPECT_EQ(failed.result, TXWWWRequestExtension::Result::Error);
    ASSERT_TRUE(std::holds_alternative<std::string>(failed.current));
    EXPECT_NE(std::get<std::string>(failed.current), "");
    const auto fetched = Await(TXWWWRequestExtension::WithTimoutAndTries(start, 10, 5));
    EXPECT_EQ(fetched.bytes, "A");
    EXPECT_EQ(fetched.current, TXWWWRequestExtension::Current(TXWWWRequestExtension::SUCCESS_ID));
    EXPECT_EQ(TakePaths().size(), 4u);
    EXPECT_EQ(Await(TXWWWRequestExtension::WithTimoutAndTries(start, 10, 0)).result,
              TXWWWRequestExtension::Result::Unknown);
    EXPECT_THAT(TakePaths(), IsEmpty());
}

TEST_F(DownloadTest, AStalledDownloadIsMarkedAsTimedOutAndEndsInTheNextFrame) {
    TcpListener silent(0);
    Stepper watch(TXWWWRequestExtension::WithTimeout(Http({.url = "http://127.0.0.1:" + std::to_string(silent.Port())}),
                                                     0.5f, [](float) {}));
    const double start = Clock::Time();
    int framesAfterTheLimit = 0;
    while (watch.Step() && Clock::Time() < start + 5) {
        if (Clock::Time() - start >= 0.5) ++framesAfterTheLimit;
        Runtime::RunFrame();
    }
    EXPECT_EQ(watch.Result().value().result, TXWWWRequestExtension::Result::Timeout);
    EXPECT_EQ(framesAfterTheLimit, 1) << "the frame that finds it sets the marker, and the next ends the watch";
}

// What the watch stands at can be read in every frame: the progress while a download runs, the time-out marker in the
// frame that gives up, and a new try at once in the frame after it, until the last try's failure.
TEST_F(DownloadTest, TheWatchTellsWhereItStandsEachFrameAndTheNextTryStartsAtOnce) {
    using TXWWWRequestExtension::Result;
    // The first server never answers; the second refuses the file, but only once its try has been seen running.
    TcpListener silent(0), refusing(0);
    int made = 0;
    auto start = [&] {
        const int port = ++made == 1 ? silent.Port() : refusing.Port();
        return Http({.url = "http://127.0.0.1:" + std::to_string(port) + "/b"});
    };
    TXWWWRequestExtension::Current current;
    EXPECT_EQ(TXWWWRequestExtension::GetResult(current), Result::Unknown);
    Stepper watch(TXWWWRequestExtension::WithTimoutAndTries(start, 0.5f, 2, {}, &current));
    std::vector<Result> seen;
    int timedOutFrames = 0;
    std::optional<TcpSocket> peer;
    for (const double end = Clock::Time() + 10; watch.Step() && Clock::Time() < end; Runtime::RunFrame()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const Result now = TXWWWRequestExtension::GetResult(current);
        if (now == Result::Timeout) ++timedOutFrames;
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        if (made == 2 && now == Result::Loading && !peer) {
            if (auto accepted = refusing.AcceptWithin(0.5)) {
                peer.emplace(std::move(*accepted));
                peer->Receive();
                peer->Send("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            }
        }
    }
    EXPECT_THAT(seen, ElementsAre(Result::Loading, Result::Timeout, Result::Loading, Result::Error));
    EXPECT_EQ(timedOutFrames, 1);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(watch.Result().value().result, Result::Error);
}

// A download that keeps making progress is never given up, however long it takes: here a byte every few seconds, each
// gap shorter than the limit, the whole longer than it.
TEST_F(DownloadTest, ADownloadThatKeepsMovingIsNeverGivenUp) {
    using TXWWWRequestExtension::Result;
    TcpListener slow(0);
    TXWWWRequestExtension::Current current;
    Stepper watch(TXWWWRequestExtension::WithTimoutAndTries(
        [&] { return Http({.url = "http://127.0.0.1:" + std::to_string(slow.Port()) + "/slow"}); }, 5, 1, {},
        &current));
    const double start = Clock::Time();
    std::optional<TcpSocket> peer;
    const std::pair<double, const char*> sends[] = {
        {0, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n"}, {3, "a"}, {7, "b"}, {11, "c"}, {12, "d"}};
    size_t sent = 0;
    bool timedOut = false;
    while (watch.Step() && Clock::Time() < start + 30) {
        if (!peer) {
            if (auto accepted = slow.AcceptWithin(0.001)) {
                peer.emplace(std::move(*accepted));
                peer->Receive();
            }
        }
        if (peer && sent < std::size(sends) && Clock::Time() - start >= sends[sent].first)
            peer->Send(sends[sent++].second);
        timedOut |= TXWWWRequestExtension::GetResult(current) == Result::Timeout;
        Runtime::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(watch.Result().value().result, Result::Success);
    EXPECT_EQ(watch.Result().value().bytes, "abcd");
    EXPECT_GT(Clock::Time() - start, 12);
}

// An ended download, failed or not, is judged in the frame that finds it, and the watch ends in the next, as it does
// on a time-out.
TEST_F(DownloadTest, AnEndedDownloadIsJudgedInOneFrameAndTheWatchEndsInTheNext) {
    using TXWWWRequestExtension::Result;
    service.Command("fail /b http 500 times 1");
    for (const auto& [name, result] : {std::pair{"a", Result::Success}, std::pair{"b", Result::Error}}) {
        int runningFrames = 0, waits = 0;
        Stepper watch(
            TXWWWRequestExtension::WithTimeout(Http({.url = Host(name, "body")}), 10, [&](float) { ++runningFrames; }));
        ASSERT_TRUE(RunUntil([&] { return !watch.Step() || (++waits, false); })) << name;
        EXPECT_EQ(watch.Result().value().result, result) << name;
        EXPECT_EQ(waits, runningFrames + 1) << name;
    }
}

// Each download tells its caller of the file once a frame as it comes, with no result, and then once as it ends, with
// the end's result, the body and, for a picture or a sound, the asset; a failure, or what cannot be decoded, too.
TEST_F(DownloadTest, ADownloadReportsItsStepsAndThenItsEndOnce) {
    std::vector<TXDownloadResult> results;
    std::string body;
    const auto note = [&](const ProgressInfo& info) {
        EXPECT_GE(info.progress, 0);
        EXPECT_LE(info.progress, 1);
        EXPECT_EQ(info.IsEndDownload(), info.GetResult() != TXDownloadResult::None);
        results.push_back(info.GetResult());
        if (info.IsEndDownload()) body = info.downloadData->bytes;
    };
    const auto ended = [&] {
        EXPECT_EQ(static_cast<size_t>(std::count(results.begin(), results.end(), TXDownloadResult::None)),
                  results.size() - 1);
        return std::exchange(results, {}).back();
    };
    EXPECT_TRUE(Await(StartDownload(Host("a", "0123456789"), file, note)).IsSuccess());
    EXPECT_EQ(ended(), TXDownloadResult::Success);
    EXPECT_EQ(body, "0123456789");
    service.Command("fail /b cut times 1");
    Await(StartDownload(Host("b", "0123456789"), {}, note));
    EXPECT_EQ(ended(), TXDownloadResult::ErrorDownloadConnect);
    const std::string url = Host("c", "kept") + "?v=1";
    for (int call = 0; call < 2; ++call) {
        Await(StartDownloadOrCache(url, note));
        EXPECT_EQ(ended(), TXDownloadResult::Success) << call;
        EXPECT_EQ(body, "kept") << call;
    }

    std::vector<std::pair<TXDownloadResult, bool>> assets;
    const auto picture = [&](const ProgressInfo& info, const TexturePtr& texture) {
        if (!info.IsEndDownload()) EXPECT_FALSE(texture);
        if (info.IsEndDownload()) assets.emplace_back(info.GetResult(), texture != nullptr);
    };
    const auto sound = [&](const ProgressInfo& info, const AudioClipPtr& clip) {
        if (info.IsEndDownload()) assets.emplace_back(info.GetResult(), clip != nullptr);
    };
    const std::string png = Host("p.png", Texture::Create(3, 2)->EncodePng());
    const std::string junk = Host("junk", "no picture, no sound");
    Await(StartDownloadTexture2D(png, {}, {}, picture));
    Await(StartDownloadOrCacheTexture2D(png + "?v=1", picture));
    Await(StartDownloadTexture2D(junk, file, {}, picture));
    Await(StartDownloadAudioClip(junk, {}, sound));
    Await(StartDownloadOrCacheAudioClip(junk + "?v=1", sound));
    EXPECT_THAT(
        assets,
        ElementsAre(std::pair{TXDownloadResult::Success, true}, std::pair{TXDownloadResult::Success, true},
                    std::pair{TXDownloadResult::ErrorUnknown, false}, std::pair{TXDownloadResult::ErrorUnknown, false},
                    std::pair{TXDownloadResult::ErrorUnknown, false}));
}

TEST_F(DownloadTest, TheCacheKeepsOnlyTheLatestVersionOfAnAddress) {
    const std::string other = Host("y", "other") + "?v=1";
    EXPECT_EQ(Await(StartDownloadOrCache(other)).asset, "other");
    const std::vector<Files::Path> others = Files::List(Paths::Cache());
    const std::string url = Host("x", "one");
    EXPECT_EQ(Await(StartDownloadOrCache(url)).asset, "one");
    EXPECT_EQ(Files::List(Paths::Cache()), others);
    EXPECT_EQ(Await(StartDownloadOrCache(url + "?v=1")).asset, "one");
    Host("x", "two");
    EXPECT_EQ(Await(StartDownloadOrCache(url + "?v=1")).asset, "one");
    EXPECT_EQ(Await(StartDownloadOrCache(url + "?v=2")).asset, "two");
    EXPECT_EQ(TakePaths().size(), 4u);
    EXPECT_EQ(Files::List(Paths::Cache()).size(), 2u) << "another address keeps its copy";
    EXPECT_EQ(Await(StartDownloadOrCache(other)).asset, "other");
    EXPECT_TRUE(TakePaths().empty());
}

TEST_F(DownloadTest, WhatCannotBeDecodedIsAFailureAndIsNotKept) {
    const std::string junk = Host("junk", "no picture, no sound");
    EXPECT_EQ(Await(StartDownloadTexture2D(junk, file)).result, TXDownloadResult::ErrorUnknown);
    EXPECT_EQ(Await(StartDownloadAudioClip(junk, file)).result, TXDownloadResult::ErrorUnknown);
    EXPECT_FALSE(Files::Exists(file));

    const std::string url = Host("p.png", Texture::Create(3, 2)->EncodePng()) + "?v=1";
    EXPECT_TRUE(Await(StartDownloadOrCacheTexture2D(url)).IsSuccess());
    Files::Write(Files::List(Paths::Cache()).at(0), "damaged");
    const TexturePtr again = Await(StartDownloadOrCacheTexture2D(url)).asset;
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Width(), 3);
}

// Decoded as it arrives, on a worker, a picture is there with its download, whether it is saved or not. A picture's
// transfer ends on the worker that decodes it, which on a busy machine may hand it back a frame after a plain body's
// would be: so it may take one frame more than the fewest a body takes, never two.
TEST_F(DownloadTest, APictureComesDecodedWithItsDownload) {
    const std::string url = Host("p.png", Texture::Create(400, 200)->EncodePng());
    int bodyFrames = std::numeric_limits<int>::max();
    for (int attempt = 0; attempt < 3; ++attempt)
        bodyFrames = std::min(bodyFrames, WithFrames(StartDownload(url, {})).second);
    for (const Files::Path& savePath : {Files::Path(), file}) {
        int fewest = std::numeric_limits<int>::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto [picture, frames] = WithFrames(StartDownloadTexture2D(url, savePath, {100, 100}));
            ASSERT_TRUE(picture.asset) << savePath;
            EXPECT_EQ(picture.asset->Width(), Texture::CoveringSize({400, 200}, {100, 100}).x);
            fewest = std::min(fewest, frames);
        }
        EXPECT_LE(fewest, bodyFrames + 1) << savePath;
    }
    EXPECT_TRUE(Files::Exists(file));
}

TEST_F(DownloadTest, AnAddressCannotNameALocalFile) {
    Files::Write(file, "private");
    EXPECT_EQ(Await(StartDownload("file://" + file.string(), {})).result, TXDownloadResult::ErrorDownloadConnect);
}

}  // namespace
