// The phone-shaped window: it runs the frames, shows them, and passes the mouse and keyboard on.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace Window {

/// Opens the window, calls `start`, and runs frames until the app quits or the window is closed.
/// Throws when there is no display.
void Run(const std::string& title, const Action& start);
/// Shows the app as it stands, for a program that has started it and runs it itself: `frame` runs in place of each of
/// the window's frames, until it gives false or the window is closed, and the window then goes. The program must have
/// called `WantWindow` before its first use of the desktop's toolkit. Throws what `frame` throws.
void Show(const std::string& title, const std::function<bool()>& frame);

}  // namespace Window
