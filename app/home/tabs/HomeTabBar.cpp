#include "app/home/tabs/HomeTabBar.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/home/HomePaths.h"
#include "app/home/tabs/NewTabTitleFilterController.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/layout/Layout.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(HomeTabBar);

namespace {

struct TabInfo {
    const char* name;
    const char* prefab;
};

/// On the New tab the title filter's pill stands in a strip of its own above the list, so that neither the carousel
/// nor a card ever scrolls under it.
constexpr float kFilterStrip = 48;

// The home tab is made by the scene's start.
constexpr TabInfo kTabs[] = {{"Home", nullptr},
                             {"New", KestleConfig::PREFAB_HOME_NEW},
                             {"Free", KestleConfig::PREFAB_HOME_FREE},
                             {"Feature", KestleConfig::PREFAB_HOME_FEATURE},
                             {"Ranking", KestleConfig::PREFAB_HOME_RANKING}};

/// A tab that is not showing lets go of the pictures that can be fetched again, as a list's far items do: a reader who
/// has been through every tab would otherwise hold all five tabs' pictures for as long as the home lives. They come
/// back when the tab is shown again, from the pictures kept in memory or from the disk.
void Hide(Node& content) {
    if (!content.IsActiveSelf()) return;
    content.SetActive(false);
    for (Picture* picture : content.AllBelow<Picture>(Node::Search::All)) picture->GiveBack();
}

}  // namespace

void HomeTabBar::Describe(Binder<HomeTabBar>& bind) {
    bind.Field("container", &HomeTabBar::container_);
    bind.Field("titleFilter", &HomeTabBar::titleFilter_);
    bind.Field("list", &HomeTabBar::list_);
    bind.Field("frame", &HomeTabBar::frame_);
    bind.Handler("OnTab", &HomeTabBar::OnTab);
}

Ref<HomeTabBar> HomeTabBar::Singleton() {
    return Scene::Single<HomeTabBar>();
}

void HomeTabBar::OnStart() {
    frameY_ = frame_->position.y;
    ShowSelected();
}

void HomeTabBar::OnTab(int tab) {
    if (tab < 0 || tab >= std::ssize(kTabs) || static_cast<Tab>(tab) == selected_) return;
    // The home tab may still be on its way.
    if (!container_->TryFind(kTabs[0].name)) return;
    if (selected_ == Tab::New) titleFilter_->Get<NewTabTitleFilterController>().Close();
    selected_ = static_cast<Tab>(tab);
    list_->StopMoving();
    list_->MoveTo({});
    ShowSelected();
}

void HomeTabBar::ShowSelected() {
    const int selected = static_cast<int>(selected_);
    SessionData::Set(SessionDataKey::TAPLOG_HOME_TAB_ID, selected);
    Node* home = container_->TryFind(kTabs[0].name);
    for (int index = 0; index < std::ssize(kTabs); ++index) {
        const bool isSelected = index == selected;
        Node& tabButton = Find(Format("Bar/Tab{0}", index));
        tabButton.Find("Underline").SetActive(isSelected);
        tabButton.Find<Label>("Label").color = Theme::GetColor(isSelected ? "navy" : "inactive");
        Node* content = container_->TryFind(kTabs[index].name);
        if (isSelected && !content && kTabs[index].prefab && home) {
            content = &Layout::Instantiate(kTabs[index].prefab, *container_);
            content->name = kTabs[index].name;
            content->position = home->position;
        }
        if (content && isSelected) content->SetActive(true);
        if (content && !isSelected) Hide(*content);
    }
    titleFilter_->SetActive(selected_ == Tab::New);
    // The frame's top edge is tied to the tabs; it and all it holds move down by the strip together.
    const float strip = selected_ == Tab::New ? kFilterStrip : 0;
    frame_->position.y = frameY_ - strip;
    Panel& frame = frame_->Get<Panel>();
    Anchor top = frame.anchors.Top();
    top.absolute = -strip;
    frame.anchors.Tie(Anchors::Edge::Top, top);
}
