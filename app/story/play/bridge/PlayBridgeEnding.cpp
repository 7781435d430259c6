// The end of a script, and of the chapter.
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/services/AdjustSettings.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/clear/ClearPopupSceneController.h"
#include "app/story/play/MaskingTransitionPlayer.h"
#include "app/story/play/StorySession.h"
#include "app/story/play/bridge/PersonalStoryResource.h"
#include "app/story/play/bridge/PlayBridge.h"
#include "engine/Log.h"
#include "engine/player/StoryHandler.h"
#include "framework/Debug.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"

using namespace ScriptEngine;
using namespace SessionDataKey;

namespace {

/// The one hidden genre whose prologues still lead to their title.
constexpr int kPrologueGenreId = 7;
/// From the wipe's start to the clear scene.
constexpr double kWipeSeconds = 0.3;

// Only writes session keys and loads nothing itself. TITLE_ID must still be that of the story just
// read, since the title page's id is copied from it.
void ReturnToTitlePage() {
    constexpr int kMainTab = 2;
    SessionData::Set(SCENE_NAME, SceneName::TitleScene);
    SessionData::Set(TITLE_SCENE_TITLE_ID, SessionData::Get(TITLE_ID));
    SessionData::Set(TITLE_SCENE_SELECT_TAB_FROM_WEBVIEW, kMainTab);
    SessionData::Set(WEBVIEW_POPUP_FLAG, 0);
}

}  // namespace

TaskOf<bool> PlayBridge::OnEndScript(Record config) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(StoryEndPath(), StoryEndRequest(*config));
    // Without an answer the reader stays where the script ended: the request wrapper has told of the failure or
    // started over, and the menu still leads out.
    if (!reply) co_return false;
    // The reply goes into the record first, because both the hook and the step to the next script
    // read the results from there.
    config->Parse(*reply);
    OnStoryEnded(*reply, *config);
    OnCheckedNextStory(config);
    co_return true;
}

std::string PlayBridge::StoryEndPath() const {
    return KestleConfig::API_STORY_END;
}

Json PlayBridge::StoryEndRequest(const PersonalConfig& config) const {
    Json post = Json::Object();
    // The reader's choices come from the engine's handler, so this request can only be built once
    // the engine has started.
    Config::AssignToDictionary(post, Config::CHOICE_PARAM, _Handler->PlayerChoiced());
    post.Set("gstory_id", config.GstoryTypeId.value_or(""));
    post.Set("scenario_id", config.MScenarioId);
    post.Set("title_id", SessionData::Get(TITLE_ID));
    post.Set("reward_chapter_appli_flag", 1);
    return post;
}

void PlayBridge::OnCheckedNextStory(Record config) {
    Log::Singleton().Info("OnCheckedNextStory(): " + config->ToString());
    const Record current = PersonalConfig::Current();
    if (!current) return Debug::LogError("INVALID config: ");
    // The engine plays from the current record, which need not be the one passed in. The results
    // are merged into it before the hook runs, and the code below reads only the merged values.
    current->Merge(*config);
    OnNextStoryChecked(*current);
    // A missing next script and an empty one count alike. The engine then finishes only if the
    // record says so; otherwise the error is logged and the record stays on the present script.
    if (current->NextScriptId.value_or("").empty()) {
        return current->IsGoingToFinish() ? _Handler->Finish() : Debug::LogError("NO HANDLING");
    }
    // DownloadCurrentStory fetches by GstoryTypeId and GotoScenarioId, so the two move together: a
    // new script id beside the old story id would ask for the wrong file.
    current->GstoryTypeId = current->NextGstoryTypeId;
    current->GotoScenarioId = current->NextScriptId;
    current->MScenarioId = current->NextScenario();
    _StoryResource->ClearCurrentStatus(*current->NextScriptId);
    Log::Singleton().Info(Format("GOTO: {0}.{1}.{2}", current->GstoryTypeId.value_or(""),
                                 current->GotoScenarioId.value_or(""), current->MScenarioId));
}

void PlayBridge::OnReceiveFinish(FinishSetting finish) {
    if (const Record config = PersonalConfig::Current()) config->IsPopupDialogType = 0;
    // Kept in a member because OnGotoAnotherScene is handed only the record and has to learn from
    // here where the reader wants to go.
    _FinishDestination = finish.Destination;
}

void PlayBridge::OnGotoAnotherScene(Record config) {
    using enum FinishDestination;
    Tarnix::TXPlugin::SetLightingUp(false);
    switch (_FinishDestination) {
        case DEFAULT: return OnChapterFinished(config);
        // These four destinations load no scene here; the call ends with the lighting set to
        // false.
        case SELECT:
        case EXTRA_SELECT:
        case ITEM_VIEW:
        case COMPLETE_PANEL: return;
        default:  // home, the story list, and a place of no known kind
            break;
    }
    // Lowered before leaving, so that a tutorial given up midway does not make ChooseReturnScene
    // treat a later chapter's end as the end of the tutorial.
    SessionData::Set(TUTORIAL_START_FLAG, false);
    StartTask(StorySession::Leave());
}

void PlayBridge::OnChapterFinished(Record config) {
    StartTask(GoingToOtherScene(config));
}

