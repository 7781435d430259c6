/*
 * Keeps a ticket list hidden until its server call has returned, then either reveals it or ends
 * it. A derived popup awaits its own list call, calls ShowList, and goes on to fill its nodes and
 * start the clock only if that returns true. The ticket's status and times are read from
 * UserDao::unlimitedTicketInfo each time. The session key NO_POPUP_WEBVIW is set to 0 on creation
 * and to 1 by the close button.
 */
#include "app/economy/ticket/TicketListPopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/TimeReleaseCountDown.h"
#include "app/data/UserDao.h"
#include "app/economy/ticket/TicketEndNotice.h"
#include "app/shell/ShellOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/data/DateTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using namespace SessionDataKey;

void TicketListPopup::Describe(Binder<TicketListPopup>& bind) {
    bind.Handler("OnCloseButton", &TicketListPopup::OnCloseButton);
}

void TicketListPopup::OnCreate() {
    SessionData::Set(NO_POPUP_WEBVIW, 0);
    for (Node* child : GetNode().Children()) child->SetActive(false);
}

bool TicketListPopup::ShowList(int closing) {
    RedrawTicket();
    const auto ticket = UserDao::unlimitedTicketInfo;
    if (ticket && ticket->ticketUseStatus == TimedTicketDto::kEnded) {
        // The lists close before the notice opens, or this loop would close the notice as well.
        // The caller gives the number of popups to take down, itself included.
        for (int i = 0; i < closing; ++i) CommonPopupManager::ClosePopup();
        TicketEndNotice::ShowUnlimited(*ticket);
        return false;
    }
    for (Node* child : GetNode().Children()) {
        // A child tagged "Tutorial" is shown only while the first-time tutorial is still to be
        // displayed.
        child->SetActive(child->tag != "Tutorial" ||
                         UserDao::GetDtoTutoriaDisplay(TutorialType::UnlimitedTicketListFirstTime));
    }
    return true;
}

void TicketListPopup::StartCountDown() {
    auto& label = Find<Label>("Clock/UnlimitedTicketLabel");
    label.SetText("00:00:00");
    const auto ticket = UserDao::unlimitedTicketInfo;
    if (!ticket || ticket->ticketUseStatus != TimedTicketDto::kInUse) return;
    // A count already running stops here: a ticket past its end keeps the nought just written.
    auto& countDown = Get<TimeReleaseCountDown>();
    countDown.Reset();
    // Both times come from the ticket, so the device clock plays no part: a limit of 12:00:00 and
    // a now of 11:15:30 leave 44 minutes 30 seconds. If either cannot be read, the label stays at
    // noughts.
    const auto limit = DateTime::TryParse(ticket->limitTime), now = DateTime::TryParse(ticket->nowTime);
    if (!limit || !now || *limit < *now) return;
    // The time left as it stands: the ticket's full time at the start, one second fewer a second later.
    countDown.cutsSeconds = true;
    countDown.StartCountDown(label, "{0}", {TimeReleaseCountDown::ToText(*limit - *now)}, 0);
}

void TicketListPopup::ShowEntryPicture(Node& entry, std::string url) {
    Node& texture = entry.Find("Texture");
    auto& picture = texture.Get<Picture>();
    // The entry is a clone, so any picture it took from the template is dropped before loading
    // starts.
    picture.texture = nullptr;
    LazyLoadTexture::Show(picture, std::move(url), [&texture](const TexturePtr&) {
        texture.Find("Loading").SetActive(false);
        texture.Get<TweenAlpha>().Restart();
    });
}

void TicketListPopup::OnCloseButton() {
    SessionData::Set(NO_POPUP_WEBVIW, 1);
    CommonPopupManager::ClosePopup();
}
