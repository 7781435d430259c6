// All web views together: their part in each frame, and their pages for the window (`WebLayer`) and `MediaProbe`.
#pragma once

#include "platform/media/WebView.h"

struct WebViews {
    /// Back to front.
    static std::vector<WebHost::Page*> Pages();
    static void DeliverEvents();
    static void PlaceAll();
};
