#include "engine/SiteConfig.h"
#include "engine/player/PlaySetting.h"
#include "engine/player/cache/TextureManager.h"
#include "engine/player/stage/BlindEffect.h"
#include "engine/player/stage/FlashEffect.h"
#include "platform/host/HostRecord.h"
#include "tests/engine/StageTest.h"

namespace ScriptEngine {
namespace {

using enum CameraEffectType;

struct Delivering : StageTest {
    Script script;
};

// Of a camera's acts the last blind wins, a none clears nothing, and a flash goes beside it.
TEST_F(Delivering, TheLastCameraEffectWinsAndAFlashGoesBesideIt) {
    auto& piece = script.Say("look");
    script.Show(piece, kRed);
    auto& camera = piece.Add<ArticleCamera>();
    for (CameraEffectType effect : {SHUTTER_IN, FADE_OUT, FLASH, NONE}) camera.Add<ActEffect>().Camera = effect;
    script.Say("after");
    BuildStage();
    RunFrames(6);  // till the blind has made its pictures
    Play(script);
    BlindEffect& blind = *BlindEffect::Singleton();
    EXPECT_TRUE(blind.IsActive());
    bool flashed = false;
    for (int frame = 0; frame < FlashEffect::STEP_MAX; ++frame) {
        flashed |= FlashEffect::Singleton()->TextureObject->color.a == 1;
        RunFrames();
    }
    EXPECT_TRUE(flashed);
    ASSERT_TRUE(RunUntil([&] { return !blind.IsActive(); }));
    // A fade out ends dark; the shutter opening before it would end on the red picture.
    EXPECT_THAT(At(Screen::Width() / 2, Screen::Height() / 2), LooksLike(Color::Black()));
}

// A piece that asks shows its text and choices, but its movie and camera wait: they are not played.
TEST_F(Delivering, APieceWithAChoiceKeepsItsMovieAndCamera) {
    script.Say("before");
    auto& piece = script.Piece("ask");
    piece.Add<ArticleText>().Message = "pick";
    auto& selector = piece.Add<ArticleSelector>();
    for (const char* text : {"left", "right"}) {
        auto& choice = selector.Add<ArticleChoice>();
        choice.Text = text;
        choice.ToLabel = "end";
    }
    piece.Add<ArticleMovie>().Name = "held.avi";
    piece.Add<ArticleCamera>().Add<ActEffect>().Camera = FADE_IN;
    script.Say("done", "end");
    BuildStage();
    std::vector<std::string> movies;
    Engine().Engine2Site.OnPlayMovie.Add(
        [&](std::shared_ptr<ArticleMovie> movie, Action) { movies.push_back(movie ? movie->Name : "-"); });
    Play(script);
    TapStage();
    RunSeconds(1);
    ASSERT_EQ(Message(), "pick");
    EXPECT_TRUE(app.choose);
    EXPECT_THAT(movies, testing::Not(testing::Contains("held.avi")));
    EXPECT_FALSE(BlindEffect::Singleton()->IsActive());
}

// A vibration act shakes the phone once, and only while the reader allows it.
TEST_F(Delivering, AVibrationActShakesOnlyWhenTheReaderAllowsIt) {
    const auto allow = [](bool allows) {
        PlaySetting setting = Engine().Setting();
        setting.EnableVibrate = allows;
        Engine().OnReceivePlaySetting(setting);
    };
    for (const char* text : {"shake", "again"}) {
        script.Say(text).Add<ArticleCamera>().Add<ActEffect>().Device = DeviceEffectType::VIBRATION;
    }
    script.Say("still");
    BuildStage();
    allow(false);
    Play(script);
    EXPECT_TRUE(HostRecord::SubjectsOf("Device::Vibrate").empty());
    EXPECT_FALSE(BlindEffect::Singleton()->IsActive());
    allow(true);
    TapStage();
    RunSeconds(1);
    ASSERT_EQ(Message(), "again");
    EXPECT_EQ(HostRecord::SubjectsOf("Device::Vibrate").size(), 1u);
}

// While a choice waits, a step is not counted against the pictures: those the choice's piece shows stay in the cache
// however long the reader takes over a run of choices, and the plain pieces after them age the cache again.
TEST_F(Delivering, AChoiceLeavesThePictureCacheAlone) {
    using enum TextureManager::MemoryType;
    const int count = Site::SystemConfig::Instance().TextureAliveCount() + 2;
    for (int i = 0; i < count; ++i) script.Ask({{"go", "q" + std::to_string(i + 1)}}, "q" + std::to_string(i));
    for (int i = 0; i < count + 2; ++i) script.Say("plain", i == 0 ? "q" + std::to_string(count) : "");
    Play(script);
    TextureManager& cache = TextureManager::Singleton();
    cache.Register(::Texture::Create(1, 1), "held", DYNAMIC);
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(app.choose) << i;
        std::exchange(app.choose, {})(0);
        RunFrames(1);
    }
    ASSERT_EQ(Message(), "plain");
    EXPECT_NE(cache.Get("held", false), nullptr);
    cache.Register(::Texture::Create(1, 1), "aged", DYNAMIC);
    for (int i = 0; i < count; ++i) {
        TapStage();
        RunSeconds(0.5);
    }
    EXPECT_EQ(cache.Get("aged", false), nullptr);
}

}  // namespace
}  // namespace ScriptEngine
