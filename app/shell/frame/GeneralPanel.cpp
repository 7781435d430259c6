/*
 * Registers the component; the panel's behaviour sits entirely in its header.
 */
#include "app/shell/frame/GeneralPanel.h"

#include "platform/core/Binder.h"

REGISTER_COMPONENT(GeneralPanel);
