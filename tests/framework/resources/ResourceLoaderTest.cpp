/*
 * Checks the picture and sound loaders by where a resource comes from: the cache, a saved file,
 * the built-in store or a download. A plain load answers at once from what is at hand, while an
 * awaited one may also download, and callers asking for an id that is already loading share that
 * load. The cache is limited in size and passes what it drops to a release hook, which the tests
 * use to see the order. Many checks compare pointers, since the same object means a cache hit and
 * another one a new read.
 */
#include "framework/resources/AudioClipLoader.h"
#include "framework/resources/ResourcePathResolver.h"
#include "framework/resources/TextureLoader.h"
#include "platform/data/Text.h"
#include "platform/io/Resources.h"
#include "platform/io/Settings.h"
#include "tests/support/LocalService.h"
#include "tests/support/Silence.h"

namespace {

using namespace QU4::ResourceLoader;
using testing::ElementsAre;
using testing::HasSubstr;

struct ResourceLoaderTest : LocalServiceTest {
    // A real picture, needed wherever a load should succeed, as the bytes have to decode.
    const std::string png = Texture::Create(3, 2)->EncodePng();
};

// printf CORE | openssl enc -aes-256-ecb -K HEX | base64 | base64
TEST_F(ResourceLoaderTest, PictureNamesMatchOpenssl) {
    using ResourcePathResolver::GetImageDownloadURL;
    // The id takes the place of "{0}" before the name is encoded, and the extension stays readable
    // behind it.
    EXPECT_EQ(GetImageDownloadURL("/card/card_m/{0}.jpg", "12", true),
              UrlOf("img/enc/WHVVV29zdUU2MUNvdFg1TVhkUXh1Zz09.jpg"));
    // The folder "x/" goes into the encoded name and does not show as a folder in the address.
    EXPECT_EQ(GetImageDownloadURL("{0}", "x/a.png", true), UrlOf("img/enc/dC95MDJZc3R6eU5sUE9wdElCc0NWZz09.png"));
    EXPECT_EQ(GetImageDownloadURL("{0}", "banner/top.png", false), UrlOf("img/banner/top.png"));
}

TEST_F(ResourceLoaderTest, CallersShareOneDownloadWhichReplacesADamagedFile) {
    const Files::Path file = Paths::Persistent() / "img/enc/card/card_m/12.jpg";
    Host("img/card/card_m/12.jpg", png);
    Files::Write(file, "damaged");
    EXPECT_FALSE(TextureLoader::CardMedium.Load(12));
    // The last argument allows a download. Without it the damaged file is all there is, and the
    // answer is empty.
    EXPECT_FALSE(Await(TextureLoader::CardMedium.ExecLoadAsync(12, false)));
    // Id 0 is refused even with a download allowed; the count of requests below would show one.
    EXPECT_FALSE(Await(TextureLoader::CardMedium.ExecLoadAsync(0, true)));

    StartResidentTask(TextureLoader::CardMedium.ExecLoadAsync(12, true));
    // This caller allows no download itself, but joins the load begun above and gets its picture.
    const TexturePtr texture = Await(TextureLoader::CardMedium.ExecLoadAsync(12, false));
    ASSERT_TRUE(texture);
    EXPECT_EQ(TakePaths().size(), 1u);
    EXPECT_EQ(Files::Read(file), png);

    // With false the cached picture outlives its file, so the next load still gives the same
    // object. Once the cache is cleared too, nothing is left to read.
    TextureLoader::CardMedium.DeleteFile(12, false);
    EXPECT_EQ(TextureLoader::CardMedium.Load(12), texture);
    TextureLoader::CardMedium.ClearCache(12);
    EXPECT_FALSE(TextureLoader::CardMedium.Load(12));
}

TEST_F(ResourceLoaderTest, AWaitingCallerCarriesOnAnAbandonedLoad) {
    Host("img/item/5.png", png);
    const TaskHandle first = StartResidentTask(TextureLoader::Item.ExecLoadAsync(5, true));
    StartResidentTask(TextureLoader::Item.ExecLoadAsync(5, true));
    // The second caller has to take the load over, or nobody would finish the download and the
    // picture would be missing a second later.
    first.Stop();
    RunSeconds(1);
    EXPECT_TRUE(TextureLoader::Item.Load(5));
}

TEST_F(ResourceLoaderTest, TheLeastRecentlyUsedGoesFirst) {
    Resources::AddRoot(dataDir.path);
    for (const std::string name : {"a", "b", "c"})
        Files::Write(dataDir.path / "Audio/BGM" / (name + ".wav"), Silence(1));
    std::vector<std::string> released;
    AudioClipLoader::BGM.onPreDestoryResource.Set([&](const AudioClipPtr& clip) { released.push_back(clip->name); });
    // The cache holds two clips. The second "a" is a hit that makes it newer than "b", so loading
    // "c" pushes out "b"; a cache that went by first load would drop "a".
    for (const char* name : {"a", "b", "a", "c"}) EXPECT_TRUE(AudioClipLoader::BGM.Load(name));
    EXPECT_THAT(released, ElementsAre("b"));
    AudioClipLoader::BGM.ClearCacheAll();
    // Clearing releases the rest through the same hook, the least recently used first.
    EXPECT_THAT(released, ElementsAre("b", "a", "c"));
}

// A loader of pictures kept in a folder of files as "<id>.png" and among the built-in ones as "tex/<id>".
struct TypedLoaderTest : ResourceLoaderTest {
    TypedLoaderTest() {
        Resources::AddRoot(dataDir.path);
        Files::MakeFolder(dataDir.path / "tex");
        Files::MakeFolder(Folder());
        // Id 3 exists in the built-in store alone and the ids below as files alone, so the id
        // decides which source answers.
        Files::Write(dataDir.path / "tex/3.png", png);
        for (int id : {1, 2, 5, 7}) Files::Write(Folder() / (std::to_string(id) + ".png"), png);
        loader.onPreDestoryResource.Set([this](const TexturePtr& texture) { released.push_back(texture); });
    }
    static Files::Path Folder() { return Paths::Persistent() / "c"; }
    // Lets a test go on while a load runs. The result is set before the flag, so whoever sees done
    // may read it; both targets must outlive the task.
    static Task Collect(TaskOf<TexturePtr> load, TexturePtr* result, bool* done) {
        *result = co_await load;
        *done = true;
    }

