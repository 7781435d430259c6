// The web page in the lower part of the vote event's home screen, which hides it by lowering its widget's opacity.
#pragma once

#include "app/shell/web/WebPageHost.h"

class EventWebviewPanel : public WebPageHost {
public:
    EventWebviewPanel();
};
