/*
 * Turns a table's hidden templates into numbered rows and keeps them sorted ahead of the fixed
 * blocks, since digits compare lower than capital letters and the underscore.
 */
#include "app/economy/shop/ShopRows.h"

#include <algorithm>

#include "app/core/Message.h"
#include "app/economy/shop/ShopMessage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"

namespace ShopRows {

std::string TextOf(const Json& item, std::string_view key) {
    const Json& value = item[key];
    return value.IsString() ? value.AsString() : std::string();
}

Table& RowsOf(Node& container) {
    auto& table = container.Find<Table>("Rows");
    table.comesBefore = [](const Node& a, const Node& b) { return a.name < b.name; };
    return table;
}

Node& Copy(Node& table, std::string_view templateName, int index) {
    Node& row = table.Find(templateName).Clone(table);
    const std::string number = std::to_string(index);
    // Names are compared as text, so 2 must become "002" to sort before "010". Four digits get no
    // padding, and "1000" would sort before "101".
    row.name = std::string(std::max(0, 3 - static_cast<int>(number.size())), '0') + number;
    row.SetActive(true);
    return row;
}

void SetLegal(Node& legal) {
    legal.Find<Label>("ButtonTorihikiHou/Label").SetText(Message::ShopButtonTorihikiHou);
    legal.Find<Label>("ButtonKessaiHou/Label").SetText(Message::ShopButtonKessaiHou);
    legal.Find("ButtonTorihikiHou").SetActive(false);
    legal.Find("ButtonKessaiHou").SetActive(false);
}

}  // namespace ShopRows
