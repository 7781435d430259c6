#include "app/home/tabs/HomeTabTables.h"

#include <set>

#include "app/data/Reply.h"
#include "framework/Debug.h"
#include "platform/ui/Table.h"

namespace {

const std::optional<UFavoritesDao> kNoFavorites;
/// Those of the last home block that could be read.
std::set<int> homeRowIds;

template <class T>
void Take(const Json& block, std::string_view key, std::optional<T>& own, void (*merge)(const T&)) {
    if (block.Optional(key, own) && merge) merge(*own);
}

}  // namespace

HomeTableSet HomeTabTables::OwnSet() const {
    return {mHomeLayoutBannerDao, mAnnounceBannerDao,           mFeatureGroupDao,
            mFeatureListDao,      mHomeScenarioChoiceBannerDao, kNoFavorites};
}

Rows<MHomeLayoutDto> HomeTabTables::LayoutRows() const {
    return mHomeLayoutDao ? mHomeLayoutDao->GetDtoList() : Rows<MHomeLayoutDto>{};
}

void HomeTabTables::TakeLayouts(const Json& block, std::string_view key) {
    Take(block, key, mHomeLayoutDao, HomeDao::SetMHomeLayoutDao);
}

void HomeTabTables::TakeBanners(const Json& block, std::string_view key) {
    Take(block, key, mHomeLayoutBannerDao, HomeDao::SetMHomeLayoutBanner);
}

void HomeTabTables::TakeAnnounces(const Json& block, std::string_view key) {
    Take(block, key, mAnnounceBannerDao, HomeDao::SetMAnnounceBannerDao);
}

void HomeTabTables::TakeHeaders(const Json& block, std::string_view key) {
    Take(block, key, mMorePopupHeaderDao, HomeDao::SetMMorePopupHeaderDao);
}

void HomeTabTables::TakeFeatureGroups(const Json& block, std::string_view key) {
    Take(block, key, mFeatureGroupDao, HomeDao::SetMFeatureGroupDao);
}

void HomeTabTables::TakeFeatureLists(const Json& block, std::string_view key) {
    Take(block, key, mFeatureListDao, HomeDao::SetMFeatureListDao);
}

void HomeTabTables::TakeScenarioChoices(const Json& block, std::string_view key) {
    Take<MHomeLayoutBannerDao>(block, key, mHomeScenarioChoiceBannerDao, nullptr);
}

void HomeTabTables::TakeCommon(const Json& block, std::string_view announceKey) {
    TakeLayouts(block, "m_home_layout_list");
    TakeBanners(block, "m_home_layout_banner");
    TakeAnnounces(block, announceKey);
    TakeHeaders(block, "m_more_popup_header_list");
    TakeFeatureGroups(block, "m_feature_group");
    TakeFeatureLists(block, "m_feature_list");
    if (block["home_caption_list"].HasValue()) HomeDao::SetGstoryCaptionList(block["home_caption_list"]);
    TakeScenarioChoices(block, "m_scenario_choice_story_list");
}

namespace HomeTabBuild {

// A tab builds its own rows alone, not the home's common rows before them: the home's merged table holds every tab's
// rows too, all of category 1 (the only one a block is built from), so the common rows first would show every block of
// the home on each tab, and the tab's own rows twice under the same names: a page a reader sees as plainly wrong.
void Build(Table& table, const Rows<MHomeLayoutDto>& own, const HomeTableSet& ownSet) {
    for (const Row<MHomeLayoutDto>& row : own) HomeBlockKind::CreateTabLayout({row, table, ownSet});
}

void KeepHomeRows() {
    homeRowIds.clear();
    for (const Row<MHomeLayoutDto>& row : HomeDao::mHomeLayoutDao->GetDtoList()) homeRowIds.insert(row->homeLayoutId);
}

bool IsOtherTabsRow(const Row<MHomeLayoutDto>& row) {
    // The merge keeps the home block's own row where both have one id.
    return !homeRowIds.contains(row->homeLayoutId);
}

bool Read(const Json& block, const char* error, const std::function<void(const Json&)>& read) {
    if (!block.IsObject()) return false;
    try {
        read(block);
        return true;
    } catch (const std::runtime_error& failure) {
        Debug::LogError(error);
        Debug::LogException(failure);
        return false;
    }
}

}  // namespace HomeTabBuild
