/*
 * Passes on the press but not the release, and drops it while the scene has no StoryHandler.
 */
#include "engine/player/dialogs/NGameDialog.h"

#include "engine/player/StoryHandler.h"
#include "platform/core/Binder.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NGameDialog);

void NGameDialog::OnPress(bool isDown) {
    const auto host = StoryHandler::Singleton();
    if (isDown && host) host->OnPressAnywhere();
}

}  // namespace ScriptEngine
