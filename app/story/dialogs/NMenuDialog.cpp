/*
 * Runs the menu as a four-state machine: Slide sets the direction and tells the story host, and
 * OnUpdate moves the node until it rests at Shown or Hidden. The buttons take one of two paths,
 * both ignored unless the menu is shown or coming in: StartPlay changes the text progress, while
 * OpenDialog makes the text manual, stops the effects and opens another dialog. Either path ends
 * with HideSoon. The host must exist before the first slide, since Slide calls it without a check.
 */
#include "app/story/dialogs/NMenuDialog.h"

#include <numbers>

#include "app/story/dialogs/NOptionDialog.h"
#include "app/story/play/bridge/PlayBridge.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/dialogs/NAutoPlayDialog.h"
#include "engine/player/dialogs/NBackwardDialog.h"
#include "engine/player/dialogs/NFinishDialog.h"
#include "engine/player/dialogs/NHistoryDialog.h"
#include "engine/player/dialogs/NSkipDialog.h"
#include "engine/player/stage/ParticleEffects.h"
#include "platform/core/Binder.h"

using namespace ScriptEngine;
using enum NMenuDialog::StepCode;

REGISTER_COMPONENT(NMenuDialog);

namespace {

/// What is left of the slide when the menu comes or goes "soon".
constexpr float kSoonSeconds = 0.05f;
/// In pixels, of one drag event.
constexpr float kLeastDrag = 30;

void StopEffects() {
    for (BaseParticleEffect* effect : Scene::Root().AllBelow<BaseParticleEffect>()) effect->Off();
}

// A scene may lack some of these dialogs, so each is hidden only if it is there.
template <class... Marks>
void HideMarks() {
    ((Marks::Singleton() ? Marks::Singleton()->Hide() : void()), ...);
}

}  // namespace

void NMenuDialog::Describe(Binder<NMenuDialog>& bind) {
    bind.Field("hiddenX", &NMenuDialog::_HiddenX);
    bind.Handler("Hide", &NMenuDialog::Hide);
    bind.Handler("OnPressSkip", &NMenuDialog::OnPressSkip);
    bind.Handler("OnPressAuto", &NMenuDialog::OnPressAuto);
    bind.Handler("OnPressBack", &NMenuDialog::OnPressBack);
    bind.Handler("OnPressHistory", &NMenuDialog::OnPressHistory);
    bind.Handler("OnPressOption", &NMenuDialog::OnPressOption);
    bind.Handler("OnPressFinish", &NMenuDialog::OnPressFinish);
}

void NMenuDialog::OnStart() {
    // The laid-out place is the shown one, so it must be read before the first slide moves the
    // node.
    _ShownX = GetNode().position.x;
    StartTask(HideOnceHostExists());
}

// The menu starts as Shown, which is why a plain Hide works here once there is a host to tell.
Task NMenuDialog::HideOnceHostExists() {
    co_await WaitUntil([] { return static_cast<bool>(StoryHandler::Singleton()); });
    Hide();
}

void NMenuDialog::OnUpdate() {
    if (_Step != Showing && _Step != Hiding) return;
    // One counter serves both directions, so a slide that is turned round midway goes on from
    // where the menu stands.
    _StepCount += _Step == Hiding ? Clock::DeltaTime() : -Clock::DeltaTime();
    if (_StepCount > STEP_MAX) _Step = Hidden;
    if (_StepCount < 0) _Step = Shown;
    _StepCount = std::clamp(_StepCount, 0.0f, STEP_MAX);

    const float sine = std::sin(std::numbers::pi_v<float> / 2 * _StepCount / STEP_MAX);
    // The squared sine eases both ends: at 0.25 of 0.5 seconds it is 0.5, which puts the menu
    // halfway.
    GetNode().position.x = Lerp(_ShownX, _HiddenX, sine * sine);
}

void NMenuDialog::Slide(StepCode direction) {
    _Step = direction;
    StoryHandler::Singleton()->OnShownMenu(direction == Showing);
}

void NMenuDialog::Show() {
    if (_Step != Hidden || !PlayBridge::Current()->IsReady()) return;
    Slide(Showing);
    ChangeProgress(&TextProgress::ChangeAuto2Manual);
    HideMarks<NBackwardDialog, NAutoPlayDialog, NSkipDialog>();
}

void NMenuDialog::Hide() {
    if (_Step == Shown) Slide(Hiding);
}

// Starts with 0.05 seconds of the slide left. Unlike Show, it neither asks whether the bridge is
// ready nor changes the text progress.
void NMenuDialog::ShowSoon() {
    if (_Step != Hidden) return;
    _StepCount = kSoonSeconds;
    Slide(Showing);
}

// Also turns round a menu that is still coming in, which Hide leaves alone.
void NMenuDialog::HideSoon() {
    if (_Step == Hidden) return;
    _StepCount = STEP_MAX - kSoonSeconds;
    Slide(Hiding);
}

void NMenuDialog::OnPress(bool isDown) {
    if (!isDown) return;
    // The pair works as a toggle: Show acts only on a hidden menu and leaves it Showing, which
    // Hide ignores, so one press never does both.
    Show();
    Hide();
}

void NMenuDialog::OnDrag(Vec2 delta) {
    if (delta.x < -kLeastDrag) Show();
    if (delta.x > kLeastDrag) Hide();
}

void NMenuDialog::ChangeProgress(const std::function<void(TextProgress&)>& change) {
    StoryHandler& story = *StoryHandler::Singleton();
    // The change is made on a copy, which takes effect when it is handed back to the host.
    TextProgress progress = story.Progress();
    change(progress);
    story.OnReceiveTextProgress(progress);
}

void NMenuDialog::StartPlay(const std::function<void(TextProgress&)>& change) {
    if (!IsActive()) return;
    ChangeProgress(change);
    HideSoon();
}

void NMenuDialog::OpenDialog(const Action& show) {
    if (!IsActive()) return;
    // The text goes manual before the dialog opens, so that it does not run on behind it.
    ChangeProgress(&TextProgress::ChangeAuto2Manual);
    StopEffects();
    show();
    HideSoon();
}

void NMenuDialog::OnPressSkip() {
    StartPlay([](TextProgress& progress) { progress.CurrentSpeed = TextSpeed::SKIP; });
}

void NMenuDialog::OnPressAuto() {
    StartPlay(&TextProgress::ChangeManual2Auto);
}

void NMenuDialog::OnPressBack() {
    StartPlay(&TextProgress::Change2Back);
}

void NMenuDialog::OnPressHistory() {
    OpenDialog([] { NHistoryDialog::Singleton()->Show(StoryHandler::Singleton()->PlayerTextHistory()); });
}

void NMenuDialog::OnPressOption() {
    OpenDialog([] { NOptionDialog::Singleton()->Show(StoryHandler::Singleton()->Setting()); });
}

void NMenuDialog::OnPressFinish() {
    OpenDialog([] { NFinishDialog::Singleton()->Show(); });
}
