// The wipe that uncovers a play scene at its start and covers it at the end of the chapter.
// Layout: Prefabs/Story/PlayCover.
#pragma once

#include "platform/animation/Curve.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"
#include "platform/ui/Picture.h"

class MaskingTransitionPlayer : public Component {
public:
    /// The scene's player. One laid out without its wipe takes the scene's wipe, once there is one.
    static Ref<MaskingTransitionPlayer> Singleton();
    static void Describe(Binder<MaskingTransitionPlayer>& bind);

    void Open();
    /// Only after an `Open`.
    void Close();

protected:
    void OnStart() override;

private:
    Task Play(float duration);
    Task FreeTaps();

    /// A picture with the material "wipe".
    Ref<Picture> _Transition;
    /// How much of the scene is uncovered. Each `Close` mirrors it.
    Curve curve = Curve::EaseInOut();
    bool _IsOpened = false;
    TaskHandle playing_;
};
