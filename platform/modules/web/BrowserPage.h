// The web program's page: the browser's own, with the widget that shows it, which the program draws offscreen.
#pragma once

#include "platform/modules/web/WebPage.h"

class QWidget;

class BrowserPage : public WebPage {
public:
    virtual QWidget& Widget() = 0;
};

/// Needs Qt's application object. The caller owns the result, which is hidden at first.
BrowserPage* CreateBrowserPage(const WebPage::Listener& listener);
