/*
 * Gives its node a panel, added if missing, at rQueue's depth.
 */
#include "app/story/dialogs/RenderFrontOfWidgets.h"

#include "platform/ui/Panel.h"

REGISTER_COMPONENT(RenderFrontOfWidgets);

void RenderFrontOfWidgets::OnStart() {
    GetNode().GetOrAdd<Panel>().depth = rQueue;
}
