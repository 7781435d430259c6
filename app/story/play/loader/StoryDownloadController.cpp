/*
 * Brings the reader from a chosen story to its play scene. Load runs the steps in a fixed order:
 * the script call, whose reply fills the session and _playMode, then the screen's orientation, the
 * card, the downloads and HandOver. The downloads read their ids from the session and the card its
 * names, so neither can come before the reply. A step that gives false makes Load leave the story.
 * The play scene is opened from HandOver or, once isTap is set, from a tap on the card.
 */
#include "app/story/play/loader/StoryDownloadController.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/scene/SetResolution.h"
#include "app/core/store/Storage.h"
#include "app/core/utility/FileUtility.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/ErrorCallDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/play/PersonalConfig.h"
#include "app/story/play/PlayMessage.h"
#include "app/story/play/StorySession.h"
#include "app/story/play/loader/ScriptMaterials.h"
#include "app/story/play/loader/StoryFiles.h"
#include "app/story/play/loader/VerticalStoryFiles.h"
#include "framework/resources/ResourceDownloader.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/data/Xml.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

REGISTER_COMPONENT(StoryDownloadController);

using namespace SessionDataKey;
using ScriptEngine::E_PlayMode;
using Tarnix::TXDownloadUtility::TXDownloadApiHandler;

namespace {

// These two kinds go before the vertical flag wherever both are looked at: a chat with that flag
// set still takes the script's path and the shorter rest.
bool IsChatOrComic() {
    return SessionData::Get(CHAT_STORY_FLAG) || SessionData::Get(COMIC_STORY_FLAG);
}

bool HasNames() {
    return !UserDao::firstName.empty() && !UserDao::lastName.empty();
}

// Keeps the first of equal numbers and the order: {10, 20, 10} gives {10, 20}. The search is
// linear, which suits short lists.
std::vector<int> WithoutRepeats(const std::vector<int>& numbers) {
    std::vector<int> kept;
    for (int number : numbers) {
        if (std::ranges::count(kept, number) == 0) kept.push_back(number);
    }
    return kept;
}

TaskOf<bool> Refuse() {
    co_await CommonPopupManager::Tell(Message::FileLoadError);
    co_return false;
}

// Reads the STORY_ keys, which hold what was chosen, and not the keys that ReadScriptKeys fills
// from the reply. The call ahead and GetScriptTask both build their body here, so the two agree as
// long as those keys stay unchanged in between.
Json ScriptRequest() {
    return {{"scenario_id", SessionData::Get(STORY_SCENARIO_ID)},
            {"gstory_id", SessionData::Get(STORY_GSTORY_ID)},
            {"title_id", SessionData::Get(STORY_TITLE_ID)},
            {"chapter_id", SessionData::Get(STORY_CHAPTER_ID)}};
}

/// The script's call is made at the tap that opens the card.
const bool kCallsAhead = [] {
    // The session is read when this runs, not while statics are being initialised. The constant's
    // value means nothing; it exists to have the registration done at that time.
    const auto callAhead = [] { CommonWebRequest::CallAhead(KestleConfig::API_GET_SCRIPT, ScriptRequest()); };
    CommonSceneManager::SetCallsAhead(SceneName::StoryScene, callAhead);
    CommonSceneManager::SetCallsAhead(SceneName::StorySceneNovel, callAhead);
    return true;
}();

// Without a chapter left off, the restart flag stays as it was. A different chapter, or a stored
// text that is no number, sets it to false without a question; the same chapter asks, and any
// answer but the left one counts as no.
Task AskToContinueChat() {
    const std::string leftAt = Tarnix::TXPermanentData::GetData(PrefsDataKey::CHAT_STORY_SCENARIO_ID);
    if (leftAt.empty()) co_return;
    bool isContinued = false;
    if (Text::TryParseInt(leftAt) == SessionData::Get(SCENARIO_ID)) {
        const auto answer = co_await CommonPopupManager::Ask(Message::ChatStoryRestart, Message::Yes, Message::No);
        isContinued = answer == CommonPopupManager::Answer::Left;
    }
    SessionData::Set(CHAT_STORY_RESTART_FLAG, isContinued);
}

}  // namespace

void StoryDownloadController::Describe(Binder<StoryDownloadController>& bind) {
    bind.Field("background", &StoryDownloadController::background);
    bind.Field("progressBar", &StoryDownloadController::progressBar);
    bind.Field("progressLabel", &StoryDownloadController::progressLabel);
    bind.Field("loadingImage", &StoryDownloadController::loadingImage);
    bind.Handler("OnTapBackground", &StoryDownloadController::OnTapBackground);
}

