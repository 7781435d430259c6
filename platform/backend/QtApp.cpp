#include "platform/backend/QtApp.h"

#include <QApplication>

namespace {

bool isWindowWanted = false;
QtMessageHandler printMessage = nullptr;

/// Without a desktop or a GPU, Qt makes these remarks at every start, though its fallbacks serve.
void PrintUnlessHarmless(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains("XDG_RUNTIME_DIR not set") || text.contains("No suitable graphics backend")) return;
    printMessage(type, context, text);
}

}  // namespace

void EnsureQtApp() {
    if (QCoreApplication::instance()) return;
    static char name[] = "amberwick", option[] = "-platform", offscreen[] = "offscreen";
    static char* arguments[] = {name, isWindowWanted ? nullptr : option, offscreen, nullptr};
    static int count = isWindowWanted ? 1 : 3;
    printMessage = qInstallMessageHandler(PrintUnlessHarmless);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Never destroyed: static caches of fonts and pictures may outlive `main`.
    new QApplication(count, arguments);
}

void WantWindow() {
    isWindowWanted = true;
}

bool IsWindowWanted() {
    return isWindowWanted;
}
