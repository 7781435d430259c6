// How the host moves through a script: by taps, by itself, and by the reader's orders and settings.
#include "engine/SiteConfig.h"
#include "engine/player/Logged.h"
#include "engine/player/PermanentMemory.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/debug/DebugDialog.h"
#include "engine/player/dialogs/NSelectorController.h"
#include "engine/player/stage/AnimationEffect.h"
#include "engine/player/stage/BlindEffect.h"
#include "engine/player/stage/ImageEffect.h"

namespace ScriptEngine {

// A tap without a configuration is ignored. In any mode but manual it only ends that mode and does
// not advance. In manual mode the site is offered the tap first, and the story moves on only when
// the site answers false.
void StoryHandler::OnPressAnywhere() {
    if (!_Config) return;
    Logged("OnPress(): ", "@", [this] {
        if (_Config->IsDebug()) DebugDialog::Singleton()->Dump();
        if (!_Progress.IsManual()) {
            ChangeAuto2Manual();
        } else if (!Engine2Site.OnPressAnywhere()) {
            MoveLastUnit();
        }
    });
}

// The story goes on only when OnShowFullText answers true; otherwise the tap ends here and the
// current unit stays.
void StoryHandler::MoveLastUnit() {
    Logged("MoveLastUnit(): ", [this] {
        if (Engine2Site.OnShowFullText()) MoveNextUnit();
    });
}

// The answer tells whether the step was let through, not whether another unit exists: it is true
// as well when MoveNextUnit ends the story. While an effect runs, the site is not asked for the
// full text.
bool StoryHandler::ReadyToNext() {
    bool isHeld = false;
    Logged("ReadyToNext(): ", "@", [&] {
        isHeld = IsRunningEffect() || !Engine2Site.OnShowFullText();
        if (!isHeld) MoveNextUnit();
    });
    return !isHeld;
}

// A selector on screen counts as an effect, so MoveNextUnit cannot step past an open choice. Empty
// entries and absent singletons count as not running.
bool StoryHandler::IsRunningEffect() const {
    const auto isActive = [](const auto& effect) { return effect && effect->IsActive(); };
    const auto selector = NSelectorController::Singleton();
    return isActive(BlindEffect::Singleton()) || std::ranges::any_of(_AnimationEffects, isActive) ||
           std::ranges::any_of(_ImageEffects, isActive) || (selector && selector->IsShown());
}

void StoryHandler::MoveNextUnit() {
    Logged("MoveNextUnit(): ", [this] {
        if (IsRunningEffect()) return;
        if (!_Progress.IsAutoBackward()) {
            Player.Next();
            // The milestone and the history are taken after Next, so they describe the unit just
            // reached. A step back records neither.
            Engine2Site.OnMarkScriptMilestone(std::nullopt, Player.CurrentSheetNumber(), Player.CurrentUnitLabel());
            if (Site::PlayerConfig::Instance().IsHistorySavingOnMemory()) {
                PermanentMemory::Singleton()->SetHash(MY_HISTORY, Player.HistoryLabels());
            }
        } else if (!Player.Back()) {
            // When Back refuses, rewinding ends in manual mode. The return keeps the unit from
            // being assigned again below, since ChangeAuto2Manual has already replayed it.
            ChangeAuto2Manual();
            return Engine2Site.OnShowBackward(false);
        }

        if (Player.Status == Player::StatusType::Playing) {
            AssignStoryUnits();
        } else if (Player.Status == Player::StatusType::Finished) {
            OnEndStory();
        }
    });
}

void StoryHandler::OnSelectChoice(int index) {
    Player.SelectChoice(index);
    AssignStoryUnits();
    ShowProgressMark();
}

void StoryHandler::OnReceiveJumpOrder(StoryJumpType jump) {
    if (jump == StoryJumpType::END) Finish();
    if (jump == StoryJumpType::SELECTOR) JumpToSelector();
}

void StoryHandler::JumpToSelector() {
    // Remembers the newest text on the way, because the unit that holds the selector may come
    // without one. With texts A, B and then a bare selector, B is shown.
    std::shared_ptr<ArticleText> lastText;
    // The bound ends the search in a script that goes on without reaching a selector.
    for (int count = 0; count < kMostPiecesAhead; ++count) {
        if (Player.CurrentSelector || Player.Status != Player::StatusType::Playing) break;
        Player.Next();
        if (Player.CurrentText) lastText = Player.CurrentText;
    }
    Engine2Site.OnShowText(lastText);
    AssignStoryUnits();
    Engine2Site.OnShowFullText();
}

void StoryHandler::OnShownFullText() {
    if (Player.CurrentAlarm) Engine2Site.OnCheckScriptAlarm(Player.CurrentAlarm);
}

void StoryHandler::OnRequestToShowHistory(const ReadyToShowHistoryHandler& callback) {
    callback(Player.HistoryJson());
}

// The mode

void StoryHandler::OnReceiveTextProgress(TextProgress progress) {
    _Progress = progress;
    AssignTextStream();
    ShowProgressMark();
    // Rewinding takes its first step at once; the other modes leave the current unit in place.
    if (_Progress.IsAutoBackward()) {
        Engine2Site.OnShowBackward(true);
        MoveNextUnit();
    }
}

void StoryHandler::OnFastForward() {
    OnReceiveTextProgress({TextSpeed::SKIP});
}

void StoryHandler::OnAutoForward() {
    // From MANUAL_HIGH the first call gives AUTO_HIGH and the next one AUTO_LOW, as the ranks go
    // round.
    _Progress.IsAutoForward() ? _Progress.ChangeNextAuto() : _Progress.ChangeManual2Auto();
    OnReceiveTextProgress(_Progress);
}

void StoryHandler::OnStopForward() {
    _Progress.ChangeAuto2Manual();
    OnReceiveTextProgress(_Progress);
}

void StoryHandler::ChangeAuto2Manual() {
    // Must be tested before the mode changes below, since afterwards nothing tells that the story
    // was rewinding.
    if (_Progress.IsAutoBackward()) {  // the piece was shown without its effects and sounds
        AssignStoryArticleImages({});
        Player.Replay();
        AssignStoryUnits();
    }
    _Progress.ChangeAuto2Manual();
    Engine2Site.OnShowFullText();
    AssignTextStream();
    HideProgressMarks();
}

void StoryHandler::ShowProgressMark() {
    if (_Progress.IsSkip()) Engine2Site.OnShowSkip(true);
    if (_Progress.IsAutoForward()) Engine2Site.OnShowForward(_Progress);
}

void StoryHandler::HideProgressMarks() {
    Engine2Site.OnShowSkip(false);
    Engine2Site.OnShowForward(std::nullopt);
    Engine2Site.OnShowBackward(false);
}

// The reader's settings

void StoryHandler::OnReceivePlaySetting(PlaySetting setting) {
    _Setting = setting;
    AssignTextStream();
}

void StoryHandler::OnSetBgm(bool flag) {
    // The switch is stored as a volume: on is 1, off is 0.
    _Setting.BgmVolume = flag;
    AssignTextStream();
}

void StoryHandler::OnSetSe(bool flag) {
    _Setting.SeVolume = flag;
    AssignTextStream();
}

void StoryHandler::OnSetVoice(bool flag) {
    _Setting.VoiceVolume = flag;
    AssignTextStream();
}

void StoryHandler::OnSetVibration(bool flag) {
    _Setting.EnableVibrate = flag;
    AssignTextStream();
}

void StoryHandler::OnSetNovelBgm(bool flag) {
    _Setting.BgmOnOFf = flag;
    AssignTextStream();
}

}  // namespace ScriptEngine
