// What the two lists of a running unlimited ticket share: the time it has left, and its end when the server reports
// it over.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class TicketListPopup : public Component {
public:
    static void Describe(Binder<TicketListPopup>& bind);

protected:
    void OnCreate() override;
    /// After a list call: redraws the header's mark, and shows the list unless the ticket has ended.
    bool ShowList(int closing);
    void StartCountDown();
    /// An entry's picture, fetched when the entry is first drawn, fades in over its placeholder.
    static void ShowEntryPicture(Node& entry, std::string url);
    void OnCloseButton();
};
