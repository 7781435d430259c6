#include "app/core/Message.h"
#include "app/core/NotBuilt.h"
#include "app/core/popup/AlertPanel.h"
#include "app/core/popup/CannotPlayMessagePopup.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/start/TopSceneController.h"
#include "platform/core/Clock.h"
#include "platform/core/Screen.h"
#include "platform/io/Settings.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

using namespace CommonPopupManager;
using testing::ElementsAre;

class PopupTest : public CoreTest {};

TEST_F(PopupTest, OnlyTheTopPopupTakesTapsAndNoneDoesWhileItFades) {
    int closed = 0;
    ShowSmallPopupMessage("first", [&] { ++closed; });
    const Ref<Node> yes = ShowSmallPopupMessage("second").Find("Buttons/CenterButton");
    RunSeconds(0.45);
    EXPECT_FALSE(Input::ReachablePoint(yes->Get<TapArea>()));
    EXPECT_EQ(ShownMessage(), "second");
    EXPECT_GT(Camera::Main()->blur, 0);

    Press("Yes");
    EXPECT_EQ(ShownMessage(), "first");
    EXPECT_TRUE(yes) << "a closed popup lives on for a while";
    EXPECT_EQ(closed, 0);

    Press("Yes");
    EXPECT_THAT(Buttons(), ElementsAre("Page"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(yes);
    EXPECT_EQ(Camera::Main()->blur, 0);
}

TEST_F(PopupTest, ACloseActionMayShowTheNextPopup) {
    ShowSmallPopupMessage("first", [] { ShowPopupMessage("next"); });
    const double tapped = Clock::RealTime();
    Press("Yes");
    EXPECT_EQ(ShownMessage(), "next");
    EXPECT_FLOAT_EQ(Scene::Find("PopupPanel/Screen").Get<Widget>().color.a, 0.7f);
    // The next one waits for the first to fade out, a wait that a measure of the app must not blame on the popup.
    EXPECT_NEAR(FixedWaits::Within(tapped, tapped + 10), 0.2, 1e-6);
}

// The next one begins its fade once the one before has faded out, so one frame between them shows neither.
TEST_F(PopupTest, APopupOverAnotherFadesInOnceTheOneBelowHasFadedOut) {
    const Ref<Node> first = ShowSmallPopupMessage("first").GetNode();
    RunSeconds(1);
    const Ref<Node> second = ShowSmallPopupMessage("second").GetNode();
    // Whether each shows, frame by frame, as the second comes and as it goes again.
    const auto follow = [&](int frames) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            seen += Placement::Of(*first).IsVisible() ? (Placement::Of(*second).IsVisible() ? 'B' : '1')
                                                      : (Placement::Of(*second).IsVisible() ? '2' : '-');
        }
        return seen;
    };
    EXPECT_EQ(follow(20), std::string(8, '1') + "-" + std::string(11, '2'));
    ClosePopup();
    EXPECT_EQ(follow(15), std::string(5, '2') + "-" + std::string(9, '1'));
}

// Closing with nothing open only says so, before the first popup of the run as after the last one.
TEST_F(PopupTest, TheScreenStaysTappableAfterMisuse) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    for (int time = 0; time < 2; ++time) {
        testing::internal::CaptureStderr();
        ClosePopup();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Not found Popup")) << time;
        EXPECT_THAT(Buttons(), ElementsAre("Page"));
        ShowSmallPopupMessage("shown and closed");
        Press("Yes");
    }

    Files::Write(dataDir.path / "assets/Broken.xml", "<NoSuchThing/>");
    EXPECT_THROW(ShowPopup("Broken"), ContentError);
    EXPECT_THAT(Buttons(), ElementsAre("Page"));

    ShowSmallPopupMessage("bad close action", [] { throw std::runtime_error("oops"); });
    Press("Yes");
    EXPECT_THAT(Buttons(), ElementsAre("Page"));
    EXPECT_EQ(TakeFailures().size(), 1u);
}

TEST_F(PopupTest, TheTwentiethPopupGivesWayToAnAlert) {
    for (int i = 1; i <= 19; ++i) ShowSmallPopupMessage(std::to_string(i));
    for (int round = 0; round < 2; ++round) {
        ShowSmallPopupMessage("20");
        EXPECT_EQ(ShownMessage(), Message::AlertMessage);
        Press("Close");
        EXPECT_EQ(ShownMessage(), "19");
    }
}

