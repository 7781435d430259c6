/*
 * Builds the time-over text of a ticket and shows it in small popups whose buttons lead to the
 * shop or to a closing message.
 */
#include "app/economy/ticket/TicketEndNotice.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/economy/EconomyOpeners.h"
#include "app/economy/ticket/TicketMessage.h"
#include "platform/data/Format.h"

using namespace CommonPopupManager;

namespace {

void OnReadMore() {
    ClosePopup();
    OpenShop(ShopPopupTab::UNLIMITED_TICKET);
}

void OnFinish() {
    // The notice has to close first: ClosePopup names no popup, and the finish message is about to
    // open.
    ClosePopup();
    ShowSmallPopupMessage(Message::UnlimitedTicketFinishMessage, {Message::OK, ClosePopup});
}

}  // namespace

std::string TicketEndNotice::TimeOverText(const TimedTicketDto& ticket) {
    // The interval is printed as whole hours, so 1 gives "01:00:00".
    return Format(Message::UnlimitedTicketTimeOverNotScriptMessage, Format("{0:D2}:00:00", ticket.limitTimeInterval),
                  ticket.ticketName);
}

void TicketEndNotice::ShowUnlimited(const TimedTicketDto& ticket) {
    ShowSmallPopupMessage(TimeOverText(ticket), {Message::MoreRead, OnReadMore, Message::Finish, OnFinish});
}

void TicketEndNotice::ShowBeginner(const TimedTicketDto& ticket) {
    ShowSmallPopupMessage(TimeOverText(ticket), {Message::OK, OnFinish});
}
