#include "app/home/blocks/HomeBlockKind.h"

#include "framework/Debug.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Table.h"

namespace {

using enum E_HomeLayoutType;
using Builder = HomeBlockKind::Builder;

struct Registry {
    std::map<E_HomeLayoutType, Builder> byType, favoritesByType;
    std::map<std::string, Builder> byName;
};

Registry& Kinds() {
    static Registry kinds;
    return kinds;
}

Builder BuilderFor(const HomeBlockOrder& order) {
    const MHomeLayoutDto& row = *order.row;
    if (Kinds().byName.contains(row.name.value_or(""))) return Kinds().byName[row.name.value_or("")];
    if (row.name == "Favorites") {
        // Without the reader's favourites the table is laid out again; with none among them, left as it is.
        const auto& favorites = order.tables.favoritesDao;
        if (favorites && favorites->GetDtoList().empty()) order.Stop();
        return favorites && !favorites->GetDtoList().empty() ? Kinds().favoritesByType[row.homeLayoutType] : nullptr;
    }
    const Builder build = Kinds().byType[row.homeLayoutType];
    if (!build && row.homeLayoutType != randomFreeLayoutType) {
        Debug::Log(Format("A home block of type {0} is left out: the app has no way to show it", row.homeLayoutType));
    }
    return build;
}

/// Run by the scene, so that a table hidden meanwhile is still laid out as it shows again.
Task RepositionNextFrame(Ref<Table> table) {
    co_await NextFrame();
    if (table) table->RepositionLater();
}

}  // namespace

Node& HomeBlockOrder::AddNode(std::string_view resource) const {
    Node& block = Layout::Instantiate(resource, table.GetNode());
    block.name = Format("{0:0000}", row->sortNumber);
    return block;
}

HomeBlockKind::HomeBlockKind(std::initializer_list<E_HomeLayoutType> types, Builder build, Builder buildFavorites) {
    for (E_HomeLayoutType type : types) {
        Kinds().byType[type] = build;
        Kinds().favoritesByType[type] = buildFavorites;
    }
}

HomeBlockKind::HomeBlockKind(const std::string& name, Builder build) {
    Kinds().byName[name] = build;
}

bool HomeBlockKind::HasLayoutType(E_HomeLayoutType type) {
    return (type >= titleLayoutType && type <= rankingLayoutType) ||
           (type >= imageAppealLayoutType && type <= randomFreeLayoutType);
}

void HomeBlockKind::CreateTabLayout(const HomeBlockOrder& order) {
    if (!HasLayoutType(order.row->homeLayoutType) || order.row->category != E_HomeLayoutCategoryType::COMMON) return;
    // A block that fails leaves the others alone.
    if (const Builder build = BuilderFor(order)) Guarded("a home block", [&] { build(order); });
    if (order.isStopped) return;
    // The reader's favourites are laid out in the step that builds them; any other row one frame later.
    if (order.row->name == "Favorites") return order.table.Reposition();
    Scene::StartTask(RepositionNextFrame(order.table));
}