// In a scene with a header and footer, the warning is theirs, drawn over the stack's dimmer and guard.
TEST_F(PopupTest, TheAlertLiesInTheHeaderAndFooterWhereThereAreThem) {
    Files::Write(dataDir.path / "assets/Scenes/TitleScene.xml",
                 R"(<Screen><Include src="Prefabs/Common/HeaderFooterPanel"/></Screen>)");
    Layout::LoadScene("TitleScene");
    RunFrames(2);
    for (int i = 1; i <= 19; ++i) ShowSmallPopupMessage(std::to_string(i));
    ShowSmallPopupMessage("20");
    Node& frame = Scene::Find("HeaderFooterPanel");
    EXPECT_EQ(ShownMessage(), Message::AlertMessage);
    EXPECT_NE(frame.TryGet<AlertPanel>(), nullptr);
    EXPECT_TRUE(frame.Find("AlertPanel").IsActiveSelf());
    EXPECT_EQ(frame.Find("AlertPanel/Frame").GetLayer().Name(), "Popup");
    EXPECT_EQ(Scene::TryFind("PopupPanel/AlertPanel"), nullptr) << "the stack's own stays hidden";
    Press("Close");
    EXPECT_EQ(ShownMessage(), "19");
    EXPECT_FALSE(frame.Find("AlertPanel").IsActiveSelf());
}

// The dimmer is a square of 1500 units that grows with a screen larger than that, whose ends it would leave bright
// and tappable.
TEST_F(PopupTest, TheDimmerIsASquareNoSmallerThanTheScreen) {
    ShowSmallPopupMessage("shown");
    RunFrames(1);
    const Widget& dimmer = Scene::Find("PopupPanel/Screen").Get<Widget>();
    EXPECT_EQ(dimmer.Width(), 1500);
    EXPECT_EQ(dimmer.Height(), 1500);
    Screen::Resize(1920, 1080);
    RunFrames(1);
    EXPECT_GE(dimmer.Width(), 1518);
    EXPECT_EQ(dimmer.Height(), 1500);
}

// The format's setters fill one button or two; an absent action is noted in the log and set all the same, and a
// first button without one leaves the popup its "Yes".
TEST_F(PopupTest, TheFormatsSettersFillItsButtonsAndNoteAMissingAction) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    std::string taps;
    MessagePopup::Format one;
    one.SetButton("Go", [&] { taps += "g"; });
    EXPECT_EQ(one.buttonLabel1, "Go");
    EXPECT_EQ(one.buttonLabel2, "");
    EXPECT_FALSE(one.buttonClick2);
    MessagePopup::Format two;
    testing::internal::CaptureStderr();
    two.SetButton("L", {}, "R", [&] { taps += "r"; });
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR"), std::string::npos);
    EXPECT_EQ(two.buttonLabel1, "L");
    EXPECT_EQ(two.buttonLabel2, "R");

    ShowSmallPopupMessage("?", {}, 20, one);
    EXPECT_THAT(Buttons(), ElementsAre("Go"));
    Press("Go");
    EXPECT_EQ(taps, "g");
    ClosePopup();
    ShowSmallPopupMessage("?", {}, 20, two, false, true);
    EXPECT_THAT(Buttons(), ElementsAre("Yes"));
    EXPECT_FALSE(TopPopup()->Find("Balloon").IsActiveSelf());
    // A side without an action does nothing but say so in the log; the other side still acts.
    testing::internal::CaptureStderr();
    TopPopup()->Get<MessagePopup>().OnLeftButton();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no action"), std::string::npos);
    TopPopup()->Get<MessagePopup>().OnRightButton();
    EXPECT_EQ(taps, "gr");
}

TEST_F(PopupTest, OneActionButtonActsOnceAndTheCloseZoneStillCloses) {
    std::string taps;
    ShowSmallPopupMessage("?", {}, 20, {"L", [&] { taps += "L"; }, "R", [&] { taps += "R"; }}, true);
    for (const char* button : {"R", "R", "L"}) Press(button);
    EXPECT_EQ(taps, "R");
    TapAt({10, 10});
    EXPECT_THAT(Buttons(), ElementsAre("Page"));
}

