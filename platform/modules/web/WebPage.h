// A browser view. The web program runs these for the app, which shows them through `WebHost`, behind this same face.
// Its callbacks come from Qt's event loop.
#pragma once

#include <functional>
#include <string>

class QWidget;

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

    virtual QWidget& Widget() = 0;
    virtual void Load(const std::string& url) = 0;
    virtual bool IsLoading() const = 0;
    /// Whether the latest load ended with a page: false before the first, while one runs and once one has failed.
    virtual bool HasLoaded() const = 0;
    virtual void Evaluate(const std::string& script, TextHandler done) = 0;
    virtual void SetTransparent(bool transparent) = 0;
    /// Screen pixels for each pixel of the page.
    virtual void SetZoom(double zoom) = 0;
};

/// Needs Qt's application object. The caller owns the result, which is hidden at first.
WebPage* CreateWebPage(QWidget* parent, const WebPage::Listener* listener);
