// The story engine's host, one in each play scene: it starts the configured script, steps the cursor by taps or by
// itself, and delivers each piece to the stage and the app. See docs/story-engine.md.
#pragma once

#include <array>
#include <map>

#include "engine/Error.h"
#include "engine/player/DelegateEngine2Site.h"
#include "engine/player/DelegateSite2Engine.h"
#include "platform/core/Component.h"

namespace ScriptEngine {

class AnimationEffect;
class AudioPlayer;
class ImageEffect;
class MoviePlayer;
class PrefabEffect;
class StoryResource;

class StoryHandler : public Component, public DelegateSite2Engine {
public:
    static constexpr auto BG_LOADING_NAME = "bg_loading";
    // Keys in PermanentMemory.
    static constexpr auto MY_SCENE = "Story";
    static constexpr auto MY_HISTORY = "Story.History";
    static constexpr auto LOADER_SCENE = "StoryLoad";

    static Ref<StoryHandler> Singleton();  // empty when the scene has none
    /// Starts making the built-in pictures that a new stage shows or holds from its first frame (its loading picture
    /// is a screenful) on the workers, for a play scene about to be built.
    static void LoadAhead();

    // Set by the stage builder.
    Ref<AudioPlayer> AudioPlayerBgm, AudioPlayerSe, AudioPlayerVoice;
    std::map<TinyFarType, Ref<MoviePlayer>> MoviePlayers;
    std::function<void(std::shared_ptr<Config>)> OnStarted;  // before the start configuration is read

    ScriptEngine::Player Player;
    DelegateEngine2Site Engine2Site;  // may be filled from creation on
    DelegateSite2Engine& Site2Engine() { return *this; }

    std::shared_ptr<Config> GetConfig() const { return _Config; }  // null until the first one is assigned
    /// Takes this record in place of the one that the start would make, as a host that drives the engine itself does.
    void UseConfig(std::shared_ptr<Config> config) { _Config = std::move(config); }
    TextProgress Progress() const { return _Progress.Clone(); }
    PlaySetting Setting() const { return _Setting.Clone(); }
    std::vector<std::string> PlayerTextHistory() const { return Player.HistoryText(); }
    Json PlayerChoiced() const { return Player.Choiced(); }

    void Load(const std::string& json);  // drops the story and takes these parameters
    void ImportStory(const std::string& name, const std::string& bytes);
    void Unload();
    void Finish();  // once for each configuration

    void ChangeAuto2Manual();
    /// A web page over the story has closed. The engine goes on as it was.
    void WebviewClose() {}
    bool ReadyToNext();  // steps, unless an effect runs or the text is still streaming
    bool IsRunningEffect() const;
    void OnSelectChoice(int index);
    void OnError(const Error::Item& error);
    void PlayMovieDefault(std::shared_ptr<ArticleMovie> movie, Action onPlayed);

    void GotoAnotherScene(Config& config);
    void Quit();

    void OnPressAnywhere() override;
    void OnFastForward() override;
    void OnAutoForward() override;
    void OnStopForward() override;
    void OnReceiveTextProgress(TextProgress progress) override;
    void OnLoadScript(const std::string& scriptName, int sheetNumber, const std::string& label) override;
    void OnSetBgm(bool flag) override;
    void OnSetSe(bool flag) override;
    void OnSetVoice(bool flag) override;
    void OnSetVibration(bool flag) override;
    void OnReceiveFinishSetting(FinishSetting setting) override;
    void OnReceivePlaySetting(PlaySetting setting) override;
    void OnReceiveJumpOrder(StoryJumpType jump) override;
    void OnRequestToShowHistory(const ReadyToShowHistoryHandler& callback) override;
    void OnShownFullText() override;
    void OnShownMenu(bool) override {}
    void OnReceiveErrorAction(ErrorActionType error) override;
    void OnSetNovelBgm(bool flag) override;
    void OnAudioChanged(const Slots<ArticleSound>& sounds) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // A script may run in a circle, so running ahead to a choice gives up after this many pieces.
    static constexpr int kMostPiecesAhead = 20000;

    // Starting and ending a script: StoryHandler.cpp
    Task StartUp();
    void AssignConfig(const std::string& json);
    void InitializeConfig(const std::string& json);
    void AssignAudioPlayers();
    void TryStartStory();
    void FetchAgain(const std::string& id);
    void GiveUpLoading();
    Task StartStory(std::string id);
    void OnEndStory();
    void DropStory();

    // Stepping: StoryStepping.cpp
    void MoveLastUnit();
    void MoveNextUnit();
    void JumpToSelector();
    void ShowProgressMark();
    void HideProgressMarks();

    // Delivering: StoryDelivery.cpp
    void CollectLayers();
    void PrepareFirstPictures();
    void AssignStoryUnits();
    void AssignStageUnits();
    void AssignStoryArticleImages(const Slots<ArticleImage>& images);
    void AssignStoryActParticles(const std::shared_ptr<ArticleImage>& image);
    void AssignStoryActEffect(const std::shared_ptr<ArticleCamera>& camera);
    void AssignStoryArticleSound(const Slots<ArticleSound>& sounds);
    void AssignTextOption();
    void AssignTextStream();
    void AssignLoadingImage();
    NovelBlockData LoadToSelector();
    ChatBlockData ChatLoadToSelector();
    void FillBlock(NovelBlockData& block, bool takesCurrent, const Action& addLine);

    std::shared_ptr<Config> _Config;
    std::shared_ptr<StoryResource> _StoryDownload;
    std::shared_ptr<StoryBody> _Story;
    TextProgress _Progress;
    PlaySetting _Setting;
    std::array<Ref<AnimationEffect>, kLayerCount> _AnimationEffects;
    std::array<Ref<ImageEffect>, kLayerCount> _ImageEffects;
    std::array<Ref<PrefabEffect>, kLayerCount> _PrefabEffects;
    bool _IsFinished = false;

    enum class Fetch { First, Second, GivenUp };
    Fetch fetch_ = Fetch::First;  // of the script that is to start
    TaskHandle starting_;
};

}  // namespace ScriptEngine
