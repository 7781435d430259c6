/*
 * Runs the download handler against a local test service and judges each run by the requests the
 * service saw, the files on the disk and the text of the stored list. A run asks the API for the
 * list, compares it with what is stored, fetches what differs and then writes the list anew.
 * Files, list and service live on between the runs of a test, so each step builds on the one
 * before. Faults are armed before the run they are meant for, and recorded requests are taken out
 * after it.
 */
#include "framework/download/TXDownloadApiHandler.h"

#include "platform/io/Settings.h"
#include "tests/support/LocalService.h"

namespace {

using namespace Tarnix::TXDownloadUtility;
using testing::ElementsAre;
using testing::IsEmpty;
using Result = TXDownloadApiHandler::Result;

// This request shows up among the recorded paths like any file, so the helpers below have to tell
// it apart.
constexpr char kApi[] = "/download_api.php";

struct TXDownloadApiHandlerTest : LocalServiceTest {
    TXDownloadApiHandlerTest() {
        RegisterReader();
        for (const std::string name : {"1/a", "1/b", "2/c"}) Host("dlc/" + name, name);
        // Empties the record of requests, so that a test's first look at it shows its own runs
        // alone.
        TakePaths();
    }

    // Makes a new handler for each run, so that what carries over is on the disk or in the
    // service, not in the handler. Without groups it passes an empty list, which covers all groups
    // but is sent as "[]", not as null.
    static Result Update(std::vector<int> groups = {}) {
        TXDownloadApiHandler handler(groups);
        return Await(handler.ConnectStartAsync());
    }

    /// The files that an update fetches.
    std::vector<std::string> Fetched(std::vector<int> groups = {}) {
        // This check does not stop the helper: after a failed run the paths are still returned,
        // and the caller's own check reports as well.
        EXPECT_EQ(Update(groups), Result::Success);
        std::vector<std::string> paths = TakePaths();
        std::erase(paths, kApi);
        return paths;
    }

    // Arms a fault for one API request; the run after that gets the normal answer again. A "patch"
    // changes a field of the answer and leaves the rest as it was.
    void Fail(const std::string& fault) { service.Command("fail /download_api.php " + fault + " times 1"); }
    static Files::Path Local(const std::string& name) { return Paths::Persistent() / "dlc" / name; }
};

TEST_F(TXDownloadApiHandlerTest, OnlyWhatIsMissingOrChangedIsFetched) {
    EXPECT_THAT(Fetched({2}), ElementsAre("/dlc/2/c"));
    // The whole text is compared, so the order of the keys and the lack of spaces count too. The
    // group is stored as a string.
    EXPECT_EQ(Files::Read(TARNIX_DOWNLOAD_LIST_PATH()),
              R"([{"file_path":"2/c","file_dir":"","hash":"ce5a527dc64d5993c3b910703dad12d6","download_group":"2"}])");
    // 2/c is not fetched again, as the first run stored both the file and its entry.
    EXPECT_THAT(Fetched(), ElementsAre("/dlc/1/a", "/dlc/1/b"));
    // With nothing to fetch no download is run, and none says it had nothing to do.
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    EXPECT_THAT(Fetched(), IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("ダウンロードリクエスト")));
    Settings::Set("DEVELOPMENT_BUILD", false);

    // Two reasons for a fetch at once: 1/b has new content on the service, and 2/c is still in the
    // stored list but gone from the disk.
    Host("dlc/1/b", "new");
    Files::Delete(Local("2/c"));
    EXPECT_THAT(Fetched(), ElementsAre("/dlc/1/b", "/dlc/2/c"));
    EXPECT_EQ(Files::Read(Local("1/b")), "new");

    // The name has a space and characters beyond ASCII, so it must come through the list, the
    // request and the file system unchanged.
    Host("dlc/2/夜の 街.png", "night");
    Fetched();
    EXPECT_EQ(Files::TryRead(Local("2/夜の 街.png")), "night");
}

