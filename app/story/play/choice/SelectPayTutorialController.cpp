/*
 * Walks the reader through a paid choice in steps that are driven by taps on a mask. PlayStart
 * explains the choice, StartScoreTutorial the score, and StartAddHeartTutorial shows the gift and
 * opens only the choice that the server names; OnMask reads tutorialStep to pass from one to the
 * next. PaidChoices starts one of the first two when it shows a selector, and calls Selected once
 * the pick is made. The text choices are disabled at the start, so the last step has to enable
 * them again.
 */
#include "app/story/play/choice/SelectPayTutorialController.h"

#include "app/data/UserDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/story/play/PersonalConfig.h"
#include "app/story/play/PlayMessage.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/dialogs/NSelectorDialog.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(SelectPayTutorialController);

using ScriptEngine::NSelectorDialog;

namespace {

constexpr float kBalloonLift = 80;
// A group's root, in the frame of the choices (the layout gives each group that frame).
constexpr Vec2 kShownAt{0, 0};
// Groups are hidden by moving them, not by switching them off.
constexpr Vec2 kHiddenAt{0, 1000};

std::shared_ptr<const SelectPayData> Prices() {
    const auto config = PersonalConfig::Current();
    return config ? config->SelectPay : nullptr;
}

/// Null when the server names a choice that is not there.
Node* TargetChoice() {
    // The server counts choices from 1 and the dialog from 0: an answer of 2 is GetChoice(1).
    // Prices and their tutorial must be there, which IsTutorial checks.
    return NSelectorDialog::Singleton()->GetChoice(Prices()->scenario_choice_tutorial->force_choice_answer - 1);
}

void EnableAllChoices(bool isEnabled) {
    for (const Ref<Node>& choice : NSelectorDialog::Singleton()->GetChoices()) {
        choice->FindBelow<Button>(Node::Search::All)->SetEnabled(isEnabled);
    }
}

void ActiveOnlyTarget() {
    Node* target = TargetChoice();
    // With no choice to point at, all are opened, or the reader could not go on. Otherwise the
    // others stay disabled, as HoldChoices left them.
    if (!target) return EnableAllChoices(true);
    target->FindBelow<Button>(Node::Search::All)->SetEnabled(true);
    for (Button* button : target->AllBelow<Button>(Node::Search::All)) {
        if (auto* widget = button->GetNode().TryGet<Widget>()) widget->color = Color::White();
    }
}

/// Disables the text choices and waits until they stand still. False when the selector is of another style: a picture
/// menu or a mini-game has no text buttons to wait for. Waiting on for them would never end: the tutorial would hang,
/// and put its explanation over the next text selector instead.
TaskOf<bool> HoldChoices() {
    const Ref<NSelectorDialog> dialog = NSelectorDialog::Singleton();
    EnableAllChoices(false);
    co_await NextFrame();
    co_await WaitWhile([&] { return dialog->_Step == NSelectorDialog::StepStatus::Showing; });
    co_return dialog->_Step == NSelectorDialog::StepStatus::Shown;
}

void ActiveAll(Node& group) {
    group.position = kShownAt;
}

void InActiveAll(Node& group) {
    group.position = kHiddenAt;
}

}  // namespace

void SelectPayTutorialController::Describe(Binder<SelectPayTutorialController>& bind) {
    bind.Field("heartLabel", &SelectPayTutorialController::_Label_HeartPt);
    bind.Field("mask", &SelectPayTutorialController::_mask);
    bind.Field("choiceGroup", &SelectPayTutorialController::_Choice);
    bind.Field("giftGroup", &SelectPayTutorialController::_heartPt);
    bind.Field("scoreGroup", &SelectPayTutorialController::_Score);
    bind.Handler("OnMask", &SelectPayTutorialController::OnMask);
}

void SelectPayTutorialController::OnStart() {
    for (const Ref<Node>& group : {_Choice, _heartPt, _Score}) InActiveAll(*group);
}

// True on one sheet of the script only, and only while the tutorial is still to be displayed. The
// prices may be null, so they are tested before anything in them is read.
bool SelectPayTutorialController::IsTutorial() {
    const auto prices = Prices();
    return prices && prices->scenario_choice_tutorial && UserDao::GetDtoTutoriaDisplay(TutorialType::SelectPay) &&
           prices->scenario_choice_tutorial->sheet_id ==
               ScriptEngine::StoryHandler::Singleton()->Player.CurrentSheetNumber();
}

