/*
 * Plays whole scripts through the engine on a built stage and checks what the app is told. Play
 * gives the engine a script, taps or Engine calls move it, and RunFrames, RunSeconds and RunUntil
 * let time pass. The engine reports through the Engine2Site hooks, and the fixture's app keeps the
 * texts, events and marks it was told, along with the callback that answers a choice. Tests about
 * loading write the cache file themselves, and PlayingBlocks reads whole blocks in place of single
 * texts.
 */
#include "engine/player/audio/AudioPlayer.h"
#include "engine/player/dialogs/NErrorDialog.h"
#include "engine/player/stage/ImageEffect.h"
#include "platform/host/HostRecord.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Panel.h"
#include "tests/engine/DialogsTest.h"

namespace ScriptEngine {
namespace {

struct Playing : StageTest {
    static Color Backdrop() {
        const auto texture = Scene::Find("back-images/background").Get<ImageEffect>().EffectTexture();
        return texture ? texture->GetPixel(0, 0) : Color::Clear();
    }

    // Answering "left" reads on through "right" and "last", since nothing jumps over them;
    // answering "right" skips "left".
    void SayUpToAChoice() {
        script.Say({"one", "two", "three"});
        script.Ask({{"left", "left"}, {"right", "right"}});
        script.Say({"left", "right", "last"});
    }