TEST_F(TXDownloadApiHandlerTest, FilesAreHashedWhenTheServerAsksOrTheListIsDamaged) {
    Fetched();
    Files::Write(Local("1/a"), "tampered");
    // The stored entry still matches the server's, and that is enough: the changed content goes
    // unnoticed.
    EXPECT_THAT(Fetched(), IsEmpty());
    // The value false is the one that makes the run look at the files themselves, which brings the
    // change in 1/a to light.
    Fail("patch is_force_calc_hash false");
    EXPECT_THAT(Fetched(), ElementsAre("/dlc/1/a"));

    Files::Write(Local("1/a"), "tampered");
    // The entry lacks its download_group. Had it been believed, its hash "0" would have had 1/b
    // fetched; instead the files are hashed, and just the tampered 1/a differs.
    Files::Write(TARNIX_DOWNLOAD_LIST_PATH(), R"([{"file_path":"1/b","file_dir":"","hash":"0"}])");
    EXPECT_THAT(Fetched(), ElementsAre("/dlc/1/a"));
}

// A list is an array of objects on one line; a text without one is deleted, and one that is no array stays.
TEST_F(TXDownloadApiHandlerTest, AListFileIsReadOnlyWhenItHoldsObjectsOnOneLine) {
    const std::string row = R"({"file_path":"1/b","file_dir":"","hash":"0","download_group":"1"})";
    // The first text is valid JSON, but its brackets stand on other lines than the object, so it
    // goes. The second has an array of objects on one line inside an object, so it stays, yet
    // gives no entries.
    const std::pair<std::string, bool> cases[] = {
        {"[\n" + row + "\n]", false},
        {R"({"x":[{"a":1}]})", true},
    };
    for (const auto& [text, stays] : cases) {
        Files::Write(TARNIX_DOWNLOAD_LIST_PATH(), text);
        EXPECT_THAT(Await(DlcVersionList::Load()).items.Keys(), IsEmpty()) << text;
        EXPECT_EQ(Files::Exists(TARNIX_DOWNLOAD_LIST_PATH()), stays) << text;
    }
}

TEST_F(TXDownloadApiHandlerTest, FilesGoWhenAllGroupsNoLongerListThemOrTheirGroupIsDeleted) {
    Fetched();
    Unhost("dlc/1/a");
    // Neither this run nor the next removes 1/a: this one covers a single group, and the next gets
    // an answer whose dlc_list was patched without a value. The third, with all groups and a
    // proper list, does.
    Fetched({1});
    Fail("patch dlc_list");
    Fetched();
    EXPECT_TRUE(Files::Exists(Local("1/a")));
    Fetched();
    EXPECT_FALSE(Files::Exists(Local("1/a")));

    TXDownloadApiHandler second({2});
    Await(second.DeleteStartAsync());
    // The list lies in the same folder as the files, so it turns up here; deleting group 2 took
    // 2/c and its entry and left the rest.
    EXPECT_THAT(Files::ListRecursive(Local("")), ElementsAre(Local("1/b"), TARNIX_DOWNLOAD_LIST_PATH()));
    EXPECT_THAT(Await(DlcVersionList::Load()).items.Keys(), ElementsAre("1/b"));
}

TEST_F(TXDownloadApiHandlerTest, AFailedRunLeavesTheListAloneAndResumesWithoutAskingAgain) {
    // One handler serves all three runs, since the progress to resume from is kept in it.
    TXDownloadApiHandler handler;
    // 1/a arrives, 1/b fails and 2/c is not tried, which leaves two files for the next run.
    service.Command("fail /dlc/1/b http 408 times 1");
    EXPECT_EQ(Await(handler.ConnectStartAsync()), Result::ErrorDownloadTimeout);
    EXPECT_FALSE(Files::Exists(TARNIX_DOWNLOAD_LIST_PATH()));
    TakePaths();

    std::set<std::pair<int, int>> counts;
    std::vector<Result> outcomes;
    auto note = [&](const auto& progress) {
        counts.emplace(progress.downloadedCount, progress.downloadRequestCount);
        if (progress.result != Result::Downloading) outcomes.push_back(progress.result);
    };
    EXPECT_EQ(Await(handler.ConnectStartAsync(note)), Result::Success);
    EXPECT_EQ(Await(handler.ConnectStartAsync(note)), Result::Success);
    // The paths are unfiltered and cover both runs, so an API request by either would show here.
    EXPECT_THAT(TakePaths(), ElementsAre("/dlc/1/b", "/dlc/2/c"));
    // The set drops repeats and order. 1/a from the failed run still counts, hence (1, 3) while
    // 1/b is due and (2, 3) while 2/c is; no report says (3, 3).
    EXPECT_THAT(counts, ElementsAre(std::pair(0, 0), std::pair(1, 3), std::pair(2, 3)));
    // Each run ends with one report of its outcome, also one that had nothing left to do.
    EXPECT_THAT(outcomes, ElementsAre(Result::Success, Result::Success));
}