    // No download address is set, so files and the built-in store are the sources here. With room
    // for two, a third picture pushes out the oldest, and ids below 1 are refused.
    TypeTextureLoader<int> loader{
        {.getSavePath = [](int id) { return (Folder() / (std::to_string(id) + ".png")).string(); },
         .getResourcesPath = [](int id) { return "tex/" + std::to_string(id); },
         .validateId = [](int id) { return id > 0; },
         .maxCacheCount = 2}};
    std::vector<TexturePtr> released;
};

// What the built-in store gave goes back to it, to be made anew by its next load; what was read from a file is
// destroyed. The hook sees both, the oldest first.
TEST_F(TypedLoaderTest, AReleasedPictureIsUnloadedWhenBuiltInAndDestroyedOtherwise) {
    const TexturePtr one = loader.Load(1), two = loader.Load(2);
    // This hit is what saves picture 1 when 3 comes in; the load of 5 then pushes it out.
    EXPECT_EQ(loader.Load(1), one);
    const TexturePtr three = loader.Load(3);
    ASSERT_TRUE(three);
    EXPECT_THAT(released, ElementsAre(two)) << "the hit made 1 the newest";
    EXPECT_TRUE(two->IsDestroyed());
    const TexturePtr five = loader.Load(5);
    EXPECT_THAT(released, ElementsAre(two, one));
    loader.ClearCacheAll();
    EXPECT_THAT(released, ElementsAre(two, one, three, five));
    EXPECT_TRUE(five->IsDestroyed());
    // The built-in picture is handed back, not destroyed, so the pointer held here stays usable
    // although the store makes a new one next time.
    EXPECT_FALSE(three->IsDestroyed());
    EXPECT_NE(Texture::TryLoad("tex/3"), three) << "unloaded from the built-in store";
}

// A picture read from a source is clamped at its edges, also one that the built-in store shares; a cache hit is
// handed back as it stands.
TEST_F(TypedLoaderTest, APictureReadIsClampedAndACachedOneLeftAsItIs) {
    const TexturePtr shared = Texture::TryLoad("tex/3");
    ASSERT_TRUE(shared);
    // The store and the loader share one object, so a clamp set by the loader shows on this
    // pointer as well.
    shared->wrap = Texture::Wrap::Repeat;
    const TexturePtr read = loader.Load(3);
    ASSERT_EQ(read, shared);
    EXPECT_EQ(read->wrap, Texture::Wrap::Clamp);
    // Setting it back to Repeat tells a hit from a read, as a read would clamp it again.
    read->wrap = Texture::Wrap::Repeat;
    EXPECT_EQ(loader.Load(3)->wrap, Texture::Wrap::Repeat);

    TexturePtr loaded;
    bool done = false;
    // Empties the cache so that the awaited load has to read too; the store then makes a new
    // object, which is set to Repeat beforehand.
    loader.ClearCacheAll();
    const TexturePtr again = Texture::TryLoad("tex/3");
    again->wrap = Texture::Wrap::Repeat;
    StartResidentTask(Collect(loader.ExecLoadAsync(3, false), &loaded, &done));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_EQ(loaded, again);
    EXPECT_EQ(loaded->wrap, Texture::Wrap::Clamp);
}

// A cached picture that its owner destroyed counts as gone: it is dropped without a release, and read again, from its
// file or from the built-in store, which makes it anew.
TEST_F(TypedLoaderTest, APictureDestroyedElsewhereIsReadAgain) {
    for (const auto& [id, source] :
         {std::pair{1, "Read from local file : "}, {3, "Read from Resources directory : "}}) {
        const TexturePtr first = loader.Load(id);
        ASSERT_TRUE(first) << id;
        first->Destroy();
        Settings::Set("DEVELOPMENT_BUILD", true);
        // The capture begins after the first load, so the source named in the log is that of the
        // second.
        testing::internal::CaptureStderr();
        const TexturePtr again = loader.Load(id);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(again) << id;
        EXPECT_NE(again, first) << id;
        EXPECT_FALSE(again->IsDestroyed()) << id;
        EXPECT_THAT(log, HasSubstr("[ResourceLoader] Cached resource may be released  : " + std::to_string(id)));
        EXPECT_THAT(log, HasSubstr(std::string("[ResourceLoader] ") + source));
    }
    // The destroyed pictures were dropped without a call of the hook, which would otherwise have
    // been handed dead objects.
    EXPECT_TRUE(released.empty());
}

// Clearing an id that is cached while a load of it runs answers everyone waiting for that load with nothing; the load
// itself still leaves what it read in the cache.
TEST_F(TypedLoaderTest, ClearingAnIdAnswersTheLoadsWaitingForItWithNothing) {
    TexturePtr first, second;
    bool isFirstDone = false, isSecondDone = false;
    StartResidentTask(Collect(loader.ExecLoadAsync(7, false), &first, &isFirstDone));
    StartResidentTask(Collect(loader.ExecLoadAsync(7, false), &second, &isSecondDone));
    // This load does not wait for the two above: it reads the file itself and puts the picture in
    // the cache while they are still under way.
    const TexturePtr cached = loader.Load(7);
    ASSERT_TRUE(cached);
    loader.ClearCache(7);
    EXPECT_THAT(released, ElementsAre(cached));
    ASSERT_TRUE(RunUntil([&] { return isFirstDone && isSecondDone; }, 5));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    const TexturePtr kept = loader.Load(7);
    ASSERT_TRUE(kept);
    // The old picture is still held by this test, so a new one cannot have the same address by
    // chance.
    EXPECT_NE(kept, cached);
}

// Those who ask while an id loads are answered by that load, first asker first; one who wants no answer is not
// even noted.
TEST_F(TypedLoaderTest, CallbacksWaitingForOneLoadAreAnsweredInTurnAndNoneIsNotNoted) {
    std::vector<std::pair<int, TexturePtr>> answers;
    // Makes a callback that notes its number with the picture, so that the order of the answers
    // can be read off.
    const auto answer = [&](int who) { return [&answers, who](const TexturePtr& t) { answers.emplace_back(who, t); }; };
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    StartResidentTask(loader.ExecLoadAsync(7, answer(1), false));
    StartResidentTask(loader.ExecLoadAsync(7, answer(2), false));
    StartResidentTask(loader.ExecLoadAsync(7, {}, false));
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }, 5));
    // Gives a surplus answer or log line time to appear before the counts are checked.
    RunFrames(2);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, 1);
    EXPECT_EQ(answers[1].first, 2);
    ASSERT_TRUE(answers[0].second);
    EXPECT_EQ(answers[0].second, answers[1].second);
    // Splitting at a text that occurs once gives two pieces, so 2 means one log line: one caller
    // was noted as waiting, and below, the file was read once.
    EXPECT_EQ(Text::Split(log, "Add to callback stack : 7").size(), 2u) << log;
    EXPECT_EQ(Text::Split(log, "Read from local file : ").size(), 2u) << log;
    StartResidentTask(loader.ExecLoadAsync(0, answer(3), false));
    EXPECT_EQ(answers.back(), std::make_pair(3, TexturePtr())) << "an invalid id is answered with nothing at once";
}

