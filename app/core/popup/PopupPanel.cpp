#include "app/core/popup/PopupPanel.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/AlertPanel.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/scene/Overlay.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Inherited.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(PopupPanel);

namespace {

constexpr float kScreenAlpha = 0.7f;
constexpr float kBlur = 6;
constexpr float kPushTime = 0.3f;
constexpr float kCloseTime = 0.2f;
/// The side of the dimmer's square.
constexpr float kScreenSide = 1500;
/// A closed popup may still be finishing its tasks.
constexpr float kLingerTime = 1.2f;

void FadeIn(Node& popup, float delay, float time) {
    TweenAlpha::Begin(popup, 1, time, {}, delay).Restart(0, 1);
}

void FadeOut(const Ref<Node>& popup, float time) {
    if (popup) TweenAlpha::Begin(*popup, 0, time);
}

}  // namespace

void PopupPanel::OnCreate() {
    if (!Scene::TryFind("PopupCamera")) Overlay::Add(KestleConfig::POPUP_CAMERA);
}

void PopupPanel::OnLateUpdate() {
    // A square, but never smaller than the screen: on a screen wider or taller than it, the ends would show the scene
    // undimmed and pass its taps on to the scene under an open popup.
    const CameraView view = CameraView::For(GetNode().GetLayer());
    const Rect screen = (GetNode().WorldTransform().Inverse() * view.worldToScreen.Inverse()).MapBounds(view.rect);
    Find<Widget>("Screen").SetSize(static_cast<int>(std::max(kScreenSide, std::ceil(screen.width))),
                                   static_cast<int>(std::max(kScreenSide, std::ceil(screen.height))));
}

Node& PopupPanel::Show(const Layout& panel, Action callback) {
    // First, so that a broken layout leaves the screen as it was.
    Node& popup = panel.Instantiate(GetNode());
    popup.SetLayer("Popup");
    popup.position = {};
    popup.scale = {1, 1};

    const float delay = stack_.empty() ? 0 : kPushTime;
    if (stack_.empty()) {
        Dim(true, 0, kPushTime);
    } else {
        FadeOut(stack_.back().popup, kPushTime);
        // A popup over another waits for the one below to fade out first.
        FixedWaits::Note(kPushTime);
    }
    stack_.push_back({popup, std::move(callback), panel.Path()});
    GuardFor(delay + kPushTime);

    if (stack_.size() < kSheetNum) {
        FadeIn(popup, delay, kPushTime);
    } else {
        TweenProperty::Alpha::Write(popup, 0);
        if (!std::exchange(isAlerting_, true))
            AlertHost().GetOrAdd<AlertPanel>().OnAlertPanel(Bind(&PopupPanel::OnAlertClosed));
    }
    return popup;
}

void PopupPanel::Close() {
    if (stack_.empty()) return Debug::Log("Not found Popup");

    const Entry closed = std::move(stack_.back());
    stack_.pop_back();
    FadeOut(closed.popup, kCloseTime);
    if (closed.popup) closed.popup->DestroyAfter(kLingerTime);
    if (closed.callback) Guarded("a popup's close action", closed.callback);

    if (!stack_.empty() && stack_.back().popup) {
        // The new top, or one that the close action pushed, waits for the closed one to fade out first.
        FadeIn(*stack_.back().popup, kCloseTime, kCloseTime);
        FixedWaits::Note(kCloseTime);
    } else {
        Dim(false, kCloseTime, kCloseTime);
        stack_.clear();
    }
    GuardFor(2 * kCloseTime);
}

std::string PopupPanel::LayoutOf(const Node& popup) const {
    const auto entry = std::ranges::find_if(stack_, [&](const Entry& held) { return held.popup.Get() == &popup; });
    return entry != stack_.end() ? entry->layout : "";
}

bool PopupPanel::Holds(std::string_view className) const {
    return std::ranges::any_of(stack_, [&](const Entry& entry) {
        return entry.popup && std::ranges::any_of(entry.popup->RawComponents(), [&](const auto& component) {
                   const ComponentClass* type = ComponentClass::Of(*component);
                   return type && type->name == className;
               });
    });
}

void PopupPanel::Dim(bool isVisible, float delay, float time) {
    TweenAlpha::Begin(Find("Screen"), isVisible ? kScreenAlpha : 0, time, {}, delay);
    Camera* behind = Camera::Main();
    if (behind && !behind->Shows("Popup")) behind->blur = isVisible ? kBlur : 0;
}

void PopupPanel::GuardFor(float seconds) {
    guardTimer_.Stop();
    guardTimer_ = StartTask(Guard(seconds));
}

Task PopupPanel::Guard(float seconds) {
    Find("PopupGuardPanel").SetActive(true);
    co_await WaitRealSeconds(seconds);
    Find("PopupGuardPanel").SetActive(false);
}

Node& PopupPanel::AlertHost() {
    Node* frame = Scene::TryFind("HeaderFooterPanel");
    return frame && frame->TryFind("AlertPanel") ? *frame : GetNode();
}

void PopupPanel::OnAlertClosed() {
    isAlerting_ = false;
    Close();
}
