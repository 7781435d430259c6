/*
 * Keeps one guarded pointer for the process, null once the window is destroyed.
 */
#include "platform/backend/HostWindow.h"

#include <QPointer>
#include <QWindow>

namespace HostWindow {
namespace {

QPointer<QWindow> host;

}  // namespace

void Set(QWindow* window) {
    host = window;
}

QWindow* Get() {
    return host;
}

}  // namespace HostWindow
