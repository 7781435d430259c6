// The phone-shaped window: it runs the frames, shows them, and passes the mouse and keyboard on.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Window {

/// Opens the window, calls `start`, and runs frames until the app quits or the window is closed.
/// Throws when there is no display.
void Run(const std::string& title, const Action& start);

}  // namespace Window
