// The one way from scene to scene. A scene's controller calls `AwakeScene` when it is created, which covers the screen,
// and runs `StartScene` when its content is ready.
//
//     StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
#pragma once

#include <functional>
#include <string>

#include "app/core/scene/SceneName.h"
#include "platform/core/Component.h"

enum class SelectedFooterButtonType { NONE, HOME, CHALLENGE, BOOKSHELF, VIP_ROOM, MYPAGE, VOTEOFFICE, MYROOM, TITLES };

namespace CommonSceneManager {

/// Also sets the app's frame rate.
void AwakeScene();
void AwakeScene(const std::string& headerTitle,
                SelectedFooterButtonType selectedFooterButtonType = SelectedFooterButtonType::NONE,
                bool isAnalyticsLogEvent = true);
/// Fades the cover away.
Task StartScene();

/// Covers the screen, sets the music and loads the scene, through the connect scene where need be.
Task LoadScene(SceneName sceneName);
/// Leaves a story's scenes for the one that the session names, or for the home screen if there is no such scene.
Task LoadReturnScene();
/// Without cover, connect scene or change of music.
void LoadSceneSync(SceneName sceneName);
/// The exit from an error that cannot be mended: a message, then the start scene.
Task ErrorScene();
/// Switches to the play scene of the story that the session names, as a task of `controller`.
void GotoPlayScene(Component& controller);

/// What a scene asks of the server as it starts. Each switch to it makes these calls at once, so that they are under
/// way while the screen before it fades (`CommonWebRequest::CallAhead`).
void SetCallsAhead(SceneName sceneName, Action calls);

/// The frame over the main scenes, the header and the footer, which the shell installs at start.
struct Frame {
    /// Shows the title of a main scene that wakes, but the start scene, and marks its footer button.
    std::function<void(const std::string& title, SelectedFooterButtonType selected)> awake;
    /// Redraws the reader's ticket from the latest user data, if the scene has a header.
    Action redrawTicket;
};
void SetFrame(Frame frame);
/// Each of its hooks is empty until the shell sets it.
const Frame& GetFrame();

bool IsConnectScene(SceneName sceneName, SceneName nextSceneName);
/// The second half of a switch through the connect scene.
void Connect();
/// Makes the target of the switch under way the scene that the reader is in.
void RecordNextScene();

}  // namespace CommonSceneManager
