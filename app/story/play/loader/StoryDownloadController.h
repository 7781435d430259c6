// The loading scene before a chapter, in both its forms. It asks the server which script the chapter plays, fetches
// that and its materials, sees that the reader has a name, and opens the play scene of the story's presentation.
#pragma once

#include "engine/player/PlayMode.h"
#include "platform/core/Binder.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class StoryDownloadController : public Component {
public:
    static void Describe(Binder<StoryDownloadController>& bind);

    /// Copies a reply's chapter number, names and play mode into the session. Gives `novel` for every upright story.
    static ScriptEngine::E_PlayMode Parse2Session(const Json& responseDataDic);
    static void ClearNovelModeSession();

    void OnTapBackground();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task Load();
    TaskOf<bool> GetScriptTask();
    void ShowBackground();
    void ShowProgress(int downloadedCount, int downloadRequestCount);
    TaskOf<bool> DownloadScript();
    TaskOf<bool> DownloadJsonScript();
    Task DownloadScriptMaterials(std::vector<std::string> names);
    TaskOf<bool> Refuse(std::string report);
    Task HandOver();
    void OpenPlayScene();

    Ref<Node> background, progressBarObject;
    ScriptEngine::E_PlayMode _playMode = ScriptEngine::E_PlayMode::normal;
    int scoreDiplayId = 0;
    /// All is in place, so a tap may cut the last wait short.
    bool isTap = false;
};
