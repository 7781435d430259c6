/*
 * Turns tied edges into rectangles. Each edge's target is measured in the coordinates of the
 * anchored node's parent, a fraction of its length and an offset are added, and the two axes are
 * solved apart. The per-frame pass works from a list that it rebuilds when the tree's shape count
 * or the shared count of ties has moved; it rescales the enabled roots, then updates the listed
 * widgets and panels. Layout attributes end up as the same four edges, through the parser and
 * `Set`.
 */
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
        // For the parent itself the product would be the identity but for rounding, so it is not
        // computed.
        const Affine fromTarget = target == node.Parent() ? Affine{} : fromWorld * target->WorldTransform();
        const Panel* panel = target->TryGet<Panel>();
        if (const Widget* widget = target->TryGet<Widget>()) return fromTarget.MapBounds(widget->LocalRect());
        if (panel && panel->Clips()) return fromTarget.MapBounds(panel->ClipRect());
        // An empty rectangle at the target's origin: with no length to take a share of, `relative`
        // adds nothing and `absolute` alone counts.
        if (!panel && !target->TryGet<Root>() && !target->TryGet<Camera>()) return fromTarget.MapBounds({});
    }
    const CameraView view = CameraView::For(node.GetLayer());
    return (fromWorld * view.worldToScreen.Inverse()).MapBounds(view.rect);
}

// The member pointers pick the axis: x with width, or y with height. A target that starts at 10
// and is 200 long, with relative 1 and absolute -8, puts the edge at 10 + 200 - 8 = 202.
void ApplyAxis(const Node& node, const Anchor& low, const Anchor& high, float Rect::*start, float Rect::*length,
               Rect& rect) {
    const auto edge = [&](const Anchor& anchor) {
        const Rect target = TargetRect(anchor, node);
        // Rounded, or the noise of the transforms would keep a still screen repainting.
        return std::round((target.*start + target.*length * anchor.relative + anchor.absolute) * 16) / 16;
    };
    // The start must be set first, because the length is measured from it. Edges that cross give a
    // length of zero, not a negative one.
    if (low.IsSet()) {
        rect.*start = edge(low);
        if (high.IsSet()) rect.*length = std::max(edge(high) - rect.*start, 0.0f);
    } else if (high.IsSet()) {
        // Uses the length that came in, so the rectangle moves and keeps its size.
        rect.*start = edge(high) - rect.*length;
    }
}

/// What of the tree the anchors concern, in tree order: the anchored widgets and panels, and the roots, which all
/// anchors below them depend on. Kept while the tree keeps its shape and no edge is tied anew.
struct Arranged {
    const Node* top = nullptr;
    unsigned long long shape = 0;
    unsigned long long ties = 0;
    struct Anchorable {
        Widget* widget = nullptr;
        Panel* panel = nullptr;
    };
    // Raw pointers held from one frame to the next: they rely on the shape count moving whenever
    // the tree loses one of these components.
    std::vector<Anchorable> anchorable;
    std::vector<Root*> roots;

    void Collect(const Node& node) {
        for (const auto& component : node.RawComponents()) {
            if (Widget* widget = component->As<Widget>()) {
                if (widget->anchors.IsSet()) anchorable.push_back({.widget = widget});
            } else if (Panel* panel = component->As<Panel>()) {
                if (panel->anchors.IsSet()) anchorable.push_back({.panel = panel});
            } else if (Root* root = component->As<Root>()) {
                roots.push_back(root);
            }
        }
        // An inactive or parked child is left out with all below it, while `top` itself is not
        // tested.
        for (const auto& child : node.RawChildren()) {
            if (child->IsActiveSelf() && !child->IsParkedSelf()) Collect(*child);
        }
    }

    void UpdateFor(const Node& node) {
        if (top == &node && shape == Node::ShapeChanges() && ties == Anchors::Changes()) return;
        top = &node;
        shape = Node::ShapeChanges();
        ties = Anchors::Changes();
        anchorable.clear();
        roots.clear();
        Collect(node);
    }
};

}  // namespace

