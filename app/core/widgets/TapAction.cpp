/*
 * Gives a node its tap action through its Button if it has one, else through a TapArea, added when
 * missing.
 */
#include "app/core/widgets/TapAction.h"

#include "platform/ui/Button.h"

namespace TapAction {

void Set(Node& control, Action action) {
    if (auto* button = control.TryGet<Button>()) {
        button->onTap.Set(std::move(action));
    } else {
        control.GetOrAdd<TapArea>().onTap.Set(std::move(action));
    }
}

}  // namespace TapAction
