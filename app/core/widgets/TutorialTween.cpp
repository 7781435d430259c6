/*
 * Restarts the position tween from the node's present place to kDrop below it, keeping its enabled
 * state.
 */
#include "app/core/widgets/TutorialTween.h"

#include "platform/animation/Tween.h"

REGISTER_COMPONENT(TutorialTween);

void TutorialTween::Reposition() {
    auto& bob = Get<TweenPosition>();
    const bool isPlaying = bob.IsEnabled();
    const Vec2 at = GetNode().position;
    bob.Restart(at, at - Vec2(0, kDrop));
    bob.SetEnabled(isPlaying);
}
