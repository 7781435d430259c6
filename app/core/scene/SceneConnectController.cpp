#include "app/core/scene/SceneConnectController.h"

#include "app/core/SessionData.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/ScreenPanel.h"
#include "app/core/scene/SetResolution.h"
#include "app/core/scene/WindowMargin.h"
#include "platform/core/Binder.h"
#include "platform/io/Memory.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(SceneConnectController);

void SceneConnectController::OnCreate() {
    using enum SetResolution::Resolution;
    const SceneName next = SessionData::Get(SessionDataKey::NEXT_SCENE_NAME);
    const bool wasPortrait = SetResolution::IsScreenPortrait();
    SetResolution::Set(IsWideStoryScene(next) ? LandScape_Left : Portrait);
    if (SetResolution::IsScreenPortrait()) WindowMargin::Create();

    if (ScreenPanel::IsReadingScene(next)) {
        // On the way into a chapter the screen keeps the loading card's colour.
        Find<Camera>("MainCamera").clear = ScreenPanel::kDarkSheet;
        Find<Widget>("MainCamera/BackgroundPanel/Background").color = ScreenPanel::kDarkSheet;
        ScreenPanel::DarkenSheet(Find("MainCamera/BackgroundPanel/Texture"));
    }
    if (IsWideStoryScene(next) || IsUprightStoryScene(next)) {
        // SCENE_NAME keeps the scene that the reader came from, for the story to return to.
        SessionData::Delete(SessionDataKey::NEXT_SCENE_NAME);
    } else {
        if (wasPortrait) CommonSceneManager::AwakeScene();
        CommonSceneManager::RecordNextScene();
    }
    HandOver();
}

namespace {

// The screen before is freed at the end of the frame that loaded this one, so the next frame hands its pages back, once
// the scene after this one has been built.
Task GiveBackMemory() {
    co_await NextFrame();
    Memory::GiveBack();
}

}  // namespace

// The screen has turned, and nothing else is waited for: the next scene is built in this same frame, under a cover of
// its own, so this one is never drawn.
void SceneConnectController::HandOver() {
    StartTask(CommonSceneManager::StartScene());
    StartResidentTask(GiveBackMemory());
    CommonSceneManager::Connect();
}
