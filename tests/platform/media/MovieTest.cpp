/*
 * Makes a movie that is red, green and blue for a second each, and reads the hue of a pixel after
 * a known time to tell where playback stands. Playback is tried on a Picture in the scene, full
 * screen and as a rewarded video, also with files that are broken or damaged.
 * MediaProbe::RefreshMovies comes before a pixel is read, and the time spent in Listen counts as
 * playing time, so the order of the steps decides which colour is due.
 */
#include "platform/backend/MediaProbe.h"
#include "platform/core/Screen.h"
#include "platform/draw/Renderer.h"
#include "platform/host/RewardedVideo.h"
#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "platform/media/FullScreenMovie.h"
#include "platform/media/Modules.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Picture.h"
#include "tests/platform/media/MediaTest.h"
#include "tests/support/Gestures.h"

namespace {

using FullScreenMovie::Skip;
using testing::ElementsAre;

/// The channels that are bright, as in "r"; empty for black.
std::string Hue(Color color) {
    // The threshold leaves room for the shift that lossy encoding gives a colour; white comes out
    // as "rgb".
    return std::string(color.r > 0.8f ? "r" : "") + (color.g > 0.8f ? "g" : "") + (color.b > 0.8f ? "b" : "");
}

class MovieTest : public MediaTest {
protected:
    /// 64x32: a second each of red, green and blue.
    std::filesystem::path MakeMovie(const std::string& name = "movie.mp4", const std::string& sound = Tone({440}, 3)) {
        // With +faststart the index lies ahead of the frames, on which the tests with truncated
        // files depend: the front part of the file still describes the whole movie. A key frame at
        // least every 10 frames lets decoding recover soon after damage. An empty `sound` leaves
        // the movie without an audio track.
        return Encode(name,
                      "-f lavfi -i 'color=red:64x32:d=1[a];color=lime:64x32:d=1[b];color=blue:64x32:d=1[c];"
                      "[a][b][c]concat=3' " +
                          sound + "-g 10 -pix_fmt yuv420p -movflags +faststart");
    }

    VideoPlayer& MakePlayer(const std::filesystem::path& file) {
        Node& node = Node::Create("Surface");
        node.Add<Picture>();
        VideoPlayer& player = node.Add<VideoPlayer>();
        player.SetFile(file);
        return player;
    }

    static std::string HueOn(const VideoPlayer& player) {
        MediaProbe::RefreshMovies();
        // The middle of the 64x32 frame, away from its edges.
        return Hue(player.Get<Picture>().texture->GetPixel(32, 16));
    }

