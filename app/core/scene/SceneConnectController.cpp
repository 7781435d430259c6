#include "app/core/scene/SceneConnectController.h"

#include "app/core/SessionData.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/scene/ScreenPanel.h"
#include "app/core/scene/SetResolution.h"
#include "app/core/scene/WindowMargin.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"
#include "platform/io/Memory.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(SceneConnectController);

namespace {

/// The background's size where the screen turns back upright, or the start or the restore comes next.
constexpr float kTurnedBackgroundSize = 1500;

}  // namespace

void SceneConnectController::OnCreate() {
    using enum SceneName;
    using enum SetResolution::Resolution;
    // A popup stack that outlived the scene before would stand over the turn of the screen.
    if (Node* popups = Scene::TryFind("PopupPanel")) popups->SetActive(false);
    const SceneName next = SessionData::Get(SessionDataKey::NEXT_SCENE_NAME);
    const bool wasPortrait = SetResolution::IsScreenPortrait();
    Node& background = Find("MainCamera/BackgroundPanel/Texture");

    if (ScreenPanel::IsReadingScene(next)) {
        // On the way into a chapter the screen keeps the loading card's colour.
        Find<Camera>("MainCamera").clear = ScreenPanel::kDarkSheet;
        Find<Widget>("MainCamera/BackgroundPanel/Background").color = ScreenPanel::kDarkSheet;
        ScreenPanel::DarkenSheet(background);
    }
    if (IsWideStoryScene(next) || IsUprightStoryScene(next)) {
        SetResolution::Set(IsWideStoryScene(next) ? LandScape_Left : Portrait);
        if (SetResolution::IsScreenPortrait()) WindowMargin::Create();
        // SCENE_NAME keeps the scene that the reader came from, for the story to return to.
        SessionData::Delete(SessionDataKey::NEXT_SCENE_NAME);
        return;
    }
    if (!wasPortrait || next == TopScene || next == UserRestoreScene) {
        auto& sheet = background.Get<Widget>();
        sheet.anchors.Clear();
        sheet.SetSize(kTurnedBackgroundSize, kTurnedBackgroundSize);
    }
    SetResolution::Set(Portrait);
    WindowMargin::Create();
    if (wasPortrait) CommonSceneManager::AwakeScene();
    CommonSceneManager::RecordNextScene();
}

void SceneConnectController::OnStart() {
    StartTask(HandOver());
}

namespace {

// The screen before is freed at the end of the frame that loaded this one, so the next frame hands its pages back.
Task GiveBackMemory() {
    co_await NextFrame();
    Memory::GiveBack();
}

}  // namespace

// The screen has turned; this one shows while its cover lifts, and then the next scene is loaded in its place.
Task SceneConnectController::HandOver() {
    StartTask(CommonSceneManager::StartScene());
    StartResidentTask(GiveBackMemory());
    FixedWaits::Note(kStandSeconds);
    co_await WaitRealSeconds(kStandSeconds);
    CommonSceneManager::Connect();
}
