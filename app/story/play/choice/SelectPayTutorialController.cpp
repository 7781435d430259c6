#include "app/story/play/choice/SelectPayTutorialController.h"

#include "app/data/UserDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/story/play/PersonalConfig.h"
#include "app/story/play/PlayMessage.h"
#include "app/story/play/choice/CounterPulse.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/dialogs/NSelectorDialog.h"
#include "platform/ui/Button.h"

REGISTER_COMPONENT(SelectPayTutorialController);

using ScriptEngine::NSelectorDialog;

namespace {

constexpr float kBalloonLift = 80;

std::shared_ptr<const SelectPayData> Prices() {
    const auto config = PersonalConfig::Current();
    return config ? config->SelectPay : nullptr;
}

/// Null when the server names a choice that is not there.
Node* TargetChoice() {
    return NSelectorDialog::Singleton()->GetChoice(Prices()->scenario_choice_tutorial->force_choice_answer - 1);
}

void EnableAllChoices(bool isEnabled) {
    for (const Ref<Node>& choice : NSelectorDialog::Singleton()->GetChoices()) {
        choice->FindBelow<Button>(Node::Search::All)->SetEnabled(isEnabled);
    }
}

void ActiveOnlyTarget() {
    Node* target = TargetChoice();
    target ? target->FindBelow<Button>()->SetEnabled(true) : EnableAllChoices(true);
}

/// Disables the text choices and waits until they stand still. False when the selector is of another style.
TaskOf<bool> HoldChoices() {
    const Ref<NSelectorDialog> dialog = NSelectorDialog::Singleton();
    EnableAllChoices(false);
    co_await NextFrame();
    co_await WaitWhile([&] { return dialog->_Step == NSelectorDialog::StepStatus::Showing; });
    co_return dialog->_Step == NSelectorDialog::StepStatus::Shown;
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

bool SelectPayTutorialController::IsTutorial() {
    const auto prices = Prices();
    return prices && prices->scenario_choice_tutorial && UserDao::GetDtoTutoriaDisplay(TutorialType::SelectPay) &&
           prices->scenario_choice_tutorial->sheet_id ==
               ScriptEngine::StoryHandler::Singleton()->Player.CurrentSheetNumber();
}

bool SelectPayTutorialController::IsScoreTutorial() {
    const auto prices = Prices();
    return prices && prices->scenario_choice_score_flag && UserDao::GetDtoTutoriaDisplay(TutorialType::SelectPayScore);
}

Task SelectPayTutorialController::PlayStart() {
    if (co_await HoldChoices()) Explain(TutorialStep::Discription, *_Choice, Message::SelectPay_Tutorial_Discription);
}

Task SelectPayTutorialController::StartScoreTutorial() {
    if (co_await HoldChoices()) Explain(TutorialStep::Score, *_Score, Message::SelectPay_Tutorial_Score);
}

Task SelectPayTutorialController::StartAddHeartTutorial() {
    Explain(TutorialStep::AddHeart, *_heartPt, Message::SelectPay_Tutorial_AddHeart);
    co_await AddPoint(UserDao::Heart() + Prices()->scenario_choice_tutorial->add_heart_number);
    ActiveOnlyTarget();
}

Task SelectPayTutorialController::Selected() {
    _heartPt->SetActive(false);
    co_await AddPoint(UserDao::Heart());
}

void SelectPayTutorialController::Explain(TutorialStep step, Node& group, const std::string& text) {
    tutorialStep = step;
    Node& balloon = group.Find("message");
    if (const Node* target = step == TutorialStep::Score ? nullptr : TargetChoice()) {
        balloon.position = {0, target->position.y + kBalloonLift};
    }
    balloon.Find<Label>("Label").SetText(text);
    group.SetActive(true);
    _mask->SetActive(step != TutorialStep::AddHeart);
}

void SelectPayTutorialController::OnMask() {
    // A second tap does nothing until the next step is up.
    const TutorialStep step = std::exchange(tutorialStep, TutorialStep::None);
    if (step == TutorialStep::Discription) {
        _Choice->SetActive(false);
        StartTask(IsScoreTutorial() ? StartScoreTutorial() : StartAddHeartTutorial());
    } else if (step == TutorialStep::Score) {
        _Score->SetActive(false);
        StartTask(TutorialUpdate());
        if (IsTutorial()) {
            StartTask(StartAddHeartTutorial());
        } else {
            _Label_HeartPt->GetNode().Parent()->Get<Button>().SetEnabled(true);
            EnableAllChoices(true);
        }
    }
}

Task SelectPayTutorialController::TutorialUpdate() {
    if (IsScoreTutorial()) co_await TutorialUpdateDao::Using(TutorialType::SelectPayScore);
    _mask->SetActive(false);
}

Task SelectPayTutorialController::AddPoint(int addPoint) {
    co_await PulseCounter(_Label_HeartPt, std::to_string(addPoint));
    co_await WaitSeconds(0.5);
}
