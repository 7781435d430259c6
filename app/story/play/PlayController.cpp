#include "app/story/play/PlayController.h"

#include "app/core/scene/SetResolution.h"
#include "app/core/scene/WindowMargin.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

REGISTER_COMPONENT(PlayJsonController);
REGISTER_COMPONENT(PlayController);
REGISTER_COMPONENT(PlayNovelController);

void PlayJsonController::OnCreate() {
    WindowMargin::Create();
}

void PlayJsonController::OnUpdate() {
    constexpr int kMaskFrames = 60;
    if (++MaskDispTime < kMaskFrames) return;
    if (Node* mask = Scene::TryFind("Mask")) mask->SetActive(false);
    SetEnabled(false);
}

void PlayController::OnCreate() {
    SetResolution::Set(SetResolution::Resolution::LandScape_Left);
    PlayJsonController::OnCreate();
}

void PlayNovelController::OnCreate() {
    SetResolution::Set(SetResolution::Resolution::Portrait);
    PlayJsonController::OnCreate();
}
