#include "framework/resources/AudioClipLoader.h"
#include "framework/resources/ResourcePathResolver.h"
#include "framework/resources/TextureLoader.h"
#include "platform/io/Resources.h"
#include "tests/support/LocalService.h"
#include "tests/support/Silence.h"

namespace {

using namespace QU4::ResourceLoader;
using testing::ElementsAre;

struct ResourceLoaderTest : LocalServiceTest {
    const std::string png = Texture::Create(3, 2)->EncodePng();
};

// printf CORE | openssl enc -aes-256-ecb -K HEX | base64 | base64
TEST_F(ResourceLoaderTest, PictureNamesMatchOpenssl) {
    using ResourcePathResolver::GetImageDownloadURL;
    EXPECT_EQ(GetImageDownloadURL("/card/card_m/{0}.jpg", "12", true),
              UrlOf("img/enc/WHVVV29zdUU2MUNvdFg1TVhkUXh1Zz09.jpg"));
    EXPECT_EQ(GetImageDownloadURL("{0}", "x/a.png", true), UrlOf("img/enc/dC95MDJZc3R6eU5sUE9wdElCc0NWZz09.png"));
    EXPECT_EQ(GetImageDownloadURL("{0}", "banner/top.png", false), UrlOf("img/banner/top.png"));
}

TEST_F(ResourceLoaderTest, CallersShareOneDownloadWhichReplacesADamagedFile) {
    const Files::Path file = Paths::Persistent() / "img/enc/card/card_m/12.jpg";
    Host("img/card/card_m/12.jpg", png);
    Files::Write(file, "damaged");
    EXPECT_FALSE(TextureLoader::CardMedium.Load(12));
    EXPECT_FALSE(Await(TextureLoader::CardMedium.ExecLoadAsync(12, false)));
    EXPECT_FALSE(Await(TextureLoader::CardMedium.ExecLoadAsync(0, true)));

    StartResidentTask(TextureLoader::CardMedium.ExecLoadAsync(12, true));
    const TexturePtr texture = Await(TextureLoader::CardMedium.ExecLoadAsync(12, false));
    ASSERT_TRUE(texture);
    EXPECT_EQ(TakePaths().size(), 1u);
    EXPECT_EQ(Files::Read(file), png);

    TextureLoader::CardMedium.DeleteFile(12, false);
    EXPECT_EQ(TextureLoader::CardMedium.Load(12), texture);
    TextureLoader::CardMedium.ClearCache(12);
    EXPECT_FALSE(TextureLoader::CardMedium.Load(12));
}

TEST_F(ResourceLoaderTest, AWaitingCallerCarriesOnAnAbandonedLoad) {
    Host("img/item/5.png", png);
    const TaskHandle first = StartResidentTask(TextureLoader::Item.ExecLoadAsync(5, true));
    StartResidentTask(TextureLoader::Item.ExecLoadAsync(5, true));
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
    for (const char* name : {"a", "b", "a", "c"}) EXPECT_TRUE(AudioClipLoader::BGM.Load(name));
    EXPECT_THAT(released, ElementsAre("b"));
    AudioClipLoader::BGM.ClearCacheAll();
    EXPECT_THAT(released, ElementsAre("b", "a", "c"));
}

TEST_F(ResourceLoaderTest, AQueuedSoundIsReadOnlyByTheWaitingLoad) {
    Host("audio/voice/hello.mp3", Silence(1));
    AudioClipLoader::Voice.RegisterDownloadInfo("hello");
    Await(ResourceDownloader::StartDownloadAndWait());
    EXPECT_FALSE(AudioClipLoader::Voice.Load("hello"));
    EXPECT_TRUE(Await(AudioClipLoader::Voice.ExecLoadAsync("hello", false)));
}

TEST_F(ResourceLoaderTest, ANameThatLeavesTheFolderReachesNoFile) {
    const Files::Path outside = Paths::Persistent() / "outside.png";
    Files::MakeFolder(Paths::Persistent() / "img");
    Files::Write(outside, png);
    EXPECT_FALSE(TextureLoader::Default.Load("../outside.png"));
    TextureLoader::Default.DeleteFile("../outside.png", true);
    EXPECT_TRUE(Files::Exists(outside));
}

}  // namespace
