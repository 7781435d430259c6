// The draw of a play that the server has already decided: the first item's character and picture, then three hearts
// to choose from. The chosen colour is only a look. The part that follows fits the first item's rarity and the number
// of items, and at its end the result is shown.
#pragma once

#include <vector>

#include "platform/animation/Tween.h"
#include "platform/core/Binder.h"

class Animator;
class Picture;
class Sprite;

/// Moves its node around where it starts, in two waves.
class WiggleEffect_2 : public Component {
public:
    static void Describe(Binder<WiggleEffect_2>& bind);

    float Freq = 1, Amp = 4, Octaves = 1, AmpMult = 0.5f, FreqYRatio = 0.2f;
    bool IsRandom = false;
    float TimeFactor = 1;
    Vec2 Position;
    float Timer = 0;

    float Wiggle(float freq, float amp, float octaves, float ampMult, float time) const;
    /// At the engine's time since the start.
    float Wiggle(float freq, float amp, float octaves, float ampMult) const;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// One heart the reader can tap: it stops wiggling and flies on from where it stands.
class HeartChooseController : public Component {
public:
    static void Describe(Binder<HeartChooseController>& bind);

    void Choose();

    Ref<WiggleEffect_2> wiggle;
    Ref<TweenPosition> tweenPosition;
    Ref<Node> targetObject;
};

class GachaPlayEffectController : public Component {
public:
    static void Describe(Binder<GachaPlayEffectController>& bind);

    void ChoosePink() { Choose("Pink", pinkHeart, "heart_pink"); }
    void ChoosePurple() { Choose("Purple", purpleHeart, "heart_purple"); }
    void ChooseRed() { Choose("Red", redHeart, "heart_red"); }
    void PlayGetAnimation();
    void OnAniamtionFinished();

    /// The trigger of the part after the choice, or none.
    static const char* GetTrigger(int itemRate, int gachaAmount);

    Ref<Animator> gachaPlayAnimaton;
    Ref<HeartChooseController> pinkHeart, purpleHeart, redHeart;
    Ref<Sprite> getHeartSprite;
    Ref<Node> gatherHeart;  // its children, one a heart
    Ref<Picture> charaMaskTexture, charaTexture_1, charaTexture_2;
    int itemRate = 0;
    int gachaAmount = 2;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Choose(const char* colour, Ref<HeartChooseController>& heart, const char* sprite);
    Task LoadPictures();

    bool isChosen_ = false, isFinished_ = false;
    /// When the heart was chosen, on the app's real clock.
    double chosenAt_ = 0;
};
