/*
 * Registers a web page host whose size and top alignment come from the app's configuration
 * constants.
 */
#include "app/shell/web/EventWebviewPanel.h"

#include "framework/TXAppConfig.h"
#include "platform/core/Binder.h"

using namespace Tarnix::TXAppConfig;

REGISTER_COMPONENT(EventWebviewPanel);

EventWebviewPanel::EventWebviewPanel()
    : WebPageHost({WEBVIEW_EVENT_WIDTH, WEBVIEW_EVENT_HEIGHT, WEBVIEW_EVENT_ALIGN_TOP, false}) {}
