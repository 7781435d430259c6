#include "framework/sound/TXSoundUtility.h"

#include "framework/sound/TXSoundManager.h"
#include "framework/sound/TXSoundPlayer.h"

#include "platform/core/Clock.h"
#include "platform/io/Files.h"
#include "platform/io/Prefs.h"
#include "platform/io/Resources.h"
#include "platform/io/Settings.h"
#include "platform/media/AudioSource.h"
#include "tests/support/SceneTest.h"
#include "tests/support/Silence.h"

namespace {

using namespace Tarnix::TXSoundUtility;
using enum SoundType;

struct TXSoundUtilityTest : SceneTest {
    TXSoundUtilityTest() {
        Resources::AddRoot(dataDir.path);
        for (const char* name : {"BGM/a.wav", "BGM/b.wav", "SE/long.wav"}) {
            Files::Write(dataDir.path / "Audio" / name, Silence(10));
        }
        Files::Write(dataDir.path / "Audio/SE/short.wav", Silence(1));
    }

    static AudioSource& Source(const std::string& player = "BGMFIRST") {
        return Scene::Find("Tarnix.Core.TXSoundManager/" + player).Get<AudioSource>();
    }
    static std::string Playing(const std::string& player = "BGMFIRST") {
        return Source(player).IsPlaying() ? Source(player).clip->name : "";
    }
    static void Download(const std::string& name) {
        Files::Write(Paths::Persistent() / "Audio/BGM" / name, Silence(5));
    }
};

TEST_F(TXSoundUtilityTest, NewMusicWaitsForTheOldToFadeOutAndTheSameIsNotRestarted) {
    SetVolume(BGM, 0.5f);
    Play("a.mp3", BGM, {.isLoop = true});
    Play("a.mp3", BGM, {});
    Scene::Replace("Next", [] {});
    RunFrames(2);
    EXPECT_TRUE(Source().IsLooping());
    EXPECT_EQ(Source().Volume(), 0.5f);

    Play("b", BGM, {.fadeTime = 1});
    RunSeconds(0.5);
    EXPECT_EQ(Playing(), "a.mp3");
    EXPECT_NEAR(Source().Volume(), 0.25, 0.03);
    RunSeconds(1);
    EXPECT_EQ(Playing(), "b");
    EXPECT_NEAR(Source().Volume(), 0.25, 0.03);

    Stop(BGM, 0.2f);
    Play("b", BGM);
    RunSeconds(1);
    EXPECT_EQ(Playing(), "b");
    Play("missing", BGM, {});
    EXPECT_EQ(Playing(), "");
}

// A play request does not cancel a stop still running on its player: music cross-faded back onto a player whose
// fade-out has not ended comes in, and the older stop still ends that player when its own fade is over.
TEST_F(TXSoundUtilityTest, ACrossFadeUsesBothPlayersAndAPlayLeavesAnOlderStopRunning) {
    const struct {
        float backFade;
        std::string playingBeforeTheOldStopEnds, playingAfterTheOldStop;
    } cases[] = {{0.2f, "a", ""}, {2, "ab", "a"}};
    for (const auto& [backFade, playingBeforeTheOldStopEnds, playingAfterTheOldStop] : cases) {
        Stop(BGM, 0);
        Play("a", BGM, {});
        Play("b", BGM, {.isCrossFade = true, .fadeTime = 2});
        RunSeconds(0.5);
        EXPECT_NEAR(Source("BGMFIRST").Volume(), 0.75, 0.03);
        EXPECT_NEAR(Source("BGMSECOND").Volume(), 0.25, 0.03);

        Play("a", BGM, {.isCrossFade = true, .fadeTime = backFade});
        RunSeconds(1.1);
        EXPECT_EQ(Playing("BGMFIRST") + Playing("BGMSECOND"), playingBeforeTheOldStopEnds) << backFade;
        RunSeconds(4);
        EXPECT_EQ(Playing("BGMFIRST") + Playing("BGMSECOND"), playingAfterTheOldStop) << backFade;
    }
}

// Each step of a fade sets the volume before it waits a frame, so the old music is still at its volume in the frame
// of the request and the new one already at 0; with frames of an eighth of a second, a fade of half a second takes
// four steps. The next cross-faded request goes back to the first player.
TEST_F(TXSoundUtilityTest, ACrossFadeStepsBothPlayersOnceAFrameFromTheFrameOfTheRequest) {
    SetVolume(BGM, 0.8f);
    Play("a", BGM, {.isLoop = true, .fadeTime = 0});
    RunFrames(3);
    ASSERT_EQ(Playing("BGMFIRST"), "a");
    Clock::SetFrameRate(8);
    Play("b", BGM, {.isCrossFade = true, .isLoop = true, .fadeTime = 0.5f});
    std::vector<float> first{Source("BGMFIRST").Volume()}, second{Source("BGMSECOND").Volume()};
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        first.push_back(Source("BGMFIRST").Volume());
        second.push_back(Source("BGMSECOND").Volume());
    }
    const auto near = [](std::vector<float> expected) {
        std::vector<testing::Matcher<float>> each;
        for (float value : expected) each.push_back(testing::FloatNear(value, 0.001f));
        return testing::ElementsAreArray(each);
    };
    EXPECT_THAT(first, near({0.8f, 0.6f, 0.4f, 0.2f, 0, 0}));
    EXPECT_THAT(second, near({0, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f}));
    EXPECT_EQ(Playing("BGMFIRST"), "");
    EXPECT_EQ(Playing("BGMSECOND"), "b");
    Play("a", BGM, {.isCrossFade = true, .fadeTime = 0.5f});
    RunSeconds(1);
    EXPECT_EQ(Playing("BGMFIRST"), "a");
    EXPECT_EQ(Playing("BGMSECOND"), "");
}

