#include "platform/backend/QtApp.h"

#include <QApplication>

namespace {

bool isWindowWanted = false;

}  // namespace

void EnsureQtApp() {
    if (QCoreApplication::instance()) return;
    static char name[] = "amberwick", option[] = "-platform", offscreen[] = "offscreen";
    static char* arguments[] = {name, isWindowWanted ? nullptr : option, offscreen, nullptr};
    static int count = isWindowWanted ? 1 : 3;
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
