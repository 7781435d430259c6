// What the shop's catalogue tabs share in building their rows from a table's hidden templates.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Node.h"
#include "platform/data/Json.h"

class Table;

namespace ShopRows {

/// A text of a product's record; empty where it is absent or not a text.
std::string TextOf(const Json& item, std::string_view key);
/// The container's table "Rows", which lays its rows out in the order of their names: the products by number, then
/// the blocks under them ("X_HowToButton", "Z_Buttons", "_Note").
Table& RowsOf(Node& container);
/// A copy of the template, shown and named by its place in three digits.
Node& Copy(Node& table, std::string_view templateName, int index);
/// The legal block "Z_Buttons": its two links' words, both kept hidden.
void SetLegal(Node& legal);

}  // namespace ShopRows
