#include "app/home/blocks/JacketLayoutContainer.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/widgets/Carousel.h"
#include "app/data/MasterDao.h"
#include "app/home/HomeOpeners.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/HomeBlocksMessage.h"
#include "app/home/blocks/SeeMoreTitlePopup.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"

using enum E_HomeLayoutType;

namespace {

constexpr char kRow[] = "TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid";
constexpr int kRewardBelowRibbon = -67;

void Build(const HomeBlockOrder& order) {
    if (!order.tables.homeLayoutBannerDao) return order.Stop();
    // A layout without covers has no block at all.
    const auto covers = order.tables.homeLayoutBannerDao->GetDtoListLayout(order.row->homeLayoutId);
    if (covers.empty()) return order.Stop();
    order.AddLogged<JacketLayoutContainer>(KestleConfig::PREFAB_HOME_LAYOUT_JACKET).SetJacketLayout(*order.row, covers);
}

void BuildFavorites(const HomeBlockOrder& order) {
    order.AddLogged<JacketLayoutContainer>(KestleConfig::PREFAB_HOME_LAYOUT_JACKET)
        .SetFavoritesJacketLayout(*order.row, order.tables.favoritesDao->GetDtoList());
}

const HomeBlockKind kKind({jacket}, Build, BuildFavorites);

void ShowEndAndReward(Node& jacket, const MHomeLayoutBannerDto& entry) {
    const std::optional<DateTime> end = entry.endDate ? DateTime::TryParse(*entry.endDate) : std::nullopt;
    if (end) {
        jacket.Find<Label>("Thumbnail/Ribbon/Label")
            .SetText(Format(Message::FreeStoryEndTime, end->Month(), end->Day(), end->Hour(), end->Minute()));
        jacket.Find("Thumbnail/Ribbon").SetActive(true);
    }
    if (entry.rewardFlag != 1) return;
    Node& reward = jacket.Find("Thumbnail/Reward");
    reward.SetActive(true);
    if (end) reward.position.y = kRewardBelowRibbon;
}

void ShowEndAndReward(Node&, const UFavoritesDto&) {}

}  // namespace

REGISTER_COMPONENT(JacketLayoutContainer);

void JacketLayoutContainer::Describe(Binder<JacketLayoutContainer>& bind) {
    bind.Field("labelFlag", &JacketLayoutContainer::labelFlag);
}

void JacketLayoutContainer::SetJacketLayout(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& list) {
    Fill(layout, list);
}

void JacketLayoutContainer::SetFavoritesJacketLayout(const MHomeLayoutDto& layout, const Rows<UFavoritesDto>& list) {
    Fill(layout, list);
}

template <class Entry>
void JacketLayoutContainer::Fill(const MHomeLayoutDto& layout, const Rows<Entry>& entries) {
    constexpr bool isFavorites = std::is_same_v<Entry, UFavoritesDto>;
    ShowHeader(layout);
    const auto showMore = [&] {
        // Every entry counts for the "See all", also those that are left out.
        ShowMore(entries.size() > scrollLimitCount, [layout, entries] {
            const int type = static_cast<int>(layout.homeLayoutType);
            Debug::Log(Format("CLICK.SEEMORE.layoutType:{0}", type));
            if constexpr (isFavorites) {
                SeeMoreTitlePopup::Show().ShowPopupFavorites(type, layout.homeLayoutId, entries, layout.popupId, "",
                                                             true);
            } else {
                SeeMoreTitlePopup::Show().ShowPopup(type, layout.homeLayoutId, entries, layout.popupId, "", true);
            }
        });
    };
    // The favourites offer their whole list whatever is shown of it; the server's covers only under a cover.
    if (isFavorites) showMore();
    if (entries.empty()) return Debug::LogError(isFavorites ? "favoritesList is null" : "homeLayoutBannerList is null");

    auto& row = Find<Carousel>(kRow);
    // More covers than stand still take a press, even when too few of them were built to move.
    row.grabsStill = entries.size() > displayLimitCount;
    for (const Row<Entry>& entry : entries) {
        if (row.Items().size() == scrollLimitCount) break;
        const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(entry->titleId);
        if (!title) continue;
        Node& jacket = row.AddItem(Format("{0:00}", row.Items().size() + 1));
        ShowPicture(jacket, title->JacketUrl());
        if (labelFlag) {
            jacket.Find("Title").SetActive(true);
            jacket.Find<Label>("Title/Label").SetText(title->message.value_or(""));
        }
        ShowEndAndReward(jacket, *entry);
        jacket.Find("Thumbnail").Add<HomeLayoutBannerItem>().Init(entry, this, E_HomeLayoutType::jacket);
        jacket.Get<TapArea>().onTap.Set(Bind(&JacketLayoutContainer::ShowDetail, title->titleId, layout.actionType));
    }
    Find("TitleBannerTable").SetActive(!row.Items().empty());
    if (!isFavorites && !row.Items().empty()) showMore();
    // Three entries or fewer stand centred on the block; a longer row keeps the place where the layout starts it, also
    // when fewer of its covers could be built.
    if (entries.size() <= displayLimitCount) row.GetNode().position = CentredRow(row, {0, 0});
}

Vec2 JacketLayoutContainer::CentredRow(const Carousel& row, Vec2 designed) {
    // The row lays its covers out from the first one's middle; centred on a place, it starts half its length before.
    return {designed.x - row.pitch * (row.Items().size() - 1) / 2.0f, designed.y};
}

void JacketLayoutContainer::ShowDetail(int titleId, MHomeLayoutDto::ACTION_TYPE actionType) {
    switch (static_cast<int>(actionType)) {
        case 2:
        case 4:
        case 5:
        case 6: return;
        case 8:
            Debug::Log(Format("CLICK.TITLEID:{0}", titleId));
            OpenTitleDetail(titleId);
            return;
        default: HomeOpeners::ShowPopupTitleDetail(titleId);
    }
}
