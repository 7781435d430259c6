/*
 * Keeps one guarded pointer for the process, null once the widget is destroyed.
 */
#include "platform/backend/HostWidget.h"

#include <QPointer>
#include <QWidget>

namespace HostWidget {
namespace {

QPointer<QWidget> host;

}  // namespace

void Set(QWidget* widget) {
    host = widget;
}

QWidget* Get() {
    return host;
}

}  // namespace HostWidget
