// A first-time hint: dims all but one part of the screen and explains it in a speech bubble. In a layout it is the
// piece `HintOverlay`, which takes every tap.
#pragma once

#include <string>

#include "platform/core/Component.h"

class Spotlight : public Component {
public:
    /// Scrolls `target` into view if need be. What the text's own colour tags leave uncoloured is navy.
    void PointAt(const Node& target, const std::string& text);
};
