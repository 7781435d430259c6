/*
 * Plays the shell's effects frame by frame on a bare stage and checks what they leave on nodes,
 * sprites and materials. Effects with a prefab are instantiated from it, while the gauge and the
 * material helpers are added to nodes built by hand, all under one camera. Most tests change a
 * component's fields, run frames so that it can pass them on, and then read the result. Whether a
 * picture is in the camera's view matters, because some settings reach its material only once it
 * is drawn.
 */
#include "app/core/widgets/MeetHimEffectController.h"
#include "app/core/widgets/UberUnlit.h"
#include "app/shell/effects/FavoriteButtonController.h"
#include "app/shell/effects/FillAmountUpdater.h"
#include "app/shell/effects/TagListShowButtonController.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SceneTest.h"

namespace {

// Holds the stage that a test's effects and pictures share. GoogleTest builds a new fixture for
// every test, so no stage pointer is carried from one test to the next.
class EffectsTest : public SceneTest {
protected:
    // Instantiates a prefab under the stage and returns its T, which has to sit on the prefab's
    // root node. The frame run here lets the effect start before the test touches it.
    template <class T>
    T& Make(const std::string& name) {
        T& effect = Layout::Instantiate("Prefabs/Effects/" + name, &Stage()).Get<T>();
        RunFrames();
        return effect;
    }

    /// Under a camera.
    Node& Stage() {
        // Built on first use and then returned again, so that everything in a test is seen by the
        // same camera.
        if (!stage_) (stage_ = &Node::Create("Stage"))->Add<Camera>();
        return *stage_;
    }

    /// A picture before the camera, but `away` from its view until it is moved in.
    Picture& Shown(const std::string& name, float away = 0) {
        // A distance of 5000 keeps a picture out of view; setting the position to zero later
        // brings it in.
        Node& node = Node::Create(name, &Stage());
        node.position = {away, 0};
        Picture& picture = node.Add<Picture>();
        picture.SetSize(100, 100);
        return picture;
    }

private:
    Node* stage_ = nullptr;
};

// The first tap opens the reveal, and four more follow without a frame between them. However many
// of them ask for the end, the callback must run once and the node must be switched off.
TEST_F(EffectsTest, TheRevealEndsOnceHoweverFastItIsTapped) {
    auto& effect = Make<MeetHimEffectController>("MeetHimEffect");
    int ends = 0;
    effect.OnFinishAnimation = [&] { ++ends; };
    effect.OnTapScreen();
    EXPECT_EQ(effect.state, MeetHimEffectController::AnimState::OPEN);
    for (int tap = 0; tap < 4; ++tap) effect.OnTapScreen();
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect.GetNode().IsActive());
}

// No tap is made until the end: the intensity is 1 after 1.9 seconds and back to 0 after 3.9, both
// reached by time alone. A single tap then finishes the reveal.
TEST_F(EffectsTest, TheRevealOpensByItselfAndDrivesItsMaterials) {
    auto& effect = Make<MeetHimEffectController>("MeetHimEffect");
    const TexturePtr chara = Texture::Create(2, 2);
    effect.SetData(chara, "Rowan", "The Lantern Keeper", 0);
    // Held by reference, so the later checks read the live material and not a copy from before the
    // animation.
    const Material& main = effect.Find<Picture>("Chara/Main").material;
    RunSeconds(1.9);
    EXPECT_EQ(effect.Find<Picture>("Heart").material.GetMap("_PatternTex").texture, chara);
    EXPECT_EQ(main.GetFloat("_Intensity"), 1);
    RunSeconds(2);
    EXPECT_EQ(main.GetFloat("_Intensity"), 0);
    effect.OnTapScreen();
    EXPECT_EQ(effect.state, MeetHimEffectController::AnimState::FINISH);
}

// Without the beat the looks change at once; with it the beat's clip changes them, so the call itself leaves them.
TEST_F(EffectsTest, TheFavouriteButtonBeatsOnlyWhenAsked) {
    auto& button = Make<FavoriteButtonController>("FavoriteButton");
    for (const bool animates : {false, true}) {
        // Both rounds start from the off look, set at once, so the second does not inherit the
        // first one's result.
        button.SetFavoriteOff(false);
        button.SetFavoriteOn(animates);
        EXPECT_EQ(button.Find("On").IsActiveSelf(), !animates);
        RunFrames(2);
        EXPECT_TRUE(button.Find("On").IsActive() && !button.Find("Off").IsActive());
        // Two frames into the beat the heart is larger than its normal size; without the beat it
        // keeps its scale.
        EXPECT_EQ(button.Find("On").scale.x > 1, animates);
    }
}

