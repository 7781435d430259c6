// The app's side of the story engine in a play scene, as far as it is the same for every presentation:
//
//     creation          installs the record, the site configurations and the script cache
//     engine awake      stores the start map
//     engine start      wires the callbacks
//     for each script   fetches it if need be; story start, opening dialogs and materials side by side; story end
//     end of chapter    closing dialogs, the requests to the clear scene, and that scene
//
// A bridge states its `Traits` and overrides the steps in which it differs; an override calls the step that it adds to.
// In the layout it stands before the stage builder. See docs/reading.md.
#pragma once

#include "app/core/scene/SceneName.h"
#include "app/story/play/PersonalConfig.h"
#include "engine/player/FinishSetting.h"
#include "engine/player/PlayMode.h"
#include "engine/player/stage/IController.h"
#include "platform/core/Binder.h"
#include "platform/core/Component.h"
#include "platform/io/Files.h"

class PersonalStoryResource;
struct MGstoryDto;

namespace ScriptEngine {
class StoryHandler;
struct DelegateEngine2Site;
}  // namespace ScriptEngine

class PlayBridge : public Component, public ScriptEngine::Site::IController {
public:
    using Record = std::shared_ptr<PersonalConfig>;
    enum class ControllState { NONE, PREPARING, READY };

    /// The bridge of this scene, of whichever kind.
    static Ref<PlayBridge> Current();

    bool IsReady() const { return State == ControllState::READY; }
    /// Asks whether to leave the story. It does nothing until a script has loaded.
    void FinishDialogShow();
    /// A web page over the story has closed.
    void WebviewClose();
    /// Closes the script on the server, and then sets the engine on the next one or finishes it. Without a reply it
    /// does neither, and gives false.
    virtual TaskOf<bool> OnEndScript(Record config);
    /// The end of the chapter, up to the load of the clear scene.
    virtual Task GoingToOtherScene(Record config);

    void OnEngineAwake() override;
    void OnEngineStart(std::shared_ptr<ScriptEngine::Config> config) override;

    ControllState State = ControllState::NONE;
    /// Set as a web page over the story closes; nothing reads them yet.
    bool _PlayEndDialopFlag = false;
    bool startFromFree = false;

protected:
    /// The defaults are those of the scrolling presentations.
    struct Traits {
        Vec2 basicSize{450, 800};
        std::array<float, 3> autoWaits{100, 30, 10};  // at low, normal and high speed
        ScriptEngine::E_PlayMode playMode = ScriptEngine::E_PlayMode::novel;
        SceneName clearScene = SceneName::ClearPopupScene;
        bool downloadsMaterials = true;
        bool sendsStartEvent = true;
    };

    virtual Traits GetTraits() const = 0;
    /// True uses the tap up.
    virtual bool OnPressAnywhere() = 0;
    /// Keeps the reader from the menu, the list or the like while the opening dialogs show.
    virtual void LockControls(bool isLocked) = 0;

    // Starting
    void OnCreate() override;
    virtual void RegisterWithBuilder();
    /// The engine's calls that every presentation serves the same way.
    void SetEngineCalls(ScriptEngine::DelegateEngine2Site& calls);
    virtual Json StartMap() const;

    // A script begins
    virtual TaskOf<bool> FetchScript(Record config);
    virtual void OnAfterScriptLoad(Record config);
    /// The call, `OnStoryStarted` if it is answered, and then the reply.
    virtual TaskOf<std::optional<Json>> StoryStart(Record config);
    /// Notes the story for the resume shortcut, and calls `Prefetch` for each script that may follow.
    virtual void OnStoryStarted(const Json& reply, PersonalConfig& config);
    virtual void Prefetch(const std::string& scriptId, const Json& reply);
    Task PrefetchWithMaterials(std::string gstoryId, std::string scriptId, Files::Path savePath);
    /// Ends when the meter has gone. This one is the plain meter.
    virtual Task ShowLoveMeter(Record config);

    // A script ends
    virtual std::string StoryEndPath() const;
    virtual Json StoryEndRequest(const PersonalConfig& config) const;
    /// When `config` has taken in the reply, and before the engine is moved on.
    virtual void OnStoryEnded(const Json& /*reply*/, PersonalConfig& /*config*/) {}
    /// The engine's record has taken in the next story's results, and is not yet moved on to its script.
    virtual void OnNextStoryChecked(PersonalConfig& /*current*/) {}
    /// Takes the results into the engine's record, then moves the engine on to the next script or finishes.
    void OnCheckedNextStory(Record config);

    // The chapter ends
    virtual void OnReceiveFinish(ScriptEngine::FinishSetting finish);
    /// The engine has finished, and the reader has asked for no other place. This one starts `GoingToOtherScene`.
    virtual void OnChapterFinished(Record config);
    /// After the love meter, before the secret notice.
    virtual void BeforeSecretNotice(const PersonalConfig& /*config*/) {}
    /// This one asks for the review, next-story, next-chapter and recommendation popups.
    virtual void RequestClearPopups(const PersonalConfig& config);
    /// After a prologue the clear scene leads to the title's page.
    virtual bool IsPrologue(const MGstoryDto& story) const;
    /// Adds one to the stored number of story ends, and gives that. Where none is stored it starts one, and gives
    /// nothing.
    static std::optional<int> CountStoryClear();
    /// `map` with `key` set just after `after`, or at the end where `after` is not in it.
    static Json InsertAfter(const Json& map, std::string_view after, std::string key, Json value);

    static bool HasHiddenGenre(const MGstoryDto& story);
    /// Makes an engine callback of a handler that takes the record.
    static std::function<void(std::shared_ptr<ScriptEngine::Config>)> WithRecord(std::function<void(Record)> handler);

    /// Empty until the engine has started.
    Ref<ScriptEngine::StoryHandler> _Handler;

    /// Fetches the script that the engine asks for, one at a time.
    Task DownloadCurrentStory(Record config);
    /// After the reader has been told: the mark is cleared, and the reader goes back to the scene she came from.
    virtual Task OnScriptFetchFailed();
    /// A script is being fetched.
    bool isTry = false;
    /// The engine has finished: the end of the chapter, or the place the reader asked for.
    void OnGotoAnotherScene(Record config);

private:
    Task AfterScriptLoad(Record config);
    Task ShowSecretDialog(Record config);
    void ChooseReturnScene(const PersonalConfig& config) const;

    std::shared_ptr<PersonalStoryResource> _StoryResource;
    ScriptEngine::FinishDestination _FinishDestination = ScriptEngine::FinishDestination::DEFAULT;
    bool playbackStarted = false;
};
