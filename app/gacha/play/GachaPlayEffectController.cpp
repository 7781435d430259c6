/*
 * Plays the draw for the items already in GachaPlayDao::getItemInfoList, then opens the result
 * scene. OnStart reads the number of items and the first one's rarity, and LoadPictures puts that
 * item's pictures in place before it sets the Start trigger and lets the scene begin. A tap on a
 * heart goes through Choose; PlayGetAnimation then picks the part that fits the rarity, and
 * OnAniamtionFinished leaves the scene. These steps are bound by name as handlers, so their order
 * comes from outside the code, and isChosen_ and isFinished_ make a repeated choice or ending
 * harmless.
 */
#include "app/gacha/play/GachaPlayEffectController.h"

#include <numbers>

#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/data/logs/EventLogDao.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaMessage.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(WiggleEffect_2);
REGISTER_COMPONENT(HeartChooseController);
REGISTER_COMPONENT(GachaPlayEffectController);

void WiggleEffect_2::Describe(Binder<WiggleEffect_2>& bind) {
    bind.Field("freq", &WiggleEffect_2::Freq);
    bind.Field("amp", &WiggleEffect_2::Amp);
    bind.Field("octaves", &WiggleEffect_2::Octaves);
    bind.Field("ampMult", &WiggleEffect_2::AmpMult);
    bind.Field("freqYRatio", &WiggleEffect_2::FreqYRatio);
    bind.Field("isRandom", &WiggleEffect_2::IsRandom);
}

void WiggleEffect_2::OnStart() {
    Position = GetNode().position;
    TimeFactor = IsRandom ? Random::Float(0.7f, 0.9f) : 1;
}

void WiggleEffect_2::OnUpdate() {
    Timer += Clock::DeltaTime();
    GetNode().position = Position + Vec2(Wiggle(Freq, Amp, Octaves, AmpMult, Timer),
                                         Wiggle(Freq * FreqYRatio, Amp, Octaves, AmpMult, Timer));
}

float WiggleEffect_2::Wiggle(float freq, float amp, float octaves, float ampMult, float time) const {
    // With the defaults (amp 4, octaves 1, ampMult 0.5, freq 1) at 0.25 seconds, turn is a quarter
    // circle, both sines are 1 and the result is 4 + 2 = 6. The offset stays within amp * (1 +
    // ampMult) for a positive ampMult.
    const float turn = 2 * std::numbers::pi_v<float> * freq * time * TimeFactor;
    return amp * std::sin(turn) + amp * ampMult * std::sin(octaves * turn);
}

float WiggleEffect_2::Wiggle(float freq, float amp, float octaves, float ampMult) const {
    return Wiggle(freq, amp, octaves, ampMult, static_cast<float>(Clock::Time()));
}

void HeartChooseController::Describe(Binder<HeartChooseController>& bind) {
    bind.Field("wiggle", &HeartChooseController::wiggle);
    bind.Field("tweenPosition", &HeartChooseController::tweenPosition);
    bind.Field("targetObject", &HeartChooseController::targetObject);
}

void HeartChooseController::Choose() {
    // The wiggle writes its node's position every frame, so it has to stop before the tween
    // starts, or the two would fight over the heart.
    if (wiggle) wiggle->SetEnabled(false);
    if (!tweenPosition) return;
    // The flight starts from where the wiggle left the heart at the tap; with the tween's
    // configured start the heart would jump first. This must come before ResetToBeginning, which
    // goes back to that start.
    if (targetObject) tweenPosition->from = targetObject->position;
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
}

void GachaPlayEffectController::Describe(Binder<GachaPlayEffectController>& bind) {
    bind.Field("animator", &GachaPlayEffectController::gachaPlayAnimaton);
    bind.Field("pinkHeart", &GachaPlayEffectController::pinkHeart);
    bind.Field("purpleHeart", &GachaPlayEffectController::purpleHeart);
    bind.Field("redHeart", &GachaPlayEffectController::redHeart);
    bind.Field("getHeartSprite", &GachaPlayEffectController::getHeartSprite);
    bind.Field("gatherHeart", &GachaPlayEffectController::gatherHeart);
    bind.Field("charaMaskTexture", &GachaPlayEffectController::charaMaskTexture);
    bind.Field("charaTexture1", &GachaPlayEffectController::charaTexture_1);
    bind.Field("charaTexture2", &GachaPlayEffectController::charaTexture_2);
    bind.Handler("ChoosePink", &GachaPlayEffectController::ChoosePink);
    bind.Handler("ChoosePurple", &GachaPlayEffectController::ChoosePurple);
    bind.Handler("ChooseRed", &GachaPlayEffectController::ChooseRed);
    bind.Handler("PlayGetAnimation", &GachaPlayEffectController::PlayGetAnimation);
    bind.Handler("OnAniamtionFinished", &GachaPlayEffectController::OnAniamtionFinished);
}

