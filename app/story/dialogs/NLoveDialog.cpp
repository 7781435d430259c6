/*
 * Turns a score and a branch score into angles on a half-round dial and animates the needle
 * between the last score shown and the new one. ShowGauge checks the input and sets the marker,
 * then opens the card with a task that loads the artwork, slides the card in and only then turns
 * the needle.
 */
#include "app/story/dialogs/NLoveDialog.h"

#include "app/core/config/KestleConfig.h"
#include "app/story/StoryPaths.h"
#include "app/story/TitlePicture.h"
#include "app/story/play/PersonalConfig.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(NLoveDialog);
REGISTER_COMPONENT(NVerticalLoveDialog);

namespace {

float AdaptGainBiasAngle(int value, int max) {
    // Clamped to the dial: with a max of 18, a score of 9 gives 90 degrees, and 20 stays at 180.
    return 180 * Clamp01(static_cast<float>(value) / static_cast<float>(max));
}

}  // namespace

void LoveGauge::Describe(Binder<LoveGauge>& bind) {
    bind.Base<SlidingCard>();
    bind.Field("needle", &LoveGauge::NeedleObject);
    bind.Field("branch", &LoveGauge::BranchObject);
    bind.Field("front", &LoveGauge::FrontObject);
    bind.Field("under", &LoveGauge::UnderObject);
}

void LoveGauge::ShowGauge(int score, int branch, int max, float shownPosition) {
    // A max of 0 would make the angle a division by zero.
    if (score == PersonalConfig::kNoScore || branch == PersonalConfig::kNoScore || max <= 0) return;
    if (!UnderObject->texture && !HasTitlePicture(KestleConfig::UNDER_OBJECT_FILE_NAME)) return;
    // The sweep starts from the previous target, or from 0 at the first show, even if the earlier
    // sweep was cut short.
    const float from = std::exchange(_LoveAngleTo, AdaptGainBiasAngle(score, max));
    BranchObject->GetNode().SetRotation(-AdaptGainBiasAngle(branch, max));
    Open(Showing(shownPosition, from, _LoveAngleTo));
}

TaskOf<bool> LoveGauge::LoadArtwork() {
    // Textures stay on the pictures, so later shows skip the decoding.
    if (UnderObject->texture) co_return true;
    using namespace KestleConfig;
    std::vector<TexturePtr> textures = co_await TitlePictures(
        {NEEDLE_OBJECT_FILE_NAME, BRANCH_OBJECT_FILE_NAME, FRONT_OBJECT_FILE_NAME, UNDER_OBJECT_FILE_NAME});
    NeedleObject->texture = textures[0];
    BranchObject->texture = textures[1];
    FrontObject->texture = textures[2];
    UnderObject->texture = textures[3];
    co_return UnderObject->texture != nullptr;
}

Task LoveGauge::Showing(float shownPosition, float from, float to) {
    if (!co_await LoadArtwork()) co_return Hide();
    // The needle waits through the slide where it stands, which is where a tap may have stopped it.
    co_await SlideTo(shownPosition);
    for (float step = 0; step < STEP_MAX;) {
        step = std::min(step + Clock::DeltaTime(), STEP_MAX);
        const float share = step / STEP_MAX;
        // Quick in the middle and soft at the end: about 86% of the way is done at half time and
        // 99.97% at the last step.
        SetLoveAngle(Lerp(from, to, 1 - std::exp(-8 * share * share)));
        co_await NextFrame();
    }
}

void LoveGauge::OnCreate() {
    SetLoveAngle(0);
}

void LoveGauge::SetLoveAngle(float degrees) {
    // The needle's picture points to the middle of the dial when unrotated, so 0 degrees becomes a
    // rotation of 90 and 180 becomes -90.
    NeedleObject->GetNode().SetRotation(90 - degrees);
}
