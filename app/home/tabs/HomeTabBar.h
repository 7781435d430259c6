// The row of tabs under the header: home, new, free, features and rankings. A tab's content is made when it is first
// chosen, and then kept; while another is shown, it lets go of its pictures.
#pragma once

#include "platform/core/Binder.h"

class ScrollView;

class HomeTabBar : public Component {
public:
    enum class Tab { Home, New, Free, Feature, Ranking };

    static void Describe(Binder<HomeTabBar>& bind);
    /// Empty outside the home scene.
    static Ref<HomeTabBar> Singleton();

    void OnTab(int tab);
    Tab Selected() const { return selected_; }

protected:
    void OnStart() override;

private:
    void ShowSelected();

    Ref<Node> container_, titleFilter_, frame_;
    Ref<ScrollView> list_;
    /// Where the list's frame stands while no strip is kept above it.
    float frameY_ = 0;
    Tab selected_ = Tab::Home;
};
