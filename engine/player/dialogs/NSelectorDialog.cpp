#include "engine/player/dialogs/NSelectorDialog.h"

#include <numbers>
#include "engine/SiteConfig.h"
#include "engine/player/audio/AudioEffectPlayer.h"
#include "engine/player/cache/TextureManager.h"
#include "engine/player/dialogs/NSelectorController.h"
#include "engine/player/dialogs/SelectPayEffect.h"
#include "platform/animation/Tween.h"

namespace ScriptEngine {

namespace {

constexpr float kSlideInterval = 0.1f;
constexpr int kBurstSize = 28;  // the particles of a picked choice's burst
constexpr float kFadeTime = 1.5f;

void AddTweenPosition(Node& node, Vec2 from, Vec2 to) {
    TweenPosition::Begin(node, to, 1, Curve::EaseInOut()).Restart(from, to);
    TweenAlpha::Begin(node, 1, 0.2f, Curve::EaseInOut()).Restart(0, 1);
}

}  // namespace

REGISTER_COMPONENT(NSelectorDialog);

void NSelectorDialog::Describe(Binder<NSelectorDialog>& bind) {
    bind.Field("choice", &NSelectorDialog::ChoicePrefab);
    bind.Field("yes", &NSelectorDialog::ButtonYes);
    bind.Field("no", &NSelectorDialog::ButtonNo);
    bind.Field("confirmation", &NSelectorDialog::SpriteConfirm);
    bind.Field("confirmText", &NSelectorDialog::LabelChoice);
    bind.Field("particles", &NSelectorDialog::EmitParticles);
    bind.Field("highest", &NSelectorDialog::highest_);
    bind.Field("lowest", &NSelectorDialog::lowest_);
    bind.Handler("OnPressYes", &NSelectorDialog::OnPressYes);
    bind.Handler("OnPressNo", &NSelectorDialog::OnPressNo);
}

void NSelectorDialog::OnCreate() {
    Singleton();
    Destory();
}

bool NSelectorDialog::Show(std::shared_ptr<ArticleSelector> selector) {
    const bool hasOwnDialog =
        selector->Style == SelectorStyleType::IMAGE || selector->Style == SelectorStyleType::ANIMATION;
    return !hasOwnDialog && ShowAsText(std::move(selector));
}

bool NSelectorDialog::ShowAsText(std::shared_ptr<ArticleSelector> selector) {
    if (IsShown()) return false;
    _Selector = std::move(selector);
    _Choices = _Selector->Children<ArticleChoice>();
    _SelectedIndex = -1;
    _Step = StepStatus::Showing;
    for (int index = 0; index < std::ssize(_Choices); ++index) _ChoiceObjects.push_back(MakeChoice(index));
    SetActive(true);
    ShowConfirmation(false);
    StartTask(ResetChoicesPosition());
    return true;
}

Node& NSelectorDialog::MakeChoice(int index) {
    Node& choice = ChoicePrefab.Instantiate(GetNode());
    choice.name = "choice_" + std::to_string(index);
    choice.SetActive(false);
    choice.Get<Button>().onTap.Set(Bind(&NSelectorDialog::OnPressChoice, index));
    const bool isVertical = Host::Instance().IsVerticalStory();
    if (isVertical) choice.Get<Widget>().SetWidth(VerticalWidgetWidth);
    if (Label* label = choice.TryFind<Label>("Label")) {
        label->SetText(_Choices[index]->Text.value_or(""));
        label->color = Site::SelectorConfig::Instance().TextColor();
        if (isVertical) label->SetWidth(VerticalLabelWidgetWidth);
    }
    ShowPrice(choice, PriceOf(index));
    return choice;
}

ChoicePrice NSelectorDialog::PriceOf(int index) const {
    const auto prices = Host::Instance().ChoicePrices(static_cast<int>(_Choices.size()));
    return index < std::ssize(prices) ? prices[index] : ChoicePrice{};
}

// A tutorial explains the plain price, so it shows neither sale nor coupon.
void NSelectorDialog::ShowPrice(Node& choice, const ChoicePrice& price) {
    auto* badge = choice.FindBelow<SelectPayEffect>(Node::Search::All);
    if (!badge || price.heart_number <= 0) return;
    const bool hasOffers = !Host::Instance().IsChoiceTutorial();
    badge->Show(price.isExchanged, price.heart_number, hasOffers && Host::Instance().IsChoiceCouponAvailable(),
                hasOffers ? price.after_sale_heart_number : -1);
}

Node* NSelectorDialog::GetChoice(int index) const {
    return index >= 0 && index < std::ssize(_ChoiceObjects) ? _ChoiceObjects[index].Get() : nullptr;
}

// The buttons are centred. Too many for that move down, and then shrink.
Task NSelectorDialog::ResetChoicesPosition() {
    const int count = static_cast<int>(_ChoiceObjects.size());
    const float pitch = Site::SelectorConfig::Instance().ChoiceHeight();
    const float span = (count - 1) * pitch;
    const float scale = span > highest_ - lowest_ ? (highest_ - lowest_) / span : 1;
    const float top = std::min(span * scale / 2, highest_);
    for (int index = 0; index < count; ++index) {
        const float y = top - index * pitch * scale;
        _ChoiceObjects[index]->scale = {scale, scale};
        AddTweenPosition(*_ChoiceObjects[index], {-200, y}, {0, y});
        _ChoiceObjects[index]->SetActive(true);
        co_await WaitSeconds(kSlideInterval);
    }
    co_await WaitSeconds(count * kSlideInterval + 0.5f);
    _Step = StepStatus::Shown;
}

void NSelectorDialog::OnPressChoice(int index) {
    if (_Step != StepStatus::Shown || !GetChoice(index)) return;
    _SelectedIndex = index;
    LabelChoice->SetText(_Choices[index]->Text.value_or(""));
    if (const auto sounds = AudioEffectPlayer::Singleton()) sounds->PlayOnSelect();
    EmitFor(index);
    StartTask(_Selector->Style == SelectorStyleType::WITH_CONFIRM ? ShowingConfirm() : Hiding());
}

void NSelectorDialog::EmitFor(int index) {
    const std::string& picture = _Choices[index]->Particle;
    if (!EmitParticles || picture.empty()) return;
    EmitParticles->texture = TextureManager::Singleton().Get(picture, false);
    EmitParticles->Emit(kBurstSize);
}

void NSelectorDialog::ShowConfirmation(bool isShown) {
    for (const auto& part : {ButtonYes, ButtonNo, SpriteConfirm}) part->SetActive(isShown);
}

Task NSelectorDialog::ShowingConfirm() {
    _Step = StepStatus::Confirm;
    for (const auto& choice : _ChoiceObjects) choice->SetActive(false);
    co_await NextFrame();
    ShowConfirmation(true);
    AddTweenPosition(ButtonYes->GetNode(), {-300, -30}, {-100, -30});
    AddTweenPosition(ButtonNo->GetNode(), {300, -30}, {100, -30});
    AddTweenPosition(SpriteConfirm->GetNode(), {0, 320}, {0, 80});
}

void NSelectorDialog::OnPressYes() {
    if (_Step == StepStatus::Confirm) StartTask(Hiding());
}

// After "Yes" the answer stands, though the buttons are still fading: a "No" then would bring the buttons back while
// the answer already given goes on to play, and a second tap would answer twice.
void NSelectorDialog::OnPressNo() {
    if (_Step != StepStatus::Confirm) return;
    ShowConfirmation(false);
    StartTask(ResetChoicesPosition());
}

Task NSelectorDialog::Hiding() {
    _Step = StepStatus::Hiding;
    const int index = _SelectedIndex;
    const ChoicePrice price = PriceOf(index);
    auto* badge = _ChoiceObjects[index]->FindBelow<SelectPayEffect>(Node::Search::All);
    if (badge && price.heart_number > 0 && !price.isExchanged) {
        badge->PlayChoceAnimation();
        co_await WaitSeconds(0.5f);
    }
    // The fade's end is shown for a frame, also when the frames add up to its time exactly.
    for (float elapsed = 0; elapsed <= kFadeTime; elapsed += Clock::DeltaTime()) {
        Fade(elapsed / kFadeTime);
        co_await NextFrame();
    }
    // Cleared before it answers: the answer may show the next choice at once, and clearing after it would take that
    // choice's buttons away and hold the story with nothing to tap.
    Destory();
    NSelectorController::Singleton()->SelectChoice(index);
}

// The picked button blinks four times behind its text, while the others fade, texts and all. Only a button's own
// picture and text take part: a price badge on it keeps its look.
void NSelectorDialog::Fade(float progress) {
    const Node& picked = *_ChoiceObjects[_SelectedIndex];
    const float blink = std::abs(std::sin(4 * std::numbers::pi_v<float> * progress));
    const float fade = 1 - progress;
    const Color text = Site::SelectorConfig::Instance().TextColor();
    for (const auto& choice : _ChoiceObjects) {
        if (!choice->IsActive()) continue;
        const bool isPicked = choice.Get() == &picked;
        if (auto* sprite = choice->FindBelow<Sprite>(Node::Search::All))
            sprite->color = {1, 1, 1, isPicked ? blink : fade};
        if (auto* label = choice->FindBelow<Label>(Node::Search::All)) {
            label->color = text;
            if (!isPicked) label->color.a = fade;
        }
    }
    for (const auto& part : {ButtonYes, ButtonNo, SpriteConfirm}) part->color.a = fade;
}

void NSelectorDialog::Hide() {
    if (!IsShown()) return;
    _Step = StepStatus::Hiding;
    SetActive(false);
}

void NSelectorDialog::Destory() {
    for (const auto& choice : std::exchange(_ChoiceObjects, {})) choice->Destroy();
    _Selector.reset();
    _Step = StepStatus::Hidden;
    SetActive(false);
}

}  // namespace ScriptEngine
