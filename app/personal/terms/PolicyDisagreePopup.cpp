#include "app/personal/terms/PolicyDisagreePopup.h"

#include "app/core/links/ShortCutStoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/store/PrefsSaveJsonData.h"
#include "app/core/utility/FileUtility.h"
#include "app/data/UserDao.h"
#include "app/personal/terms/TermsMessage.h"
#include "framework/account/TXUserRegisterUtility.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(PolicyDisagreePopup);

void PolicyDisagreePopup::Describe(Binder<PolicyDisagreePopup>& bind) {
    bind.Base<PolicyPopup>();
    bind.Handler("OnDisagreeBotton", &PolicyDisagreePopup::OnDisagreeBotton);
}

void PolicyDisagreePopup::OnCreate() {
    Find("ButtonClose").SetActive(true);
    Find("ButtonDisagree").SetActive(true);
    // A layout that carries the consent popup's buttons keeps them out of sight here.
    for (const char* consent : {"ButtonNotAgree", "ButtonAgree"}) {
        if (Node* button = TryFind(consent)) button->SetActive(false);
    }
    Find<Label>("ButtonClose/Label").SetText(Message::Close);
    Find<Label>("Label").SetText(Message::DisagreeLabel);
    Find<Label>("CautionLabel").SetText(Message::DisagreeCautionLavel);
    Find<Label>("ButtonDisagree/Label").SetText(Message::Disagree);
}

void PolicyDisagreePopup::OnDisagreeBotton() {
    CommonPopupManager::ShowSmallPopupMessage(
        Message::DisagreeCautionMessage, {}, MessagePopup::DEFAULT_FONT_SIZE,
        {Message::Yes, Bind(&PolicyDisagreePopup::Withdraw), Message::No, CommonPopupManager::ClosePopup}, true);
}

Task PolicyDisagreePopup::Withdraw() {
    Tarnix::TXUserRegisterUtility::UserDelete();
    Prefs::DeleteAll();
    FileUtility::AllDeleteDirectory();
    PrefsSaveJsonData::Delete();
    ShortCutStoryHelper::RemoveStory();
    UserDao::ResetUnlimitedTicketInfo();
    co_await CommonSceneManager::LoadScene(SceneName::TopScene);
}
