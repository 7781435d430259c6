/*
 * Plays a script of twenty lines and a choice, and works the story's menu and its dialogs by
 * tapping them as a reader would. Several tests go through Choose, which opens the menu, taps one
 * entry and checks that the menu closes; the effect is then read from the engine, the message on
 * the stage or the dialog's own parts. What a tap starts may take frames to show, so the tests run
 * frames or wait with RunUntil where needed.
 */
#include "engine/player/dialogs/NErrorDialog.h"
#include "engine/player/dialogs/NFinishDialog.h"
#include "engine/player/dialogs/NHistoryDialog.h"
#include "engine/player/dialogs/NJumpDialog.h"
#include "engine/player/dialogs/NOptionSocialDialog.h"
#include "platform/host/HostRecord.h"
#include "platform/ui/Button.h"
#include "tests/engine/DialogsTest.h"

namespace ScriptEngine {
namespace {

class MenuTest : public DialogsTest {
protected:
    MenuTest() {
        // Twenty lines are enough for the history to outgrow its view, which the scrolling test
        // needs.
        for (int line = 1; line <= 20; ++line) script.Say("Line " + std::to_string(line));
        Ask(script, SelectorStyleType::DEFAULT, {"Stay", "Go"});
        Read(script);
    }

    void Choose(const std::string& entry) {
        ui->Find("Menu/MenuDialog").position = {30, 40};  // the menu opens at the middle wherever it was left
        Tap(ui->Find("Menu/MenuButton"));
        EXPECT_EQ(ui->Find("Menu/MenuDialog").position, Vec2());
        Tap(ui->Find("Menu/MenuDialog/Frame/" + entry));
        EXPECT_FALSE(ui->Find("Menu/MenuDialog").IsActive());
    }

    // The speed's picture, and the button's face at rest, hovered and pressed.
    static void ExpectFaces(const Node& mark, const std::string& sprite) {
        const Button& button = mark.Get<Button>();
        for (const Button::State state : {Button::State::Normal, Button::State::Hover, Button::State::Pressed}) {
            EXPECT_EQ(button.SpriteOf(state), sprite) << static_cast<int>(state);
        }
    }

