// Where the reader wants to go on leaving a story. The engine only hands it on; the app chooses the scene.
#pragma once

namespace ScriptEngine {

enum class FinishDestination { DEFAULT, HOME, SELECT, STORY_SELECT, EXTRA_SELECT, ITEM_VIEW, COMPLETE_PANEL };

struct FinishSetting {
    FinishDestination Destination = FinishDestination::DEFAULT;
};

}  // namespace ScriptEngine
