// When a drag of the nearest scroll view ends, brings the nearest of this node's shown children to the view's middle.
#pragma once

#include "platform/ui/ScrollView.h"

class CenterOnChild : public Component {
public:
    float strength = ScrollView::kSpringStrength;
    Event<Node&> onCenter;

    /// strength, onCenter
    static void Describe(Binder<CenterOnChild>& bind);

    /// The child last centred on, or null.
    Node* Centered() const { return centered_.Get(); }
    void CenterOn(Node& child);
    /// Centres on the child that is nearest to the middle once the list has moved on by `drift`. False without
    /// children.
    bool Recenter(Vec2 drift = {});

private:
    ScrollView& View() const;
    /// How far the view's node must move to have `child` in the middle.
    Vec2 WayTo(const Node& child) const;

    Ref<Node> centered_;
};
