// What a tap on a control does, set from code over whatever its layout bound.
#pragma once

#include "platform/core/Event.h"

class Node;

namespace TapAction {

/// A tap on `control` runs `action` alone from now on: through its button or tap area, or one added for it.
void Set(Node& control, Action action);

}  // namespace TapAction
