/*
 * Picks and orders a node's children and hands them to the subclass's `Arrange`. This happens at
 * start, in the late update if a request is waiting, or sooner through `Settle`, for code that has
 * to measure the result.
 */
#include "platform/ui/Arranger.h"

#include "platform/core/Binder.h"

void Arranger::Describe(Binder<Arranger>& bind) {
    bind.Field("order", &Arranger::order);
    bind.Field("skipsHidden", &Arranger::skipsHidden);
    bind.Field("arrangeFrom", &Arranger::pivot);
    bind.Field("pivot", &Arranger::pivot);
    bind.Handler("Reposition", &Arranger::Reposition);
}

std::vector<Node*> Arranger::Items() const {
    std::vector<Node*> items = GetNode().Children();
    if (skipsHidden) std::erase_if(items, [](const Node* item) { return !item->IsActiveSelf(); });
    if (comesBefore || order == Order::Name) {
        // Stable, so children with equal names keep their sibling order.
        std::stable_sort(items.begin(), items.end(), [this](const Node* a, const Node* b) {
            return comesBefore ? comesBefore(*a, *b) : a->name < b->name;
        });
    }
    return items;
}

void Arranger::Reposition() {
    // Cleared first, so a request made during `Arrange` survives until the next late update.
    isDue_ = false;
    Arrange(Items());
}

void Arranger::Settle(const Node& node) {
    if (node.IsParked()) return;
    for (Arranger* arranger : node.AllBelow<Arranger>()) {
        // A parked item keeps the place and the size it had; it is arranged again when it comes back.
        if (arranger->GetNode().IsParked()) continue;
        // One placed here before its start is placed again by `OnStart`.
        if (arranger->IsEnabled() && (arranger->isDue_ || !arranger->hasStarted_)) arranger->Reposition();
    }
}

void Arranger::OnStart() {
    // `Arrange` still finds `HasStarted()` false during this first placement.
    Reposition();
    hasStarted_ = true;
}

void Arranger::OnLateUpdate() {
    if (isDue_) Reposition();
}
