/*
 * Builds the home tab's column from the layout table that the home call filled. One frame after
 * the start it goes through the rows, skips those of other tabs, and gives each remaining row to
 * `HomeBlockKind` with the tables its block reads from.
 */
#include "app/home/tabs/HomeTabContainer.h"

#include "app/data/home/HomeDao.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/tabs/HomeTabTables.h"
#include "app/home/tabs/NewTabDao.h"
#include "framework/Debug.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(HomeTabContainer);

void HomeTabContainer::OnCreate() {
    for (Node* placeholder : Find("ContentsTable").Children()) placeholder->SetActive(false);
}

Task HomeTabContainer::Open() {
    co_await NextFrame();
    SetHomeLayout();
    Find("Empty").SetActive(Find("ContentsTable").ChildCount() == 0);
}

void HomeTabContainer::SetHomeLayout() {
    if (!HomeDao::mHomeLayoutDao || HomeDao::mHomeLayoutDao->GetDtoList().empty())
        return Debug::LogError("homeLayoutFeatureList is null");

    for (const Row<MHomeLayoutDto>& row : HomeDao::mHomeLayoutDao->GetDtoList()) {
        // The other tabs' rows are in the table only so that their lists can be found. Built here too, every other
        // tab's blocks would stand on the home as well, a plainly wrong page.
        if (HomeTabBuild::IsOtherTabsRow(row)) continue;
        // A row named "New" finds its items in the New tab's tables; a row with another name, or
        // none, uses the home's own.
        CreateLayout(row, row->name == "New" ? "new" : "home");
    }
}

void HomeTabContainer::CreateLayout(const Row<MHomeLayoutDto>& row, std::string_view setName) {
    // Empty tables for a set that is neither "new" nor "home": its blocks get no scenario choices
    // and no favorites. Being static, they outlast the call.
    static const std::optional<MHomeLayoutBannerDao> noChoices;
    static const std::optional<UFavoritesDao> noFavorites;
    Table& table = Find<Table>("ContentsTable");
    if (setName == "new") return HomeBlockKind::CreateTabLayout({row, table, NewTabDao::tables.OwnSet()});
    const bool isHome = setName == "home";
    const HomeTableSet set{HomeDao::mHomeLayoutBannerDao,
                           HomeDao::mAnnounceBannerDao,
                           HomeDao::mFeatureGroupDao,
                           HomeDao::mFeatureListDao,
                           isHome ? HomeDao::mHomeScenarioChoiceBannerDao : noChoices,
                           isHome ? HomeDao::uFavoritesDao : noFavorites};
    HomeBlockKind::CreateTabLayout({row, table, set});
}
