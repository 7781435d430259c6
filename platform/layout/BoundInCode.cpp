/*
 * Registers a component that holds no state and accepts `bound` only with the value `code`.
 */
#include "platform/layout/BoundInCode.h"

#include "platform/core/Binder.h"

REGISTER_COMPONENT(BoundInCode);

void BoundInCode::Describe(Binder<BoundInCode>& bind) {
    bind.Field<std::string>("bound", [](BoundInCode&, const std::string& by) {
        if (by != "code") throw ContentError('"' + by + "\" is not \"code\"");
    });
}
