// The two looks of a favourite button, and the beat between them. Its layout is Prefabs/Effects/FavoriteButton.
#pragma once

#include "platform/animation/Tween.h"

class FavoriteButtonController : public Component {
public:
    static void Describe(Binder<FavoriteButtonController>& bind);

    void SetFavoriteOn(bool animates) { Show(true, animates); }
    void SetFavoriteOff(bool animates) { Show(false, animates); }

private:
    void Show(bool isOn, bool animates);
    void TweenActivator_ON() { on_->Restart(); }
    void TweenActivator_OFF() { off_->Restart(); }

    /// Each lies on the node of its look.
    Ref<TweenScale> on_, off_;
};
