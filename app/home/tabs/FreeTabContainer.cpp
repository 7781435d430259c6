/*
 * Builds the free tab's blocks one frame after its start, and again on request, from the tables in
 * `HomeFreeLayoutDao`.
 */
#include "app/home/tabs/FreeTabContainer.h"

#include "app/home/tabs/HomeFreeLayoutDao.h"
#include "platform/core/Scene.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(FreeTabContainer);

Ref<FreeTabContainer> FreeTabContainer::Singleton() {
    return Scene::Single<FreeTabContainer>();
}

Task FreeTabContainer::Open() {
    co_await NextFrame();
    SetHomeFreeLayout();
}

void FreeTabContainer::SetHomeFreeLayout() {
    const Rows<MHomeLayoutDto> rows = HomeFreeLayoutDao::tables.LayoutRows();
    if (rows.empty()) return;
    auto& table = Find<Table>("ContentsTable");
    HomeTabBuild::Build(table, rows, HomeFreeLayoutDao::tables.OwnSet());
    table.RepositionLater();
}

void FreeTabContainer::RemakeHomeFreeLayout() {
    // The old blocks go first; if the tables hold no rows, the column then stays empty.
    Find("ContentsTable").DestroyChildren();
    SetHomeFreeLayout();
}
