// A browser page, as the app and the web program both know it: the program runs the browser's own (`BrowserPage`) for
// the app, which shows them through `WebHost`. Its callbacks come from Qt's event loop.
#pragma once

#include <functional>
#include <string>

class WebPage {
public:
    using TextHandler = std::function<void(const std::string&)>;

    struct Listener {
        std::function<void(const std::string& text, const std::string& origin)> onMessage;
        TextHandler onLoaded;
        TextHandler onError;
        /// Also for a load that the page itself began, as by a link.
        std::function<void(bool isLoading)> onLoadingChanged;
    };

    virtual ~WebPage() = default;

    virtual void Load(const std::string& url) = 0;
    virtual bool IsLoading() const = 0;
    /// Whether the latest load ended with a page: false before the first, while one runs and once one has failed.
    virtual bool HasLoaded() const = 0;
    virtual void Evaluate(const std::string& script, TextHandler done) = 0;
    virtual void SetTransparent(bool transparent) = 0;
    /// Screen pixels for each pixel of the page.
    virtual void SetZoom(double zoom) = 0;
};
