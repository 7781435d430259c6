/*
 * Fills the tab's column from the rows that NewTabDao holds, and swaps the column for a story list
 * while a filter is on. Open builds the blocks and shows the neighbouring Empty node if the column
 * stayed bare. SetLayoutWithTitleFilter then hides those blocks rather than destroying them, puts
 * a result or a label in their place, and shows them again once the filter is cleared.
 */
#include "app/home/tabs/NewTabController.h"

#include "app/core/config/KestleConfig.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/StoryListContainer.h"
#include "app/home/tabs/NewTabDao.h"
#include "framework/Debug.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(NewTabController);

Task NewTabController::Open() {
    co_await NextFrame();
    SetHomeLayout();
    GetNode().Parent()->Find("Empty").SetActive(GetNode().ChildCount() == 0);
}

void NewTabController::SetHomeLayout() {
    const Rows<MHomeLayoutDto> rows = NewTabDao::tables.LayoutRows();
    if (rows.empty()) return Debug::LogError("MHomeLayoutList is null");
    HomeTabBuild::Build(Get<Table>(), rows, NewTabDao::tables.OwnSet());
}

// With titleIds {5, 8} a story of title 8 passes and one of title 9 does not; with no ids any
// title passes, even one the master table lacks. A story that the master table lacks never passes.
bool NewTabController::checkFilter(const std::vector<int>& titleIds, bool isNotExchange, int gstoryId,
                                   const std::vector<int>& chosen) {
    if (std::ranges::find(chosen, gstoryId) != chosen.end()) return false;
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    if (!story) return false;
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story->titleId);
    if (!titleIds.empty() && (!title || std::ranges::find(titleIds, title->titleId) == titleIds.end())) return false;
    return !isNotExchange || !UserDao::isGstoryPurchase(gstoryId);
}

// The order of the sources is the order of the answer, and `chosen` doubles as the check for
// repeats: a recommended 7, latest 3 and 7, and a month with 3 and 9 give 7, 3, 9.
std::vector<int> NewTabController::FilteredStoryIds(const std::vector<int>& titleIds, bool isNotExchange) {
    std::vector<int> chosen;
    const auto consider = [&](int gstoryId) {
        if (checkFilter(titleIds, isNotExchange, gstoryId, chosen)) chosen.push_back(gstoryId);
    };
    if (const auto& first = NewTabDao::highlyRecommendInfoDto; first && first->gstoryId != 0) consider(first->gstoryId);
    for (const StoryInfoDto& story : NewTabDao::latestReleaseStoryList) consider(story.gstoryId);
    for (const PastReleaseStoryInfoDto& month : NewTabDao::pastReleaseStoryInfoList) {
        for (const StoryInfoDto& story : month.gstoryList) consider(story.gstoryId);
    }
    return chosen;
}

void NewTabController::SetLayoutWithTitleFilter(const std::vector<int>& titleIds, bool isNotExchange) {
    const bool isFiltered = !titleIds.empty() || isNotExchange;
    // Taken while the list is still empty, so that later filters hide and show the same blocks and
    // never a result.
    if (disableObjectDic_.empty()) {
        for (Node* child : GetNode().Children()) {
            if (child->name != TitleFilterResult) disableObjectDic_.emplace_back(*child);
        }
    }
    for (const Ref<Node>& block : disableObjectDic_) {
        if (block) block->SetActive(!isFiltered);
    }
    // The old result goes before a new one is made, because both are found by the same name.
    for (const char* name : {TitleFilterResult, EmptyLabelObject}) {
        if (Node* last = GetNode().TryFind(name)) last->Destroy();
    }
    // Asked for ahead of the early return, so the column is also laid out again when the blocks
    // come back.
    Get<Table>().RepositionLater();
    if (!isFiltered) return;

    const std::vector<int> ids = FilteredStoryIds(titleIds, isNotExchange);
    if (ids.empty()) {
        Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_EMPTY_LABEL, GetNode()).name = EmptyLabelObject;
        return;
    }
    Node& result = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_LIST, GetNode());
    result.name = TitleFilterResult;
    const auto& choices = NewTabDao::tables.mHomeScenarioChoiceBannerDao;
    result.Get<StoryListContainer>().SetHomeBannerNewStory(
        ids, choices ? choices->GetDtoList() : Rows<MHomeLayoutBannerDto>{});
}
