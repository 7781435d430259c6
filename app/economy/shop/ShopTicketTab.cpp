/*
 * Builds the ticket rows once from ShopDao's list and afterwards only greys them. The popup frame
 * supplies the prices, the link handlers and the task that refetches the shop's data. The numeric
 * names given at building are what the later refresh uses to tell ticket rows from the fixed
 * blocks.
 */
#include "app/economy/shop/ShopTicketTab.h"

#include <charconv>

#include "app/core/Message.h"
#include "app/core/widgets/TapAction.h"
#include "app/economy/shop/ShopDao.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/economy/shop/ShopRows.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(ShopTicketTab);

using namespace ShopRows;

namespace {

const Color kInactive = *Color::Parse("#878787B5");

void MakeInactive(Sprite& buy) {
    buy.color = kInactive;
    // A sprite without a Button is only tinted.
    if (auto* button = buy.GetNode().TryGet<Button>()) button->SetEnabled(false);
}

}  // namespace

void ShopTicketTab::CreateUnlimitedTicketContainer(ShopPopup& frame) {
    // A second build would not find what it needs: the first one moves the row template out of the
    // table and, when there are tickets, destroys the placeholder.
    if (isCreatedUnlimitedTicket) return;
    Table& table = RowsOf(GetNode());
    Node& rows = table.GetNode();
    rows.Find("Z_Buttons").SetActive(false);
    const std::vector<Json>& items = ShopDao::MUnlimitedTicketItemList();
    int index = 0;
    for (const Json& item : items) {
        Node& row = Copy(rows, "ItemBase", index++);
        const std::string productId = ShopDao::ProductId(item);
        auto& buy = row.Find<Sprite>("BuyButton");
        // Only a boolean true opens the button. A missing flag, or the number 1, leaves the row
        // greyed and its mask as the template has it.
        if (item["ticket_buy_flag"].IsBool() && item["ticket_buy_flag"].AsBool()) {
            TapAction::Set(buy.GetNode(), Bind(&ShopTicketTab::OnTapUnlimitedTicket, productId));
            row.Find("Mask").SetActive(false);
        } else {
            MakeInactive(buy);
        }
        const std::string name = TextOf(item, "name");
        const std::string hours = item["limit_time"].HasValue() ? item["limit_time"].ToString() : "";
        // The length is counted in UTF-16 units: a name of 10 still takes the normal text, one of
        // 11 the overflow text.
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
    SetLegal(legal);
    rows.Find("X_HowToButton").SetActive(true);
    TapAction::Set(rows.Find("X_HowToButton/Button"), frame.Bind(&ShopPopup::OnHowToUnlimitedTicket));
    rows.Find<Label>("X_HowToButton/Label").SetText(Message::ShopHowToUnlimitedTicket);
    // The row template leaves the table for the popup's root, hidden, so the table holds only the rows and the blocks.
    Node& itemBase = rows.Find("ItemBase");
    itemBase.SetParent(&frame.GetNode());
    itemBase.SetActive(false);
    table.Reposition();
    isCreatedUnlimitedTicket = true;
}

void ShopTicketTab::UpdateUnlimiteTicketContainer(ShopPopup& frame) {
    if (!isCreatedUnlimitedTicket) return;
    SetActive(false);
    // The task is started on the frame, not on this tab, which has just been hidden.
    frame.StartTask(UpdateUnlimiteTicket(frame));
}

Task ShopTicketTab::UpdateUnlimiteTicket(ShopPopup& frame) {
    co_await frame.GetShopInfo();
    for (Node* row : RowsOf(GetNode()).GetNode().Children()) {
        int index = 0;
        const auto [end, error] = std::from_chars(row->name.data(), row->name.data() + row->name.size(), index);
        // The whole name must be a number: "004" passes, "Z_Buttons" fails at once, and a name
        // like "12_x" would stop at the underscore. The value itself is not used.
        if (error == std::errc() && end == row->name.data() + row->name.size())
            MakeInactive(row->Find<Sprite>("BuyButton"));
    }
    SetActive(true);
}

void ShopTicketTab::OnTapUnlimitedTicket(const std::string&) {
    ShopPopup::TellNotForSale();
}
