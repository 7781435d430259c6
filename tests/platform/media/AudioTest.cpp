/*
 * Encodes tones with ffmpeg, plays them through one AudioSource and measures what the loopback
 * mixed, by pitch with Level or as exact zeros for silence. AudioLoopback::Start has to come
 * before Play in the tests that listen; one test leaves it out to check that a sound still ends by
 * the clock. Expected levels are the 0.4 amplitude that Tone gives, times the volumes set. The
 * last tests load files that are broken or cut short.
 */
#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "platform/media/AudioSource.h"
#include "tests/platform/media/MediaTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public MediaTest {
protected:
    // The pitch names the file, and ffmpeg, run without -y or stdin, refuses to overwrite one: a
    // second clip of the same pitch in a test would throw.
    AudioClipPtr ToneClip(int hertz, double seconds) {
        return AudioClip::FromFile(Encode(std::to_string(hertz) + ".mp3", Tone({hertz}, seconds) + "-q:a 2"));
    }

    AudioSource& source = Node::Create("Sound").Add<AudioSource>();
};

TEST_F(AudioTest, EachFormatIsHeardAtItsPitchOnItsSide) {
    AudioLoopback::Start();
    const std::pair<std::string, std::string> formats[] = {
        {"a.mp3", "-q:a 2"},         {"b.mp3", "-q:a 2 -ar 22050 -write_xing 0"},
        {"c.wav", "-c:a pcm_s16le"}, {"d.wav", "-c:a pcm_u8 -ar 22050"},
        {"e.wav", "-c:a pcm_s24le"}, {"f.wav", "-c:a pcm_f32le -ar 48000"},
    };
    for (const auto& [name, options] : formats) {
        SCOPED_TRACE(name);
        source.clip = AudioClip::FromFile(Encode(name, Tone({440, 1000}, 1) + options));
        EXPECT_NEAR(source.clip->Length(), 1, 0.08);
        source.Play();
        const Heard heard = Listen();
        EXPECT_NEAR(heard.Level(440, 0), 0.4, 0.02);
        EXPECT_NEAR(heard.Level(1000, 1), 0.4, 0.02);
        // The pitch of the right channel must be absent from the left, which catches channels that
        // are swapped or mixed together.
        EXPECT_NEAR(heard.Level(1000, 0), 0, 0.02);
    }
}

TEST_F(AudioTest, VolumeAndMuteGovernTheClipAndTheOneShotsOverIt) {
    AudioLoopback::Start();
    source.clip = ToneClip(440, 3);
    source.Play();
    source.PlayOneShot(ToneClip(1000, 3), 0.5f);
    source.SetVolume(0.5f);
    const Heard both = Listen();
    EXPECT_NEAR(both.Level(440, 1), 0.2, 0.01);
    // The one-shot's own 0.5 multiplies with the source's 0.5: 0.4 * 0.5 * 0.5 = 0.1.
    EXPECT_NEAR(both.Level(1000, 1), 0.1, 0.01);

    source.SetMute(true);
    EXPECT_THAT(Listen().samples, testing::Each(0));
    EXPECT_TRUE(source.IsPlaying());

    source.SetMute(false);
    // Play restarts the clip but leaves the one-shot running; at 3 s long it has well over a
    // second left.
    source.Play();
    const Heard restarted = Listen();
    EXPECT_NEAR(restarted.Level(440), 0.2, 0.01);
    EXPECT_NEAR(restarted.Level(1000), 0.1, 0.01);

    source.SetActive(false);
    source.Play();
    EXPECT_THAT(Listen().samples, testing::Each(0));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopHasNoSeamEvenWhenSetAfterTheStart) {
    AudioLoopback::Start();
    // Half a second long, so the three seconds of listening below cross about six joins.
    source.clip = ToneClip(440, 0.5);
    source.Play();
    RunFrames(2);
    source.SetLoop(true);
    // A gap would shift the phase, and the pitch would cancel itself out.
    EXPECT_NEAR(Listen(3).Level(440), 0.4, 0.01);

    source.SetLoop(false);
    EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }, 2));
}

TEST_F(AudioTest, SoundWaitsWhileTheSceneIsFrozen) {
    AudioLoopback::Start();
    source.clip = ToneClip(440, 1);
    source.Play();
    RunSeconds(0.3);
    Runtime::SetFrozen(true);
    // The clip lasts 1 s, so it would be over by now if it had run on during these 2.1 s.
    EXPECT_THAT(Listen(2).samples, testing::Each(0));
    Runtime::SetFrozen(false);
    EXPECT_NEAR(Listen().Level(440), 0.4, 0.01);
}

TEST_F(AudioTest, WithoutAnOutputASoundLastsItsLengthOnTheClock) {
    source.clip = ToneClip(440, 1);
    Clock::SetTimeScale(0.1f);
    source.Play();
    // 15 and 14 frames leave the sound playing and two more end it, so neither the time scale of
    // 0.1 nor the 60 s skipped during the pause may count towards its length.
    RunFrames(15);
    Runtime::Pause();
    Clock::Skip(60);
    Runtime::Resume();
    RunFrames(14);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(source.GetNode().Clone(nullptr).Get<AudioSource>().IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    RunSeconds(5);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, BuiltInSoundsAreFoundWithoutTheirExtension) {
    Encode("Sounds/chime.wav", Tone({440}, 0.25));
    Resources::AddRoot(dataDir.path);
    const AudioClipPtr clip = AudioClip::FromResource("Sounds/chime");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "chime");
    EXPECT_FALSE(AudioClip::FromResource("Sounds/none"));
}

TEST_F(AudioTest, ABrokenFileIsAnErrorThatNamesIt) {
    const std::string wav = Files::Read(Encode("good.wav", Tone({440}, 0.1)));
    // Blanks two bytes in a copy, so the file keeps its length and its other bytes.
    const auto zeroed = [&](std::size_t offset) { return std::string(wav).replace(offset, 2, 2, '\0'); };
    const auto file = dataDir.path / "broken.mp3";
    const auto load = [&] { AudioClip::FromFile(file); };
    // Nothing has been written yet, so this is the case of a missing file.
    EXPECT_THAT(load, ThrowsMessage<MediaError>(HasSubstr(file.string())));

    const std::string cases[] = {"",
                                 "<html>Not found</html>",
                                 "ID3\4",
                                 std::string(5000, '\xFF'),
                                 "RIFF",
                                 wav.substr(0, 30),
                                 wav.substr(0, 36),
                                 zeroed(20),
                                 zeroed(22),
                                 zeroed(24),
                                 zeroed(34)};
    for (const std::string& bytes : cases) {
        Files::Write(file, bytes);
        EXPECT_THAT(load, ThrowsMessage<MediaError>(HasSubstr(file.string()))) << "case " << &bytes - cases;
    }
}

TEST_F(AudioTest, AFileCutShortPlaysAsFarAsItGoes) {
    AudioLoopback::Start();
    for (const char* name : {"long.mp3", "long.wav"}) {
        const std::string bytes = Files::Read(Encode(name, Tone({440}, 2)));
        // About half the bytes hold about 1 s of the 2 s tone, and Length must follow the sound
        // that is there.
        source.clip = AudioClip::FromBytes(bytes.substr(0, bytes.size() / 2 + 1), name);
        EXPECT_NEAR(source.clip->Length(), 1, 0.1) << name;
        source.Play();
        EXPECT_NEAR(Listen().Level(440), 0.4, 0.03) << name;
        EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }, 1)) << name;
    }
}

}  // namespace
