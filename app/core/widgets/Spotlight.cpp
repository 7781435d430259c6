#include "app/core/widgets/Spotlight.h"

#include "app/core/config/KestleConfig.h"
#include "platform/animation/Tween.h"
#include "platform/core/Binder.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(Spotlight);

namespace {

constexpr float kRoomAround = 8, kBubbleGap = 20, kTailInset = 32, kScreenTop = 427;
constexpr int kBubblePadding = 40;
constexpr float kBob = 10;

Rect BoundsOf(const Node& target, const Node& space) {
    const Rect bounds = Widget::BoundsBelow(target, space).value_or(Rect());
    return Rect::Around(bounds.Center(), bounds.Size() + Vec2(kRoomAround, kRoomAround) * 2);
}

void ScrollIntoView(const Node& target) {
    ScrollView* view = target.FindAbove<ScrollView>();
    if (!view) return;
    const Rect bounds = BoundsOf(target, view->GetNode()), shown = view->ViewRect();
    const float way = std::min(std::max(shown.Bottom() - bounds.Bottom(), 0.0f), shown.Top() - bounds.Top());
    view->MoveTo(view->GetNode().position + Vec2(0, way));
}

}  // namespace

void Spotlight::PointAt(const Node& target, const std::string& text) {
    ScrollIntoView(target);
    const Rect lit = BoundsOf(target, GetNode());
    Find<Widget>("Hole").SetRect(lit);

    auto& bubble = Find<Widget>("Pointer/Bubble");
    auto& label = bubble.Find<Label>("Label");
    label.SetText(KestleConfig::LABEL_COLOR_NAVY + text);
    bubble.SetSize(label.Width() + kBubblePadding, label.Height() + kBubblePadding);

    // The bubble keeps to the middle of the screen as far as its tail allows.
    const float reach = bubble.Width() / 2.0f - kTailInset;
    // Near the top of the screen it hangs below: the pointer is mirrored, and the bubble mirrored back.
    const bool isBelow = lit.Top() + kBubbleGap + bubble.Height() > kScreenTop;
    Node& pointer = Find("Pointer");
    const Vec2 place = {lit.Center().x, isBelow ? lit.Bottom() - kBubbleGap : lit.Top() + kBubbleGap};
    pointer.position = place;
    pointer.scale.y = bubble.GetNode().scale.y = isBelow ? -1 : 1;
    // It bobs from its new place to kBob lower and back.
    if (auto* bob = pointer.TryGet<TweenPosition>()) bob->Restart(place, place - Vec2(0, kBob));
    bubble.GetNode().position.x = std::clamp(-lit.Center().x, -reach, reach);
    bubble.GetNode().position.y = bubble.Height() / 2.0f;
}