TEST_F(TXDownloadApiHandlerTest, EachFailureHasItsResult) {
    const std::pair<std::string, Result> cases[] = {
        {"http 408", Result::ErrorApiTimeout},
        {"error 1003", Result::ErrorApiTransferred},
        {"error 1004", Result::ErrorApiUnknown},
        {"error 7000", Result::ErrorApiMaintenance},
        {"error 7001", Result::ErrorApiMaintenanceParts},
        {"error 8000", Result::ErrorApiForceUpdate},
        {"patch status false", Result::ErrorApiUnknown},
        {"patch dlc_list [{}]", Result::ErrorApiUnknown},
    };
    for (const auto& [fault, result] : cases) {
        // Each fault is used up by the one run after it, so no case reaches into the next.
        Fail(fault);
        EXPECT_EQ(Update(), result) << fault;
    }
    // With a file named "1" in the way, 1/a and 1/b have no folder to go to.
    Files::Write(Local("1"), "a file where the folder belongs");
    EXPECT_EQ(Update(), Result::ErrorDownloadStorage);
    Files::Delete(Local("1"));

    // The list is replaced whole, whatever stood at its place.
    Files::Delete(TARNIX_DOWNLOAD_LIST_PATH());
    Files::MakeFolder(TARNIX_DOWNLOAD_LIST_PATH());
    EXPECT_EQ(Update(), Result::Success);
    EXPECT_TRUE(Files::Exists(TARNIX_DOWNLOAD_LIST_PATH()));
}

// The server is told the groups asked for: a list, empty ones too, or null for a handler made without one.
TEST_F(TXDownloadApiHandlerTest, TheServerIsToldTheGroupsOrNullWithoutAList) {
    // Gives the groups of the first API call on record as JSON text, in which null and "[]" stay
    // distinct.
    const auto sent = [this] {
        const Json calls = Json::Parse(service.Command("calls"));
        for (const Json& call : calls.Items()) {
            if (call["path"].ToString() == kApi) return call["params"]["download_group_list"].Dump();
        }
        return std::string("no call");
    };
    const std::pair<std::optional<std::vector<int>>, const char*> cases[] = {
        {std::nullopt, "null"}, {std::vector<int>{}, "[]"}, {std::vector<int>{3, 7}, "[3,7]"}};
    for (const auto& [groups, expected] : cases) {
        // Without this, the first call found would be that of an earlier case.
        service.Command("forget-calls");
        TXDownloadApiHandler handler = groups ? TXDownloadApiHandler(*groups) : TXDownloadApiHandler();
        Await(handler.ConnectStartAsync());
        EXPECT_EQ(sent(), expected);
    }
}

TEST_F(TXDownloadApiHandlerTest, APathThatLeavesTheFolderIsNeitherWrittenNorDeleted) {
    const Files::Path outside = Paths::Persistent() / "outside";
    const std::string list = R"([{"file_path":"../outside","file_dir":"","hash":"0","download_group":"1"}])";
    Files::Write(outside, "mine");
    // Offers a file where "dlc/../outside" would lead, so a fetch of that path would succeed and
    // be noticed.
    Host("outside", "theirs");
    Fail("patch dlc_list " + list);
    EXPECT_THAT(Fetched(), IsEmpty());

    // The same entry now stands in the stored list, where the deletion takes its paths from.
    Files::Write(TARNIX_DOWNLOAD_LIST_PATH(), list);
    TXDownloadApiHandler all;
    Await(all.DeleteStartAsync());
    EXPECT_EQ(Files::TryRead(outside), "mine");
}

