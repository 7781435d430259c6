/*
 * Runs two hints in turn: a spotlight on the ticket's mark, then an overlay inside the list's
 * popup. Each asks the tutorial records whether it is due, and is registered only once the reader
 * has acted on it, so a hint that was merely shown stays due.
 */
#include "app/shell/frame/TicketTutorials.h"

#include "app/core/widgets/Spotlight.h"
#include "app/data/UserDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/shell/ShellMessage.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(TicketTutorials);

using enum TutorialType;

namespace {

void ShowListHint(const Node& list, bool isShown) {
    for (const char* part : {"TutorialPanel", "TutorialMask", "TutorialButtonPanel"})
        list.Find(part).SetActive(isShown);
}

}  // namespace

void TicketTutorials::Describe(Binder<TicketTutorials>& bind) {
    bind.Field("ticketTutorialPanel", &TicketTutorials::ticketTutorialPanel_);
}

void TicketTutorials::ShowUnlitedTicketTutorial() {
    if (!IsInUse(UserDao::unlimitedTicketInfo)) return;
    const bool isDue = UserDao::GetDtoTutoriaDisplay(UseUnlimitedTicketFirstTime);
    ticketTutorialPanel_->SetActive(isDue);
    if (isDue) ticketTutorialPanel_->PointAt(Find("Header/UnlimitedTicketLabel/Back"), Message::TutorialMessage19);
}

void TicketTutorials::OnListOpened() {
    // The spotlight being up is the sign that the first hint is under way; a list opened without
    // it registers nothing here.
    if (ticketTutorialPanel_->GetNode().IsActiveSelf()) {
        ticketTutorialPanel_->SetActive(false);
        TutorialUpdateDao::Register(UseUnlimitedTicketFirstTime);
    }
    // Found by the name of its instance in the scene, and null when no list is open.
    Node* list = Scene::TryFind("UnlimitedTicketTitlePopup(Clone)");
    if (list && IsInUse(UserDao::unlimitedTicketInfo)) ShowUnlimitedTIcketListTutorial(*list);
}

void TicketTutorials::ShowUnlimitedTIcketListTutorial(Node& list) {
    const bool isDue = UserDao::GetDtoTutoriaDisplay(UnlimitedTicketListFirstTime);
    ShowListHint(list, isDue);
    if (!isDue) return;
    list.Find("TutorialPanel/MessageLabel").SetActive(true);
    list.Find<Label>("TutorialPanel/MessageLabel/Label").SetText(Message::TutorialMessage20);
    // The tap comes after this method has returned, so the handler keeps its own `Ref` to the
    // list.
    list.Find<TapArea>("TutorialButtonPanel/Background").onTap.Add([list = Ref<Node>(list)] {
        ShowListHint(*list, false);
        TutorialUpdateDao::Register(UnlimitedTicketListFirstTime);
    });
}