E_PlayMode StoryDownloadController::Parse2Session(const Json& responseDataDic) {
    SessionData::Set(CHAPTER_NO, responseDataDic.Get("chapter_no", -1));
    SessionData::Set(CHAPTER_NAME, responseDataDic.Get("chapter_name", ""));
    SessionData::Set(TITLE_NAME, responseDataDic.Get("title_name", ""));
    // An absent mode is read as "1" and a text that is no number as 0. The session keeps this
    // value even where the function returns novel, so PLAY_MODE and _playMode can differ for a
    // chat, comic or vertical story.
    const auto mode = static_cast<E_PlayMode>(Text::TryParseInt(responseDataDic.Get("play_mode", "1")).value_or(0));
    SessionData::Set(PLAY_MODE, mode);
    return IsChatOrComic() || SessionData::Get(VERTICAL_STORY_FLAG) ? E_PlayMode::novel : mode;
}

void StoryDownloadController::ClearNovelModeSession() {
    SessionData::Delete(PLAY_MODE);
}

// A chat is left to HandOver, which has a question to ask first, and a reader without a name to
// the name popup. DownloadJsonScript never sets isTap, so the card of a vertical story keeps its
// full rest.
void StoryDownloadController::OnTapBackground() {
    if (isTap && !SessionData::Get(CHAT_STORY_FLAG) && HasNames()) CommonSceneManager::GotoPlayScene(*this);
}

void StoryDownloadController::OnCreate() {
    // Empty, whatever the card's layout shows, until the first progress comes.
    if (progressBar) progressBar->SetValue(0);
    if (progressLabel) progressLabel->SetText("");
    if (loadingImage) PlaceLoadingImage(*loadingImage);
    CommonSceneManager::AwakeScene();
    StartResidentTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "StoryScene"));
}

// The marker keeps to the card's lower right corner: on the landscape card, of 854 by 480, it stands at (390, -200) at
// four fifths of its size. The upright card is as tall as the landscape one is wide, and the same spot would lie beyond
// its right edge, so the marker keeps the same distance from that card's corner instead.
Vec2 StoryDownloadController::LoadingImagePlace(Vec2 card) {
    // Positions count from the card's centre with y upwards, so the lower right corner is half the
    // size with y negated. For a card of 480 by 854: (390, -200) - (427, -240) + (240, -427) =
    // (203, -387), which is 37 left of the corner and 40 above it, as on the landscape card.
    return kLoadingImagePlace - kLandscapeCard / 2 * Vec2(1, -1) + card / 2 * Vec2(1, -1);
}

// The image has to be a direct child of the card, since the parent's size is taken for the card's.
void StoryDownloadController::PlaceLoadingImage(Node& image) {
    image.scale = {kLoadingImageScale, kLoadingImageScale};
    image.position = LoadingImagePlace(image.Parent()->Get<Widget>().Size());
}

void StoryDownloadController::OnStart() {
    background->SetActive(false);
    // ShowProgress is fed by StoryFiles::DownloadMaterials, which runs for chats and comics alone;
    // for other stories the bar would stand still at zero.
    progressBar->SetActive(IsChatOrComic());
    StartTask(Load());
}

Task StoryDownloadController::Load() {
    if (!co_await GetScriptTask()) {
        // The reply would have named the story whose page opens on the way back.
        SessionData::Set(GSTORY_ID, SessionData::Get(STORY_GSTORY_ID));
        co_return co_await StorySession::Leave();
    }
    using enum SetResolution::Resolution;
    // The mode is known from the reply on, and the turn is made before the cover starts to lift.
    SetResolution::Set(_playMode == E_PlayMode::novel ? Portrait : LandScape_Left);
    // The card shows through the lifting cover while its script and pictures load.
    const TaskHandle lifting = StartTask(CommonSceneManager::StartScene());
    ShowBackground();
    if (!co_await DownloadStory()) {
        // A refused story may fail while the cover is still moving, so the lifting is let finish
        // before the way back begins.
        co_await lifting;
        co_return co_await StorySession::Leave();
    }
    // The story has rested on the card, which the lifting takes too; the fade to the chapter may begin in this frame
    // rather than in those in which the lifting's waits run out.
    co_await HandOver();
}

TaskOf<bool> StoryDownloadController::GetScriptTask() {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_SCRIPT, ScriptRequest());
    if (!reply) co_return false;
    // A missing field makes ReadScriptReply throw. Keys written before it stay in the session;
    // nothing is rolled back.
    if (!ReadReply(reply, [this](const Json& data) { ReadScriptReply(data); })) co_return co_await Refuse();
    co_return true;
}

