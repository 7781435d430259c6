// A web page in a popup.
//
//     WebViewPopup::Show(KestleConfig::WEBVIEW_HOWTOPLAY_URL);
#pragma once

#include "app/shell/web/WebPageHost.h"

class WebViewPopup : public WebPageHost {
public:
    WebViewPopup();
    static void Describe(Binder<WebViewPopup>& bind);

    /// Opens the popup and sets its address.
    static WebViewPopup& Show(const std::string& url, Action close = {});

    /// What a scene does as a page opens over it and as that page closes (before the page's own close action).
    struct Watcher {
        std::function<void(Node& page)> opened;
        Action closed;
    };
    /// The scene's frame sets it as the scene starts; make its callbacks with `Bind`, so that they lapse with it.
    static void Watch(Watcher watcher);

    void OnCloseButton();

private:
    bool isClose_ = false;
};