// With the server's word that the list is to be trusted, a file it lists with the same hash in either case stays, one
// on the disk that it does not list stays too and is listed, and only a changed or missing one is fetched. Entries
// read keep their places; new ones follow, the server's last first; all groups alone lose what the server dropped.
TEST_F(TXDownloadApiHandlerTest, TheStoredListJudgesTheFilesItKnowsAndNewEntriesFollowLastListedFirst) {
    const std::string stored = R"([{"file_path":"a.png","file_dir":"t1/","hash":"AAA","download_group":"3"},)"
                               R"({"file_path":"b.png","file_dir":"t1/","hash":"bbb","download_group":"3"},)"
                               R"({"file_path":"old.png","file_dir":"t9/","hash":"fff","download_group":"4"}])";
    // Against the stored list, a.png differs in case alone, b.png has a new hash, c.png and d.png
    // are new and old.png is missing. Groups come as numbers and as strings, and both are stored
    // as strings.
    const std::string list = R"([{"file_path":"a.png","file_dir":"t1/","hash":"aaa","download_group":3},)"
                             R"({"file_path":"b.png","file_dir":"t1/","hash":"ccc","download_group":"3"},)"
                             R"({"file_path":"c.png","file_dir":"t2/","hash":"ddd","download_group":5},)"
                             R"({"file_path":"d.png","file_dir":"t2/","hash":"eee","download_group":"5"}])";
    Host("dlc/t1/b.png", "B2");
    Host("dlc/t2/d.png", "D");
    for (const bool allGroups : {true, false}) {
        Files::Write(TARNIX_DOWNLOAD_LIST_PATH(), stored);
        // The files lie directly in the folder: file_dir is part of the address but not of the
        // local path. Their contents match none of the hashes, so any hashing would cause more
        // fetches.
        for (const std::string name : {"a.png", "b.png", "old.png", "c.png"}) Files::Write(Local(name), name);
        // The first pass fetched d.png, and it has to be missing again for the second.
        Files::Delete(Local("d.png"));
        Fail("patch dlc_list " + list);
        TakePaths();
        int requests = -1;
        TXDownloadApiHandler handler = allGroups ? TXDownloadApiHandler() : TXDownloadApiHandler({3});
        EXPECT_EQ(Await(handler.ConnectStartAsync([&](const auto& p) { requests = p.downloadRequestCount; })),
                  Result::Success);
        EXPECT_EQ(requests, 2);
        const Json calls = Json::Parse(service.Command("calls"));
        std::vector<std::string> fetched;
        for (const Json& call : calls.Items()) {
            if (call["path"].ToString() != kApi)
                fetched.push_back(call["path"].ToString() + "?" + call["params"].Dump());
        }
        service.Command("forget-calls");
        // The listed hash goes along as the parameter v.
        EXPECT_THAT(fetched, ElementsAre("/dlc/t1/b.png?{\"v\":\"ccc\"}", "/dlc/t2/d.png?{\"v\":\"eee\"}"));
        EXPECT_EQ(Files::Exists(Local("old.png")), !allGroups);
        const std::string a = R"({"file_path":"a.png","file_dir":"t1/","hash":"aaa","download_group":"3"},)";
        const std::string b = R"({"file_path":"b.png","file_dir":"t1/","hash":"ccc","download_group":"3"},)";
        const std::string old = R"({"file_path":"old.png","file_dir":"t9/","hash":"fff","download_group":"4"},)";
        // The server lists c.png before d.png, so d.png is stored first.
        const std::string dc = R"({"file_path":"d.png","file_dir":"t2/","hash":"eee","download_group":"5"},)"
                               R"({"file_path":"c.png","file_dir":"t2/","hash":"ddd","download_group":"5"}])";
        EXPECT_EQ(Files::Read(TARNIX_DOWNLOAD_LIST_PATH()), "[" + a + b + (allGroups ? "" : old) + dc) << allGroups;
    }
}

}  // namespace
