// Starting the engine, and the beginning of each script.
#include "app/story/play/bridge/PlayBridge.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/links/ShortCutStoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/store/DlcVersionListData.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/dialogs/NLoveDialog.h"
#include "app/story/dialogs/NSecretDialog.h"
#include "app/story/play/PlayMessage.h"
#include "app/story/play/bridge/PersonalSiteConfigs.h"
#include "app/story/play/bridge/PersonalStoryResource.h"
#include "app/story/play/loader/StoryFiles.h"
#include "engine/player/PermanentMemory.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/dialogs/NFinishDialog.h"
#include "engine/player/stage/HierarchyBuilder.h"
#include "framework/Debug.h"
#include "framework/TXAppConfig.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"

using namespace ScriptEngine;
using namespace SessionDataKey;
using namespace Tarnix;

namespace {

/// The stage's built-in pictures are made on the workers while the screen before fades.
const bool kPicturesAhead = [] {
    using enum SceneName;
    for (const SceneName scene :
         {PlayScene, PlaySceneNovelMode, PlaySceneChatMode, PlaySceneComicMode, VerticalPlayScene})
        CommonSceneManager::SetCallsAhead(scene, StoryHandler::LoadAhead);
    return true;
}();

}  // namespace

Ref<PlayBridge> PlayBridge::Current() {
    return Scene::Single<PlayBridge>();
}

void PlayBridge::FinishDialogShow() {
    if (playbackStarted) NFinishDialog::Singleton()->Show();
}

void PlayBridge::WebviewClose() {
    _PlayEndDialopFlag = false;
    startFromFree = true;
}

void PlayBridge::OnCreate() {
    State = ControllState::PREPARING;
    RegisterWithBuilder();
    Config::SetInstance(std::make_shared<PersonalConfig>());
    InstallPersonalSiteConfigs(GetTraits().basicSize, GetTraits().autoWaits);
    _StoryResource = std::make_shared<PersonalStoryResource>();
    StoryResource::SetInstance(_StoryResource);
    DlcVersionListData::Reset();
}

void PlayBridge::RegisterWithBuilder() {
    HierarchyBuilder::SetMainController(*this);
}

void PlayBridge::OnEngineAwake() {
    PermanentMemory::Singleton()->SetHash(StoryHandler::MY_SCENE, StartMap());
}

Json PlayBridge::StartMap() const {
    const auto config = Config::Instance();
    return {{config->ZIMVO_UID_PARAM(), TXPermanentData::GetData(TXPermanentData::KEY::UID)},
            {Config::FIRST_NAME_PARAM, UserDao::firstName},
            {Config::LAST_NAME_PARAM, UserDao::lastName},
            {Config::TEMP_DIR, StoryFiles::ScriptFolder(SessionData::Get(GSTORY_ID))},
            {Config::TEMP_AUDIO_DIR, StoryFiles::MaterialFolder()},
            {Config::ENABLE_BGM_PARAM, 1},
            {config->GSTORY_TYPE_PARAM(), SessionData::Get(GSTORY_ID, 1)},
            {Config::SCENARIO_PARAM, SessionData::Get(SCRIPT_ID)},
            {"branch_score", SessionData::Get(BRANCH_SCORE, PersonalConfig::kDefaultBranchScore)},
            {"score", SessionData::Get(SCORE, PersonalConfig::kNoScore)},
            {"title_id", SessionData::Get(TITLE_ID)},
            {Config::DOMAIN_PARAM, TXAppConfig::API_DOMAIN()},
            {"recommend_count", 0},
            {"rating_popup_flag", 0},
            {"next_popup_flag", 0},
            {"gstory_popup_flag", 0},
            {"m_scenario_id", SessionData::Get(SCENARIO_ID)},
            {Config::LANGUAGE_PARAM, "English"}};
}

Json PlayBridge::InsertAfter(const Json& map, std::string_view after, std::string key, Json value) {
    if (!map.Has(after)) return Json(map).Set(std::move(key), std::move(value));
    Json inserted = Json::Object();
    for (const auto& [known, knownValue] : map.Members()) {
        inserted.Set(known, knownValue);
        if (known == after) inserted.Set(key, value);
    }
    return inserted;
}

void PlayBridge::OnEngineStart(std::shared_ptr<Config>) {
    _Handler = StoryHandler::Singleton();
    SetEngineCalls(_Handler->Engine2Site);

    PlaySetting setting = PlaySetting::Load();
    setting.PlayMode = GetTraits().playMode;
    _Handler->OnReceivePlaySetting(setting);
    State = ControllState::READY;
}

void PlayBridge::SetEngineCalls(DelegateEngine2Site& calls) {
    calls.OnBeforeLoadScript.Set(WithRecord(Bind(&PlayBridge::DownloadCurrentStory)));
    calls.OnAfterLoadScript.Set(WithRecord(Bind(&PlayBridge::OnAfterScriptLoad)));
    calls.OnDispatchFinishSetting.Set(Bind(&PlayBridge::OnReceiveFinish));
    calls.OnGotoAnotherScene.Set(WithRecord(Bind(&PlayBridge::OnGotoAnotherScene)));
    calls.OnPressAnywhere.Set(this, &PlayBridge::OnPressAnywhere);
    _StoryResource->OnCheckedNextStory = WithRecord(Bind(&PlayBridge::OnCheckedNextStory));
}

std::function<void(std::shared_ptr<Config>)> PlayBridge::WithRecord(std::function<void(Record)> handler) {
    return [handler](const std::shared_ptr<Config>& config) {
        const Record record = std::dynamic_pointer_cast<PersonalConfig>(config);
        record ? handler(record) : Debug::LogError("INVALID config: ");
    };
}

