#include "app/story/play/MaskingTransitionPlayer.h"

#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(MaskingTransitionPlayer);

void MaskingTransitionPlayer::Describe(Binder<MaskingTransitionPlayer>& bind) {
    bind.Field("transition", &MaskingTransitionPlayer::_Transition);
}

Ref<MaskingTransitionPlayer> MaskingTransitionPlayer::Singleton() {
    const Ref<MaskingTransitionPlayer> player = Scene::Single<MaskingTransitionPlayer>();
    if (player && !player->_Transition) {
        for (Picture* picture : Scene::Root().AllBelow<Picture>(Node::Search::All)) {
            if (picture->material.kind != Material::Kind::Wipe) continue;
            player->_Transition = picture;
            break;
        }
    }
    return player;
}

void MaskingTransitionPlayer::OnStart() {
    Open();
    StartTask(FreeTaps());
}

// The veil over a new play scene fades as its layout says: over a stage it first waits a little, so that the stage
// is first painted in a frame with little else to do; over a list it fades at once. It thins fastest at first, so that
// the first line shows through from the start of the fade, and the story takes taps from then on.
Task MaskingTransitionPlayer::FreeTaps() {
    const Ref<TapArea> veil = GetNode().TryFind<TapArea>("Mask/Veil");
    if (!veil) co_return;
    const Tween* fade = veil->TryGet<Tween>();
    co_await WaitSeconds(fade ? fade->delay : 0);
    veil->SetEnabled(false);
}

// The wipe is put away by the opening's own play, which a closing stops: a hiding of its own, a second later, would
// take the cover away from a chapter that ended within that second and show the stage until the next scene.
void MaskingTransitionPlayer::Open() {
    if (!_Transition) return;
    _IsOpened = true;
    playing_.Stop();
    playing_ = StartTask(Play(1));
}

void MaskingTransitionPlayer::Close() {
    if (!_Transition || !std::exchange(_IsOpened, false)) return;
    curve = curve.Mirrored();
    playing_.Stop();
    playing_ = StartTask(Play(0.5f));
}

Task MaskingTransitionPlayer::Play(float duration) {
    const auto show = [this](float progress) { _Transition->material.SetFloat("_Progress", 1 - curve.At(progress)); };
    _Transition->SetActive(true);
    for (float time = 0; time < duration; time += Clock::DeltaTime()) {
        show(time / duration);
        co_await NextFrame();
    }
    show(1);
    _Transition->SetActive(!_IsOpened);
}
