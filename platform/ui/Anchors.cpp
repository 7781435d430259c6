#include "platform/ui/Anchors.h"

#include "platform/ui/Inherited.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

namespace {

/// What the anchor's target stands for, in the coordinates of the parent of `node`.
Rect TargetRect(const Anchor& anchor, const Node& node) {
    const Affine fromWorld = node.Parent() ? node.Parent()->WorldTransform().Inverse() : Affine{};
    if (const Node* target = anchor.isToScreen ? nullptr : anchor.target.Get()) {
        const Affine fromTarget = target == node.Parent() ? Affine{} : fromWorld * target->WorldTransform();
        const Panel* panel = target->TryGet<Panel>();
        if (const Widget* widget = target->TryGet<Widget>()) return fromTarget.MapBounds(widget->LocalRect());
        if (panel && panel->Clips()) return fromTarget.MapBounds(panel->ClipRect());
        if (!panel && !target->TryGet<Root>() && !target->TryGet<Camera>()) return fromTarget.MapBounds({});
    }
    const CameraView view = CameraView::For(node.GetLayer());
    return (fromWorld * view.worldToScreen.Inverse()).MapBounds(view.rect);
}

void ApplyAxis(const Node& node, const Anchor& low, const Anchor& high, float Rect::*start, float Rect::*length,
               Rect& rect) {
    const auto edge = [&](const Anchor& anchor) {
        const Rect target = TargetRect(anchor, node);
        // Rounded, or the noise of the transforms would keep a still screen repainting.
        return std::round((target.*start + target.*length * anchor.relative + anchor.absolute) * 16) / 16;
    };
    if (low.IsSet()) {
        rect.*start = edge(low);
        if (high.IsSet()) rect.*length = std::max(edge(high) - rect.*start, 0.0f);
    } else if (high.IsSet()) {
        rect.*start = edge(high) - rect.*length;
    }
}

/// Also brings the roots up to date, which all anchors below them depend on.
void CollectAnchored(const Node& node, std::vector<Component*>& anchored) {
    for (const auto& component : node.RawComponents()) {
        if (Widget* widget = component->As<Widget>()) {
            if (widget->anchors.IsSet()) anchored.push_back(widget);
        } else if (Panel* panel = component->As<Panel>()) {
            if (panel->anchors.IsSet()) anchored.push_back(panel);
        } else if (Root* root = component->As<Root>(); root && root->IsEnabled()) {
            root->Rescale();
        }
    }
    for (const auto& child : node.RawChildren()) {
        if (child->IsActiveSelf() && !child->IsParkedSelf()) CollectAnchored(*child, anchored);
    }
}

}  // namespace

void Anchors::Stretch(Node& target, Vec2 margin) {
    Set("stretch", {{target}, {margin.x, margin.y}});
}

Rect Anchors::Apply(const Node& node, Rect rect) const {
    ApplyAxis(node, left, right, &Rect::x, &Rect::width, rect);
    ApplyAxis(node, bottom, top, &Rect::y, &Rect::height, rect);
    return rect;
}

void Anchors::UpdateBelow(Node& top) {
    std::vector<Component*> anchored;
    CollectAnchored(top, anchored);
    // The second round serves those whose target comes later in the tree.
    for (int round = 0; round < 2; ++round) {
        for (Component* component : anchored) {
            if (Widget* widget = component->As<Widget>()) widget->UpdateAnchors();
            if (Panel* panel = component->As<Panel>()) panel->UpdateAnchors();
        }
    }
}

void Anchors::Set(std::string_view attribute, const Written& value) {
    const std::vector<float>& numbers = value.numbers;
    const auto tie = [&](Anchor& edge, float relative, float absolute) {
        edge = {value.anchor.target, relative, absolute, value.anchor.isToScreen};
    };
    const auto margin = [&](std::size_t index) { return numbers.empty() ? 0 : numbers[index % numbers.size()]; };
    if (attribute.starts_with("stretch")) {
        const bool isBoth = attribute == "stretch";
        if (attribute != "stretchY") {
            tie(left, 0, margin(0));
            tie(right, 1, -margin(isBoth ? 2 : 1));
        }
        if (attribute != "stretchX") {
            tie(bottom, 0, margin(isBoth ? 1 : 0));
            tie(top, 1, -margin(isBoth ? 3 : 1));
        }
        return;
    }
    if (numbers.size() > 2) throw ContentError("an edge takes a target, a relative and an absolute offset");
    Anchor& edge = attribute == "left" ? left : attribute == "right" ? right : attribute == "bottom" ? bottom : top;
    const float sameEdge = &edge == &right || &edge == &top ? 1 : 0;
    tie(edge, numbers.size() == 2 ? numbers.front() : sameEdge, numbers.empty() ? 0 : numbers.back());
}

void ParseField(FieldText field, Anchors::Written& value) {
    const std::vector<FieldText> pieces = field.Split();
    if (pieces.empty()) return;
    if (pieces.size() == 4 || pieces.size() > 5) field.Reject("a target with one, two or four numbers");
    value.anchor.isToScreen = pieces.front().text == "screen";
    if (!value.anchor.isToScreen) ParseField(pieces.front(), value.anchor.target);
    for (const FieldText& piece : std::span(pieces).subspan(1)) ParseField(piece, value.numbers.emplace_back());
}
