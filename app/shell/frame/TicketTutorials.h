// The two first-time hints of an unlimited ticket: at its mark in the header, and in the list that the mark opens.
#pragma once

#include "platform/core/Binder.h"

class Spotlight;

class TicketTutorials : public Component {
public:
    static void Describe(Binder<TicketTutorials>& bind);

    /// Points at the mark, if that is due. Only a tap on the mark ends it. For the shop to call as it closes.
    void ShowUnlitedTicketTutorial();
    /// Ends the first hint, and shows the second if that is due.
    void OnListOpened();

private:
    void ShowUnlimitedTIcketListTutorial(Node& list);

    Ref<Spotlight> ticketTutorialPanel_;
};
