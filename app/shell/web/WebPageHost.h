// What the web view popup and the event panel share: a web view that follows its widget's opacity, the reader's
// parameters on the addresses of the own server, and the check of who sends a command.
#pragma once

#include "platform/core/Component.h"

class WebView;

class WebPageHost : public Component {
public:
    /// A path is on the own server.
    void SetUrl(const std::string& url);

    /// The address to load. That of another host comes back as it is. `withScreen` also names the current scene.
    /// It holds the reader's token: never log it.
    static std::string GetWebViewUrl(const std::string& url, bool withScreen);
    /// Whether a page of this origin may send commands: the own server's, or one of WEBVIEW_ALLOWED_ORIGINS.
    static bool IsTrustedOrigin(const std::string& origin);

    /// As it was given to `SetUrl`.
    std::string webViewUrl;

protected:
    struct Kind {
        /// In design units; `shift` raises the view above the middle of the screen.
        float width, height, shift;
        bool sendsScreen;
    };

    explicit WebPageHost(Kind kind) : kind_(kind) {}

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Task ShowLoading();
    void Place();
    void callbackAction(const std::string& message, const std::string& origin);

    Kind kind_;
    Ref<WebView> webView_;
};