// Releasing the button would put it back to rest, but with the panel open the arrow has to stay
// turned by 180 degrees. The open case runs first, so the closed one also shows the arrow coming
// back to 0.
TEST_F(EffectsTest, TheTagButtonRestsOnlyWhileItsPanelIsClosed) {
    auto& button = Make<TagListShowButtonController>("TagListShowButton");
    for (const bool isOpen : {true, false}) {
        button.SetPanelStatus(isOpen);
        button.Released();
        RunSeconds(0.5);
        EXPECT_EQ(button.Find("Face/Arrow").Rotation(), isOpen ? 180 : 0);
    }
}

// An animated fill reaches the sprite only in a frame in which it has changed, so that what else sets the sprite's
// fill meanwhile stands.
TEST_F(EffectsTest, AnAnimatedFillReachesItsSpriteOnlyWhenItChanges) {
    Node& node = Node::Create("Gauge", &Stage());
    auto& sprite = node.Add<Sprite>();
    auto& fill = node.Add<FillAmountUpdater>();
    RunFrames();
    EXPECT_EQ(sprite.fillAmount, 1);
    fill.FillAmount = 0.4f;
    RunFrames();
    EXPECT_EQ(sprite.fillAmount, 0.4f);
    EXPECT_EQ(fill.Value, 0.4f);
    // FillAmount still stands at 0.4, so the 0.9 written straight to the sprite survives the next
    // frame. The change to 0.1 then overrides it.
    sprite.fillAmount = 0.9f;
    RunFrames();
    EXPECT_EQ(sprite.fillAmount, 0.9f);
    fill.FillAmount = 0.1f;
    RunFrames();
    EXPECT_EQ(sprite.fillAmount, 0.1f);
}

TEST_F(EffectsTest, AMaterialSettingIsPassedOnOnlyWhenItHasReallyChanged) {
    Picture& picture = Shown("Illustration");
    auto& adjust = picture.GetNode().Add<UberUnlit::UberUnlitUIColorAdjust>();
    RunFrames(2);
    // The fingerprint shows whether the material's content changed, and the marks count how often
    // the picture was flagged as changed. Both are taken after two frames, once the component has
    // settled.
    const std::uint64_t still = picture.material.Fingerprint();
    const std::uint64_t marks = picture.ChangeMarks();

    // Each colour moves by about 1e-6, a squared distance of about 1e-12, which is below the 1e-10
    // that counts as a change.
    adjust.glayScaleColorTint.a = 1e-6f;
    adjust.HSVShift.g = 1 + 1e-6f;
    RunFrames();
    EXPECT_EQ(picture.material.Fingerprint(), still);
    EXPECT_EQ(picture.ChangeMarks(), marks);

    // A real change marks the picture as changed, once.
    adjust.invColorIntensity = 1e-6f;
    adjust.glayScaleColorTint.a = 0.5f;
    RunFrames(2);
    // Two frames ran but one mark was added: once passed on, the settings equal the last ones and
    // the second frame does nothing. The intensity is a float, so even 1e-6 is written.
    EXPECT_EQ(picture.ChangeMarks(), marks + 1);
    EXPECT_EQ(picture.material.GetFloat("_InvColorIntensity"), 1e-6f);
    EXPECT_EQ(picture.material.GetColor("_GlayScaleColorTint").a, 0.5f);
    EXPECT_NEAR(picture.material.GetColor("_HSVShift").g, 1, 1e-5);
}

