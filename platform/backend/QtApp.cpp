#include "platform/backend/QtApp.h"

#include <QGuiApplication>

#include "platform/backend/QtRemarks.h"

namespace {

bool isWindowWanted = false;
QtMessageHandler printMessage = nullptr;

void PrintUnlessHarmless(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!IsHarmlessQtRemark(text)) printMessage(type, context, text);
}

}  // namespace

void EnsureQtApp() {
    if (QCoreApplication::instance()) return;
    static char name[] = "amberwick", option[] = "-platform", offscreen[] = "offscreen";
    static char* arguments[] = {name, isWindowWanted ? nullptr : option, offscreen, nullptr};
    static int count = isWindowWanted ? 1 : 3;
    printMessage = qInstallMessageHandler(PrintUnlessHarmless);
    // Frames are painted by our own painter into the window's plain backing store, and web pages run in a program of
    // their own, so nothing here draws with OpenGL: without the X server's GL integration the system's GL stack (a
    // software renderer on a machine without a GPU) is never loaded, which is about a third of the memory at start.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    // Never destroyed: static caches of fonts and pictures may outlive `main`.
    new QGuiApplication(count, arguments);
}

void WantWindow() {
    isWindowWanted = true;
}

bool IsWindowWanted() {
    return isWindowWanted;
}