// Runs the closing steps strictly in turn: each dialog must be gone before the next step, and the
// session must hold the popup requests and the return scene before the clear scene loads.
Task PlayBridge::GoingToOtherScene(Record config) {
    if (config->IsFreePlayEnd == Config::Tribool::TRUE) co_await ShowLoveMeter(config);
    BeforeSecretNotice(*config);
    co_await ShowSecretDialog(config);
    if (const auto transition = MaskingTransitionPlayer::Singleton()) transition->Close();
    // Asked for before the wipe's wait, so that the 0.3 seconds also serve the fetch.
    ClearPopupSceneController::FetchBackdropAhead();
    FixedWaits::Note(kWipeSeconds);
    co_await WaitSeconds(kWipeSeconds);

    RequestClearPopups(*config);
    // Has to come before the title id is read below, since it may set TITLE_SCENE_TITLE_ID to the
    // title of this story.
    ChooseReturnScene(*config);
    // Whatever scene follows, a title page's first-visit hint that is still due counts as seen from here.
    const int titleId = SessionData::Get(TITLE_SCENE_TITLE_ID, 1);
    if (UserDao::GetDtoTutoriaDisplay(TutorialType::TitleSceneFirstTime, titleId)) {
        co_await TutorialUpdateDao::Using(TutorialType::TitleSceneFirstTime, true, titleId);
    }
    co_await CommonSceneManager::LoadScene(GetTraits().clearScene);
}

void PlayBridge::RequestClearPopups(const PersonalConfig& config) {
    if (config.RatingPopup == 1) {
        SessionData::Set(REVIEW_GSTORY_ID, config.GstoryId);
        SessionData::Set(REVIEW_POPUP_FLAG, 1);
    }
    if (config.NextPopup == 1) {
        SessionData::Set(SCENARIO_ID, config.NextScenario());
        SessionData::Set(RECOMMEND_GSTORY_ID, config.GstoryId);
        SessionData::Set(NEXT_GSTORY_ID, config.NextStory());
        SessionData::Set(NEXT_POPUP_FLAG, 1);
    }
    if (config.GstoryPopup == 1) {
        SessionData::Set(NEXT_CHAPTER_ID, config.NextChapterId);
        SessionData::Set(CHAPTER_ID, config.ChapterId);
        SessionData::Set(GSTORY_POPUP_FLAG, 1);
    }
    // A count of 0 turns recommendations off, and such an ending does not add to the stored number
    // either.
    if (config.RecommendCount == 0) return;
    // The very first story end only starts the count.
    const std::optional<int> count = CountStoryClear();
    // With RecommendCount 3, the first ending stores 1 and gives nothing, the second gives 2, and
    // the third gives 3 and asks for the popup. If NextPopup is 1 at the third, the fourth still
    // passes with 4, because the test is not for equality.
    if (count && *count >= config.RecommendCount && config.NextPopup == 0) {
        SessionData::Set(RECOMMEND_GSTORY_ID, config.GstoryId);
        SessionData::Set(RECOMMEND_POPUP_FLAG, 1);
    }
}

std::optional<int> PlayBridge::CountStoryClear() {
    using namespace Tarnix::TXPermanentData;
    if (!HasKeyAndNullOrEmptyCheck(PrefsDataKey::STORY_CLEAR_COUNT)) {
        SetData(PrefsDataKey::STORY_CLEAR_COUNT, "1");
        return std::nullopt;
    }
    // The recommendations set it back to 0 when they open.
    const int count = Text::TryParseInt(GetData(PrefsDataKey::STORY_CLEAR_COUNT)).value_or(0) + 1;
    // A stored text that is no number counts as 0, so the count goes on from 1.
    SetData(PrefsDataKey::STORY_CLEAR_COUNT, std::to_string(count));
    return count;
}

bool PlayBridge::IsPrologue(const MGstoryDto& story) const {
    return story.storyType == MGstoryDao::TYPE_PROLOGUE;
}

bool PlayBridge::HasHiddenGenre(const MGstoryDto& story) {
    return MasterDao::mGenreDao.GetGenreTypeMap()[story.genreId] == MGstoryDao::GENRE_INVISIBLE;
}

void PlayBridge::ChooseReturnScene(const PersonalConfig& config) const {
    // The tutorial's end comes first and goes to the title page whatever kind of story it was. The
    // flag is lowered so that this happens once.
    if (SessionData::Get(TUTORIAL_START_FLAG)) {
        SessionData::Set(TUTORIAL_START_FLAG, false);
        AdjustSettings::TrackEventTutorialEnd(SessionData::Get(TITLE_ID));
        return ReturnToTitlePage();
    }
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(config.GstoryId);
    // Returning here leaves the session's return scene as it was. A prologue of a visible genre
    // goes on, as does one of hidden genre 7; a prologue of any other hidden genre stops.
    if (!story || !IsPrologue(*story) || (HasHiddenGenre(*story) && story->genreId != kPrologueGenreId)) return;
    ReturnToTitlePage();
    // The character tab is chosen only if the next story is in the master data; otherwise the key
    // keeps its value.
    if (const Row<MGstoryDto> next = MasterDao::mGstoryDao.GetDto(config.NextStory())) {
        SessionData::Set(TITLE_SCENE_SELECT_CHARA, next->charaId);
    }
}
