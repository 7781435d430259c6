// The loading indicator: a turning ring around a small character, which blocks taps. A scene has one for its calls;
// the album's titles have one more of their own, which shades them behind an open album.
#pragma once

#include "platform/core/Component.h"

class LoadingPanel : public Component {
public:
    static constexpr int kOverPopups = 700;

    /// The depth counts once the scene has had a popup; until then the indicator lies just over the screen cover.
    void Visible(int panelDepth = kOverPopups);
    void Invisibul() { SetActive(false); }

protected:
    void OnCreate() override;
};

/// Shows the indicator for as long as it lives, however its task ends.
class [[nodiscard]] LoadingScope {
public:
    explicit LoadingScope(bool show = true);
    LoadingScope(const LoadingScope&) = delete;
    ~LoadingScope() { Hide(); }

    /// For a pause in between. Both do nothing when `show` was false.
    void Hide();
    void Show();

private:
    bool isWanted_;
    /// Empty while this scope is not showing it.
    Ref<LoadingPanel> panel_;
};