// The small message is navy by its one tag, on a white label so that the tag alone colours it; the large one shows its
// text as it comes, in the card's own colour.
TEST_F(PopupTest, AMessageCarriesItsColourTagOnce) {
    const Color white = *Color::Parse("#FFFFFF"), navy = *Color::Parse("#0E1438");
    std::string taps;
    const auto label = []() -> Label& { return TopPopup()->Find<Label>("Label"); };

    ShowSmallPopupMessage("Saved.", {}, 24, {"OK", [&] { taps += "a"; }}, false, true);
    RunSeconds(1);
    EXPECT_EQ(label().Text(), "[0e1438]Saved.");
    EXPECT_EQ(label().fontSize, 24);
    EXPECT_EQ(label().color, white);
    EXPECT_THAT(Buttons(), ElementsAre("OK"));
    EXPECT_FALSE(TopPopup()->Find("Balloon").IsActiveSelf());
    Press("OK");
    Press("OK");
    EXPECT_EQ(taps, "a");

    // Two buttons bring the balloon and the close button; one of them acts once, the close button closes once.
    int unlockClosed = 0;
    MessagePopup& unlock = ShowSmallPopupMessage(
        "Unlock?", [&] { ++unlockClosed; }, 20, {"Buy", [&] { taps += "b"; }, "Later", [&] { taps += "l"; }}, true,
        true);
    RunSeconds(1);
    EXPECT_EQ(label().Text(), "[0e1438]Unlock?");
    EXPECT_EQ(TopPopup()->Find<Label>("Balloon/Label").Text(), Message::MessageSmallPopupBalloonLabel);
    EXPECT_TRUE(TopPopup()->Find("Balloon").IsActiveSelf());
    EXPECT_TRUE(TopPopup()->Find("CloseZoneButton").IsActiveSelf());
    Press("Later");
    Press("Buy");
    EXPECT_EQ(taps, "al");
    Tap(TopPopup()->Find("CloseButton"));
    unlock.OnCloseButton();
    RunSeconds(2);
    EXPECT_EQ(unlockClosed, 1);

    ShowSmallPopupMessage("[0e1438]Already navy.");
    RunSeconds(1);
    EXPECT_EQ(label().Text(), "[0e1438]Already navy.");
    ShowAccountErrorPopupMessage("Banned.");
    RunSeconds(1);
    EXPECT_EQ(ShownMarkup(), "[0e1438]Banned.");

    int closed = 0;
    ShowPopupMessage("[b]Note[-]", [&] { ++closed; }, 20, {"Go", {}});
    RunSeconds(1);
    EXPECT_EQ(label().Text(), "[b]Note[-]");
    EXPECT_EQ(label().color, navy);
    EXPECT_THAT(Buttons(), ElementsAre("Yes"));
    Press("Yes");
    RunSeconds(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, CloseAllGoesDownToTheLowestMessageAndNoFurther) {
    ShowAccountErrorPopupMessage("below");
    CloseAllToMessagePopup();
    ShowSmallPopupMessage("message");
    ShowAccountErrorPopupMessage("between");
    ShowPopupMessage("message");
    ShowAccountErrorPopupMessage("above");
    CloseAllToMessagePopup();
    EXPECT_EQ(ShownMessage(), "below");
}

TEST_F(PopupTest, ALongMessageLeavesItsButtonOnAWideScreen) {
    Screen::SetOrientation(Screen::Orientation::Landscape);
    ShowSmallPopupMessage(std::string(60, '\n') + "end");
    EXPECT_THAT(Buttons(), ElementsAre("Yes"));
}

// The first notice closes a popup as its close action, which finds none left; the copies that come back have none.
TEST_F(PopupTest, ARefusalComesBack) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    TopSceneController::ShowCannotPlayMessage("Not here.");
    for (const bool hasCloseAction : {true, false}) {
        testing::internal::CaptureStderr();
        Press("Close");
        EXPECT_EQ(ShownMessage(), "Not here.");
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("Not found Popup") != std::string::npos, hasCloseAction);
    }
}

TEST_F(PopupTest, AMissingClassIsToldOnceAndOnlyAfterATap) {
    NotBuilt("Anything");
    EXPECT_EQ(ShownMessage(), "");
    ShowSmallPopupMessage("?", {"Go", [] {
                                    NotBuilt("Anything");
                                    NotBuilt("Another");
                                    ClosePopup();
                                }});
    Press("Go");
    EXPECT_EQ(ShownMessage(), Message::NotAvailableYet);
    Press("OK");
    EXPECT_THAT(Buttons(), ElementsAre("Page"));
}
