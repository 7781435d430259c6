/*
 * Starts the particle effects of a built stage with acts made from each kind's configured look,
 * then reads their particle systems directly instead of the screen. An effect owns a back and a
 * front system, and the act's Far chooses which one runs; every new On call therefore has to empty
 * the other. The fire's fade-in is checked through the alpha of the colours its particles take
 * over their life.
 */
#include "engine/player/stage/ParticleEffects.h"

#include "tests/engine/player/stage/EffectTest.h"

namespace ScriptEngine {
namespace {

using enum ParticleType;

struct ParticleEffectsTest : EffectTest {
    static std::shared_ptr<ActParticles> Normal(ParticleType type) {
        // Volume, speed and size come from the kind's own configuration, so the reach is tested
        // with the values a story gets by default.
        const ParticleEffect& look = *Site::DefaultParticleConfig::ParseParticle(type);
        auto act = std::make_shared<ActParticles>();
        act->Type = type;
        act->Volume = look.VolumeNormal;
        act->Speed = look.SpeedNormal;
        act->Size = look.Size;
        return act;
    }

    const TexturePtr green = Texture::Create(4, 4, kGreen);
};

TEST_F(ParticleEffectsTest, EveryKindReachesOntoTheStageOnTheLayerAskedFor) {
    BuildLandscape();
    const std::pair<BaseParticleEffect&, ParticleType> kinds[] = {{*FireEffect::Singleton(), FIRE},
                                                                  {*SmokeEffect::Singleton(), SMOKE},
                                                                  {*RainEffect::Singleton(), RAIN},
                                                                  {*DropEffect::Singleton(), DROP},
                                                                  {*SparkEffect::Singleton(), SPARK}};
    for (const auto& [effect, type] : kinds) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_FALSE(effect.IsActive());
        auto act = Normal(type);
        // Both systems stand where the front one stands across the stage.
        effect.BackObject->GetNode().position.x = effect.FrontObject->GetNode().position.x + 7;
        ASSERT_TRUE(effect.On(green, act));
        EXPECT_EQ(effect.BackObject->GetNode().position.x, effect.FrontObject->GetNode().position.x);
        // Gives the particles time to travel from where they are born to the middle of the stage.
        RunSeconds(3);
        // The bounds are in the system's own space, so they are mapped through its node before the
        // point is looked for.
        const Rect reach = effect.BackObject->GetNode().LocalTransform().MapBounds(effect.BackObject->DrawBounds());
        EXPECT_TRUE(reach.Contains({0, 0})) << reach.Bottom() << " to " << reach.Top();
        EXPECT_EQ(effect.FrontObject->Count(), 0);

        // The same act is used again with only its layer changed: the back system must be emptied,
        // not left to burn out.
        act->Far = TinyFarType::FRONT;
        effect.On(green, act);
        RunSeconds(0.5);
        EXPECT_EQ(effect.BackObject->Count(), 0);
        EXPECT_GT(effect.FrontObject->Count(), 0);

        // The result tells whether the effect was started. For fire this call does start it, so
        // the null act that follows has something to turn off.
        EXPECT_EQ(effect.On(nullptr, act), type == FIRE) << "Only fire runs without a picture";
        EXPECT_FALSE(effect.On(green, nullptr));
        EXPECT_EQ(effect.FrontObject->Count(), 0);
    }
}

TEST_F(ParticleEffectsTest, ANegativeVolumeFadesAVerticalFireIn) {
    BuildVertical();
    FireEffect& fire = *FireEffect::Singleton();
    auto alpha = [&] { return fire.BackObject->colorOverLife.At(0.3f).a; };
    // Taken before the first On, as the fade sets this alpha to 0 at once.
    const float full = alpha();
    // A system of the scene that is not running is faded too, so that it shows in step once it runs.
    ParticleSystem& resting = Node::Create("fire_resting").Add<ParticleSystem>();
    resting.colorOverLife = fire.BackObject->colorOverLife;
    resting.GetNode().SetActive(false);
    // One whose colours over its life are switched off is left as it is.
    ParticleSystem& plain = Node::Create("fire_plain").Add<ParticleSystem>();
    plain.colorOverLife = resting.colorOverLife;
    plain.colorOverLifeEnabled = false;
    auto act = Normal(FIRE);
    act->Volume = -20;
    for (int round = 0; round < 2; ++round) {  // the second begins in the middle of a fade
        fire.On(green, act);
        EXPECT_EQ(alpha(), 0);
        EXPECT_EQ(resting.colorOverLife.At(0.3f).a, 0);
        EXPECT_EQ(plain.colorOverLife.At(0.3f).a, full);
        RunFrames(6);
        // Six frames are 0.2 s of a fade of 0.5 s, hence 0.4. In the second round a fade that took
        // the half-faded colour for the full one would reach only 0.16.
        EXPECT_NEAR(alpha(), full * 0.4, 0.01);
    }
    RunSeconds(0.5);
    EXPECT_EQ(alpha(), full);
    EXPECT_EQ(resting.colorOverLife.At(0.3f).a, full);
    // The sign of the volume only asks for the fade; the rate is its size, so -20 gives 20.
    EXPECT_EQ(fire.BackObject->rate, 20);
}

}  // namespace
}  // namespace ScriptEngine
