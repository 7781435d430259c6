// Puts a stage object, such as a burst of particles, in front of all widgets of its camera.
#pragma once

#include "platform/core/Binder.h"

class RenderFrontOfWidgets : public Component {
public:
    static void Describe(Binder<RenderFrontOfWidgets>& bind) { bind.Field("queue", &RenderFrontOfWidgets::rQueue); }

    /// The panel depth that the object and its children are drawn at.
    int rQueue = 5000;

protected:
    void OnStart() override;
};