    static std::string HueOnScreen(int x, int y) {
        MediaProbe::RefreshMovies();
        return Hue(Renderer::Capture()->GetPixel(x, y));
    }
};

TEST_F(MovieTest, ASurfaceShowsTheFramesInTimeWithTheSound) {
    AudioLoopback::Start();
    VideoPlayer& player = MakePlayer(MakeMovie());
    player.volume = 0.5f;
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Get<Picture>().texture->Width(), 64);
    EXPECT_EQ(HueOn(player), "r");
    // One channel spread over two loses 3 dB.
    EXPECT_NEAR(Listen().Level(440), 0.4 * 0.5 * std::sqrt(0.5), 0.02);
    // Listen has used 0.3 s, so the readings fall at about 0.9 s (red), 1.1 s (green) and 2.9 s
    // (blue), and the movie is over at 3.1 s.
    RunSeconds(0.6);
    EXPECT_EQ(HueOn(player), "r");
    RunSeconds(0.2);
    EXPECT_EQ(HueOn(player), "g");
    RunSeconds(1.8);
    EXPECT_EQ(HueOn(player), "b");
    EXPECT_TRUE(player.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(Listen().samples, testing::Each(0));
}

TEST_F(MovieTest, ASilentMovieLoopsUntilItsSurfaceIsHidden) {
    AudioLoopback::Start();
    VideoPlayer& player = MakePlayer(MakeMovie("silent.mp4", ""));
    player.loop = true;
    ASSERT_TRUE(player.Play());
    // Read at 0.5, 1.5, 2.5, 3.5 and 4.5 s, so the last two hues come from the second pass.
    for (const char* hue : {"r", "g", "b", "r", "g"}) {
        RunSeconds(0.5);
        EXPECT_EQ(HueOn(player), hue);
        RunSeconds(0.5);
    }
    // Hiding without a pause ends the movie: Play is refused while the surface is hidden, and
    // afterwards starts again from red.
    player.SetActive(false);
    EXPECT_FALSE(player.Play());
    player.SetActive(true);
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(HueOn(player), "r");
}

// Loaded, the decoders hold some 20 MiB: they go a while after the last movie, and come back for the next.
TEST_F(MovieTest, TheDecodersAreUnloadedAWhileAfterTheLastMovieEnds) {
    if (!Modules::kUnloads) GTEST_SKIP() << "this build keeps its modules loaded for the leak checker";
    const std::filesystem::path file = MakeMovie("silent.mp4", "");
    // The second round shows that the decoders load again after they were unloaded.
    for (int showing = 0; showing < 2; ++showing) {
        VideoPlayer& player = MakePlayer(file);
        ASSERT_TRUE(player.Play());
        RunSeconds(0.5);
        EXPECT_EQ(HueOn(player), "r");
        player.GetNode().Destroy();
        // Still loaded after 5 s and gone after 11 s, so the delay has to lie between the two.
        RunSeconds(5);
        EXPECT_TRUE(Modules::IsLoaded("movie"));
        RunSeconds(6);
        EXPECT_FALSE(Modules::IsLoaded("movie")) << "showing " << showing;
    }
}

TEST_F(MovieTest, APausedMovieGoesOnWhereItWasAlsoAfterItsSurfaceWasHidden) {
    AudioLoopback::Start();
    VideoPlayer& player = MakePlayer(MakeMovie());
    ASSERT_TRUE(player.Play());
    RunSeconds(1.2);
    ASSERT_EQ(HueOn(player), "g");
    // Pausing before the surface is hidden is what keeps the place; a movie hidden while it plays
    // starts over.
    player.Pause();
    player.SetActive(false);
    RunSeconds(3);
    player.SetActive(true);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(Listen().samples, testing::Each(0));
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(HueOn(player), "g");
    EXPECT_GT(Listen().Level(440), 0.05);
    // Playback resumed at about 1.2 s, and Listen took 0.3 s, so this reaches 2.5 s, in the blue.
    RunSeconds(1);
    EXPECT_EQ(HueOn(player), "b");
}

TEST_F(MovieTest, ABrokenFileIsRefusedByName) {
    const std::string good = Files::Read(MakeMovie());
    const auto file = dataDir.path / "broken.mp4";
    // The fourth case keeps the index but has no frames, the fifth is a playlist that names a
    // movie that does exist beside it, and the last is a valid file with sound but no picture.
    const std::string cases[] = {"",
                                 "<html>Not found</html>",
                                 good.substr(0, 200),
                                 good.substr(0, good.find("mdat")),
                                 "ffconcat version 1.0\nfile movie.mp4\n",
                                 Files::Read(Encode("a.mp4", Tone({440}, 1)))};
    // The file does not exist yet at this point.
    EXPECT_FALSE(MakePlayer(file).Play());
    for (const std::string& bytes : cases) {
        Files::Write(file, bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Await(FullScreenMovie::Play(file, Skip::ByTap))) << "case " << &bytes - cases;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file.string()));
        // A refused movie must not leave the scene frozen behind it.
        EXPECT_FALSE(Runtime::IsFrozen());
    }
}

TEST_F(MovieTest, AFileDamagedHalfWayStillEnds) {
    AudioLoopback::Start();
    std::string bytes = Files::Read(MakeMovie());
    // 500 bytes in the middle are overwritten and the last quarter is cut off. The index at the
    // front survives, so Play still succeeds.
    bytes.replace(bytes.size() / 2, 500, 500, '\x55').resize(bytes.size() * 3 / 4);
    Files::Write(dataDir.path / "damaged.mp4", bytes);
    VideoPlayer& player = MakePlayer(dataDir.path / "damaged.mp4");
    ASSERT_TRUE(player.Play());
    // The comma expression refreshes the movies at each check. The limit is just above the 3 s
    // that the index promises.
    EXPECT_TRUE(RunUntil([&] { return MediaProbe::RefreshMovies(), !player.IsPlaying(); }, 3.2));
}