// The cache keeps each name's latest option, also where the clip was cached already; a player knows the music it was
// given until a stop ends it, and music asked for again while it plays changes neither.
TEST_F(TXSoundUtilityTest, ThePlayerKnowsItsMusicAndTheCacheTheLatestOption) {
    using Tarnix::Core::TXSoundManager, Tarnix::Core::TXSoundPlayer;
    const auto player = [](const char* name) -> const TXSoundPlayer& {
        return Scene::Find(std::string("Tarnix.Core.TXSoundManager/") + name).Get<TXSoundPlayer>();
    };
    const auto cached = [] { return Scene::Find("Tarnix.Core.TXSoundManager").Get<TXSoundManager>().CachedClip("a"); };
    Play("a", BGM, {.isLoop = true, .fadeTime = 0});
    Play("b", BGM, {.fadeTime = 0});
    Play("a", BGM, {.isLoop = false, .fadeTime = 0.5f});
    RunSeconds(1);
    ASSERT_TRUE(cached());
    EXPECT_FLOAT_EQ(cached()->option.fadeTime, 0.5f);
    ASSERT_TRUE(player("BGMFIRST").PlayingAudioClipInfo());
    EXPECT_EQ(player("BGMFIRST").PlayingAudioClipInfo()->clip->name, "a");
    EXPECT_FALSE(player("BGMFIRST").PlayingAudioClipInfo()->option.isLoop);

    Play("a", BGM, {.isLoop = true, .fadeTime = 2});
    EXPECT_FLOAT_EQ(cached()->option.fadeTime, 0.5f);
    Play("short", SE);
    EXPECT_FALSE(player("SEFIRST").PlayingAudioClipInfo());
    Stop(BGM, 0);
    RunFrames(1);
    EXPECT_FALSE(player("BGMFIRST").PlayingAudioClipInfo());
    EXPECT_FALSE(player("BGMSECOND").PlayingAudioClipInfo());
}

TEST_F(TXSoundUtilityTest, EffectsOverlapAndAreAudibleAgainAfterAStop) {
    SetVolume(SE, 0.8f);
    Play("long", SE);
    Play("short", SE);
    RunSeconds(2);
    EXPECT_TRUE(Source("SEFIRST").IsPlaying());
    Stop(SE, 0);
    EXPECT_FALSE(Source("SEFIRST").IsPlaying());
    Play("short", SE);
    EXPECT_TRUE(Source("SEFIRST").IsPlaying());
    EXPECT_EQ(Source("SEFIRST").Volume(), 0.8f);
}