    Script script;
};

// Only a speed of automatic play changes the pictures; nothing hides the mark.
TEST_F(MenuTest, TheAutoPlayMarkShowsTheSpeedOfAutomaticPlayOnly) {
    const struct {
        std::optional<TextSpeed> speed;
        bool isShown;
        const char* sprite;
    } kCases[] = {
        {TextSpeed::AUTO_HIGH, true, "autoplay_3"},  {TextSpeed::SKIP, true, "autoplay_3"},
        {std::nullopt, false, "autoplay_3"},         {TextSpeed::AUTO_NORMAL, true, "autoplay_2"},
        {TextSpeed::MANUAL_LOW, true, "autoplay_2"}, {TextSpeed::AUTO_LOW, true, "autoplay_1"},
    };
    Node& mark = ui->Find("Dialogs/TextArea/AutoPlayDialog");
    // The rows build on one another: SKIP keeps autoplay_3 from the row before, and MANUAL_LOW
    // keeps the autoplay_2 that AUTO_NORMAL set.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.sprite);
        NAutoPlayDialog::Singleton()->Show(c.speed ? std::optional(TextProgress{*c.speed}) : std::nullopt);
        EXPECT_EQ(mark.IsActiveSelf(), c.isShown);
        EXPECT_EQ(mark.Find<Sprite>("Speed").SpriteName(), c.sprite);
        ExpectFaces(mark, c.sprite);
    }
}

TEST_F(MenuTest, AutoPlaysWithoutTheReadyMarkAndItsMarkCyclesTheSpeed) {
    Choose("Auto");
    Node& mark = ui->Find("Dialogs/TextArea/AutoPlayDialog");
    // Automatic play begins at the low speed, so three taps go round through normal and high and
    // back to low.
    for (const char* sprite : {"autoplay_2", "autoplay_3", "autoplay_1"}) {
        Tap(mark);
        EXPECT_EQ(mark.Find<Sprite>("Speed").SpriteName(), sprite);
        ExpectFaces(mark, sprite);
    }
    EXPECT_EQ(Engine().Progress().CurrentSpeed, TextSpeed::AUTO_LOW);
    ASSERT_TRUE(RunUntil([] { return Message() == "Line 2"; }));
    EXPECT_TRUE(RunUntil([&] { return Message() == "Line 3" || ui->Find("Dialogs/TextArea/ReadyDialog").IsActive(); }));
    EXPECT_EQ(Message(), "Line 3");
    TapStage();
    EXPECT_FALSE(mark.IsActive());
}

TEST_F(MenuTest, FastForwardThenRewind) {
    Choose("Fast");
    ASSERT_TRUE(RunUntil([] { return Message() == "Line 3"; }));
    Choose("Back");
    EXPECT_TRUE(RunUntil([] { return Message() == "Line 2"; }));
}

TEST_F(MenuTest, SkipStopsAtTheChoiceAndALongHistoryOpensAtItsEnd) {
    const auto history = NHistoryDialog::Singleton();
    Choose("History");
    EXPECT_EQ(history->ScrollView->Amount(), 0);
    TapAt({10, 10});
    EXPECT_FALSE(history->IsShown());
    EXPECT_EQ(Message(), "Line 1");

    Choose("Skip");
    EXPECT_EQ(NJumpDialog::Singleton()->LabelNotice->Text(), NJumpDialog::EXIST_CHOICE);
    Tap(ui->Find("Menu/JumpDialog/Frame/Yes"));
    ASSERT_TRUE(RunUntil([] { return NSelectorController::Singleton()->IsShown(); }));

    Choose("History");
    EXPECT_THAT(history->LabelComponent->PlainText(), testing::EndsWith("Line 20"));
    EXPECT_EQ(history->ScrollView->Amount(), 1);
    // A drag scrolls the history back from its end and, unlike a tap, must not close it.
    Drag({400, 300}, {0, -150});
    EXPECT_LT(history->ScrollView->Amount(), 1);
    EXPECT_TRUE(history->IsShown());
}

TEST_F(MenuTest, OptionsApplyAtOnceAndAreStoredOnClosing) {
    Engine().OnSetVibration(true);
    Choose("Option");
    Node& options = ui->Find("Menu/OptionDialog/Frame");
    Tap(options.Find("Vibration/Off"));
    EXPECT_FALSE(Engine().Setting().EnableVibrate);
    // A tap 80 to the right of the slider's middle turns the board to 0.9 at once, while the
    // stored value stays at 0.5 until CloseButton is tapped.
    TapAt(PointOf(options.Find("Board/Slider")) + Vec2{80, 0});
    EXPECT_NEAR(ui->Find<Sprite>("Dialogs/TextArea/EnglishDialog/Board").color.a, 0.9, 0.02);
    Tap(options.Find("Vibration/On"));
    EXPECT_TRUE(Engine().Setting().EnableVibrate);
    // Vibration was set on, off and on again, yet the device vibrates once.
    EXPECT_EQ(HostRecord::SubjectsOf("Device::Vibrate").size(), 1u);

    EXPECT_NEAR(PlaySetting::Load().BackBoardColor.a, 0.5, 0.02);
    Tap(options.Find("CloseButton"));
    EXPECT_NEAR(PlaySetting::Load().BackBoardColor.a, 0.9, 0.02);
}

TEST_F(MenuTest, TheOptionsSetTheirVibrationButtonsAFrameAfterTheyShow) {
    NOptionSocialDialog& options = *NOptionSocialDialog::Singleton();
    PlaySetting setting = Engine().Setting();
    setting.EnableVibrate = false;
    options.Show(setting);
    RunFrames();
    // The button for the current setting is the disabled one, so On is disabled while vibration is
    // enabled.
    const auto isOnDisabled = [&] { return options.ButtonVibrationOn->GetState() == Button::State::Disabled; };
    EXPECT_FALSE(isOnDisabled());
    setting.EnableVibrate = true;
    options.GetNode().position = {30, 40};
    options.Show(setting);
    EXPECT_EQ(options.GetNode().position, Vec2());
    // Show resets the position at once, but the buttons follow a frame later, so here they still
    // stand as the first setting left them.
    EXPECT_FALSE(isOnDisabled());
    RunFrames();
    EXPECT_TRUE(isOnDisabled());
    options.Hide();
}

TEST_F(MenuTest, OnlyTheFinishDialogsHomeButtonIsLogged) {
    std::vector<FinishDestination> sent;
    Engine().Engine2Site.OnDispatchFinishSetting.Set([&](FinishSetting to) { sent.push_back(to.Destination); });
    Choose("Mypage");
    auto& dialog = Layout::Instantiate("Story/Dialogs/Destinations", *ui).Get<NFinishDialog>();
    for (const std::string button : {"Cancel", "Story", "Items", "Panels", "Home"}) {
        // Checked before each tap, the count stays 0 up to Home, the last button, so the HOME sent
        // first did not raise it.
        EXPECT_EQ(host.returnsToTop, 0);
        dialog.Show();
        RunFrames();
        Tap(dialog.Find("Frame/" + button));
        EXPECT_FALSE(dialog.IsShown());
    }
    using enum FinishDestination;
    EXPECT_THAT(sent, testing::ElementsAre(HOME, SELECT, ITEM_VIEW, COMPLETE_PANEL, HOME));
    EXPECT_EQ(host.returnsToTop, 1);
}

TEST_F(MenuTest, TheErrorBoxShowsTheLatestErrorAndThenOneFromItsRetry) {
    const auto box = NErrorDialog::Singleton();
    box->ShowAsync(Error::Item(Error::UNKNOWN, "first"));
    Error::Item second(Error::UNKNOWN, "second");
    second.OnRetry.Add([&](auto&) { box->ShowAsync(Error::Item(Error::UNKNOWN, "again")); });
    // No frame has run since the first error was handed over, so this one takes its place.
    box->ShowAsync(second);
    for (const char* message : {"second", "again"}) {
        RunFrames(3);
        // Once the box is showing, a further error is dropped, but one raised by the retry handler
        // is shown next.
        box->ShowAsync(Error::Item(Error::UNKNOWN, "ignored"));
        EXPECT_EQ(box->LabelMessage->Text(), message);
        Tap(box->Find("Frame/Retry"));
    }
    RunFrames(3);
    EXPECT_FALSE(box->IsShown());
}

}  // namespace
}  // namespace ScriptEngine
