#include "app/home/tabs/HomeTabContainer.h"

#include "app/core/NotBuilt.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/data/HomeDao.h"
#include "framework/Debug.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(HomeTabContainer);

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
    for (const Row<MHomeLayoutDto>& row : HomeDao::mHomeLayoutDao->GetDtoList()) {
        if (row->name == "New") {
            NotBuilt("NewTabDao");  // the same with its tables, and without favourites
        } else {
            HomeBlockKind::CreateTabLayout({row, Find<Table>("ContentsTable"), homeSet});
        }
    }
}