TEST_F(TXSoundUtilityTest, ADownloadedFileComesFirstAndIsKeptUntilUnloaded) {
    Download("a.mp3");
    auto lengthOfA = [] {
        Stop(BGM, 0);
        Play("a.mp3", BGM, {});
        RunFrames(2);
        return Source().clip ? Source().clip->Length() : 0;
    };
    const auto cached = [] {
        return Scene::Find("Tarnix.Core.TXSoundManager").Get<Tarnix::Core::TXSoundManager>().CachedClip("a.mp3");
    };
    EXPECT_EQ(lengthOfA(), 5);
    ASSERT_TRUE(cached());
    EXPECT_EQ(cached()->resourceName, "a.mp3");
    EXPECT_FALSE(cached()->isResourcesClip);
    Files::Delete(Paths::Persistent() / "Audio");
    UnloadSoundClips(false);
    EXPECT_EQ(lengthOfA(), 5);
    UnloadSoundClips(true);
    ASSERT_TRUE(cached()) << "an unloaded entry stays, without its clip";
    EXPECT_FALSE(cached()->clip);
    EXPECT_EQ(lengthOfA(), 10);
    EXPECT_TRUE(cached()->isResourcesClip);
}

TEST_F(TXSoundUtilityTest, MusicStaysSilentWhenStoppedWhileLoadingOrNamedOutsideItsFolder) {
    Download("slow.mp3");
    Download("../outside.mp3");
    Play("slow.mp3", BGM);
    Stop(BGM, 0.2f);
    RunSeconds(1);
    EXPECT_EQ(Playing(), "");
    Play("../outside.mp3", BGM);
    RunSeconds(1);
    EXPECT_EQ(Playing(), "");
}

TEST_F(TXSoundUtilityTest, ALostPlayerIsRebuiltWithTheStoredSettings) {
    SetMute(BGM, true);
    EXPECT_EQ(Prefs::GetString("SOUND_MUTE_BGM"), "True");
    Source().GetNode().DestroyNow();
    Stop(BGM, 0);
    Play("a", BGM);
    EXPECT_EQ(Playing(), "a");
    EXPECT_TRUE(Source().IsMuted());
    EXPECT_FALSE(Source("SEFIRST").IsMuted());
}

// A built-in sound is looked up without its ".mp3", but named and logged by the name it was asked for.
TEST_F(TXSoundUtilityTest, ABuiltInClipKeepsTheNameItWasAskedFor) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Play("a.mp3", BGM, {});
    RunFrames(2);
    EXPECT_EQ(Playing(), "a.mp3");
    Download("b.mp3");
    Play("b.mp3", BGM, {});
    RunFrames(2);
    EXPECT_EQ(Playing(), "b.mp3");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("【TARNIX】[TXSound] loading : Audio/BGM/a.mp3\n"));
    EXPECT_THAT(log, testing::HasSubstr("【TARNIX】[TXSound] loading :file://" +
                                        (Paths::Persistent() / "Audio/BGM/b.mp3").string() + "\n"));
}

// A name has one entry in the cache, whichever channel asked for it last, and a channel finds there only a clip that
// it loaded itself.
TEST_F(TXSoundUtilityTest, ANameHasOneCacheEntrySharedByBothChannels) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    Files::Write(dataDir.path / "Audio/SE/a.wav", Silence(1));
    testing::internal::CaptureStderr();
    for (SoundType type : {SE, BGM, SE}) {
        Play("a", type);
        RunFrames(2);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("clip in Cache")));
    const auto* cached = Scene::Find("Tarnix.Core.TXSoundManager").Get<Tarnix::Core::TXSoundManager>().CachedClip("a");
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->type, SE);
    EXPECT_TRUE(cached->clip);
}

// A stored mute that is no flag at all reads as off, and says so.
TEST_F(TXSoundUtilityTest, AStoredMuteThatIsNoFlagReadsAsOffAndIsLogged) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    const std::pair<const char*, bool> cases[] = {{"True", true}, {"false", false}, {"TRUE", true}};
    for (const auto& [text, mute] : cases) {
        Prefs::SetString("SOUND_MUTE_SE", text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(GetMute(SE), mute) << text;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << text;
    }
    Prefs::SetString("SOUND_MUTE_SE", "yes");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GetMute(SE));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("yes"));
    EXPECT_FALSE(GetMute(BGM));
}

TEST_F(TXSoundUtilityTest, AHookTakesThePlaceOfItsOperation) {
    Play("a", BGM, {});
    std::optional<SoundType> stopped;
    OnStop.Add([&](SoundType type) { stopped = type; });
    Stop(BGM, 0);
    EXPECT_EQ(stopped, BGM);
    EXPECT_EQ(Playing(), "a");
}

}  // namespace
