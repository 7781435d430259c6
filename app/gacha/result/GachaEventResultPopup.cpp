#include "app/gacha/result/GachaEventResultPopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaMessage.h"
#include "app/gacha/result/GachaResultEffectController.h"
#include "platform/data/Format.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(GachaEventResultPopup);

namespace {

void Fill(Node& slot, const GetItemInfoDto& item) {
    auto& icon = slot.Find<Picture>("Icon");
    LazyLoadTexture::Show(icon, item.GetItemImageUrl(), [icon = Ref(icon)](const TexturePtr& texture) {
        if (!icon || !texture) return;
        // The slot is square already: a wide picture shows its centre.
        icon->uv = GachaResultCharaViewController::SquareOf(texture->Width(), texture->Height());
    });
    slot.Find<Label>("ItemName").SetText(item.itemName);
    if (item.rate == GachaPlayDao::RATE_SUPER_RARE) slot.Find("SuperRareFrame").SetActive(true);
    if (item.rate == GachaPlayDao::RATE_RARE) slot.Find("RareFrame").SetActive(true);
}

}  // namespace

void GachaEventResultPopup::Describe(Binder<GachaEventResultPopup>& bind) {
    bind.Handler("OnCloseButton", &GachaEventResultPopup::OnCloseButton);
}

void GachaEventResultPopup::ShowGachaResultPopup() {
    Find<Label>("Background/AttentionLabel").SetText(Message::GachaEventAttention);
    Node& grid = Find("ItemList/Grid");
    Node& base = Find("ItemList/ItemBase");
    const auto& items = GachaPlayDao::getItemInfoList;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0) {
            Fill(Find("ItemList/RareItemBase"), items[i]);
            continue;
        }
        Node& cell = base.Clone(grid);
        cell.name = Format("{0:D4}", static_cast<int>(i));
        cell.SetActive(true);
        Fill(cell, items[i]);
    }
    base.SetActive(false);
    grid.Get<Arranger>().Reposition();
}

void GachaEventResultPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