// Any play of more than one item uses the "_10" parts: rarity 2 gives GetRare for one item and
// GetRare_10 for two or for ten. Rarities 3 and 4 share a part. No items or another rarity gives
// nullptr, which PlayGetAnimation takes as the end of the draw.
const char* GachaPlayEffectController::GetTrigger(int itemRate, int gachaAmount) {
    if (gachaAmount <= 0) return nullptr;
    const bool many = gachaAmount > 1;
    switch (itemRate) {
        case 1: return many ? "GetNormal_10" : "GetNormal";
        case 2: return many ? "GetRare_10" : "GetRare";
        case 3:
        case 4: return many ? "GetUltraRare_10" : "GetUltraRare";
        default: return nullptr;
    }
}

void GachaPlayEffectController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::GachaEventItemListSceneName, SelectedFooterButtonType::MYROOM);
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "GachaPlayEffectScene"));
}

void GachaPlayEffectController::OnStart() {
    const auto& items = GachaPlayDao::getItemInfoList;
    gachaAmount = static_cast<int>(items.size());
    // Only the first item decides the rarity shown, whatever the others are.
    itemRate = items.empty() ? 0 : items.front().rate;
    // A play without items has nothing to draw: its result says so.
    if (items.empty()) {
        StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventResultScene));
        return;
    }
    int index = 0;
    // One small heart stays on for each item: three items leave the first three children on and
    // turn the rest off. With more items than children, all of them are on.
    for (Node* heart : gatherHeart->Children()) heart->SetActive(index++ < gachaAmount);
    StartTask(LoadPictures());
}

Task GachaPlayEffectController::LoadPictures() {
    {
        // The inner block ends the loading scope before the Start trigger is set, so the panel
        // does not lie over the beginning of the draw.
        const LoadingScope loading;
        // The item is copied because the list is shared and static: a reference into it would
        // dangle if the list were refilled while a picture is awaited.
        const GetItemInfoDto first = GachaPlayDao::getItemInfoList.front();
        // A picture that does not come leaves the scene's own texture in place, and the draw goes
        // on without it.
        if (const TexturePtr chara = co_await CommonWebRequest::Texture(first.CharaImageUrl())) {
            charaMaskTexture->texture = chara;
            charaTexture_1->texture = chara;
        }
        if (const TexturePtr picture = co_await CommonWebRequest::Texture(first.PerformanceImageUrl())) {
            charaTexture_2->texture = picture;
        }
    }
    gachaPlayAnimaton->SetTrigger("Start");
    co_await CommonSceneManager::StartScene();
}

void GachaPlayEffectController::Choose(const char* colour, Ref<HeartChooseController>& heart, const char* sprite) {
    // One heart is chosen: a second tap would play another choice over the first, fly a second heart and recolour
    // the hearts of a draw already on its way.
    if (std::exchange(isChosen_, true)) return;
    chosenAt_ = Clock::RealTime();
    // The trigger's name is put together from the colour, so "Pink" sets ChoosePink. A new colour
    // needs a trigger of that name in the animator.
    gachaPlayAnimaton->SetTrigger(std::string("Choose") + colour);
    if (heart) heart->Choose();
    // The hearts' pictures carry their colours: only the picture changes.
    getHeartSprite->SetSprite(sprite);
    for (Node* small : gatherHeart->Children()) small->Get<Sprite>().SetSprite(sprite);
}

void GachaPlayEffectController::PlayGetAnimation() {
    // A rarity that has no part of its own would leave the draw waiting for an end that never comes.
    if (const char* trigger = GetTrigger(itemRate, gachaAmount)) return gachaPlayAnimaton->SetTrigger(trigger);
    OnAniamtionFinished();
}

void GachaPlayEffectController::OnAniamtionFinished() {
    // The ending can be reached from the handler and directly from PlayGetAnimation; only the
    // first arrival loads the result scene.
    if (std::exchange(isFinished_, true)) return;
    // The effect plays whole from the heart's choice to its last key frame: the draw's own length, which the
    // result waits for.
    if (isChosen_) FixedWaits::Note(chosenAt_, Clock::RealTime() - chosenAt_);
    StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventResultScene));
}
