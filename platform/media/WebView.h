// A web page above all widgets. It starts hidden, shows only http and https addresses, and keeps nothing on the disk.
// A page talks to the app with `Amberwick.call("text")`. Events are raised in a frame's input phase.
#pragma once

#include "platform/core/Component.h"

namespace WebHost {
class Page;
}  // namespace WebHost

class WebView : public Component {
public:
    /// Pixels from the edges of the screen.
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    /// The text, and the origin of the page or frame that sent it, as `Url::Origin` writes it. Any page can send:
    /// check the origin before obeying.
    Event<const std::string&, const std::string&> onMessage;
    /// With the address.
    Event<const std::string&> onLoaded;
    /// With the reason, which never holds the address: its query may be secret.
    Event<const std::string&> onError;
    /// The margins stay as they are; this is the moment to work them out anew.
    Event<> onScreenResized;

    WebView();
    ~WebView() override;

    /// For a screen that is about to open a page: starts the web program ahead of it, for a few seconds at most, so
    /// that the page comes sooner.
    static void StartProgramAhead();

    void LoadUrl(const std::string& url);
    /// The address last asked for.
    const std::string& RequestedUrl() const { return url_; }
    bool IsLoading() const;
    /// `done` gets the script's value as text.
    void Evaluate(const std::string& script, std::function<void(const std::string&)> done = {});

    void SetMargins(Margins margins) { margins_ = margins; }
    const Margins& GetMargins() const { return margins_; }
    /// Lets the app show through where the page paints no background.
    void SetTransparent(bool transparent);
    bool IsTransparent() const { return isTransparent_; }
    /// A view on a hidden node is not shown either.
    void SetVisible(bool visible) { isVisible_ = visible; }
    bool IsVisible() const { return isVisible_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend struct WebViews;

    void Place();

    /// Made for the first address.
    std::unique_ptr<WebHost::Page> page_;
    std::string url_;
    Margins margins_;
    bool isTransparent_ = false;
    bool isVisible_ = false;
};
