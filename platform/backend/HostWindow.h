// The window that shows the app, in a run that has one. Its coordinates are `Screen` pixels.
#pragma once

class QWindow;

namespace HostWindow {

/// The window registers itself before the first frame, and runs `Runtime::Shutdown` before it goes.
void Set(QWindow* window);
/// Null in a run without a window. Such a run also leaves the desktop alone: no browser opens and nothing notifies.
QWindow* Get();

}  // namespace HostWindow