void StoryDownloadController::ReadScriptKeys(const Json& reply) {
    // The clearing has to come first, as it would otherwise take away what is written below.
    SessionData::ScenarioSessionDataClear();
    SessionData::Set(GSTORY_ID, RequiredId<int>(reply, "gstory_id"));
    SessionData::Set(TITLE_ID, RequiredId<int>(reply, "title_id"));
    SessionData::Set(SCRIPT_ID, RequiredId<std::string>(reply, "script_id"));
    SessionData::Set(SCENARIO_ID, RequiredId<int>(reply, "scenario_id"));
    // A null score is allowed and becomes kNoScore, while the ids above must be there.
    SessionData::Set(SCORE, reply.Get<std::optional<int>>("score").value_or(PersonalConfig::kNoScore));
    SessionData::Set(BRANCH_SCORE, reply.Get<int>("branch_score"));
    // A null list is kept as none, not as an empty one.
    if (const auto scores = reply.Get<std::optional<std::vector<int>>>("score_base_list")) {
        SessionData::Set(SCORE_BASE_LIST, WithoutRepeats(*scores));
    }
}

void StoryDownloadController::ReadScriptReply(const Json& reply) {
    ReadScriptKeys(reply);
    SessionData::Set(TOTAL_MAX_SCORE, reply.Get<int>("total_max_score"));
    // Kept in the component rather than the session, for the score display's files that both
    // download paths fetch.
    reply.Required("score_display_type", scoreDiplayId);
    _playMode = Parse2Session(reply);
}

void StoryDownloadController::ShowBackground() {
    background->SetActive(true);
    background->Find<Label>("Title").SetText(SessionData::Get(TITLE_NAME));
    background->Find<Label>("Chapter").SetText(SessionData::Get(CHAPTER_NAME));
    // Returning here means that a card in another mode needs neither picture. In novel mode
    // exactly one of them shows, and a comic gets the same as a plain novel.
    if (_playMode != E_PlayMode::novel) return;
    background->Find("Chat2DSprite").SetActive(SessionData::Get(CHAT_STORY_FLAG));
    background->Find("2D Sprite").SetActive(!SessionData::Get(CHAT_STORY_FLAG));
}

void StoryDownloadController::ShowProgress(const TXDownloadApiHandler::ProgressInfo& info) {
    const StoryFiles::Progress shown = StoryFiles::ProgressOf(info);
    // This count is not capped as the bar and percentage are: with 3 of 12 done it becomes 4 and
    // the label reads "33/100%", but a report of 12 of 12 makes it 13.
    downloadedCount = info.downloadedCount + 1;
    downloadRequestCount = info.downloadRequestCount;
    progressBar->SetValue(shown.share);
    if (progressLabel) {
        progress = shown.percent;
        progressLabel->SetText(Format("{0}/100%", progress));
    }
    if (info.result != TXDownloadApiHandler::Result::Downloading) isDlFinish = true;
}

TaskOf<bool> StoryDownloadController::DownloadStory() {
    // Checked before any download, because the script's path and address are built from the
    // title's row and this id.
    if (!StoryFiles::CanFetch(SessionData::Get(SCRIPT_ID))) co_return co_await Refuse();
    if (IsChatOrComic()) {
        // DownloadMaterials passes over a story without a row in silence, so such a story is
        // refused here. Chats and comics then go on to the script below, which they need as well.
        if (!MasterDao::mGstoryDao.GetDto(SessionData::Get(GSTORY_ID))) co_return co_await Refuse();
        co_await StoryFiles::DownloadMaterials(
            [this](const TXDownloadApiHandler::ProgressInfo& info) { ShowProgress(info); });
    } else if (SessionData::Get(VERTICAL_STORY_FLAG)) {
        co_return co_await DownloadJsonScript();
    }
    co_return co_await DownloadScript();
}

