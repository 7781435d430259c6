// A scene's stack of popups. It dims and blurs what lies behind, shows only the top popup, and swallows taps while
// anything fades. Screens reach it through `CommonPopupManager`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/layout/Layout.h"

class PopupPanel : public Component {
public:
    /// From this many popups on, a new one stays invisible and the reader is asked to close some.
    static constexpr std::size_t kSheetNum = 20;

    Node& Show(const Layout& panel, Action callback);
    void Close();

    /// Whether a popup on the stack has a component of the class with this name.
    bool Holds(std::string_view className) const;
    /// The layout that a popup on the stack was built from, such as "Prefabs/Popup/MessageSmallPopup", which its name
    /// may not tell; empty for any other node.
    std::string LayoutOf(const Node& popup) const;
    bool IsEmpty() const { return stack_.empty(); }
    /// The popup that is seen, if any.
    Node* Top() const { return stack_.empty() ? nullptr : stack_.back().popup.Get(); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct Entry {
        Ref<Node> popup;
        Action callback;
        std::string layout;
    };

    void Dim(bool isVisible, float delay, float time);
    void GuardFor(float seconds);
    Task Guard(float seconds);
    /// The header and footer, which hold the warning, or else the stack itself.
    Node& AlertHost();
    void OnAlertClosed();

    std::vector<Entry> stack_;
    TaskHandle guardTimer_;
    bool isAlerting_ = false;
};
