// All web views together: their part in each frame, and their pages for `MediaProbe`.
#pragma once

#include "platform/media/WebView.h"

struct WebViews {
    /// Back to front.
    static std::vector<WebPage*> Pages();
    static void DeliverEvents();
    static void PlaceAll();
};
