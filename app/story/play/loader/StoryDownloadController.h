// The loading scene before a chapter, in both its forms. It asks the server which script the chapter plays, fetches
// that and its materials, sees that the reader has a name, and opens the play scene of the story's presentation.
#pragma once

#include "engine/player/PlayMode.h"
#include "framework/download/TXDownloadApiHandler.h"
#include "platform/core/Binder.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"
#include "platform/io/Files.h"

class Label;
class ProgressBar;

class StoryDownloadController : public Component {
public:
    static void Describe(Binder<StoryDownloadController>& bind);

    /// Copies a reply's chapter number, names and play mode into the session. Gives `novel` for every upright story.
    static ScriptEngine::E_PlayMode Parse2Session(const Json& responseDataDic);
    static void ClearNovelModeSession();
    /// Puts the script that a reply of the script call names, with its scores, in place of the last story's. Throws
    /// when one of them is missing.
    static void ReadScriptKeys(const Json& reply);

    void OnTapBackground();

    /// Where the loading marker stands on a card of that size.
    static Vec2 LoadingImagePlace(Vec2 card);

    /// The last report of the title's and story's own files: the file on its way counted from one, of how many, the
    /// percentage the label shows, and whether the run has ended, well or not.
    int downloadedCount = 0, downloadRequestCount = 0, progress = 0;
    bool isDlFinish = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task Load();
    // These give false, after telling the reader, when the story cannot be opened.
    TaskOf<bool> GetScriptTask();
    TaskOf<bool> DownloadStory();
    TaskOf<bool> DownloadScript();
    TaskOf<bool> DownloadJsonScript();
    TaskOf<bool> RefuseScript(Files::Path path, std::string reason);

    void ReadScriptReply(const Json& reply);
    void ShowBackground();
    /// The bar and the percentage of the title's and story's own files.
    void ShowProgress(const Tarnix::TXDownloadUtility::TXDownloadApiHandler::ProgressInfo& info);
    Task HandOver();
    /// The card's rest once the story is in place, before the chapter opens; a tap may cut it short.
    Task Rest(double seconds);
    /// The card's rest for the story that it opens: half a second after a script, a second after a vertical story's
    /// files.
    static double LeastShown();

    static constexpr double kLeastShown = 0.5, kLeastShownVertical = 1;
    static constexpr Vec2 kLandscapeCard{854, 480}, kLoadingImagePlace{390, -200};
    static constexpr float kLoadingImageScale = 0.8f;

    static void PlaceLoadingImage(Node& image);

    Ref<Node> background;
    Ref<Node> loadingImage;
    Ref<ProgressBar> progressBar;
    Ref<Label> progressLabel;  // only in the upright scene
    ScriptEngine::E_PlayMode _playMode = ScriptEngine::E_PlayMode::normal;
    int scoreDiplayId = 0;
    /// All is in place, so a tap may cut the last wait short.
    bool isTap = false;
};
