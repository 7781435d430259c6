#include "engine/player/stage/BlindEffect.h"
#include "engine/player/stage/FlashEffect.h"
#include "tests/engine/player/stage/EffectTest.h"

namespace ScriptEngine {
namespace {

using enum CameraEffectType;

struct CameraEffectsTest : EffectTest {
    explicit CameraEffectsTest(bool settles = true) {
        BuildLandscape();
        FillStage(kRed);
        if (settles) RunFrames(6);  // till the blind has made its pictures
    }

    // Along the stage's middle and its left edge.
    static std::vector<Color> Columns() {
        const TexturePtr screen = Renderer::Capture();
        std::vector<Color> pixels;
        for (int y = 0; y < screen->Height(); ++y) {
            for (int x : {0, screen->Width() / 2}) pixels.push_back(screen->GetPixel(x, y));
        }
        return pixels;
    }
};

TEST_F(CameraEffectsTest, EveryBlindGoesFromOnePlainPictureToAnotherInItsTime) {
    const Color black = Color::Black(), white = Color::White();
    const struct {
        CameraEffectType effect;
        Color first, last;
        double span;
    } cases[] = {{SHUTTER_IN, black, kRed, 0.6}, {SHUTTER_OUT, kRed, black, 0.6},  {FADE_IN, black, kRed, 1},
                 {FADE_OUT, kRed, black, 1},     {WHITE_IN, white, kRed, 1},       {WHITE_OUT, kRed, white, 1},
                 {WINK_IN, black, kRed, 2},      {WINK_IN_SLOWLY, black, kRed, 4}, {WINK_OUT, kRed, black, 2}};
    BlindEffect& blind = *BlindEffect::Singleton();
    for (const auto& [effect, first, last, span] : cases) {
        SCOPED_TRACE(EnumName(effect));
        const double start = Clock::Time();
        blind.On(effect);
        blind.On(WHITE_OUT);  // ignored
        EXPECT_THAT(Columns(), testing::Each(LooksLike(first)));
        ASSERT_TRUE(RunUntil([&] { return !blind.IsActive(); }));
        EXPECT_NEAR(Clock::Time() - start, span + 0.4, 0.11);
        EXPECT_THAT(Columns(), testing::Each(LooksLike(last)));
    }
    // A half without a picture is clear; a fade moves the left half only.
    blind.Off();
    EXPECT_EQ(std::pair(blind.TextureL->color.a, blind.TextureR->color.a), std::pair(0.0f, 0.0f));
    blind.On(FADE_IN);
    EXPECT_EQ(std::pair(blind.TextureL->color.a, blind.TextureR->color.a), std::pair(1.0f, 0.0f));
    RunSeconds(0.5);
    EXPECT_EQ(blind.TextureR->color.a, 0);
    blind.Off();
    blind.On(SEPIA);
    EXPECT_FALSE(blind.IsActive());
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

struct BlindPicturesTest : CameraEffectsTest {
    BlindPicturesTest() : CameraEffectsTest(false) {}
};

// The slats are made five frames after the stage, and the fades' own white cover a frame after them; before that a
// shutter or a fade shows nothing, though it still runs its time.
TEST_F(BlindPicturesTest, ThePicturesComeFiveFramesAfterTheStage) {
    BlindEffect& blind = *BlindEffect::Singleton();
    std::string frames;  // what a shutter and a white fade show at once, frame by frame
    for (int frame = 0; frame < 6; ++frame) {
        for (CameraEffectType effect : {SHUTTER_IN, WHITE_IN}) {
            blind.Off();
            blind.On(effect);
            EXPECT_TRUE(blind.IsActive());
            const Color shown = At(0, 0);
            frames += shown == Color::Black() ? 'B' : shown == Color::White() ? 'W' : '.';
        }
        frames += ' ';
        blind.Off();
        RunFrames();
    }
    EXPECT_EQ(frames, ".. .. .. B. BW BW ");  // the stage was built in the first of three frames
    blind.On(WHITE_OUT);
    ASSERT_TRUE(blind.TextureL->texture);
    EXPECT_NE(blind.TextureL->texture, Texture::White());
}

TEST_F(CameraEffectsTest, TheFlashFiresOnceUntilItIsTurnedOff) {
    auto watch = [] {
        std::string frames;
        for (int frame = 0; frame < 16; ++frame) {
            FlashEffect::Singleton()->On();
            RunFrames();
            frames += At(0, 0) == Color::White() ? '*' : '.';
        }
        return frames;
    };
    EXPECT_EQ(watch(), "..*...*...*.....");
    FlashEffect::Singleton()->Off();
    EXPECT_EQ(watch(), "..*...*...*.....");
}

TEST_F(CameraEffectsTest, ASlowFrameMovesTheBlindByATenthOfASecond) {
    Clock::SetFrameRate(2);
    BlindEffect& blind = *BlindEffect::Singleton();
    blind.On(SHUTTER_IN);
    // A frame to begin, 0.2 s of pause, 0.6 s of motion with its end frame, the end shapes, and 0.2 s of pause.
    RunFrames(10);
    EXPECT_TRUE(blind.IsActive());
    RunFrames(1);
    EXPECT_FALSE(blind.IsActive());
}
}  // namespace
}  // namespace ScriptEngine
