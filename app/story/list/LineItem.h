// Marks an item of the list with the script's line that it shows, so that the line's music can start there.
#pragma once

#include <optional>

#include "engine/player/BlockData.h"
#include "platform/core/Component.h"

class LineItem : public Component {
public:
    std::optional<ScriptEngine::Line> m_data;
};
