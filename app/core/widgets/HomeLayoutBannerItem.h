// Tells the tap log what a tappable item of a block stands for. It lies on the node that takes the tap.
#pragma once

#include <variant>

#include "app/data/home/HomeOffers.h"
#include "app/data/home/RankingTabDao.h"
#include "app/data/home/UserStoryLists.h"
#include "app/data/master/BundleTables.h"
#include "platform/core/Component.h"

class IHomeBanner;

class HomeLayoutBannerItem : public Component {
public:
    using Record =
        std::variant<std::monostate, Row<MHomeLayoutBannerDto>, Row<MAnnounceBannerDto>, Row<MBundleDto>,
                     Row<MFeatureGroupDto>, Row<RankingDto>, Row<DailyFreeListDto>, Row<UFavoritesDto>, Row<UStoryDto>>;
    struct Param {
        int id;
        std::string value;
    };

    /// `banner` is the block that attaches the item; the item keeps no reference to it.
    void Init(Record dto, [[maybe_unused]] const IHomeBanner* banner, E_HomeLayoutType layoutType) {
        record_ = std::move(dto);
        layoutType_ = layoutType;
    }

    /// Nothing for an item whose taps are not logged.
    std::optional<Param> GetParam1() const;

    E_HomeLayoutType LayoutType() const { return layoutType_; }
    /// Null unless the item stands for a record of that kind.
    template <class T>
    Row<T> RecordAs() const {
        const auto* row = std::get_if<Row<T>>(&record_);
        return row ? *row : nullptr;
    }

private:
    Record record_;
    E_HomeLayoutType layoutType_{};
};
