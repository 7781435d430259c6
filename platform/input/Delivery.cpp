/*
 * Tells the listeners on an area's node from a list made before the first of them is told.
 */
#include "platform/input/Delivery.h"

const Delivery& Delivery::ToListeners(const std::function<void(TapListener&)>& tell) const {
    // A listener may add or remove components.
    std::vector<Component*> components;
    for (const auto& component : area_.GetNode().RawComponents()) components.push_back(component.get());

    for (Component* component : components) {
        TapListener* listener = component->As<TapListener>();
        // Asked just before each call, since an earlier listener may have removed or disabled this
        // one.
        if (listener && component->IsAlive() && component->IsEnabled()) {
            Guarded("a tap listener", [&] { tell(*listener); });
        }
    }
    return *this;
}
