#include "platform/backend/QtApp.h"

#include <QApplication>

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
