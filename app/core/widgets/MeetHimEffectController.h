// The reveal of a character in the daily free and random free popups: a silhouette appears, opens, shows his name, and
// leaves. Each tap moves it on. Its layout is Prefabs/Effects/MeetHimEffect.
#pragma once

#include "platform/core/Binder.h"
#include "platform/draw/Texture.h"

class MeetHimEffectController : public Component {
public:
    enum class AnimState { APPEAR, OPEN, FINISH, EXIT };

    static void Describe(Binder<MeetHimEffectController>& bind);

    void SetData(TexturePtr charaTexture, const std::string& charaName, const std::string& storyName,
                 int randomFreeFlag);
    void OnTapScreen();

    /// Runs as the effect begins to leave.
    Action OnFinishAnimation;
    AnimState state = AnimState::APPEAR;

private:
    void Enter(AnimState next, const char* trigger);
    /// The clip has opened by itself, so a tap need not.
    void EnableAppearToFinish() { appearToFinish_ = true; }
    void Exit() { SetActive(false); }

    bool appearToFinish_ = false;
};
