/*
 * Reads and writes the clipboard through Qt, each call first making sure of the Qt application
 * that the clipboard belongs to.
 */
#include "platform/host/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/backend/QtApp.h"
#include "platform/data/QtText.h"

namespace Clipboard {

std::string GetText() {
    EnsureQtApp();
    return QGuiApplication::clipboard()->text().toStdString();
}

void SetText(const std::string& text) {
    EnsureQtApp();
    QGuiApplication::clipboard()->setText(ToQString(text));
}

}  // namespace Clipboard
