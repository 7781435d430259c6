// How a layout row becomes a block. A kind of block registers itself, with a constant in its own source file:
//
//     const HomeBlockKind kKind({E_HomeLayoutType::bundleLayoutType}, [](const HomeBlockOrder& order) { ... });
#pragma once

#include "app/core/widgets/IHomeBanner.h"

class Table;

/// The tables that a tab builds its blocks from. It passes what it has.
struct HomeTableSet {
    const std::optional<MHomeLayoutBannerDao>& homeLayoutBannerDao;
    const std::optional<MAnnounceBannerDao>& announceBannerDao;
    const std::optional<MFeatureGroupDao>& featureGroupDao;
    const std::optional<MFeatureListDao>& featureListDao;
    const std::optional<MHomeLayoutBannerDao>& homeScenarioChoiceBannerDao;
    const std::optional<UFavoritesDao>& favoritesDao;
};

/// One row to build. It is good only until the builder returns: a block that fills itself over several frames starts
/// a task of its own, and has the table laid out again at its end.
struct HomeBlockOrder {
    /// Adds the layout to the table, under a name that puts it in the row's place.
    template <class Block>
    Block& Add(std::string_view resource) const {
        return AddNode(resource).Get<Block>();
    }
    /// The same, and hands it the row before its set-up.
    template <class Block>
    Block& AddLogged(std::string_view resource) const {
        Block& block = Add<Block>(resource);
        block.SetLayoutData(row);
        return block;
    }
    /// The same, and hands it the row once `setUp` has returned.
    template <class Block, class SetUp>
    Block& AddSetUp(std::string_view resource, SetUp&& setUp) const {
        Block& block = Add<Block>(resource);
        std::forward<SetUp>(setUp)(block);
        block.SetLayoutData(row);
        return block;
    }
    Node& AddNode(std::string_view resource) const;
    /// For a row whose kind needs a table or entries that did not come: nothing is built, and the table is left as
    /// it lies.
    void Stop() const { isStopped = true; }

    Row<MHomeLayoutDto> row;
    Table& table;
    const HomeTableSet& tables;
    mutable bool isStopped = false;
};

struct HomeBlockKind {
    using Builder = void (*)(const HomeBlockOrder& order);

    /// `buildFavorites` is for a row named "Favorites", and runs only when the reader has some.
    HomeBlockKind(std::initializer_list<E_HomeLayoutType> types, Builder build, Builder buildFavorites = nullptr);
    /// For rows that are known by their name, whatever their type.
    HomeBlockKind(const std::string& name, Builder build);

    static bool HasLayoutType(E_HomeLayoutType type);
    /// Builds nothing for an unknown type, a category other than the common one, or missing data.
    static void CreateTabLayout(const HomeBlockOrder& order);
};
