// The widget that shows the app, for what must be its child: web views. Its coordinates are `Screen` pixels.
#pragma once

class QWidget;

namespace HostWidget {

/// The window registers itself before the first frame, and runs `Runtime::Shutdown` before it goes.
void Set(QWidget* widget);
/// Null in a run without a window. Such a run also leaves the desktop alone: no browser opens and nothing notifies.
QWidget* Get();

}  // namespace HostWidget
