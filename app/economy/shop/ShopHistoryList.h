// The lists of the reader's histories, shared by the shop's history side and the history popup. A container holds a
// hidden "GridBase" with the row template "ItemBase", the empty text "Label" and "More/MoreButton".
#pragma once

#include "app/economy/shop/ShopPopup.h"

/// Builds the list of the last fetch anew: 9 rows shown, the rest behind More.
void BuildHistoryList(Node& container, ShopPopupTab tab);
/// More: every row, and no button.
void ShowAllHistoryRows(Node& container);
Task FetchHistoryList(ShopPopupTab tab);
