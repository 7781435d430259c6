#include "app/core/widgets/MeetHimEffectController.h"
#include "app/core/widgets/UberUnlit.h"
#include "app/shell/effects/FavoriteButtonController.h"
#include "app/shell/effects/TagListShowButtonController.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Picture.h"
#include "tests/support/SceneTest.h"

namespace {

class EffectsTest : public SceneTest {
protected:
    template <class T>
    static T& Make(const std::string& name) {
        T& effect = Layout::Instantiate("Prefabs/Effects/" + name, Node::Create("")).Get<T>();
        RunFrames();
        return effect;
    }
};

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

TEST_F(EffectsTest, TheRevealOpensByItselfAndDrivesItsMaterials) {
    auto& effect = Make<MeetHimEffectController>("MeetHimEffect");
    const TexturePtr chara = Texture::Create(2, 2);
    effect.SetData(chara, "Rowan", "The Lantern Keeper", 0);
    const Material& main = effect.Find<Picture>("Chara/Main").material;
    RunSeconds(1.9);
    EXPECT_EQ(effect.Find<Picture>("Heart").material.GetMap("_PatternTex").texture, chara);
    EXPECT_EQ(main.GetFloat("_Intensity"), 1);
    RunSeconds(2);
    EXPECT_EQ(main.GetFloat("_Intensity"), 0);
    effect.OnTapScreen();
    EXPECT_EQ(effect.state, MeetHimEffectController::AnimState::FINISH);
}

TEST_F(EffectsTest, TheFavouriteButtonBeatsOnlyWhenAsked) {
    auto& button = Make<FavoriteButtonController>("FavoriteButton");
    for (const bool animates : {false, true}) {
        button.SetFavoriteOff(false);
        button.SetFavoriteOn(animates);
        RunFrames(2);
        EXPECT_TRUE(button.Find("On").IsActive() && !button.Find("Off").IsActive());
        EXPECT_EQ(button.Find("On").scale.x > 1, animates);
    }
}

TEST_F(EffectsTest, TheTagButtonRestsOnlyWhileItsPanelIsClosed) {
    auto& button = Make<TagListShowButtonController>("TagListShowButton");
    for (const bool isOpen : {true, false}) {
        button.SetPanelStatus(isOpen);
        button.Released();
        RunSeconds(0.5);
        EXPECT_EQ(button.Find("Face/Arrow").Rotation(), isOpen ? 180 : 0);
    }
}

TEST_F(EffectsTest, AMaterialSettingIsPassedOnOnlyWhenItHasReallyChanged) {
    Node& node = Node::Create("Illustration");
    Picture& picture = node.Add<Picture>();
    auto& adjust = node.Add<UberUnlit::UberUnlitUIColorAdjust>();
    RunFrames();
    const std::uint64_t still = picture.material.Fingerprint();

    adjust.glayScaleColorTint.a = 1e-6f;
    adjust.HSVShift.g = 1 + 1e-6f;
    RunFrames();
    EXPECT_EQ(picture.material.Fingerprint(), still);

    adjust.invColorIntensity = 1e-6f;
    adjust.glayScaleColorTint.a = 0.5f;
    RunFrames();
    EXPECT_EQ(picture.material.GetFloat("_InvColorIntensity"), 1e-6f);
    EXPECT_EQ(picture.material.GetColor("_GlayScaleColorTint").a, 0.5f);
    EXPECT_NEAR(picture.material.GetColor("_HSVShift").g, 1, 1e-5);
}

TEST_F(EffectsTest, ABacklightTintsItsPictureAgainWhenItsIntensityChanges) {
    Node& node = Node::Create("Silhouette");
    Picture& picture = node.Add<Picture>();
    auto& backlight = node.Add<BacklightShaderHelper>();
    backlight.colorTint = Color::Black();
    RunFrames();
    EXPECT_EQ(picture.color, Color::Black());

    picture.color = Color::White().WithAlpha(0.5f);
    RunFrames();
    EXPECT_EQ(picture.color.a, 0.5f);
    backlight.intensity = 1;
    RunFrames();
    EXPECT_EQ(picture.color, Color::Black());
    EXPECT_EQ(picture.material.GetFloat("_Intensity"), 1);
}

TEST_F(EffectsTest, ABacklightWakesWithThePicturesColourAsTheTintPassed) {
    Node& node = Node::Create("Silhouette");
    Picture& picture = node.Add<Picture>();
    auto& backlight = node.Add<BacklightShaderHelper>();
    backlight.colorTint = Color::Black();
    RunFrames();
    picture.color = Color::Rgb(0xFF0000);
    RunFrames();
    EXPECT_EQ(picture.color, Color::Rgb(0xFF0000));
    backlight.SetEnabled(false);
    RunFrames();
    backlight.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(picture.color, Color::Black());
}

}  // namespace
