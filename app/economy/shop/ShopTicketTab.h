// The shop's tab of unlimited reading tickets, on "TicketContainer" (the full shop only): a row for each ticket, whose
// button is greyed where the reader may not buy it, the server's placeholder when none is sold, the how-to and the
// legal links. Built on its first showing.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class ShopPopup;

class ShopTicketTab : public Component {
public:
    bool isCreatedUnlimitedTicket = false;

    /// Builds the rows once.
    void CreateUnlimitedTicketContainer(ShopPopup& frame);
    /// Once built: hides the tab, fetches the shop's data again, and then shows it with every row's buy button greyed
    /// and off, whatever the new data says. The rows are not built again and no price is asked for.
    void UpdateUnlimiteTicketContainer(ShopPopup& frame);

    // Buying: this version sells nothing, and says so.
    void OnTapUnlimitedTicket(const std::string& productId);

private:
    Task UpdateUnlimiteTicket(ShopPopup& frame);
};