Task CountFrames(int* count) {
    while (true) {
        co_await NextFrame();
        ++*count;
    }
}

TEST_F(MovieTest, AFullScreenMovieHoldsTheSceneUntilItEnds) {
    int sceneFrames = 0;
    StartResidentTask(CountFrames(&sceneFrames));
    Picture& scene = Node::Create("Scene").Add<Picture>();
    scene.texture = Texture::White();
    scene.SetSize(4, 4);
    const double sceneTime = Clock::Time();

    const auto file = MakeMovie();
    ASSERT_TRUE(FullScreenMovie::Show(file, Skip::Never));
    // A second movie is refused while one is showing.
    EXPECT_FALSE(FullScreenMovie::Show(file, Skip::Never));
    RunSeconds(1.2);
    // With Skip::Never neither the tap nor the back key may end the movie, as the green that
    // follows shows.
    TapAt({240, 427});
    PressBack();
    // On 480 by 854 the 2:1 movie fills the width and is 240 high, from y = 307 to 547. So (2,
    // 427) is inside it and (240, 700) in the black below.
    EXPECT_EQ(HueOnScreen(2, 427), "g");
    EXPECT_EQ(HueOnScreen(240, 700), "");
    Screen::SetOrientation(Screen::Orientation::Landscape);
    RunFrames();
    // Turned to 854 by 480, the movie is 427 high, from about y = 27 to 453, so this point is near
    // its lower right corner.
    EXPECT_EQ(HueOnScreen(850, 440), "g");

    ASSERT_TRUE(RunUntil([] { return !FullScreenMovie::IsShowing(); }, 2));
    // The counting task and the clock both stand still for the whole movie, then go on with the
    // first frame after it.
    EXPECT_EQ(sceneFrames, 0);
    EXPECT_EQ(Clock::Time(), sceneTime);
    RunFrames();
    EXPECT_EQ(sceneFrames, 1);
    EXPECT_GT(Clock::Time(), sceneTime);
    EXPECT_EQ(HueOnScreen(240, 400), "rgb");
}

Task WatchForInput(bool* wasSeen) {
    co_await WaitUntil([] { return Input::WasBackPressed() || Input::WasReleased(); });
    *wasSeen = true;
}

TEST_F(MovieTest, TheTapOrKeyThatSkipsDoesNotReachTheScene) {
    bool wasSeen = false;
    StartResidentTask(WatchForInput(&wasSeen));
    const auto file = MakeMovie();
    for (const Action& skip : {Action([] { TapAt({10, 10}); }), Action(&PressBack)}) {
        ASSERT_TRUE(FullScreenMovie::Show(file, Skip::ByTap));
        RunFrames(3);
        skip();
        EXPECT_FALSE(FullScreenMovie::IsShowing());
        // The scene runs again in these frames, so input left over from the skip would show up
        // here.
        RunFrames(3);
        EXPECT_FALSE(wasSeen);
    }
}

TEST_F(MovieTest, OnlyAVideoWatchedToItsEndIsRewarded) {
    const auto file = MakeMovie("Movies/rewarded.mp4");
    Resources::AddRoot(dataDir.path);
    std::vector<std::string> events;
    // The callbacks hold `events` by reference, so they must not be called after this test has
    // returned.
    const auto note = [&](const char* name) { return [&events, name] { events.push_back(name); }; };
    const RewardedVideo::Listener listener{note("rewarded"), note("closed"), note("failed")};
    ASSERT_TRUE(RewardedVideo::IsAvailable());

    RewardedVideo::Show("1", listener);
    RunSeconds(1);
    Tap(Scene::Find("CloseButton"));
    // Long enough for the movie to have reached its end, had closing not stopped it; no reward may
    // follow.
    RunSeconds(3);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("closed"));

    RewardedVideo::Show("1", listener);
    RunSeconds(1);
    TapAt({240, 427});
    // 3.2 s in all, just past the end: the tap in the middle did not cut the video short, and the
    // reward comes before the closing.
    RunSeconds(2.2);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("rewarded", "closed"));

    // A video that cannot be played reports its failure alone, without "closed".
    Files::Write(file, "broken");
    RewardedVideo::Show("1", listener);
    RunFrames();
    EXPECT_THAT(events, ElementsAre("failed"));
}

}  // namespace
