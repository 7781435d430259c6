/*
 * Runs the story cache against a temporary folder: packages are imported, loaded, asked for their
 * status and deleted, and the files on disk are compared with what the calls report. StoryResource
 * works by story id, while DownloadClient, a singleton, works by file name and keeps the folder
 * and a status table. The fixture points that singleton at the test's own folder, so what a test
 * saves through one is visible to the other.
 */
#include "engine/player/cache/StoryResource.h"

#include "engine/player/Player.h"
#include "engine/player/cache/MediaResource.h"
#include "tests/engine/Script.h"
#include "tests/support/TempDir.h"

namespace ScriptEngine {
namespace {

struct StoryCache : testing::Test {
    StoryCache() {
        client.RootDir = client.JsonRootDir = root;
        script.Say("Hello");
    }

    // The root's path is built from this folder, so it has to be declared first.
    TempDir folder;
    std::filesystem::path root = folder.path / "cache";
    DownloadClient& client = DownloadClient::Singleton();
    StoryResource cache;
    Script script;
};

TEST_F(StoryCache, ImportsLoadsAndDeletesPackages) {
    for (const char* id : {"1", "2", "kept/3"}) EXPECT_EQ(cache.ImportStory(std::nullopt, id, script.Package()), id);
    EXPECT_EQ(cache.LoadCurrentStory("1")->Id, "story");
    cache.DeleteCaches();
    // Packages directly in the root go, and one in a subfolder stays; the deleted ones keep an
    // entry in the table, as Empty.
    EXPECT_THAT(Files::ListRecursive(root), ElementsAre(root / "kept/3.bytes"));
    EXPECT_EQ(client.PrintStatus(), "1.bytes=Empty\n2.bytes=Empty\nkept/3.bytes=Ready\n");
    EXPECT_FALSE(cache.LoadCurrentStory("1"));

    // Both texts are refused, but only the second, which begins as QS4X does, is reported in the
    // log.
    EXPECT_FALSE(cache.ImportStory(std::nullopt, "4", "no"));
    EXPECT_EQ(TakeErrors(), "");
    EXPECT_FALSE(cache.ImportStory(std::nullopt, "4", "QS"));
    EXPECT_NE(TakeErrors(), "");
}

// Bytes are written as they are, none too; a text that is none or empty writes nothing.
TEST_F(StoryCache, SavesBytesAndTextsButNoEmptyText) {
    // The argument's type decides: an empty string_view is saved as bytes and makes a file, while
    // an empty literal counts as text and makes none, though both calls return true.
    EXPECT_TRUE(client.Save("bytes.bytes", std::string_view()));
    EXPECT_TRUE(client.Save("text.json", "{}"));
    EXPECT_TRUE(client.Save("empty.json", ""));
    EXPECT_TRUE(client.Save("none.json", nullptr));
    EXPECT_THAT(Files::ListRecursive(root), ElementsAre(root / "bytes.bytes", root / "text.json"));
    EXPECT_EQ(client.LoadBytes("text.json"), "{}");
    EXPECT_EQ(client.GetStatus("empty.json"), DownloadClient::CacheStatus::Empty);
}

// A script is ready only when the whole of it can be read; one that cannot is told in the log and is not ready.
TEST_F(StoryCache, AScriptIsReadyOnlyWhenItCanBeRead) {
    EXPECT_TRUE(client.Save("read.bytes", "QS4X"));
    // With the entry cleared, Ready has to come from the file itself.
    client.ClearStatus("read.bytes");
    EXPECT_EQ(client.GetStatus("read.bytes"), DownloadClient::CacheStatus::Ready);
    EXPECT_EQ(client.PrintStatus(), "read.bytes=Ready\n");

    // On Linux this link exists and opens, but reading it from the start fails, which sets a
    // failed read apart from a missing file.
    std::filesystem::create_symlink("/proc/self/mem", root / "unreadable.bytes");
    ASSERT_TRUE(Files::Exists(root / "unreadable.bytes"));
    EXPECT_EQ(client.GetStatus("unreadable.bytes"), DownloadClient::CacheStatus::Empty);
    const std::string error = TakeErrors();
    EXPECT_THAT(error, testing::StartsWith("DownloadClient.LoadBytes()[error]: name=unreadable.bytes err="));
    EXPECT_THAT(error, testing::Not(testing::HasSubstr("@")));
    EXPECT_EQ(client.PrintStatus(), "read.bytes=Ready\n");
}

TEST_F(StoryCache, NoNameLeavesTheFolder) {
    // The cache folder must exist, or a path through it and back up would fail for that reason
    // alone.
    Files::MakeFolder(root);
    // A whole package lies outside, so a load that followed the name would succeed and be noticed.
    Files::Write(folder.path / "outside.bytes", script.Package());
    EXPECT_FALSE(cache.LoadCurrentStory("../outside"));
    EXPECT_FALSE(AudioResource::Load("../outside.bytes"));
    EXPECT_THROW(MovieResource::GetPath("../outside.bytes"), FileError);
    cache.Delete("../outside");
    EXPECT_FALSE(cache.ImportStory(std::nullopt, "../planted", script.Package()));
    EXPECT_THAT(Files::ListRecursive(folder.path), ElementsAre(folder.path / "outside.bytes"));
}

// The status is asked of the folder, whatever was set in the table: a script is there or it is not, and is never
// being fetched or failed.
TEST_F(StoryCache, AScriptIsReadyByItsFileAloneAndNeverRequestingOrFailed) {
    using enum DownloadClient::CacheStatus;
    ASSERT_TRUE(client.Save("1.bytes", script.Package()));
    for (const DownloadClient::CacheStatus set : {Requesting, Error, Empty}) {
        for (const char* id : {"1", "2"}) {
            client.SetStatus(std::string(id) + ".bytes", set);
            EXPECT_FALSE(cache.IsCurrentRequesting(id)) << id;
            EXPECT_FALSE(cache.IsCurrentError(id)) << id;
            EXPECT_EQ(cache.IsCurrentReady(id), id == std::string("1")) << id;
        }
    }
    client.SetStatus("1.bytes", Error);
    // Asking replaces the Error just set with what the folder shows, so the table prints Ready;
    // the answer itself is not needed.
    cache.IsCurrentError("1");
    EXPECT_EQ(client.PrintStatus(), "1.bytes=Ready\n2.bytes=Empty\n");
}

TEST_F(StoryCache, VerticalScriptsHaveAFolderOfTheirOwn) {
    Host::Install(std::make_unique<VerticalHost>());
    Files::Write(root / "1.json", "[]");
    EXPECT_FALSE(cache.IsCurrentReady("1"));
    Files::Write(root / "json/story/1.json", "[]");
    EXPECT_TRUE(cache.IsCurrentReady("1"));
    // A package handed over for a vertical story is kept there too, under its JSON name.
    EXPECT_EQ(cache.ImportStory(std::nullopt, "2", "QS4X"), "2");
    EXPECT_EQ(Files::Read(root / "json/story/2.json"), "QS4X");
    EXPECT_FALSE(Files::Exists(root / "2.bytes"));
}

TEST_F(StoryCache, AnAnimationBecomesAStoryThatLoops) {
    Files::Write(folder.path / "moth.bytes", R"({"v":"5.5.7"})");
    Files::Write(folder.path / "moth_wing.png", "wing");
    Files::Write(folder.path / "other.png", "other");
    // Without an id, the file's stem, moth, becomes the id. Pictures beside it come along when
    // their names begin with it, so moth_wing.png is taken and other.png is left.
    ASSERT_EQ(cache.ImportStory(folder.path / "moth.bytes"), "moth");
    const auto story = cache.LoadCurrentStory("moth");
    EXPECT_THAT(story->Resources.Keys(), ElementsAre("moth.bytes", "moth_wing.png"));

    Player player;
    player.Load(story, {});
    // After four steps the player stands at the label first, as the story has looped rather than
    // ended.
    for (int step = 0; step < 4; ++step) player.Next();
    EXPECT_EQ(player.CurrentUnitLabel(), "first");
    EXPECT_EQ(player.CurrentAnimations[static_cast<int>(FarType::BACKGROUND)]->Uri, "moth.swf");
}

// Each folder tried is logged; the one that refuses the probe logs the save's failure in its own words alone.
TEST_F(StoryCache, FindsTheFirstWritableFolder) {
    // A plain file stands where a folder is needed, so nothing can be made below it and the second
    // folder is chosen.
    Files::Write(folder.path / "file", "in the way");
    const std::string refusing = folder.path / "file/below";
    Log::Singleton().Clear();
    EXPECT_TRUE(client.CheckWritableStorage({refusing, root}));
    EXPECT_EQ(client.RootDir, root);
    // The probe file, tmp.dat, is deleted again, so trying a folder leaves nothing in it.
    EXPECT_THAT(Files::List(root), IsEmpty());
    EXPECT_THAT(Log::Singleton().Info(), testing::AllOf(testing::HasSubstr("DownloadClient.RootDir=" + refusing),
                                                        testing::HasSubstr("DownloadClient.RootDir=" + root.string()),
                                                        testing::HasSubstr("DownloadClient.Delete(): name=tmp.dat")));
    const std::string errors = TakeErrors();
    EXPECT_THAT(errors, testing::StartsWith("DownloadClient.Save()[error]: Cannot make " + refusing));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("@")));
}

}  // namespace
}  // namespace ScriptEngine