TaskOf<bool> StoryDownloadController::DownloadScript() {
    const int gstoryId = SessionData::Get(GSTORY_ID);
    const std::string scriptId = SessionData::Get(SCRIPT_ID);
    const Files::Path savePath = StoryFiles::ScriptPath(gstoryId, scriptId);
    if (!co_await StoryFiles::DownloadScript(std::to_string(gstoryId), scriptId, savePath)) co_return false;

    const bool isChat = SessionData::Get(CHAT_STORY_FLAG);
    std::vector<std::string> materials;
    // The error is carried out of the handler as text, because C++ allows no co_await inside a
    // catch block and the refusal has to wait for its message.
    std::string failure;
    try {
        materials = ScriptMaterials::OfPackage(Files::TryRead(savePath).value_or(""), isChat);
    } catch (const XmlError& error) {
        failure = error.what();
    }
    if (!failure.empty()) co_return co_await RefuseScript(savePath, failure);

    if (_playMode == E_PlayMode::novel) materials.emplace_back(KestleConfig::NOVEL_BACKGROUND_IMG_FILE_NAME);
    if (isChat) materials.push_back(Format(KestleConfig::CHAT_BACKGROUND_IMG_FILE_NAME, gstoryId));
    // Neither call gives a result: a picture or sound that fails to come does not keep the chapter
    // from opening.
    co_await StoryFiles::DownloadScriptMaterials(materials);
    co_await StoryFiles::DownloadScriptMaterials(ScriptMaterials::OfLoveMeter(scoreDiplayId));
    // Set before the rest, so that a tap during it can open the play scene.
    isTap = true;
    co_await Rest(LeastShown());
    co_return true;
}

TaskOf<bool> StoryDownloadController::DownloadJsonScript() {
    using namespace QU4::ResourceLoader;
    co_await StoryFiles::DownloadScriptMaterials(ScriptMaterials::OfLoveMeter(scoreDiplayId));
    const std::string scriptId = SessionData::Get(SCRIPT_ID);
    const Files::Path savePath = VerticalStoryFiles::ScriptPath(scriptId);
    ResourceDownloader::RegisterDownloadInfo(VerticalStoryFiles::ScriptUrl(scriptId), savePath);
    co_await ResourceDownloader::StartDownloadAndWait();
    // The download itself returns nothing to test, so the file's presence decides; a copy from an
    // earlier visit passes too. If it is absent, storage that cannot be written is told of first,
    // and any other cause gets the popup below.
    if (!Files::Exists(savePath) && !Storage::IsWritable()) {
        co_await Storage::Tell();
        co_return false;
    }
    if (!Files::Exists(savePath)) {
        CommonPopupManager::ShowAccountErrorPopupMessage(
            Message::VerticalScriptError, [] { CommonWebRequest::OpenInquiryPage(Runtime::RequestQuit); });
        // Holds the task under the popup until the app is asked to quit. Returning at once would
        // let Load leave the story while the popup is still up.
        co_await WaitUntil(Runtime::IsQuitRequested);
        co_return false;
    }
    if (!co_await VerticalStoryFiles::DownloadResources(savePath)) {
        co_return co_await RefuseScript(savePath, "not a list of records");
    }
    co_await Rest(LeastShown());
    co_return true;
}

// Follows the branches of DownloadStory: the longer rest is for stories that went through
// DownloadJsonScript.
double StoryDownloadController::LeastShown() {
    return SessionData::Get(VERTICAL_STORY_FLAG) && !IsChatOrComic() ? kLeastShownVertical : kLeastShown;
}

// The sum of frame times falls a hair short of round numbers: fifteen frames of a thirtieth of a second, compared as
// they are, did not make half a second, and the card stayed a frame longer than its rest.
Task StoryDownloadController::Rest(double seconds) {
    // A tenth of a millisecond, far above the rounding error of such a sum and far below the
    // length of a frame.
    constexpr double kSlack = 1e-4;
    FixedWaits::Note(seconds);
    const double from = Clock::Time();
    co_await WaitUntil([from, seconds] { return Clock::Time() + kSlack >= from + seconds; });
}

// The file must go, since StoryFiles::DownloadScript takes any readable file as already fetched
// and would hand out the same broken one at the next visit. The report is sent as a task of its
// own, so the reader's message does not wait for it.
TaskOf<bool> StoryDownloadController::RefuseScript(Files::Path path, std::string reason) {
    FileUtility::DeleteFile(path);
    const std::string report = Format("Xml load failure : {0} | {1} | {2}", path.string(), reason, CurrentTrace());
    StartResidentTask(ErrorCallDao::DoErrorCallPostAPI(report, ErrorCallDao::ERROR_TYPE::INFO));
    co_return co_await Refuse();
}

Task StoryDownloadController::HandOver() {
    if (!HasNames()) {
        CommonPopupManager::ShowPopup(KestleConfig::POPUP_NAME_INPUT);  // which opens the play scene itself
        co_return;
    }
    // The answer must be in the session before the play scene is opened, so the question is
    // awaited first.
    if (SessionData::Get(CHAT_STORY_FLAG)) co_await AskToContinueChat();
    CommonSceneManager::GotoPlayScene(*this);
}
