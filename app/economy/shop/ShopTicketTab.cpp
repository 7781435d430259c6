#include "app/economy/shop/ShopTicketTab.h"

#include "app/core/Message.h"
#include "app/core/widgets/TapAction.h"
#include "app/economy/shop/ShopDao.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/economy/shop/ShopPopup.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(ShopTicketTab);

namespace {

const Color kInactive = *Color::Parse("#878787B5");

std::string TextOf(const Json& item, std::string_view key) {
    const Json& value = item[key];
    return value.IsString() ? value.AsString() : std::string();
}

std::string RowName(int index) {
    std::string name = std::to_string(index);
    return std::string(std::max(0, 3 - static_cast<int>(name.size())), '0') + name;
}

}  // namespace

void ShopTicketTab::CreateUnlimitedTicketContainer(ShopPopup& frame) {
    if (isCreated) return;
    auto& table = Find<Table>("Rows");
    // Rows are laid out in the order of their names: the tickets by number, then the how-to and the legal blocks.
    table.comesBefore = [](const Node& a, const Node& b) { return a.name < b.name; };
    Node& rows = table.GetNode();
    rows.Find("Z_Buttons").SetActive(false);
    const std::vector<Json>& items = ShopDao::MUnlimitedTicketItemList();
    int index = 0;
    for (const Json& item : items) {
        Node& row = rows.Find("ItemBase").Clone(rows);
        row.name = RowName(index++);
        row.SetActive(true);
        const std::string productId = ShopDao::ProductId(item);
        auto& buy = row.Find<Sprite>("BuyButton");
        if (item["ticket_buy_flag"].IsBool() && item["ticket_buy_flag"].AsBool()) {
            TapAction::Set(buy.GetNode(), Bind(&ShopTicketTab::OnTapUnlimitedTicket, productId));
            row.Find("Mask").SetActive(false);
        } else {
            buy.color = kInactive;
            if (auto* button = buy.GetNode().TryGet<Button>()) button->SetEnabled(false);
        }
        const std::string name = TextOf(item, "name");
        const std::string hours = item["limit_time"].HasValue() ? item["limit_time"].ToString() : "";
        const bool isLong = Text::Utf16Length(name) > 10;
        row.Find<Label>("Name").SetText(
            Format(isLong ? Message::ShopUnlimitedTicketOverFlow : Message::ShopUnlimitedTicket, name, hours));
        row.Find<Label>("BuyButton/Label").SetText(frame.GetPrice(productId));
        row.Find<Label>("info/Label").SetText(Message::ShopUnlimitedTicketInfo);
        TapAction::Set(row.Find("info"), frame.Bind(&ShopPopup::OnTapInfo, TextOf(item, "unlimited_info_url")));
    }
    Node& placeholder = rows.Find("DefalutNoTicket");
    if (!items.empty()) {
        placeholder.Destroy();
    } else if (ShopDao::MUnlimitedTicketNoItemName.empty()) {
        Debug::LogError("No Image Path.");
        placeholder.SetActive(false);
    } else {
        placeholder.Find<Label>("Label").SetText(ShopDao::MUnlimitedTicketNoItemName);
        placeholder.SetActive(true);
    }
    Node& legal = rows.Find("Z_Buttons");
    legal.SetActive(true);
    legal.Find<Label>("ButtonTorihikiHou/Label").SetText(Message::ShopButtonTorihikiHou);
    legal.Find<Label>("ButtonKessaiHou/Label").SetText(Message::ShopButtonKessaiHou);
    legal.Find("ButtonTorihikiHou").SetActive(false);
    legal.Find("ButtonKessaiHou").SetActive(false);
    rows.Find("X_HowToButton").SetActive(true);
    TapAction::Set(rows.Find("X_HowToButton/Button"), frame.Bind(&ShopPopup::OnHowToUnlimitedTicket));
    rows.Find<Label>("X_HowToButton/Label").SetText(Message::ShopHowToUnlimitedTicket);
    table.Reposition();
    isCreated = true;
}

void ShopTicketTab::OnTapUnlimitedTicket(const std::string&) {
    ShopPopup::TellNotForSale();
}
