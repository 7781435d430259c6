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

    const HomeTableSet homeSet{
        HomeDao::mHomeLayoutBannerDao, HomeDao::mAnnounceBannerDao,           HomeDao::mFeatureGroupDao,
        HomeDao::mFeatureListDao,      HomeDao::mHomeScenarioChoiceBannerDao, HomeDao::uFavoritesDao};
    const HomeTableSet newSet = NewTabDao::tables.OwnSet();
    for (const Row<MHomeLayoutDto>& row : HomeDao::mHomeLayoutDao->GetDtoList()) {
        // The other tabs' rows are in the table only so that their lists can be found.
        if (HomeTabBuild::IsOtherTabsRow(row)) continue;
        HomeBlockKind::CreateTabLayout({row, Find<Table>("ContentsTable"), row->name == "New" ? newSet : homeSet});
    }
}
