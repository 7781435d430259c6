/*
 * Drives buttons, sliders, pull-down lists and immediate controls with simulated taps, drags, keys
 * and frames, then checks their values and looks. Callbacks write to the fixture's shared log, so
 * its order and length show what fired, and that nothing else did. Several tests change a control
 * from code in the middle of a gesture or while it is disabled, to see that neither side
 * overwrites the other.
 */
#include "tests/support/ControlsTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Label.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

using testing::ElementsAre;

namespace {

constexpr Color kPink = Color::Rgb(0xCE5296);
constexpr Color kGold = Color::Rgb(0xBCAF75);

TEST_F(ControlsTest, AButtonAnswersAPressAndGivesBackWhatCodeSetMeanwhile) {
    Button::SetTapSound(Logs("sound"));
    Button& button = AddArea<Button>(root, "tap", {100, 44});
    // A reference to the widget's own colour: it shows the button's tint as it changes, and
    // writing to it acts as other code would.
    Color& color = button.Get<Widget>().color = kPink;
    DragAndHold(kMiddle, {});
    RunFrames(3);
    EXPECT_LT(color.r, kPink.r);
    EXPECT_LT(button.GetNode().scale.x, 1);
    // Set during the press. On release the button has to undo its darkening yet keep this alpha,
    // so it cannot simply put back the colour it saved.
    color.a = 0.5f;
    Release();
    RunFrames(5);
    EXPECT_EQ(color, kPink.WithAlpha(0.5f));
    EXPECT_EQ(button.GetNode().scale, Vec2(1, 1));
    EXPECT_THAT(log, ElementsAre("sound", "tap"));

    button.onTap.Set([&] { color = kGold; });
    Tap(button.GetNode());
    RunFrames(5);
    EXPECT_EQ(color, kGold);
}

TEST_F(ControlsTest, ADisabledButtonHasItsOwnLook) {
    Sprite& face = AddWidget<Sprite>(root, "Button", {44, 44});
    face.SetSprite("icon:check");
    Button& button = face.GetNode().Add<Button>();
    button.SetColor(Button::State::Disabled, Color::Gray());
    button.SetSprite(Button::State::Disabled, "icon:lock");
    button.SetEnabled(false);
    // Stored but not shown while the button is disabled; it appears at line with the next
    // enabling.
    button.SetColor(Button::State::Normal, kPink);
    EXPECT_EQ(face.color, Color::Gray());
    EXPECT_EQ(face.SpriteName(), "icon:lock");
    button.SetEnabled(true);
    EXPECT_EQ(face.color, kPink);
    EXPECT_EQ(face.SpriteName(), "icon:check");
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndDoesNotScrollItsPage) {
    Node& page = AddScrollView(root, {400, 400}).GetNode();
    Node& track = AddWidget(page, "Track", {200, 4}).GetNode();
    Slider& slider = track.Add<Slider>();
    slider.fill = AddWidget(track, "Fill", {200, 4});
    slider.thumb = track.AddChild("Thumb");
    slider.onChange.Add(Logs("change"));

    // The tap lies 15 above the centre of a track only 4 high and still counts. At 50 of 200 from
    // the left end, the value is 0.25.
    TapAt(kMiddle + Vec2(-50, 15));
    EXPECT_NEAR(slider.Value(), 0.25, 0.001);
    EXPECT_EQ(slider.fill->Size(), Vec2(50, 4));
    EXPECT_NEAR(slider.fill->RectIn(track).Left(), -100, 0.01);
    EXPECT_NEAR(slider.thumb->position.x, -50, 0.01);
    // 150 is past the track's half width of 100, so the value stops at 1; the 90 upwards must not
    // scroll the page.
    DragAndHold(kMiddle, {150, 90});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(page.position, Vec2());

    log.clear();
    // Clamped to 1, which it already is, so nothing is reported. The next call is silent by
    // request, and NaN becomes 0, which makes the one logged change.
    slider.SetValue(2);
    slider.SetValue(0.5f, Notify::No);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_THAT(log, ElementsAre("change"));
}

TEST_F(ControlsTest, APullDownListOpensOutsideItsClipAndClosesInEveryWay) {
    Node& page = AddScrollView(root, {200, 50}).GetNode();
    page.position = {140, -390};
    PullDownList& list = AddWidget(page, "Sort", {120, 40}).GetNode().Add<PullDownList>();
    list.items = {"Newest", "Oldest", "List by date completed"};
    list.onChange.Add([&] { log.push_back(list.Value()); });
    list.SetValue("Oldest", Notify::No);
    RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre("Oldest")) << "it reports its first value by itself";
    Tap(list.GetNode());
    // The open menu hangs under the root, not under the page, and so escapes the page's clip.
    Tap(root.Find("PullDownMenu/List").Child(2));
    EXPECT_FALSE(list.IsOpen());

    // Lies where the first way of leaving taps. Its name is missing from the final log, so the tap
    // that closes the list goes no further.
    AddArea(root, "under", {50, 50});
    for (const Action& leave :
         std::vector<Action>{[] { TapAt(kMiddle); }, &PressBack, [&] { page.SetActive(false); }}) {
        Tap(list.GetNode());
        ASSERT_TRUE(list.IsOpen());
        leave();
        // The list also uses up the back press, so nothing else reacts to it in the same frame.
        EXPECT_FALSE(list.IsOpen() || Input::WasBackPressed());
    }
    EXPECT_THAT(log, ElementsAre("List by date completed"));
}

struct Overlay : Component {
    std::string id = "1";
    int loads = 0;

    void OnUpdate() override {
        id = ImmediateGui::TextField({0, 0, 120, 40}, id);
        // True only in the frame that takes the tap, so the sum counts taps, not frames.
        loads += ImmediateGui::Button({180, 0, 80, 40}, "load");
    }
};

TEST_F(ControlsTest, ImmediateControlsLastAsLongAsTheyAreCalled) {
    Overlay& overlay = root.Add<Overlay>();
    RunFrames();
    // The controls are laid out from the top and taps from the bottom: the field's centre, 20
    // down, is 834 on a screen 854 high.
    TapAt({60, 834});
    Type("07");
    TapAt({220, 834});
    RunFrames(3);
    EXPECT_EQ(overlay.id, "107");
    EXPECT_EQ(overlay.loads, 1);

    // Without OnUpdate the controls are no longer called, and a frame later their tappable areas
    // are gone.
    overlay.SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(Input::TappableAreas().empty());
}

}  // namespace