    Script script;
};

TEST_F(Playing, TapsReadAScriptToItsEndAndTheAppStartsTheNext) {
    script.Show(script.Say("Hello, [USER_FIRST_NAME]."), kRed);
    script.Say("Bye.");
    BuildStage();
    RunFrames(3);
    // With no script there yet, the engine asks the app again from frame to frame.
    EXPECT_GE(app.fetches, 3);
    Play(script);
    EXPECT_EQ(Backdrop(), kRed);

    TapStage(2);
    EXPECT_THAT(app.texts, ElementsAre("Hello, Ada.", "Bye."));
    EXPECT_TRUE(app.isLoading);
    RunFrames(5);
    EXPECT_THAT(app.events, ElementsAre("loaded 101", "ended"));

    // The file is in the cache before the id is named, so the engine finds it when it turns to
    // 102.
    Files::Write(CacheFile("102"), script.Package());
    Engine().GetConfig()->GotoScenarioId = "102";
    ASSERT_TRUE(RunUntil([&] { return !app.isLoading; }));
    Engine().OnReceiveJumpOrder(StoryJumpType::END);
    Engine().Finish();
    EXPECT_THAT(app.events, ElementsAre("loaded 101", "ended", "loaded 102", "left"));
}

TEST_F(Playing, ATapGoesToTheAppFirstThenToAStreamingText) {
    script.Say({"one", "two"});
    Play(script);
    // Each hook flips its flag as it answers. The first tap finds the menu open and stops there;
    // the second passes the menu and finds the text unfinished; the third finds both done and
    // steps.
    bool isMenuOpen = true, isComplete = false;
    Engine().Engine2Site.OnPressAnywhere.Set([&] { return std::exchange(isMenuOpen, false); });
    Engine().Engine2Site.OnShowFullText.Set([&] { return std::exchange(isComplete, true); });
    // Each step marks the place it reached, under no script's name.
    int marks = 0;
    Engine().Engine2Site.OnMarkScriptMilestone.Set(
        [&](const std::optional<std::string>& script, int, const std::optional<std::string>&) {
            EXPECT_FALSE(script.has_value());
            ++marks;
        });
    TapStage();
    EXPECT_FALSE(isComplete);
    TapStage();
    EXPECT_EQ(Message(), "one");
    TapStage();
    EXPECT_EQ(Message(), "two");
    // Of the three taps only the last makes a step, and the hook was set after the first piece had
    // been shown.
    EXPECT_EQ(marks, 1);
}

TEST_F(Playing, TapsAreHeldDuringABlindAndAMove) {
    auto& camera = script.Say("fade").Add<ArticleCamera>();
    camera.Add<ActEffect>().Camera = CameraEffectType::FADE_IN;
    camera.Add<ActEffect>().Device = DeviceEffectType::VIBRATION;
    auto& glide = script.Show(script.Say("move"), kRed).Add<ActMoveSequence>();
    glide.Span = 1;
    glide.Add({0, 0}).Add({1, 0});
    script.Say("still");
    Play(script);
    // Three taps during the effect change nothing, and the message is still the same 2 seconds
    // later, so held taps are dropped and not saved up. The next single tap then steps.
    for (const char* held : {"fade", "move"}) {
        TapStage(3);
        EXPECT_EQ(Message(), held);
        RunSeconds(2);
        EXPECT_EQ(Message(), held);
        TapStage();
    }
    EXPECT_EQ(Message(), "still");
    EXPECT_THAT(HostRecord::SubjectsOf("Device::Vibrate"), IsEmpty());

    Engine().OnSetVibration(true);
    // Loading at the first label in the history plays "fade" again, this time with vibration on.
    Engine().OnLoadScript(kScriptId, 1, Engine().Player.HistoryLabels()["story"][size_t{0}].ToString());
    EXPECT_EQ(HostRecord::SubjectsOf("Device::Vibrate").size(), 1u);
}

TEST_F(Playing, AutoStepsWhenTheTextIsShownAndATapOnlyStopsIt) {
    script.Say({"one", "two", "three"});
    Play(script);
    bool isShown = false;
    float wait = 0;
    // Answers true a single time for each setting of isShown, so the frames that follow bring one
    // step and no more.
    Engine().Engine2Site.IsFullTextShown.Set([&] { return std::exchange(isShown, false); });
    Engine().Engine2Site.OnSetTextOption.Set([&](float, float given, Color) { wait = given; });
    Engine().OnAutoForward();
    // A second call does not switch auto off: the step below still comes.
    Engine().OnAutoForward();
    EXPECT_EQ(wait, 100);
    RunFrames(5);
    isShown = true;
    RunFrames(5);
    EXPECT_TRUE(app.showsForward);

    // The tap returns the speed to manual and is used up by that, so "three" is not shown.
    TapStage();
    EXPECT_THAT(app.texts, ElementsAre("one", "two"));
    EXPECT_EQ(Engine().Progress().CurrentSpeed, TextSpeed::MANUAL_NORMAL);
    EXPECT_FALSE(app.showsForward);
}

TEST_F(Playing, SkipRestsAtAChoiceAndGoesOnAfterIt) {
    SayUpToAChoice();
    Play(script);
    Engine().OnFastForward();
    RunSeconds(1);
    EXPECT_THAT(app.texts, ElementsAre("one", "two", "three"));
    EXPECT_FALSE(app.showsSkip);

    app.choose(1);
    EXPECT_TRUE(app.showsSkip);
    RunSeconds(1);
    EXPECT_THAT(app.texts, ElementsAre("one", "two", "three", "right", "last"));
    EXPECT_EQ(Engine().PlayerChoiced(), (Json{{"1", "2"}}));
}

// The mark comes back with the answer, also when the answer leads straight to another choice.
TEST_F(Playing, SkipsMarkComesBackWithEachAnswer) {
    script.Say("one");
    script.Ask({{"left", "second"}, {"right", "second"}});
    script.Ask({{"up", "last"}, {"down", "last"}}, "second");
    script.Say("last", "last");
    Play(script);
    Engine().OnFastForward();
    RunSeconds(1);
    EXPECT_FALSE(app.showsSkip);
    // This answer leads to the second choice with no frame between, and the mark must be on all
    // the same.
    app.choose(0);
    EXPECT_TRUE(app.showsSkip);
}

TEST_F(Playing, TheJumpOrderStopsAtTheChoiceWithAllOfItInTheHistory) {
    SayUpToAChoice();
    Play(script);
    Engine().OnReceiveJumpOrder(StoryJumpType::SELECTOR);
    // "two" is passed without being shown, while the history still takes it in.
    EXPECT_THAT(app.texts, ElementsAre("one", "three"));
    EXPECT_THAT(Engine().PlayerTextHistory(), ElementsAre("\none", "\ntwo", "\nthree"));
    EXPECT_TRUE(app.choose);
}

TEST_F(Playing, RewindRunsBackToTheStartAndReadingGoesOnFromThere) {
    script.Show(script.Say("one"), kRed);
    script.Say({"two", "three"});
    Play(script);
    TapStage(2);
    EXPECT_NE(Backdrop(), kRed);
    // The first step back is made within the call; the next one needs frames.
    Engine().OnReceiveTextProgress({TextSpeed::AUTO_BACK});
    EXPECT_EQ(Message(), "two");
    EXPECT_TRUE(app.showsBackward);

    RunFrames(5);
    EXPECT_EQ(Message(), "one");
    EXPECT_EQ(Backdrop(), kRed);
    EXPECT_TRUE(Engine().Progress().IsManual() && !app.showsBackward);
    TapStage();
    EXPECT_EQ(Message(), "two");
    // Rewinding removes nothing from the history, and reading "two" again adds no second entry.
    EXPECT_EQ(Engine().PlayerTextHistory().size(), 3u);
}

TEST_F(Playing, AMovieAndAPlayerOrderAdvanceByThemselves) {
    script.Piece().Add<ArticleMovie>().Name = "unplayable.avi";
    script.Piece().Add<ArticleMovie>().Name = "another.avi";
    // Moves the script past "passing" without a tap; "resting" carries no such order, so the
    // reading stops there.
    script.Say("passing").Add<ArticlePlayer>().Add<ActPlayerOrder>().Order = PlayerOrderType::NEXT;
    script.Say({"resting", "unread"});
    Play(script);
    RunSeconds(1);
    EXPECT_THAT(app.texts, ElementsAre("passing", "resting"));
}

// A package cut short in its last picture holds a whole script, but is no story: played, it would show the cut
// picture and keep the file as if it were whole.
TEST_F(Playing, AnUnreadableScriptIsFetchedOnceMoreAndThenReported) {
    script.Say("mended");
    script.story->Resources.Set("bg.png", {"bg.png", std::string(40, 'p')});
    BuildStage();
    Layout::Instantiate("Story/Dialogs/Error", Scene::Find("camera_widget/center")).Get<Panel>().depth = 2000;
    int downloads = 0;
    std::string served = script.Package();
    served.resize(served.size() - 3);
    Engine().Engine2Site.OnBeforeLoadScript.Set([&](auto) {
        ++downloads;
        Files::Write(CacheFile(), served);
    });
    // The empty file accounts for the first failed read, so one download follows. In the next test
    // no file is written at the start, and the two attempts show up as two downloads.
    Files::Write(CacheFile(), "");
    RunSeconds(1);
    EXPECT_EQ(downloads, 1);
    EXPECT_FALSE(Files::Exists(CacheFile()));
    EXPECT_THAT(TakeErrors(), HasSubstr("OnError(): CanNotDownloadStory"));
    ASSERT_TRUE(NErrorDialog::Singleton()->IsShown());
    EXPECT_THAT(NErrorDialog::Singleton()->LabelMessage->Text(), HasSubstr("Failed to read data."));

    // The hook holds served by reference, so the next download writes the mended package.
    served = script.Package();
    Tap(NErrorDialog::Singleton()->Find("Frame/Retry"));
    RunSeconds(1);
    EXPECT_THAT(app.texts, ElementsAre("mended"));
}

TEST_F(Playing, AScriptWithNothingToShowIsFetchedOnceMoreAndThenReported) {
    BuildStage();
    Layout::Instantiate("Story/Dialogs/Error", Scene::Find("camera_widget/center")).Get<Panel>().depth = 2000;
    int downloads = 0;
    std::string served = script.Package();  // a sheet without a piece
    Engine().Engine2Site.OnBeforeLoadScript.Set([&](auto) {
        ++downloads;
        Files::Write(CacheFile(), served);
    });
    RunSeconds(1);
    EXPECT_EQ(downloads, 2);
    EXPECT_THAT(app.events, IsEmpty());
    EXPECT_THAT(TakeErrors(), HasSubstr("there is no piece to start at in 101"));
    ASSERT_TRUE(NErrorDialog::Singleton()->IsShown());

    script.Say("mended");
    served = script.Package();
    Tap(NErrorDialog::Singleton()->Find("Frame/Retry"));
    RunSeconds(1);
    EXPECT_THAT(app.texts, ElementsAre("mended"));
}

TEST_F(Playing, FinishingWhileAScriptStartsShowsNothingOfIt) {
    script.Say("never");
    BuildStage();
    Files::Write(CacheFile(), script.Package());
    // Finishes in the middle of the start. Add leaves the app's own handler in place, which is why
    // "loaded 101" is still recorded.
    Engine().Engine2Site.OnAfterLoadScript.Add([](auto) { Engine().Finish(); });
    RunSeconds(1);
    EXPECT_THAT(app.events, ElementsAre("loaded 101", "left"));
    EXPECT_TRUE(app.isLoading);
}

using PlayingWithDialogs = DialogsTest;

TEST_F(PlayingWithDialogs, AutoSkipAndRewindKeepPaceWithTheTextBox) {
    Script script;
    script.Say({"one", "two", "three"});
    Ask(script, SelectorStyleType::DEFAULT, {"left", "right"});
    script.Say({"four", "five"});
    Read(script);

    Engine().OnAutoForward();
    RunSeconds(1);
    EXPECT_EQ(Message(), "one");
    ASSERT_TRUE(RunUntil([] { return Message() == "two"; }));
    Engine().OnFastForward();
    TapChoice(1);
    ASSERT_TRUE(RunUntil([] { return Message() == "five"; }));
    TapStage();

    Engine().OnReceiveTextProgress({TextSpeed::AUTO_BACK});
    ASSERT_TRUE(RunUntil([] { return Engine().Progress().IsManual(); }));
    // Rewind stops at the first piece after the choice, because going back does not cross it.
    EXPECT_EQ(Message(), "right");
    EXPECT_THAT(Engine().PlayerTextHistory(), ElementsAre("\none", "\ntwo", "\nthree", "\nright", "\nfour", "\nfive"));
}

// Writes each block as one event: the messages in order, "?" for a line without text such as the
// choice, then the status. A block of two texts and a choice reads "two three ? Playing".
struct PlayingBlocks : Playing {
    // The setting and the hooks come before Play, because the first block arrives while the script
    // starts.
    void Start() {
        BuildStage();
        Engine().OnReceivePlaySetting({.PlayMode = E_PlayMode::novel, .BgmOnOFf = false});
        const auto take = [this](const NovelBlockData& block) {
            std::string lines;
            for (const Line& line : block.Lines) lines += line.articleText ? line.articleText->Message + " " : "? ";
            app.events.push_back(lines + EnumName(block.playStatus));
            app.choose = block.CallBack_SelectChoice;
        };
        Engine().Engine2Site.OnShowNovelBlock.Set(take);
        Engine().Engine2Site.OnShowChatBlock.Add(take);
        Play(script);
    }
};

TEST_F(PlayingBlocks, ANovelBlockBeginsAfterTheCurrentPiece) {
    SayUpToAChoice();
    Start();
    EXPECT_EQ(Engine().AudioPlayerBgm->MasterVolume(), 0);
    // "left" becomes the current piece and so is missing from the next block, just as "one" was
    // from the first.
    app.choose(0);
    EXPECT_THAT(app.events, ElementsAre("loaded 101", "two three ? Playing", "ended", "right last Finished"));
    EXPECT_THAT(app.texts, IsEmpty());
    // A block that the host has not filled is empty.
    EXPECT_EQ(NovelBlockData().playStatus, Player::StatusType::None);
    EXPECT_EQ(ChatBlockData().playStatus, Player::StatusType::None);
}

TEST_F(PlayingBlocks, AChatBlockBeginsWithItAndNamesThePictures) {
    struct Chat : Host {
        // Sends the pieces to the chat hook although the setting asks for novel mode.
        bool IsChatOrComicStory() const override { return true; }
    };
    Host::Install(std::make_unique<Chat>());
    SayUpToAChoice();
    script.Show(script.Say("stamp"), kRed);
    Start();
    std::vector<Image> images;
    // Added after Start, so it catches just the block after the answer: "right", "last" and
    // "stamp" give three images, and the third names the red picture.
    Engine().Engine2Site.OnShowChatBlock.Add([&](const ChatBlockData& block) { images = block.Images; });
    app.choose(1);
    EXPECT_THAT(app.events, ElementsAre("loaded 101", "one two three ? Playing", "ended", "right last stamp Finished"));
    ASSERT_EQ(images.size(), 3u);
    EXPECT_THAT(images[2].imageName, ElementsAre(kRed.ToHex() + ".png"));
}

}  // namespace
}  // namespace ScriptEngine
