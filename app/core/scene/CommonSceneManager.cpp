/*
 * Carries out the switches between scenes. LoadScene settles the target, makes the calls set ahead
 * for it, lowers the cover, sets the music and loads either the target itself or
 * SceneConnectScene. In the second case the target waits in mNextScene and in the session until
 * the connect scene calls Connect. AwakeScene creates the cover, mScreenPanel, which the later
 * fades share, and the switches also work without one.
 */
#include "app/core/scene/CommonSceneManager.h"

#include <map>

#include "app/core/Message.h"
#include "app/core/ResidentController.h"
#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/Overlay.h"
#include "app/core/scene/Resident.h"
#include "app/core/scene/ScreenPanel.h"
#include "app/core/scene/WindowMargin.h"
#include "app/core/services/ExceptionCatchController.h"
#include "app/core/services/FirebaseAnalyticsManager.h"
#include "app/data/MasterDao.h"
#include "framework/sound/TXSoundUtility.h"
#include "platform/core/Scene.h"
#include "platform/layout/Layout.h"

namespace CommonSceneManager {

using enum SceneName;
using namespace SessionDataKey;
using ScriptEngine::E_PlayMode;

namespace {

constexpr int kFrameRate = 30;
constexpr float kMusicFadeTime = 0.2f;
constexpr SceneName kMusicScenes[] = {MyRoomScene,           GachaEventListScene,
                                      GachaEventTopScene,    GachaEventItemListScene,
                                      GachaEventResultScene, GachaEventPlayScene};

// Kept beside the session's NEXT_SCENE_NAME because Connect still needs the target after the
// connect scene has deleted that key.
SceneName mNextScene = TopScene;
Ref<ScreenPanel> mScreenPanel;
bool mIsFirstScene = true;

// Built on first use, so that even a static initialiser of another file would find the map
// constructed.
std::map<SceneName, Action>& CallsAhead() {
    static std::map<SceneName, Action> calls;
    return calls;
}

Frame& TheFrame() {
    static Frame frame;
    return frame;
}

void CreateResidents() {
    Resident<ResidentController>("ResidentController");
    Resident<ExceptionCatchController>("ExceptionCatchController");
    Resident<FirebaseAnalyticsManager>("FirebaseAnalyticsManager");
}

void BeginSwitch(SceneName target) {
    mNextScene = target;
    SessionData::Set(NEXT_SCENE_NAME, target);
}

void Load(SceneName scene) {
    Layout::LoadScene(ToString(scene));
}

/// Uses up the play mode that was asked for.
SceneName ChooseStoryScene() {
    // An id of 0 counts as no story, and the novel table is then not asked.
    const int gstoryId = SessionData::Get(STORY_GSTORY_ID);
    const bool isUpright = SessionData::Get(PLAY_MODE, E_PlayMode::normal) == E_PlayMode::novel ||
                           (gstoryId != 0 && MasterDao::mNovelDao.isNovel(gstoryId)) ||
                           SessionData::Get(CHAT_STORY_FLAG) || SessionData::Get(COMIC_STORY_FLAG) ||
                           SessionData::Get(VERTICAL_STORY_FLAG);
    SessionData::Delete(PLAY_MODE);
    return isUpright ? StorySceneNovel : StoryScene;
}

/// Any play mode but the novel's opens the standard player: choosing none would leave the reader on the loading card,
/// which has no way back of its own.
SceneName ChoosePlayScene() {
    // The order decides where several flags are set: with both the chat and the comic flag the
    // chat player opens, and PLAY_MODE counts only when none of the three is set.
    if (SessionData::Get(CHAT_STORY_FLAG)) return PlaySceneChatMode;
    if (SessionData::Get(COMIC_STORY_FLAG)) return PlaySceneComicMode;
    if (SessionData::Get(VERTICAL_STORY_FLAG)) return VerticalPlayScene;
    return SessionData::Get(PLAY_MODE, E_PlayMode::normal) == E_PlayMode::novel ? PlaySceneNovelMode : PlayScene;
}

/// The new scene's layout is read and planned in the fade's second frame, which draws little, rather than in the frame
/// that builds the scene.
Task PlanDuringFade(std::string scene) {
    co_await NextFrame();
    Layout::PlanScene(scene);
}

void SetMusicFor(SceneName scene) {
    using namespace Tarnix::TXSoundUtility;
    // Scenes outside the list have their music faded out. For those in it only the volume changes
    // here; no track is started.
    if (std::ranges::count(kMusicScenes, scene) == 0) return Stop(SoundType::BGM, kMusicFadeTime);
    SetVolume(SoundType::BGM,
              scene == GachaEventPlayScene ? KestleConfig::BGM_VOLUME_SMALL : KestleConfig::BGM_VOLUME_DEFAULT);
}

}  // namespace

void AwakeScene() {
    Clock::SetFrameRate(kFrameRate);
    AwakeScene("");
}

void AwakeScene(const std::string& headerTitle, SelectedFooterButtonType selectedFooterButtonType,
                bool isAnalyticsLogEvent) {
    // The exchange reads and clears the flag in one step, so the residents are created by the
    // first scene to wake and by no later one.
    if (std::exchange(mIsFirstScene, false)) CreateResidents();
    WindowMargin::Create();

    if (!mScreenPanel) mScreenPanel = Overlay::Add("Prefabs/Common/ScreenPanel").Get<ScreenPanel>();
    // A flag of 1 hides the cover for this one awakening, since the next line sets it back to 0.
    mScreenPanel->SetActive(SessionData::Get(WEBVIEW_STORY_START_FLAG) != 1);
    SessionData::Set(WEBVIEW_STORY_START_FLAG, 0);

    // The hook is tested first because calling an empty std::function throws.
    if (GetFrame().awake && !IsRunningScene(TopScene)) GetFrame().awake(headerTitle, selectedFooterButtonType);
    SessionData::Set(TAPLOG_HOME_TAB_ID, 0);
    SessionData::Set(TAPLOG_BUY_ROUTE, 0);
    if (isAnalyticsLogEvent) FirebaseAnalyticsManager::AnalyticsLoadScene(Scene::Name());
}

Task StartScene() {
    if (mScreenPanel) co_await mScreenPanel->FadeIn();
}

Task LoadScene(SceneName sceneName) {
    // Comes first so that the calls ahead, the choice of the connect scene and the cover's colour
    // all follow the scene that will really load.
    if (sceneName == StoryScene) sceneName = ChooseStoryScene();
    BeginSwitch(sceneName);

    if (const auto calls = CallsAhead().find(sceneName); calls != CallsAhead().end()) calls->second();
    const bool isConnect = IsConnectScene(SessionData::Get(SCENE_NAME), sceneName);
    if (mScreenPanel) {
        if (isConnect) mScreenPanel->CoverAll();
        if (ScreenPanel::IsReadingScene(sceneName)) mScreenPanel->Darken();
        // Started without being awaited, so that the planning runs alongside the fade instead of
        // lengthening it.
        Scene::StartTask(PlanDuringFade(ToString(sceneName)));
        co_await mScreenPanel->FadeOut();
    }
    SetMusicFor(sceneName);

    // Again, since another switch may have begun during the fade.
    BeginSwitch(sceneName);
    // On the way through the connect scene the recording is left to that scene, which skips it for
    // a story so that SCENE_NAME still names the place to return to.
    if (!isConnect) RecordNextScene();
    Load(isConnect ? SceneConnectScene : sceneName);
}

Task LoadReturnScene() {
    // After a switch from TitleScene into a story, SCENE_NAME still reads TitleScene. The target
    // then equals it, so IsConnectScene is true and the connect scene turns the screen upright
    // again.
    return LoadScene(SessionData::Get(SCENE_NAME, HomeScene));
}

void LoadSceneSync(SceneName sceneName) {
    // SCENE_NAME goes on naming the scene before until RecordNextScene runs.
    BeginSwitch(sceneName);
    Load(sceneName);
}

Task ErrorScene() {
    co_await CommonPopupManager::Tell(Message::DataError);
    if (mScreenPanel) co_await mScreenPanel->FadeOut();
    // The start is named as the way's end: the connect scene turns the screen for what that names, and a scene left
    // from a story would hold the start on its side.
    BeginSwitch(TopScene);
    Load(SceneConnectScene);
}

void GotoPlayScene(Component& controller) {
    controller.StartTask(LoadScene(ChoosePlayScene()));
}

void SetCallsAhead(SceneName sceneName, Action calls) {
    // A second registration for the same scene replaces the first.
    CallsAhead()[sceneName] = std::move(calls);
}

void SetFrame(Frame frame) {
    TheFrame() = std::move(frame);
}

const Frame& GetFrame() {
    return TheFrame();
}

bool IsConnectScene(SceneName sceneName, SceneName nextSceneName) {
    // The direction matters: TopScene to HomeScene connects, HomeScene to TopScene does not.
    // Reloading the same scene connects, and so does entering any story scene.
    return sceneName == nextSceneName || (sceneName == TopScene && nextSceneName == HomeScene) ||
           IsUprightStoryScene(nextSceneName) || IsWideStoryScene(nextSceneName);
}

void Connect() {
    // Names the scene actually loaded, even a story's, for which SCENE_NAME keeps the one before.
    SessionData::Set(REAL_NOW_SCENE_NAME, mNextScene);
    Load(mNextScene);
}

void RecordNextScene() {
    // The copy has to come before the deletion, and needs a BeginSwitch before it to have set the
    // key.
    SessionData::Set(SCENE_NAME, SessionData::Get(NEXT_SCENE_NAME));
    SessionData::Delete(NEXT_SCENE_NAME, SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG);
}

}  // namespace CommonSceneManager
