// Covers or reveals the whole stage with shutters, eyelids or a fade. Its last picture stays until Off.
#pragma once

#include "engine/model/Act.h"
#include "platform/core/Scene.h"
#include "platform/ui/Picture.h"

namespace ScriptEngine {

class BlindEffect : public Component {
public:
    static constexpr float STEP_WAIT = 0.2f;  // the pause before and after the motion

    static Ref<BlindEffect> Singleton() { return Scene::Single<BlindEffect>(); }

    // `left` is also the lower half, and `right` the upper one.
    BlindEffect(Picture& left, Picture& right) : TextureL(left), TextureR(right) {}

    void On(CameraEffectType effect);  // ignored while one runs, and for a kind that is no blind
    void Off();
    bool IsActive() const { return _Acting.IsRunning(); }
    std::string Print() const;

    Ref<Picture> TextureL;
    Ref<Picture> TextureR;
    TexturePtr WinkImage;

protected:
    void OnCreate() override;

private:
    // How the left half looks at one moment. The right half mirrors it through the stage's centre.
    struct Shape {
        Vec2 Position;  // in widths and heights of the stage
        ::Color Color = ::Color::White();
    };
    using ShapeMotion = std::vector<Shape>;  // evenly spaced in time

    void PrepareHalves(CameraEffectType effect, TexturePtr texture, ShapeMotion motion, float span);
    void PrepareFade(CameraEffectType effect, Color from, Color to);
    void SetTexture(TexturePtr texture);
    void SetHalf(Picture& half, TexturePtr texture);
    // The right half mirrors the left one, but in a fade, which covers the stage with the left half alone.
    void AssignShape(const ShapeMotion& motion, float t, bool movesRight);
    Task ActingShapes(ShapeMotion motion, float time, bool movesRight);
    Task MakeImages();

    TexturePtr ShutterImage;
    TexturePtr MaskImage;  // opaque white, coloured by the fade
    Rect _Background;
    CameraEffectType _Effect = CameraEffectType::NONE;
    TaskHandle _Acting;
};

}  // namespace ScriptEngine
