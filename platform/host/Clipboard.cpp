#include "platform/host/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/backend/QtApp.h"

namespace Clipboard {

std::string GetText() {
    EnsureQtApp();
    return QGuiApplication::clipboard()->text().toStdString();
}

void SetText(const std::string& text) {
    EnsureQtApp();
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace Clipboard
