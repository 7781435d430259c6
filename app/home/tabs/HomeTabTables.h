// The tables of one tab's block in the home call, and the shared way a tab builds its column.
#pragma once

#include "app/data/home/HomeDao.h"
#include "app/home/blocks/HomeBlockKind.h"

class Table;

/// A tab's own tables. Each reply replaces what it carries, and also adds it to `HomeDao`'s, where rows that are
/// there already stay.
struct HomeTabTables {
    std::optional<MHomeLayoutDao> mHomeLayoutDao;
    std::optional<MHomeLayoutBannerDao> mHomeLayoutBannerDao;
    std::optional<MAnnounceBannerDao> mAnnounceBannerDao;
    std::optional<MMorePopupHeaderDao> mMorePopupHeaderDao;
    std::optional<MFeatureGroupDao> mFeatureGroupDao;
    std::optional<MFeatureListDao> mFeatureListDao;
    std::optional<MHomeLayoutBannerDao> mHomeScenarioChoiceBannerDao;

    /// The tab's own set: its tables, and no favourites.
    HomeTableSet OwnSet() const;
    /// The rows of its layout table; none while no reply has brought it.
    Rows<MHomeLayoutDto> LayoutRows() const;

    // Each reads its key when it is there and not null, and then merges the table into `HomeDao`'s.
    void TakeLayouts(const Json& block, std::string_view key);
    void TakeBanners(const Json& block, std::string_view key);
    void TakeAnnounces(const Json& block, std::string_view key);
    void TakeHeaders(const Json& block, std::string_view key);
    void TakeFeatureGroups(const Json& block, std::string_view key);
    void TakeFeatureLists(const Json& block, std::string_view key);
    /// Into this tab's table alone.
    void TakeScenarioChoices(const Json& block, std::string_view key);
    /// What the feature and new tabs' blocks and a list's own call carry under the same keys, with the announce
    /// banners under `announceKey`: the layouts, banners, headers, features, scenario choices and the stories'
    /// captions.
    void TakeCommon(const Json& block, std::string_view announceKey);
};

namespace HomeTabBuild {

/// Each of the tab's own rows as one block.
void Build(Table& table, const Rows<MHomeLayoutDto>& own, const HomeTableSet& ownSet);

/// Notes the rows of the home block that was read last, before the other tabs add theirs.
void KeepHomeRows();
/// Whether the row came into `HomeDao`'s layout table from another tab's block or a list, and so is no home block.
bool IsOtherTabsRow(const Row<MHomeLayoutDto>& row);

/// Reads a tab's block: a row without a required key stops it, with what came before kept, and logs `error`.
bool Read(const Json& block, const char* error, const std::function<void(const Json&)>& read);

}  // namespace HomeTabBuild
