#include "app/home/tabs/RankingTabController.h"

#include "app/core/NotBuilt.h"
#include "app/core/config/KestleConfig.h"
#include "app/home/data/RankingTabDao.h"
#include "platform/layout/Layout.h"

REGISTER_COMPONENT(RankingTabController);

Task RankingTabController::Open() {
    co_await RankingTabDao::Using();
    CreateLayout();
}

void RankingTabController::CreateLayout() {
    const Layout block = Layout::TryLoad(KestleConfig::PREFAB_HOME_LAYOUT_RANKING);
    if (!block) {
        Find("Empty").SetActive(true);
        return NotBuilt("RankingContainer");
    }
    Node& ranking = block.Instantiate(GetNode());
    ranking.name = "Ranking";
    ranking.position = {};
}
