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

    void OnCloseButton();

private:
    bool isClose_ = false;
};
