#include "engine/player/cache/ResourceManager.h"

#include "engine/player/BuiltIn.h"
#include "platform/io/Resources.h"
#include "tests/engine/Script.h"
#include "tests/support/SceneTest.h"

namespace ScriptEngine {
namespace {

struct ResourceRoots : SceneTest {
    // The answers so far, each a clip's name or "none".
    std::vector<std::string> AskForAudio(const std::string& filename) {
        std::vector<std::string> answers;
        manager.LoadAudio(filename, [&](AudioClipPtr clip) { answers.push_back(clip ? clip->name : "none"); });
        RunFrames(3);
        return answers;
    }

    const std::string sound = Resources::Read(BuiltInPath("se_01_go"), {".wav", ".mp3"}).value();
    const std::filesystem::path folder = dataDir.path / "audio";
    ResourceManager& manager = Node::Create("User").Add<ResourceManager>();
};

TEST_F(ResourceRoots, EveryRootAnswersForASoundAndAFolderCannotBeLeft) {
    Files::Write(folder / "voice/line.mp3", sound);
    Files::Write(dataDir.path / "outside.mp3", sound);
    // Several roots at once are asked in the order given, and each answers for the manager it was added to.
    std::vector<std::unique_ptr<ResourceManager::IResourceRoot>> roots;
    roots.push_back(std::make_unique<ResourceDirectory>());
    roots.push_back(std::make_unique<StandardDirectory>(folder));
    EXPECT_EQ(&manager.AddResources(std::move(roots)), &manager);
    EXPECT_THAT(AskForAudio("voice/line.mp3"), ElementsAre("none", "line"));
    EXPECT_THAT(AskForAudio("any/se_01_go.mp3"), ElementsAre("se_01_go"));
    EXPECT_THAT(AskForAudio("../outside.mp3"), ElementsAre("none"));
    // The folder answers none for a file that holds no sound, and nothing for one that cannot be read.
    Files::Write(folder / "voice/noise.mp3", "not a sound");
    EXPECT_THAT(AskForAudio("voice/noise.mp3"), ElementsAre("none", "none"));
    std::filesystem::create_symlink("/proc/self/mem", folder / "voice/unreadable.mp3");
    EXPECT_THAT(AskForAudio("voice/unreadable.mp3"), ElementsAre("none"));
    EXPECT_FALSE(manager.LoadBytes("../outside.mp3"));

    ResourceManager::TemporaryDirectory = folder;
    EXPECT_EQ(ResourceManager::GetTempFilePath("a/b.mp4"), folder / "a/b.mp4");
    EXPECT_EQ(ResourceManager::GetTempFilePath("../b.mp4"), "");
}

TEST_F(ResourceRoots, TheFirstRootWithTheFileWins) {
    Script script;
    script.story->Resources.Set("moth.bytes", {"moth.bytes", "packed"});
    Files::Write(folder / "moth.bytes", "loose");
    Files::Write(folder / "moth.png", Texture::Create(7, 7)->EncodePng());
    manager.AddResource<ScriptResources>(script.story).AddResource<StandardDirectory>(folder);
    EXPECT_EQ(manager.LoadAnimationBytes("moth.swf"), "packed");
    EXPECT_EQ(manager.LoadAnimationTexture("moth.swf")->Width(), 7);

    // A name's folder stays with it; only its extension is replaced.
    script.story->Resources.Set("wing/moth.bytes", {"wing/moth.bytes", "in the wing"});
    Files::Write(folder / "wing.v2/moth.png", Texture::Create(5, 5)->EncodePng());
    EXPECT_EQ(manager.LoadAnimationBytes("wing/moth.swf"), "in the wing");
    EXPECT_EQ(manager.LoadAnimationBytes("wing/moth"), "in the wing");
    // A story file that holds no data is no answer: the next root is asked.
    script.story->Resources.Set("bare.bytes", {"bare.bytes", std::nullopt});
    Files::Write(folder / "bare.bytes", "loose");
    EXPECT_EQ(manager.LoadBytes("bare.bytes"), "loose");
    EXPECT_EQ(manager.LoadAnimationTexture("wing.v2/moth")->Width(), 5);
}

// A texture that is let go is forgotten by every root under its name, and destroyed.
TEST_F(ResourceRoots, ATextureLetGoIsForgottenByEveryRootAndDestroyed) {
    struct Forgetting : ResourceManager::IResourceRoot {
        explicit Forgetting(std::vector<std::string>& removed) : removed(removed) {}
        void Remove(const std::string& filename) override { removed.push_back(filename); }
        std::vector<std::string>& removed;
    };
    std::vector<std::string> removed;
    manager.AddResource<Forgetting>(removed).AddResource<Forgetting>(removed);
    const TexturePtr texture = Texture::Create(2, 2);
    texture->name = "moth";
    manager.Remove(texture);
    EXPECT_THAT(removed, ElementsAre("moth", "moth"));
    EXPECT_TRUE(texture->IsDestroyed());
    manager.Remove(TexturePtr());
    EXPECT_EQ(removed.size(), 2u);
}

TEST_F(ResourceRoots, ABundleIsKeptUntilItIsCleared) {
    const auto file = dataDir.path / "bundle";
    Files::Write(file, PackageOf(AssetBundle::kMagic, {{"bell.mp3", sound}, {"lamp.xml", R"(<Node name="Lamp"/>)"}}));
    manager.AddResource<AssetBundleRoot>(file);
    EXPECT_THAT(AskForAudio("bell.mp3"), ElementsAre("bell"));

    Files::Delete(file);
    EXPECT_THAT(AskForAudio("lamp"), ElementsAre("none"));
    manager.LoadObjectTemplate("lamp", [](Layout layout) { layout.Instantiate(); });
    EXPECT_TRUE(Scene::TryFind("Lamp(Clone)"));
    manager.Clear();
    EXPECT_THAT(AskForAudio("bell.mp3"), IsEmpty());
}

}  // namespace
}  // namespace ScriptEngine