// Unlike the choice's tutorial, this one is bound to no sheet and can run alone.
bool SelectPayTutorialController::IsScoreTutorial() {
    const auto prices = Prices();
    return prices && prices->scenario_choice_score_flag && UserDao::GetDtoTutoriaDisplay(TutorialType::SelectPayScore);
}

Task SelectPayTutorialController::PlayStart() {
    if (!co_await HoldChoices()) co_return;
    Explain(*_Choice, Message::SelectPay_Tutorial_Discription, true);
    _mask->SetActive(true);
    tutorialStep = TutorialStep::Discription;
    co_await NextFrame();
}

Task SelectPayTutorialController::StartScoreTutorial() {
    if (!co_await HoldChoices()) co_return;
    Explain(*_Score, Message::SelectPay_Tutorial_Score, false);
    _mask->SetActive(true);
    tutorialStep = TutorialStep::Score;
    co_await NextFrame();
}

// The step is the gift's only once the counter has shown it and come to rest.
Task SelectPayTutorialController::StartAddHeartTutorial() {
    Explain(*_heartPt, Message::SelectPay_Tutorial_AddHeart, true);
    _mask->SetActive(false);
    // Only the label takes the sum: with 10 hearts and a gift of 5 it shows 15, and UserDao is not
    // changed here.
    co_await AddPoint(UserDao::Heart() + Prices()->scenario_choice_tutorial->add_heart_number);
    tutorialStep = TutorialStep::AddHeart;
    ActiveOnlyTarget();
    co_await NextFrame();
}

Task SelectPayTutorialController::Selected() {
    InActiveAll(*_heartPt);
    // Takes the counter back from the sum with the gift to the balance in UserDao, before
    // PaidChoices sends the pick.
    co_await AddPoint(UserDao::Heart());
    co_await NextFrame();
}

void SelectPayTutorialController::Explain(Node& group, const std::string& text, bool isOverTarget) {
    Node& balloon = group.Find("message");
    if (const Node* target = isOverTarget ? TargetChoice() : nullptr) {
        // A choice at y = -120 puts the balloon at -40. Without a target the balloon keeps its
        // place.
        balloon.position = {0, target->position.y + kBalloonLift};
    }
    ActiveAll(group);
    balloon.Find<Label>("Label").SetText(text);
    balloon.SetActive(true);
}

void SelectPayTutorialController::OnMask() {
    if (tutorialStep == TutorialStep::Discription) {
        InActiveAll(*_Choice);
        StartTask(IsScoreTutorial() ? StartScoreTutorial() : StartAddHeartTutorial());
    } else if (tutorialStep == TutorialStep::Score) {
        InActiveAll(*_Score);
        // The gift follows only if the choice's tutorial is due as well; after the score's alone,
        // the choices are simply opened.
        if (IsTutorial()) {
            StartTask(TutorialUpdate());
            StartTask(StartAddHeartTutorial());
        } else {
            _Label_HeartPt->GetNode().Parent()->Get<Button>().SetEnabled(true);
            StartTask(TutorialUpdate());
            EnableAllChoices(true);
        }
    }
}

Task SelectPayTutorialController::TutorialUpdate() {
    // Asked again here, so that the score's tutorial is reported only while it is still due.
    if (IsScoreTutorial()) co_await TutorialUpdateDao::Using(TutorialType::SelectPayScore);
    if (_mask->IsActive()) _mask->SetActive(false);
}

// The counter swells, takes the new value and shrinks again, each step a wait of its own.
Task SelectPayTutorialController::AddPoint(int addPoint) {
    constexpr float kStep = 0.25f;
    const Ref<Node> counter(*_Label_HeartPt->GetNode().Parent());
    TweenScale::Begin(*counter, {1.2f, 1.2f}, kStep, Curve::EaseOut());
    co_await waitTime(kStep);
    // The number is the whole new value, not an amount to add to the old one.
    _Label_HeartPt->SetText(std::to_string(addPoint));
    co_await waitTime(kStep);
    TweenScale::Begin(*counter, {1, 1}, kStep, Curve::EaseOut());
    co_await waitTime(0.5f);
}

Task SelectPayTutorialController::waitTime(float wait_time) {
    // Counts in frames, so it overruns a little: with frames of 0.1 s, a wait of 0.25 s takes
    // three frames in the loop and one after it. Even a wait of 0 takes one frame.
    for (float timer = 0; timer < wait_time; timer += Clock::DeltaTime()) co_await NextFrame();
    co_await NextFrame();
}
