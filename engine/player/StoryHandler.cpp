// The host's life: its configuration, and the start and end of a script.
#include "engine/player/StoryHandler.h"

#include "engine/Host.h"
#include "engine/SiteConfig.h"
#include "engine/player/BuiltIn.h"
#include "engine/player/Logged.h"
#include "engine/player/PermanentMemory.h"
#include "engine/player/audio/AudioEffectPlayer.h"
#include "engine/player/audio/AudioPlayer.h"
#include "engine/player/cache/DownloadClient.h"
#include "engine/player/cache/ResourceManager.h"
#include "engine/player/cache/StoryResource.h"
#include "engine/player/cache/TextureManager.h"
#include "engine/player/dialogs/NErrorDialog.h"
#include "engine/player/dialogs/NLoadingDialog.h"
#include "engine/player/stage/AnimationEffect.h"
#include "engine/player/stage/DisplayManager.h"
#include "engine/player/stage/HierarchyBuilder.h"
#include "engine/player/stage/HierarchyVerticalBuilder.h"
#include "engine/player/stage/StageBuilder.h"
#include "framework/device/TXPlugin.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/io/Paths.h"
#include "platform/io/Resources.h"

namespace ScriptEngine {
namespace {

// Does nothing in a scene without the dialog.
void ShowLoadingDialog(bool show) {
    if (const auto dialog = NLoadingDialog::Singleton()) show ? dialog->Show() : dialog->Hide();
}

}  // namespace

Ref<StoryHandler> StoryHandler::Singleton() {
    return Scene::Single<StoryHandler>();
}

void StoryHandler::LoadAhead() {
    for (const char* name : {BG_LOADING_NAME, StageBuilder::BG_MASK_NAME, StageBuilder::CAMERAMASK_NAME, "wink"}) {
        Texture::LoadAhead(BuiltInPath(name));
    }
}

void StoryHandler::OnCreate() {
    Singleton();  // known from now on, also while a view hides the stage
    // OnStart already raises OnShowLoading, so these defaults have to be in place before it.
    Engine2Site.OnShowLoading.Set(ShowLoadingDialog);
    Engine2Site.OnPlayMovie.Set(Bind(&StoryHandler::PlayMovieDefault));
}

// The order counts: the layers are collected and the loading texture is read before
// AssignLoadingImage uses them, and the error handler is attached before StartUp can set off a
// download.
void StoryHandler::OnStart() {
    CollectLayers();
    TextureManager::Singleton().LoadFromResources(BG_LOADING_NAME, TextureManager::MemoryType::STATIC);
    _StoryDownload = StoryResource::Instance();
    _StoryDownload->OnError.Add(Bind(&StoryHandler::OnError));
    AssignLoadingImage();
    Engine2Site.OnShowLoading(true);
    StartTask(StartUp());
}

void StoryHandler::OnDestroy() {
    // The loading picture is a screenful, made again when the next stage starts.
    TextureManager::Singleton().ClearAll();
}

// Takes the parameters stored under MY_SCENE, if there are any. Otherwise a host has a frame and
// three seconds to call Load or UseConfig, and after that the default configuration is used.
// OnStarted gets null unless UseConfig came first.
Task StoryHandler::StartUp() {
    if (OnStarted) OnStarted(_Config);
    const std::string json = PermanentMemory::Singleton()->Get(MY_SCENE).value_or("");
    if (!json.empty()) AssignConfig(json);
    co_await NextFrame();
    co_await WaitSeconds(3);
    if (!_Config) AssignConfig("");
}

// Nothing happens before there is a configuration. From then on the cursor's status drives the
// host: None tries to start a script in every frame, Playing steps only in a skip or automatic
// mode, and Finished ends. Automatic forward also waits until the text is fully shown, while skip
// and automatic backward step each frame.
void StoryHandler::OnUpdate() {
    if (!_Config) return;
    Logged("StoryHandler.Update():", [this] {
        if (Player.Status == Player::StatusType::Finished || _Config->IsGoingToFinish()) {
            Finish();
        } else if (Player.Status == Player::StatusType::None) {
            TryStartStory();
        } else if (Player.Status == Player::StatusType::Playing) {
            if (_Progress.IsSkip() || _Progress.IsAutoBackward()) {
                MoveLastUnit();
            } else if (_Progress.IsAutoForward() && Engine2Site.IsFullTextShown()) {
                MoveNextUnit();
            }
        }
    });
}

// The configuration

void StoryHandler::Load(const std::string& json) {
    Unload();
    AssignConfig(json);
}

void StoryHandler::OnLoadScript(const std::string& scriptName, int sheetNumber, const std::string& label) {
    // For the script that is already configured nothing is loaded again: the cursor only goes back
    // in its history, and `sheetNumber` counts just for another script.
    if (_Config && scriptName == _Config->ScenarioId.value_or("")) {
        Player.SeekHistory(label);
        AssignStoryUnits();
    } else {
        Load(
            Json{{Config::SCENARIO_PARAM, scriptName}, {Config::SHEET_PARAM, sheetNumber}, {Config::SHEET_LABEL, label}}
                .Dump());
    }
}

// Clearing `_IsFinished` and `fetch_` lets the new configuration finish once and gives its script
// two attempts again. InitializeConfig must come before the rest, which passes `_Config` on to the
// download, the cursor, the sound and the display.
void StoryHandler::AssignConfig(const std::string& json) {
    Logged("Load(): ", "\n", [&] {
        if (!json.empty()) Log::Singleton().Info("AssignConfig(): " + json);
        _IsFinished = false;
        fetch_ = Fetch::First;
        InitializeConfig(json);

        DownloadClient::Singleton().SetConfig(*_Config);
        _StoryDownload->SetConfig(*_Config);
        Player.SetConfig(_Config);
        AudioEffectPlayer::Singleton()->SetConfig(_Config);
        AssignAudioPlayers();

        const bool isVertical = Host::Instance().IsVerticalStory();
        DisplayManager::Singleton()->Adjust(*_Config, isVertical ? HierarchyVerticalBuilder::Singleton()->GetCameras()
                                                                 : HierarchyBuilder::Singleton()->GetCameras());
    });
}

// The first call works on a clone, so the shared Config instance keeps its values. Later calls,
// and a record given by UseConfig, skip these defaults and read the JSON into the record that is
// there.
void StoryHandler::InitializeConfig(const std::string& json) {
    if (!_Config) {
        _Config = Config::Instance()->Clone();
        _Config->DisplayFit = Site::DisplayConfig::Instance().DisplayFit();
        _Config->EnableBgm = Config::Tribool::TRUE;
        _Config->TempDir = _Config->TempJsonDir = Paths::Persistent();
    }
    if (!json.empty()) {
        _Config->ParseJson(json);
        if (_Config->GstoryTypeId.value_or("").empty()) _Config->GstoryTypeId = "0";
    }
    // TryStartStory goes by GotoScenarioId, so this copy is what asks for the script to be
    // started.
    _Config->GotoScenarioId = _Config->ScenarioId;
    const Json history = PermanentMemory::Singleton()->GetHash(MY_HISTORY);
    _Config->History = history.IsObject() ? history : Json();
}

// A vertical story plays from a folder of its own for each title, for example
// ".../Story/12/audio/" for the title 12, and its players are cleared before that folder is added.
// Other stories use TempAudioDir, which ResourceManager is told of as well.
void StoryHandler::AssignAudioPlayers() {
    const bool isVertical = Host::Instance().IsVerticalStory();
    if (!isVertical) ResourceManager::TemporaryDirectory = _Config->TempAudioDir.value_or("");
    const std::string folder = isVertical ? Format("{0}/Story/{1}/audio/", Tarnix::TXPlugin::GetPersistentDataPath(),
                                                   Host::Instance().TitleId())
                                          : _Config->TempAudioDir.value_or("");

    AudioPlayerBgm->IsLoop = true;
    for (const auto& player : {AudioPlayerBgm, AudioPlayerSe, AudioPlayerVoice}) {
        player->SetConfig(_Config);
        if (isVertical) player->Clear();
        player->Resources->AddResource<StandardDirectory>(folder);
    }
}

// Starting a script

void StoryHandler::ImportStory(const std::string& name, const std::string& bytes) {
    _StoryDownload->ImportStory(std::nullopt, name, bytes);
}

// Runs in each frame while the status is None, so returning early means trying again in the next
// one. `_Story` is set as soon as a script has been read, which keeps a second start from being
// made while StartStory still waits. A script that is not ready is asked for from the app through
// OnBeforeLoadScript.
void StoryHandler::TryStartStory() {
    const std::string id = _Config->GotoScenarioId.value_or("");
    if (_Story || id.empty() || fetch_ == Fetch::GivenUp) return;
    Engine2Site.OnShowLoading(true);

    if (const auto builtIn = Resources::Read(kBuiltInFolder + id, {".bytes", ".json"})) {
        _Story = _StoryDownload->LoadCurrentStoryBytes(*builtIn);
        Log::Singleton().Info("load LOCAL scenario: " + id);
        // A built-in script is reported at once, since another attempt would read the same bytes.
        if (!_Story) return GiveUpLoading();
    } else if (!_StoryDownload->IsCurrentReady(id)) {
        return Engine2Site.OnBeforeLoadScript(_Config);
    } else if (!(_Story = _StoryDownload->LoadCurrentStory(id))) {
        return FetchAgain(id);
    }
    // The handle is kept so that DropStory can stop a start that is still under way.
    starting_ = StartTask(StartStory(id));
}

// A damaged script is asked for once more, and then reported: read from the cache as it is, it would leave an empty
// stage that no tap moves on.
void StoryHandler::FetchAgain(const std::string& id) {
    _StoryDownload->Delete(id);  // so that the app is asked for it anew
    // `exchange` returns the old value. The first failure finds First, sets Second and leaves the
    // next attempt to OnUpdate; the second failure finds Second and gives up.
    if (std::exchange(fetch_, Fetch::Second) == Fetch::Second) GiveUpLoading();
}

// GivenUp holds TryStartStory back until the reader chooses to retry, which sets First and so
// allows two more attempts. The other way out of the dialog is Finish.
void StoryHandler::GiveUpLoading() {
    fetch_ = Fetch::GivenUp;
    Engine2Site.OnShowLoading(false);
    Error::Item error = Error::Get(Error::DOWNLOAD_STORY);
    // The dialog goes by the site's language, which may not be the one that the story is read in.
    if (_Config->TextLanguage == Config::Language::ENGLISH) error.ForJapanese = error.ForEnglish;
    error.OnRetry.Add(Bind([this](const Error::Item&) { fetch_ = Fetch::First; }));
    error.OnFinish.Add(Bind(&StoryHandler::Finish));
    _StoryDownload->OnError(error);
}

void StoryHandler::OnError(const Error::Item& error) {
    Log::Singleton().Error("OnError(): " + error.ForSystem.value_or(""));
    if (const auto dialog = NErrorDialog::Singleton()) dialog->ShowAsync(error);
}

// The work is spread over frames, so that the loading mark keeps turning.
Task StoryHandler::StartStory(std::string id) {
    Log::Singleton().Info("OnStartStory(): " + _Config->GstoryTypeId.value_or("") + "/" + id);
    co_await NextFrame();

    _Config->ScenarioId = id;
    // With no id left here, TryStartStory does not start the same script again once the story has
    // been dropped.
    _Config->GotoScenarioId.reset();
    // A script whose first piece is missing could only show an empty stage that no tap moves on. One that resumes
    // past its last sheet is over, and ends.
    if (!Player.Load(_Story, *_Config) && Player.Status != Player::StatusType::Finished) {
        Log::Singleton().Error("OnStartStory(): there is no piece to start at in " + id);
        // Takes the start back: without a story, with an emptied cursor and with the id in place
        // again, OnUpdate can get to TryStartStory once more.
        _Story = nullptr;
        Player.Destory();
        _Config->GotoScenarioId = id;
        FetchAgain(id);
        co_return;
    }
    fetch_ = Fetch::First;
    TextureManager::Singleton().Build(_Story);
    for (const auto& effect : _AnimationEffects) {
        if (effect) effect->Build(_Story);
    }
    // Needs the piece that Player.Load has put into the cursor, and comes after Build has given
    // the texture manager the story.
    PrepareFirstPictures();
    co_await NextFrame();

    // The app hears of the loaded script while the loading mark is still up; the mark goes only
    // when the prepared pictures are done.
    Engine2Site.OnAfterLoadScript(_Config);
    co_await WaitFrames(2);
    while (TextureManager::Singleton().IsPreparing()) co_await NextFrame();

    Engine2Site.OnShowLoading(false);
    ShowProgressMark();
    // The volumes and the text speed are set before the first piece is shown and heard.
    AssignTextStream();
    AssignStoryUnits();
}

// Ending

void StoryHandler::OnEndStory() {
    Engine2Site.OnShowSkip(false);
    Engine2Site.OnShowForward(std::nullopt);
    Engine2Site.OnHideText();
    Engine2Site.OnShowLoading(true);
    AssignStoryActEffect(nullptr);
    AssignStoryActParticles(nullptr);
    DropStory();
    Engine2Site.OnEndScript(_Config);
}

void StoryHandler::DropStory() {
    // Stops a start that is still waiting, which would otherwise go on with a story that is gone.
    starting_.Stop();
    _Story = nullptr;
    Player.Destory();
    // The loading picture takes the place of the story's pictures before their textures are
    // cleared.
    AssignLoadingImage();
    TextureManager::Singleton().Clear();
}

void StoryHandler::Unload() {
    // The configuration outlives the story, so Finish passes the answers on with it to
    // OnGotoAnotherScene.
    if (_Config) _Config->Choiced = Player.Choiced();
    DropStory();
    _Progress.ChangeAuto2Manual();
    AssignTextOption();
    HideProgressMarks();
    Engine2Site.OnShowText(nullptr);
    AudioPlayerBgm->Unload();
    AudioPlayerSe->Unload();
}

void StoryHandler::Finish() {
    // OnUpdate may call this in frame after frame. Only the first call gets past this line, until
    // AssignConfig clears the flag.
    if (std::exchange(_IsFinished, true)) return;
    Host::Instance().ClearStoryFlags();
    Unload();
    Engine2Site.OnGotoAnotherScene(_Config);
}

void StoryHandler::OnReceiveFinishSetting(FinishSetting setting) {
    // The app gets the setting while the story is still loaded, because Finish unloads it.
    Engine2Site.OnDispatchFinishSetting(setting);
    Finish();
}

void StoryHandler::OnReceiveErrorAction(ErrorActionType error) {
    if (error == ErrorActionType::FINISH) Finish();
}

void StoryHandler::GotoAnotherScene(Config& config) {
    Logged("GotoAnotherScene(): ", [&] {
        // The JSON is taken before ClearScenario changes the record, and is stored before the
        // scene changes. LOADER_SCENE serves both as the key in PermanentMemory and as the name of
        // the scene.
        const std::string json = config.ToJson();
        config.ClearScenario();
        Log::Singleton().Info("GotoAnotherScene(): " + json);
        PermanentMemory::Singleton()->Set(LOADER_SCENE, json);
        Layout::LoadScene(LOADER_SCENE);
    });
}

void StoryHandler::Quit() {
    Runtime::RequestQuit();
}

}  // namespace ScriptEngine
