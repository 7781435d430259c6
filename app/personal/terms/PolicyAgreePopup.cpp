#include "app/personal/terms/PolicyAgreePopup.h"

#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/terms/PolicyPopup.h"
#include "app/personal/terms/TermsMessage.h"
#include "framework/device/TXPermissionUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using namespace Tarnix;

REGISTER_COMPONENT(PolicyAgreePopup);

namespace {

void ShowText(const char* path, const char* pathBeforeRegistration, const char* title) {
    const bool isRegistered = TXPermanentData::HasKeyAndNullOrEmptyCheck(TXPermanentData::KEY::UID);
    CommonPopupManager::ShowPopup<PolicyPopup>(KestleConfig::POPUP_POLICY)
        .ShowPopup(isRegistered ? path : pathBeforeRegistration, title);
}

/// Once an installation.
Task AskForNotifications() {
    using namespace TXPermissionUtility;
    constexpr auto kPermission = TXPlugin::AndroidPermission::POST_NOTIFICATIONS;
    const std::string name = TXPlugin::GetPermissionName(kPermission);
    if (GetPermissionChecked(name)) co_return;
    SetPermissionChecked(name, true);
    if (IsPermissionGranted(kPermission)) co_return;
    TXPlugin::ShowDialogToRequestPermission(kPermission);
    co_await RequestPermission(kPermission);
}

}  // namespace

void PolicyAgreePopup::Describe(Binder<PolicyAgreePopup>& bind) {
    bind.Handler("OnPolicyCheckButton", &PolicyAgreePopup::OnPolicyCheckButton);
    bind.Handler("OnPrivacyPolicyCheckButton", &PolicyAgreePopup::OnPrivacyPolicyCheckButton);
    bind.Handler("OnPolicyButton", &PolicyAgreePopup::OnPolicyButton);
    bind.Handler("OnPrivacyPolicyButton", &PolicyAgreePopup::OnPrivacyPolicyButton);
    bind.Handler("OnAgreeButton", &PolicyAgreePopup::OnAgreeButton);
    bind.Handler("OnNotAgreeButton", &PolicyAgreePopup::OnNotAgreeButton);
}

void PolicyAgreePopup::OnCreate() {
    Find<Label>("TopLabel").SetText(Message::TitlePolicy);
    Find<Label>("ExplainText").SetText(Message::PolicyAgreePopupText);
    Find<Label>("ButtonPolicy/Label").SetText(Message::LabelPolicyAgree);
    Find<Label>("ButtonPrivacyPolicy/Label").SetText(Message::LabelPrivacyPolicyAgree);
    Refresh();
}

void PolicyAgreePopup::Refresh() {
    const auto boxFor = [](bool isChecked) { return isChecked ? "btn_check_on" : "btn_check_off"; };
    Find<Sprite>("ButtonPolicyCheck").SetSprite(boxFor(isCheckPolicy_));
    Find<Sprite>("ButtonPrivacyPolicyCheck").SetSprite(boxFor(isCheckPrivacyPolicy_));
    RefreshAgree();
}

void PolicyAgreePopup::OnUpdate() {
    RefreshAgree();
}

void PolicyAgreePopup::RefreshAgree() {
    const bool canAgree = isCheckPolicy_ && isCheckPrivacyPolicy_;
    Node& agree = Find("ButtonAgree");
    agree.Get<Button>().SetEnabled(canAgree);
    agree.Get<Sprite>().color = canAgree ? Theme::GetColor("pink") : Color::Gray();
    agree.Find("Shadow").SetActive(canAgree);
}

void PolicyAgreePopup::OnPolicyCheckButton() {
    isCheckPolicy_ = !isCheckPolicy_;
    Refresh();
}

void PolicyAgreePopup::OnPrivacyPolicyCheckButton() {
    isCheckPrivacyPolicy_ = !isCheckPrivacyPolicy_;
    Refresh();
}

void PolicyAgreePopup::OnPolicyButton() {
    ShowText(KestleConfig::API_GET_POLICY, KestleConfig::API_GET_INITIAL_POLICY, Message::TitlePolicyAgree);
}

void PolicyAgreePopup::OnPrivacyPolicyButton() {
    ShowText(KestleConfig::API_GET_PRIVACY_POLICY, KestleConfig::API_GET_INITIAL_PRIVACY_POLICY,
             Message::TitlePrivacyPolicyAgree);
}

Task PolicyAgreePopup::OnAgreeButton() {
    if (std::exchange(isAgreed_, true)) co_return;
    TXPermanentData::SetData(PrefsDataKey::POLICY_VERSION, MasterDao::mPolicyVersion);
    CommonPopupManager::ClosePopup();
    co_await WaitSeconds(0.5);
    co_await AskForNotifications();
}

void PolicyAgreePopup::OnNotAgreeButton() {
    CommonPopupManager::ShowSmallPopupMessage(Message::PolicyNotAgree);
}