// A setting is compared with what the component passed on last, which it reads from the material when it wakes: what
// others write into the material stays while the setting stands still, and a change waits until the picture is drawn.
TEST_F(EffectsTest, OnlyASettingChangedSinceItWasLastPassedOnIsWrittenOnceThePictureIsDrawn) {
    Picture& picture = Shown("Illustration", 5000);
    picture.material.kind = Material::Kind::Effects;
    // Written before the component is added, so that it wakes with this alpha as the one last
    // passed on. Setting its own alpha to 0.25 is then no change.
    picture.material.SetColor("_GlayScaleColorTint", {0.5f, 0.5f, 0.5f, 0.25f});
    auto& adjust = picture.GetNode().Add<UberUnlit::UberUnlitUIColorAdjust>();
    adjust.glayScaleColorTint.a = 0.25f;
    RunFrames(2);
    // Written behind the component's back. Its own intensity setting does not move, so this value
    // has to outlast the later write of the HSV shift.
    picture.material.SetColor("_InvColorIntensity", {0.75f, 0, 0, 0});

    const std::uint64_t marks = picture.ChangeMarks();
    adjust.HSVShift = {0.2f, 1, 1, 1};
    RunFrames(2);
    EXPECT_EQ(picture.material.GetColor("_HSVShift"), Color(0, 1, 1, 0)) << "not drawn yet";
    EXPECT_EQ(picture.ChangeMarks(), marks + 2) << "marked in every frame that it waits";
    picture.GetNode().position = {};
    RunFrames(2);
    // The first three parts arrive as set, but the fourth is 0 in the material although the
    // setting holds 1.
    EXPECT_EQ(picture.material.GetColor("_HSVShift"), Color(0.2f, 1, 1, 0));
    EXPECT_EQ(picture.material.GetFloat("_InvColorIntensity"), 0.75f);
    EXPECT_EQ(picture.material.GetColor("_GlayScaleColorTint").a, 0.25f);

    // Colours and vectors change when their squared distance reaches 1e-10, floats when they differ at all.
    auto& pattern = Shown("Heart").GetNode().Add<UberUnlit::UberUnlitUIPattern>();
    const Material& hearts = pattern.Get<Picture>().material;
    RunFrames(2);
    // A step of 1e-6 is 1e-12 squared and is held back. The step to 0.5001 below is 1e-8 squared
    // and passes.
    pattern.patternColorTint = {0.500001f, 0.5f, 0.5f, 1};
    RunFrames();
    EXPECT_EQ(hearts.GetColor("_PatternColorTint").r, 0.5f);
    pattern.patternColorTint.r = 0.5001f;
    pattern.patternAngle = 1e-7f;
    pattern.patternScale = {2, 1};
    pattern.maskOffset = {0.1f, 0};
    RunFrames();
    EXPECT_EQ(hearts.GetColor("_PatternColorTint"), Color(0.5001f, 0.5f, 0.5f, 1));
    EXPECT_EQ(hearts.GetFloat("_PatternAngle"), 1e-7f);
    EXPECT_EQ(hearts.GetMap(UberUnlit::UberUnlitUIPattern::MATERIAL_PATTERN).scale, Vec2(2, 1));
    EXPECT_EQ(hearts.GetMap(UberUnlit::UberUnlitUIPattern::MATERIAL_MASK).offset, Vec2(0.1f, 0));
    // Moving the mask's offset leaves its scale at 1, and the pattern's new scale does not spill
    // over to it.
    EXPECT_EQ(hearts.GetMap(UberUnlit::UberUnlitUIPattern::MATERIAL_MASK).scale, Vec2(1, 1));

    // The back-light tints its picture at once, and passes its intensity once the picture is drawn.
    Picture& silhouette = Shown("Silhouette", 5000);
    auto& backlight = silhouette.GetNode().Add<BacklightShaderHelper>();
    RunFrames();
    backlight.colorTint = {1, 0, 0, 1};
    backlight.intensity = 0.5f;
    RunFrames();
    EXPECT_EQ(silhouette.color, Color(1, 0, 0, 1));
    EXPECT_EQ(silhouette.material.GetFloat("_Intensity"), 0);
    silhouette.GetNode().position = {};
    RunFrames(2);
    EXPECT_EQ(silhouette.material.GetFloat("_Intensity"), 0.5f);
}

TEST_F(EffectsTest, ABacklightTintsItsPictureAgainWhenItsIntensityChanges) {
    Picture& picture = Shown("Silhouette");
    Node& node = picture.GetNode();
    auto& backlight = node.Add<BacklightShaderHelper>();
    backlight.colorTint = Color::Black();
    RunFrames();
    EXPECT_EQ(picture.color, Color::Black());

    // The tint has not changed since it was passed on, so a colour set from elsewhere stays. The
    // change of intensity below writes the tint again along with it, and the black returns.
    picture.color = Color::White().WithAlpha(0.5f);
    RunFrames();
    EXPECT_EQ(picture.color.a, 0.5f);
    backlight.intensity = 1;
    RunFrames();
    EXPECT_EQ(picture.color, Color::Black());
    EXPECT_EQ(picture.material.GetFloat("_Intensity"), 1);
}

TEST_F(EffectsTest, ABacklightWakesWithThePicturesColourAsTheTintPassed) {
    Picture& picture = Shown("Silhouette");
    Node& node = picture.GetNode();
    auto& backlight = node.Add<BacklightShaderHelper>();
    backlight.colorTint = Color::Black();
    RunFrames();
    picture.color = Color::Rgb(0xFF0000);
    RunFrames();
    EXPECT_EQ(picture.color, Color::Rgb(0xFF0000));
    // While the component stays enabled, its black tint counts as already passed and the red
    // stands. Enabling it again takes the picture's red as the last tint passed; black differs
    // from that, so it is written once more.
    backlight.SetEnabled(false);
    RunFrames();
    backlight.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(picture.color, Color::Black());
}

}  // namespace
