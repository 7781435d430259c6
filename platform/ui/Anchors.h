// Ties the edges of a widget or panel to other nodes. They are applied on enabling and before every frame is drawn.
//
// A target stands for its widget, else its panel's clip; a root, a camera or a panel that does not clip stands for the
// screen, and any other node for its own position. An axis with one anchored edge keeps its size and moves.
//
// In a layout: stretch="@Parent", with a margin "@Parent,8", "@Parent,16,8" (x, y) or "@Parent,16,0,16,56" (left,
// bottom, right, top); stretchX and stretchY likewise for one axis; left="@Icon,1,8" (target, relative, absolute),
// right, bottom and top; with one number, that is the absolute offset from the same edge. The target "screen" is the
// camera's view.
#pragma once

#include "platform/core/Binder.h"

struct Anchor {
    Ref<Node> target;
    /// From the target's left or bottom (0) to its right or top (1).
    float relative = 0;
    float absolute = 0;
    /// Takes the place of a target.
    bool isToScreen = false;

    bool IsSet() const { return isToScreen || target; }
};

class Anchors {
public:
    enum class Edge { Left, Right, Bottom, Top };

    Anchors() = default;
    Anchors(const Anchors&) = default;
    /// Counted as a change, as every way of tying an edge is.
    Anchors& operator=(const Anchors& other);

    void Tie(Edge edge, const Anchor& anchor);
    /// Moves an edge by `by` beyond where it is tied.
    void Shift(Edge edge, float by) { At(edge).absolute += by; }
    void Stretch(Node& target, Vec2 margin = {});
    void Clear();
    const Anchor& Left() const { return left_; }
    const Anchor& Right() const { return right_; }
    const Anchor& Bottom() const { return bottom_; }
    const Anchor& Top() const { return top_; }
    bool IsSet() const { return left_.IsSet() || right_.IsSet() || bottom_.IsSet() || top_.IsSet(); }
    /// Grows whenever an edge is tied or untied anywhere, so that the frame loop may keep its list of what is anchored.
    static unsigned long long Changes() { return changes_; }

    /// Where the anchors put `rect`. Both are in the coordinates of the parent of `node`.
    Rect Apply(const Node& node, Rect rect) const;
    /// Applies the anchors of all that is active at and below `top`, as is done for the scene every frame.
    static void UpdateBelow(Node& top);

    /// For a class with a member `anchors`.
    template <class T>
    static void Describe(Binder<T>& bind) {
        for (const char* name : {"stretch", "stretchX", "stretchY", "left", "right", "bottom", "top"}) {
            bind.template Field<Written>(name, [name](T& owner, Written value) { owner.anchors.Set(name, value); });
        }
    }

    /// An attribute's value.
    struct Written {
        Anchor anchor;
        std::vector<float> numbers;
    };

private:
    void Set(std::string_view attribute, const Written& value);
    Anchor& At(Edge edge) {
        return edge == Edge::Left ? left_ : edge == Edge::Right ? right_ : edge == Edge::Bottom ? bottom_ : top_;
    }

    static inline unsigned long long changes_ = 0;
    Anchor left_, right_{.relative = 1}, bottom_, top_{.relative = 1};
};

void ParseField(FieldText field, Anchors::Written& value);
