/*
 * Checks how music is started, replaced and faded, on a scene clock that the tests move by hand.
 * Clips arrive one second after they are asked for, so the expected volumes depend on loading time
 * as well as fade time. The fixture sets the master volume to 0.8, and Volume reads back the
 * source that the player keeps under the sound's name.
 */
#include "engine/player/audio/AudioPlayer.h"

#include "engine/player/PlaySetting.h"
#include "engine/player/audio/AudioEffectPlayer.h"
#include "engine/player/cache/ResourceManager.h"
#include "tests/support/SceneTest.h"

namespace ScriptEngine {
namespace {

using enum SoundEffectType;

// Every sound takes a second to arrive.
struct SlowRoot : ResourceManager::IResourceRoot {
    void LoadAudio(const std::string&, ResourceManager::AudioHandler callback) override {
        Manager->After(1, [callback] { callback(AudioClip::FromResource("Audio/BGM/theme")); });
    }
};

struct AudioPlayerTest : SceneTest {
    AudioPlayerTest() {
        config->EnableBgm = Config::Tribool::TRUE;
        player.SetConfig(config);
        player.SetMasterVolume(0.8f);
        player.Resources->AddResource<SlowRoot>();
    }

    std::shared_ptr<ArticleSound> Play(const std::string& name, SoundEffectType effect) {
        auto sound = std::make_shared<ArticleSound>();
        sound->Name = name + ".mp3";
        sound->Add<ActSound>().Effect = effect;
        player.Play(sound);
        return sound;
    }

    // Below 0 when the sound is not playing.
    float Volume(const std::string& name) const {
        const AudioSource* source = player.TryFind<AudioSource>(name);
        return source && source->IsPlaying() ? source->Volume() : -1;
    }

    std::shared_ptr<Config> config = std::make_shared<Config>();
    AudioPlayer& player = Node::Create("bgm").Add<AudioPlayer>();
};

TEST_F(AudioPlayerTest, NewMusicReplacesTheOldAndTheSameMusicPlaysOn) {
    Play("a", NONE);
    RunSeconds(1.1);
    Play("a", NONE);
    EXPECT_FLOAT_EQ(Volume("a"), 0.8f);
    Play("b", NONE);
    EXPECT_LT(Volume("a"), 0);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Volume("b"), 0.8f);
    player.Play(nullptr);
    EXPECT_LT(Volume("b"), 0);
}

TEST_F(AudioPlayerTest, ASoundThatArrivesLateStillFadesIn) {
    const auto sound = Play("a", FADE_IN);
    RunSeconds(2);
    // One second went to loading and one to the fade, so 0.4 is half of 0.8: the fade lasts two
    // seconds and counts from the arrival.
    EXPECT_NEAR(Volume("a"), 0.4, 0.04);
    // Playing the same sound again must not restart the fade; after 1.2 seconds a fresh one would
    // stand at about 0.48.
    player.Play(sound);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(Volume("a"), 0.8f);
}

TEST_F(AudioPlayerTest, FadedMusicStaysSilentWhateverTheSettingsDo) {
    Play("a", NONE);
    RunSeconds(1.1);
    Play("b", FADE_CROSS);
    RunSeconds(1);
    // The old music fades from the call on, without waiting a second for the new clip.
    EXPECT_NEAR(Volume("a"), 0.4, 0.04);
    RunSeconds(2.2);
    player.SetMasterVolume(1);
    EXPECT_EQ(Volume("a"), 0);
    EXPECT_EQ(Volume("b"), 1);

    // With the master at 0 the fade cannot be heard, yet it must still run, or raising the master
    // later would bring b back.
    player.SetMasterVolume(0);
    Play("b", FADE_OUT);
    RunSeconds(2.1);
    player.SetMasterVolume(1);
    EXPECT_LT(Volume("a"), 0);
    EXPECT_EQ(Volume("b"), 0);
}

TEST_F(AudioPlayerTest, AFadeOutTakesOverFromAFadeIn) {
    Play("a", FADE_IN);
    RunSeconds(2);
    // From half volume the fade out needs one second; started from full it would still be at 0.36
    // after 1.1.
    Play("a", FADE_OUT);
    RunSeconds(1.1);
    EXPECT_EQ(Volume("a"), 0);
}

TEST_F(AudioPlayerTest, OneFlagSwitchesOffChannelsAndDialogSounds) {
    AudioEffectPlayer& dialogs = Node::Create("effect").Add<AudioEffectPlayer>();
    dialogs.SetConfig(config);
    dialogs.SetPlaySetting({.SeVolume = 0.3f});
    dialogs.PlayOnSelect();
    AudioSource& source = dialogs.Get<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.3f);

    // PlayOnSelect has left the source playing, which would hide whether PlayOnGo starts it.
    source.Stop();
    config->EnableBgm = Config::Tribool::FALSE;
    dialogs.PlayOnGo();
    Play("a", NONE);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(player.GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace ScriptEngine
