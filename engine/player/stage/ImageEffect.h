// One picture layer of the stage. It places an image article's picture and carries out the article's acts.
// Its node needs a Picture before this is added.
#pragma once

#include "engine/model/Article.h"
#include "engine/player/stage/ActCoroutine.h"
#include "platform/ui/Picture.h"

namespace ScriptEngine {

class ImageEffect : public Component {
public:
    static constexpr float SHAKE_STEP_MAX = 60;
    static constexpr float MOVE_STEP_MAX = 90;
    static constexpr float FRAME_PER_SEC = 30;

    void Setup(std::shared_ptr<ArticleImage> image);  // null empties the layer
    void Clear();

    // The story waits meanwhile: for a sleep, a move or a sequence, but not for a shake or a swap.
    bool IsActive() const { return _IntegratedLife > 0 || settingUp_.IsRunning() || lastMotion_.IsRunning(); }

    TexturePtr EffectTexture() const { return _TextureObject->texture; }
    // A cut-out figure of a vertical story has the white fringe taken off its picture.
    bool NeedsEdgeCorrection() const;
    Vec2 Anchor2Vector3(AnchorType anchor) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override { GetNode().position = _CurrentPosition; }

private:
    using AssignVector4 = std::function<void(Point)>;

    Task SettingUp(std::shared_ptr<ArticleImage> image);
    void SetBusy(float seconds);
    void Dispatch(const UnitPtr& act);
    void FixImage(const ArticleImage& image, const ActFix& fix);
    bool FixVertical(const ArticleImage& image);
    void SetScale(float x, float y);
    void SetSize(Vec2 size);
    void Zoom(Vec2 zoom);
    void Rotate(Point degrees);
    void MoveDelta(Vec2 offset) { _CurrentPosition = _OriginPosition + offset; }

    Task Moving(std::shared_ptr<ActMove> move);
    Task MovingSequence(std::shared_ptr<ActMoveSequence> sequence);
    Task MovingBezier(std::shared_ptr<ActMoveBezier> move);
    Task ScalingSequence(std::shared_ptr<ActScaleSequence> sequence);
    Task ColoringSequence(std::shared_ptr<ActColorSequence> sequence);
    Task RotatingSequence(std::shared_ptr<ActRotationSequence> sequence);
    Task Shaking(std::shared_ptr<ActShake> shake);
    Task Swapping(std::shared_ptr<ActSwap> swap);
    Task AssigningSequence(std::shared_ptr<ActSequence> sequence, AssignVector4 iterated);

    Ref<Picture> _TextureObject;
    Vec2 _OriginPosition;  // every motion is an offset from it
    Vec2 _CurrentPosition;
    Vec2 zoom_{1, 1};
    float squash_ = 1;
    TexturePtr _OriginTexture;
    std::shared_ptr<ArticleImage> _Image;
    TaskHandle settingUp_;
    // It outlasts its busy time by a frame or two, and the story waits for it too: its last point, landing after the
    // story has gone on, would move, scale or tint the next unit's picture by an act that is not its own.
    TaskHandle lastMotion_;
    ActCoroutine<ActMove> _Moving{this, &ImageEffect::Moving};
    ActCoroutine<ActMoveSequence> _MovingSequence{this, &ImageEffect::MovingSequence};
    ActCoroutine<ActMoveBezier> _MovingBezier{this, &ImageEffect::MovingBezier};
    ActCoroutine<ActScaleSequence> _ScalingSequence{this, &ImageEffect::ScalingSequence};
    ActCoroutine<ActColorSequence> _ColoringSequence{this, &ImageEffect::ColoringSequence};
    ActCoroutine<ActRotationSequence> _RotaingSequence{this, &ImageEffect::RotatingSequence};
    ActCoroutine<ActShake> _Shaking{this, &ImageEffect::Shaking};
    ActCoroutine<ActSwap> _Swapping{this, &ImageEffect::Swapping};
    float _IntegratedLife = 0;  // the seconds for which it stays busy
};

}  // namespace ScriptEngine