TEST_F(ResourceLoaderTest, AQueuedSoundIsReadOnlyByTheWaitingLoad) {
    Host("audio/voice/hello.mp3", Silence(1));
    AudioClipLoader::Voice.RegisterDownloadInfo("hello");
    Await(ResourceDownloader::StartDownloadAndWait());
    // The file is on the disk by now, yet the plain load does not give it. The awaited one does,
    // and as it may not download, it must have read the queued file.
    EXPECT_FALSE(AudioClipLoader::Voice.Load("hello"));
    EXPECT_TRUE(Await(AudioClipLoader::Voice.ExecLoadAsync("hello", false)));
}

TEST_F(ResourceLoaderTest, ANameThatLeavesTheFolderReachesNoFile) {
    const Files::Path outside = Paths::Persistent() / "outside.png";
    // The folder has to exist for "img/../outside.png" to lead to the file; otherwise the load
    // could fail for want of the folder alone.
    Files::MakeFolder(Paths::Persistent() / "img");
    // A valid picture, so that a load which did reach it would succeed and be seen.
    Files::Write(outside, png);
    EXPECT_FALSE(TextureLoader::Default.Load("../outside.png"));
    TextureLoader::Default.DeleteFile("../outside.png", true);
    EXPECT_TRUE(Files::Exists(outside));
}

}  // namespace
