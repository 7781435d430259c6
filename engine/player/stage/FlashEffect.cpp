/*
 * Plays a short flash by switching the picture's alpha on each update, driven by a step that goes
 * from Off to On to Done and back only through Off.
 */
#include "engine/player/stage/FlashEffect.h"

#include "engine/player/stage/DisplayManager.h"

namespace ScriptEngine {

void FlashEffect::OnCreate() {
    TextureObject->texture = Texture::White();
    Off();
}

void FlashEffect::On() {
    TextureObject->SetActive(true);
    if (_Step != StepCode::Off) return;
    const Vec2 stage = DisplayManager::StageSize();
    TextureObject->SetSize(static_cast<int>(stage.x), static_cast<int>(stage.y));
    _Step = StepCode::On;
    _StepCount = 0;
}

void FlashEffect::Off() {
    _Step = StepCode::Off;
    EnableImage(false);
    TextureObject->SetActive(false);
}

void FlashEffect::OnUpdate() {
    if (_Step != StepCode::On) return;
    // Counts run from 0 to 11 and light 2, 6 and 10, so the last update leaves the picture clear.
    EnableImage(_StepCount % 4 == 2);
    if (++_StepCount == STEP_MAX) _Step = StepCode::Done;
}

}  // namespace ScriptEngine
