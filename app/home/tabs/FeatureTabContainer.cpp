#include "app/home/tabs/FeatureTabContainer.h"

#include "app/home/tabs/FeatureTabDao.h"
#include "framework/Debug.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(FeatureTabContainer);

void FeatureTabContainer::OnCreate() {
    for (Node* placeholder : Find("ContentsTable").Children()) placeholder->SetActive(false);
}

Task FeatureTabContainer::Open() {
    co_await NextFrame();
    SetHomeLayout();
    Find("Empty").SetActive(Find("ContentsTable").ChildCount() == 0);
}

void FeatureTabContainer::SetHomeLayout() {
    const Rows<MHomeLayoutDto> rows = FeatureTabDao::tables.LayoutRows();
    // With no rows of its own the tab builds nothing: the common rows alone would be the home's page again, a plainly
    // wrong page for this tab (see `HomeTabBuild::Build`).
    if (rows.empty()) return Debug::LogError("homeLayoutFeatureList is null");
    HomeTabBuild::Build(Find<Table>("ContentsTable"), rows, FeatureTabDao::tables.OwnSet());
}