// A tie made while the anchors are being applied leaves the list being walked alone; the raised
// count has it rebuilt at the next call.
void Anchors::Tie(Edge edge, const Anchor& anchor) {
    ++changes_;
    At(edge) = anchor;
}

Anchors& Anchors::operator=(const Anchors& other) {
    ++changes_;
    left_ = other.left_;
    right_ = other.right_;
    bottom_ = other.bottom_;
    top_ = other.top_;
    return *this;
}

// Going through the assignment counts the change and gives the right and top edges their relative
// 1 back.
void Anchors::Clear() {
    *this = Anchors();
}

// Two numbers serve four sides: a margin of (16, 8) gives left 16, bottom 8, right -16 and top -8.
void Anchors::Stretch(Node& target, Vec2 margin) {
    Set("stretch", {{target}, {margin.x, margin.y}});
}

Rect Anchors::Apply(const Node& node, Rect rect) const {
    ApplyAxis(node, left_, right_, &Rect::x, &Rect::width, rect);
    ApplyAxis(node, bottom_, top_, &Rect::y, &Rect::height, rect);
    return rect;
}

void Anchors::UpdateBelow(Node& top) {
    // The frame loop calls this every frame, mostly on a tree that has not changed its shape since the frame before.
    static Arranged arranged;
    arranged.UpdateFor(top);
    for (Root* root : arranged.roots) {
        if (root->IsEnabled()) root->Rescale();
    }
    // The second round serves those whose target comes later in the tree.
    for (int round = 0; round < 2; ++round) {
        for (const Arranged::Anchorable& each : arranged.anchorable) {
            if (each.widget) each.widget->UpdateAnchors();
            if (each.panel) each.panel->UpdateAnchors();
        }
    }
}

void Anchors::Set(std::string_view attribute, const Written& value) {
    ++changes_;
    const std::vector<float>& numbers = value.numbers;
    const auto tie = [&](Anchor& edge, float relative, float absolute) {
        edge = {value.anchor.target, relative, absolute, value.anchor.isToScreen};
    };
    // Wraps around, so one number serves every side and two alternate between x and y.
    const auto margin = [&](std::size_t index) { return numbers.empty() ? 0 : numbers[index % numbers.size()]; };
    if (attribute.starts_with("stretch")) {
        const bool isBoth = attribute == "stretch";
        if (attribute != "stretchY") {
            tie(left_, 0, margin(0));
            // Negated, so that a positive margin points inwards on this side too.
            tie(right_, 1, -margin(isBoth ? 2 : 1));
        }
        if (attribute != "stretchX") {
            tie(bottom_, 0, margin(isBoth ? 1 : 0));
            tie(top_, 1, -margin(isBoth ? 3 : 1));
        }
        return;
    }
    if (numbers.size() > 2) throw ContentError("an edge takes a target, a relative and an absolute offset");
    Anchor& edge = At(attribute == "left"     ? Edge::Left
                      : attribute == "right"  ? Edge::Right
                      : attribute == "bottom" ? Edge::Bottom
                                              : Edge::Top);
    // With one number the edge meets its own counterpart: right="@Icon,8" becomes relative 1,
    // absolute 8, while left="@Icon,8" has relative 0.
    const float sameEdge = &edge == &right_ || &edge == &top_ ? 1 : 0;
    tie(edge, numbers.size() == 2 ? numbers.front() : sameEdge, numbers.empty() ? 0 : numbers.back());
}

void ParseField(FieldText field, Anchors::Written& value) {
    const std::vector<FieldText> pieces = field.Split();
    if (pieces.empty()) return;
    // The target counts as a piece, so 4 pieces would mean three numbers. Four numbers pass here
    // for "stretch", and `Set` refuses them for a single edge.
    if (pieces.size() == 4 || pieces.size() > 5) field.Reject("a target with one, two or four numbers");
    value.anchor.isToScreen = pieces.front().text == "screen";
    if (!value.anchor.isToScreen) ParseField(pieces.front(), value.anchor.target);
    for (const FieldText& piece : std::span(pieces).subspan(1)) ParseField(piece, value.numbers.emplace_back());
}
