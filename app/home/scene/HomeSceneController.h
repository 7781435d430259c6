// The home screen: fetches its data, reopens what the reader left, and sets up the home tab. docs/home.md has the map.
#pragma once

#include "app/core/widgets/HomeLayoutBannerItem.h"
#include "app/core/widgets/HomeScroll.h"
#include "app/home/HomeOpeners.h"
#include "platform/core/Scene.h"
#include "platform/data/DateTime.h"

class HomeSceneController : public Component, public HomeOpeners {
public:
    static void Describe(Binder<HomeSceneController>& bind);
    /// Empty outside the home scene.
    static Ref<HomeSceneController> Singleton() { return Scene::Single<HomeSceneController>(); }

    /// Sends the tap log of a block's item, if it has one.
    static void CallTapJoy(const MHomeLayoutDto& layout, const HomeLayoutBannerItem& item);

    void ShowScrollBar() const { Get<HomeScroll>().ShowScrollBar(); }
    /// Fetches the home data again, as when a time sale has ended. The blocks stay as they are.
    Task ReloadHomeDao();
    /// Called after a story is unlocked while the home is the scene. The home tab is not rebuilt: only the call is
    /// counted.
    void ResetHomeTab() { ++tabResets; }

    /// How often the tab was asked to be reset.
    int tabResets = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task Open();
    TaskOf<bool> Fetch();
    Task Greet();
    void SetBannerLayout();
    Task SetupContent();
    void SetTimeLimit();
    Task OnRetry();

    Ref<Node> announcePanel_, container_, loadFailed_;
    /// What is left of the time sale, once that is known.
    std::optional<double> saleSeconds_;
};
