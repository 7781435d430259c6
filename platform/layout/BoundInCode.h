// What `bound="code"` adds to a node: a note, for the check of all layouts, that its button gets a handler from code.
#pragma once

#include "platform/core/Component.h"

class BoundInCode : public Component {
public:
    static void Describe(Binder<BoundInCode>& bind);
};
