/*
 * Picks the shown child nearest to the view's middle and springs the view's node towards it.
 * `WayTo` serves both the choice and the movement.
 */
#include "platform/ui/CenterOnChild.h"

#include "platform/core/Binder.h"

REGISTER_COMPONENT(CenterOnChild);

void CenterOnChild::Describe(Binder<CenterOnChild>& bind) {
    bind.Field("strength", &CenterOnChild::strength);
    bind.Field("onCenter", &CenterOnChild::onCenter);
}

void CenterOnChild::CenterOn(Node& child) {
    centered_ = child;
    View().SpringTo(View().GetNode().position + WayTo(child), strength);
    onCenter(child);
}

bool CenterOnChild::Recenter(Vec2 drift) {
    Node* nearest = nullptr;
    float least = 0;
    for (Node* child : GetNode().Children()) {
        if (!child->IsActiveSelf()) continue;
        // What is left to go after the drift: with a drift of 100, a child 120 away beats one
        // already in the middle, by 20 to 100.
        const float distance = (WayTo(*child) - drift).Length();
        if (nearest && distance >= least) continue;
        nearest = child;
        least = distance;
    }
    if (nearest) CenterOn(*nearest);
    return nearest != nullptr;
}

ScrollView& CenterOnChild::View() const {
    return *Ref(GetNode().FindAbove<ScrollView>());
}

Vec2 CenterOnChild::WayTo(const Node& child) const {
    const ScrollView& view = View();
    const Vec2 way = view.ViewRect().Center() - child.TransformTo(view.GetNode()).origin;
    // Turns the way into the space of the view node's `position`; at a scale of 2, a way of 50
    // becomes 100.
    return view.GetNode().LocalTransform().MapVector(view.axis == Axis::Vertical ? Vec2(0, way.y) : Vec2(way.x, 0));
}