// The engine asks in every frame until the script is there. A story downloaded in bulk is asked for too: one whose
// bulk download has lost a script would otherwise leave the reader on a loading screen that never ends. The mark is
// cleared once a script has come, on the upright stage as well: kept for the rest of the scene, a second script that
// its prefetch missed would never be asked for, and the reader would wait on the loading screen for good.
Task PlayBridge::DownloadCurrentStory(Record config) {
    if (std::exchange(isTry, true)) co_return;
    if (!StoryFiles::CanFetch(config->GotoScenarioId.value_or(""))) {
        co_await CommonPopupManager::Tell(Message::FileLoadError);
    } else if (co_await FetchScript(config)) {
        isTry = false;
        co_return;
    }
    co_await OnScriptFetchFailed();
}

Task PlayBridge::OnScriptFetchFailed() {
    isTry = false;
    co_await CommonSceneManager::LoadReturnScene();
}

// With what the script names, as a prefetched script comes (see PrefetchWithMaterials).
TaskOf<bool> PlayBridge::FetchScript(Record config) {
    // The engine looks in the folder of the story that the scene began with.
    const std::string scriptId = config->GotoScenarioId.value_or("");
    const Files::Path savePath = StoryFiles::ScriptPath(SessionData::Get(GSTORY_ID), scriptId);
    if (!co_await StoryFiles::DownloadScript(config->GstoryTypeId.value_or(""), scriptId, savePath)) co_return false;
    co_await StoryFiles::DownloadMaterialsOf(savePath, SessionData::Get(CHAT_STORY_FLAG));
    co_return true;
}

void PlayBridge::OnAfterScriptLoad(Record config) {
    Debug::Log("OnAfterScriptLoad(): " + config->ToString());
    if (GetTraits().downloadsMaterials) StartTask(StoryFiles::DownloadMaterials());
    playbackStarted = true;
    if (TXPermanentData::HasKeyAndNullOrEmptyCheck(PrefsDataKey::NEXT_FREE_STORY_DATA)) {
        TXPermanentData::Delete(PrefsDataKey::NEXT_FREE_STORY_DATA);
    }
    const int gstoryId = Text::TryParseInt(config->GstoryTypeId.value_or("")).value_or(0);
    if (!PrefsCustomData::IsCheckData(PrefsDataKey::BULK_DOWNLOAD_DATA, gstoryId)) _StoryResource->DeleteCaches();

    StartTask(StoryStart(config));
    StartTask(AfterScriptLoad(config));
    if (GetTraits().sendsStartEvent) {
        StartResidentTask(
            EventLogDao::SendStoryStartEvent(SessionData::Get(TITLE_ID), config->GstoryId, config->MScenarioId));
    }
}

TaskOf<std::optional<Json>> PlayBridge::StoryStart(Record config) {
    Json post{{"scenario_id", config->MScenarioId}};
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_STORY_START, post);
    ReadReply(reply, [&](const Json& data) { OnStoryStarted(data, *config); });
    co_return reply;
}

void PlayBridge::OnStoryStarted(const Json& reply, PersonalConfig&) {
    if (reply.Has("contents_name") && reply.Has("story_name")) ShortCutStoryHelper::SetStory(reply);
    const Json& following = reply["following_next_script_id"];
    if (!following.IsObject()) return;
    // A null names no script: taken as a name it would fetch a file of no name and tell the reader that it failed,
    // and refused it would lose the scripts beside it and the rest of the reply. It is passed over.
    std::vector<std::string> scriptIds;
    for (const auto& [key, scriptId] : following.Members()) {
        if (!scriptId.IsNull()) scriptIds.push_back(IdText(scriptId));
    }
    for (const std::string& scriptId : scriptIds) {
        if (StoryFiles::CanFetch(scriptId)) Prefetch(scriptId, reply);
    }
}

void PlayBridge::Prefetch(const std::string& scriptId, const Json& reply) {
    const int gstoryId = OptionalId(reply, "gstory_id").value_or(SessionData::Get(GSTORY_ID));
    const Files::Path savePath = StoryFiles::ScriptPath(gstoryId, scriptId);
    StartTask(PrefetchWithMaterials(std::to_string(gstoryId), scriptId, savePath));
}

// What a script names comes with it: an ending's voice and movie are in no group of the story's, so fetched without
// them the script would play its ending silent and without its movie, a plainly wrong result.
Task PlayBridge::PrefetchWithMaterials(std::string gstoryId, std::string scriptId, Files::Path savePath) {
    if (!co_await StoryFiles::DownloadScript(std::move(gstoryId), std::move(scriptId), savePath)) co_return;
    co_await StoryFiles::DownloadMaterialsOf(savePath, SessionData::Get(CHAT_STORY_FLAG));
}

// Auto and skip rest while the cards are up.
Task PlayBridge::AfterScriptLoad(Record config) {
    const TextProgress progress = _Handler->Progress();
    _Handler->OnReceiveTextProgress({});
    LockControls(true);
    co_await ShowSecretDialog(config);
    if (config->IsNextFreePlay != Config::Tribool::TRUE) {
        startFromFree = false;
        co_await ShowLoveMeter(config);
    }
    _Handler->OnReceiveTextProgress(progress);
    LockControls(false);
}

Task PlayBridge::ShowSecretDialog(Record config) {
    const Ref<NSecretDialog> card = NSecretDialog::Singleton();
    card->Show(config->ClearDialogNumber, config->SecretDialogNumber);
    co_await WaitWhile([&] { return card->IsShowing(); });
}

Task PlayBridge::ShowLoveMeter(Record config) {
    const Ref<NLoveDialog> meter = NLoveDialog::Singleton();
    meter->Show(config->Score, config->BranchScore);
    co_await WaitWhile([&] { return meter->IsShowing(); });
}
