/*
 * Lays out the items of the last play from GachaPlayDao::getItemInfoList. The first goes into a
 * slot that the popup already has, the others into cells cloned from a template into a cloned
 * grid, which the Arranger puts in order at the end. Fill sets name and frame at once, while the
 * picture comes later through a callback. Each call of ShowGachaResultPopup clones another grid,
 * so it is meant to run once for a popup.
 */
#include "app/gacha/result/GachaEventResultPopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaMessage.h"
#include "app/gacha/GachaPictures.h"
#include "platform/data/Format.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(GachaEventResultPopup);

namespace {

constexpr char kGachaResultSprite[] = "gacha_result_en";
constexpr Vec2 kGridPosition{-140, 75};
constexpr int kSecondItemDepth = 701;

}  // namespace

void GachaEventResultPopup::Describe(Binder<GachaEventResultPopup>& bind) {
    bind.Handler("OnCloseButton", &GachaEventResultPopup::OnCloseButton);
}

void GachaEventResultPopup::Fill(Node& slot, const GetItemInfoDto& item) {
    auto& icon = slot.Find<Picture>("Icon");
    LazyLoadTexture::Show(icon, item.GetItemImageUrl(), Bind([this, icon = Ref(icon)](const TexturePtr& texture) {
                              // The cell may be gone or the picture missing by the time this runs;
                              // the slot then stays as it is.
                              if (!icon || !texture) return;
                              // One cut picture is enough to set the flag, and nothing here clears
                              // it again.
                              if (GachaPictures::ShowSquare(*icon, *texture, STORY_THUMBNAIL_SIZE)) squareFlag = true;
                          }));
    slot.Find<Label>("ItemName").SetText(item.itemName);
    // The frames are only ever turned on: an item of another rarity leaves both as the slot came.
    if (item.rate == GachaPlayDao::RATE_SUPER_RARE) slot.Find("SuperRareFrame").SetActive(true);
    if (item.rate == GachaPlayDao::RATE_RARE) slot.Find("RareFrame").SetActive(true);
}

void GachaEventResultPopup::ShowGachaResultPopup() {
    Find<Sprite>("Background").SetSprite(kGachaResultSprite);
    Find<Label>("Background/AttentionLabel").SetText(Message::GachaEventAttention);
    // The grid is made from its template, its first cell where the large slot's row ends.
    Node& gridBase = Find("ItemList/GridBase");
    Node& grid = gridBase.Clone(GetNode());
    grid.name = "Grid";
    grid.scale = {1, 1};
    grid.position = kGridPosition;
    grid.SetActive(true);
    Node& base = grid.Find("ItemBase");
    // The template leaves the grid before any cell is added, so the Arranger finds only prizes
    // there and gives no place to the template.
    base.SetParent(&GetNode());
    const auto& items = GachaPlayDao::getItemInfoList;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0) {
            Fill(Find("ItemList/RareItemBase"), items[i]);
            continue;
        }
        Node& cell = base.Clone(grid);
        // Leading zeros make the names sort in the order of the items: 0002 comes before 0010,
        // where plain 2 would come after 10.
        cell.name = Format("{0:D4}", static_cast<int>(i));
        cell.SetActive(true);
        if (i == 1) cell.Get<Widget>().depth = kSecondItemDepth;
        Fill(cell, items[i]);
    }
    // The template, now on the popup itself, is hidden once the cells are made: left shown, it would stand on the
    // popup as an empty cell, a prize slot with no prize.
    base.SetActive(false);
    grid.Get<Arranger>().Reposition();
}

void GachaEventResultPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
