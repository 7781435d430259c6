#include "app/home/tabs/RankingTabController.h"

#include "app/core/config/KestleConfig.h"
#include "app/data/home/RankingTabDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/RankingContainer.h"
#include "platform/layout/Layout.h"

REGISTER_COMPONENT(RankingTabController);

Task RankingTabController::Open() {
    co_await RankingTabDao::Using();
    CreateLayout();
}

void RankingTabController::CreateLayout() {
    // The block fetches nothing more: the rankings have come. The tab is its heading, so it has no label of its own.
    Node& ranking = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_RANKING, GetNode());
    ranking.name = "Ranking";
    ranking.position = {};
    ranking.Get<RankingContainer>().SetHomeBannerHeader("");
}
