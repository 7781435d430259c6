/*
 * Handles both ends of an account transfer: registering a mail address and password on the old
 * device, and taking the account over on the new one. Registering runs from OnRegisterButton
 * through a confirmation to registTransferInfo, which first checks the address if a password goes
 * along. Taking over runs from OnSubmitButton to callTransferAPI, which repeats until a verdict
 * comes or the reader gives up. Both share isSending_, so only one request sequence runs at a
 * time. The address of an unanswered take-over is kept on the device, and OnStart fills it in
 * again.
 */
#include "app/personal/account/TransferPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/ShortCutStoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/KeyChainHelper.h"
#include "app/core/store/PrefsSaveJsonData.h"
#include "app/data/Reply.h"
#include "app/data/logs/LogCallDao.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/account/AccountMessage.h"
#include "app/personal/name/NameRules.h"
#include "framework/account/TXTransferUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"

REGISTER_COMPONENT(TransferPopup);

using namespace CommonPopupManager;

namespace {

constexpr char BUTTON_BOX_NAME[] = "btn_box", BUTTON_CHECK_NAME[] = "btn_check";
// Unlike a name, a mail address may hold . ? - and _.
constexpr std::string_view kRefused = "\\ ^$*|()[]{}+,:;&#'\"";
// Kept apart from kRefused because it takes several bytes in UTF-8, while a search with
// find_first_of compares single bytes; it has to be looked for as a whole.
constexpr std::string_view kIdeographicSpace = "\u3000";
// Both ends are allowed: 6 and 24 characters pass, 5 and 25 do not.
constexpr std::size_t kShortestPassword = 6, kLongestPassword = 24;
// The mail address of a take-over sent without a verdict back yet. A take-over that succeeds clears the whole store.
constexpr char kUnconfirmedKey[] = "TRANSFER_UNCONFIRMED_MAIL";

std::string Value(const Node& field) {
    return field.Get<TextInput>().Value();
}

// Does not wait for the reader, unlike Ask, so a caller that has to stop must return by itself
// afterwards.
void Inform(const std::string& text, Action close = {}) {
    ShowSmallPopupMessage(text, std::move(close), 20);
}

}  // namespace

void TransferPopup::Describe(Binder<TransferPopup>& bind) {
    bind.Handler("OnChangeButton", &TransferPopup::OnChangeButton);
    bind.Handler("OnCheckMagReg", &TransferPopup::OnCheckMagReg);
    bind.Handler("OnCheckTransfer", &TransferPopup::OnCheckTransfer);
    bind.Handler("OnRegisterButton", &TransferPopup::OnRegisterButton);
    bind.Handler("OnSubmitButton", &TransferPopup::OnSubmitButton);
    bind.Handler("OnCloseButton", &TransferPopup::OnCloseButton);
}

// Looks only for characters that may not occur and does not judge the form of the address. A dot,
// hyphen or underscore passes; a plus sign or a space fails, as does an empty address.
bool TransferPopup::checkMail(const std::string& mail) {
    if (mail.empty() || !NameRules::IsAscii(mail)) return false;
    return mail.find_first_of(kRefused) == std::string::npos && mail.find(kIdeographicSpace) == std::string::npos;
}

bool TransferPopup::isValidPassword(const std::string& password) {
    if (password.size() < kShortestPassword || password.size() > kLongestPassword) return false;
    // The character is taken as unsigned because std::isalnum is undefined for negative values,
    // which the bytes of non-ASCII text can be where char is signed.
    return std::ranges::all_of(password, [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The address is checked in every case, the passwords only if `checksPassword` is set. Then
// "abc123" typed twice passes, "abc123" with "abc124" fails because they differ, and "abc12" typed
// twice fails for its length. Without the flag, whatever the password arguments hold is ignored.
bool TransferPopup::IsRegistrable(const std::string& mail, const std::string& password, const std::string& confirm,
                                  bool checksPassword) {
    if (!checkMail(mail)) return false;
    return !checksPassword || (!password.empty() && password == confirm && isValidPassword(password));
}

// Counts code points and not bytes, so that a character outside ASCII gives one star and not two
// or three.
std::string TransferPopup::Masked(const std::string& password) {
    return std::string(Text::CodePoints(password).size(), '*');
}

// A panel or tab may lie directly under the popup or inside the scroll panel; the direct place is
// tried first. Go through this method and not through a fixed path, so that both arrangements
// work.
Node& TransferPopup::Panel(const char* name) const {
    Node* tab = TryFind(name);
    return tab ? *tab : Find("Scroll/ScrollPanel").Find(name);
}

void TransferPopup::OnCreate() {
    // A mail address is typed as it stands: the refused characters are told when it is sent.
    for (Node* field : {&Panel("transfer").Find("transfer_input_id"), &Panel("register").Find("register_input_id")}) {
        field->Get<TextInput>().limit = 0;
    }
    Node& reg = Panel("register");
    reg.Find("check_box_newsletter").SetActive(true);
    reg.Find("check_box_transfer").SetActive(true);
    reg.Find("Privacy").SetActive(true);
    reg.Find("RegisterButton").position = {0, -390};
    reg.Find("CautionBlock").position = {0, -220};
    // A new device comes here from the start, an old one from my page.
    const bool isNewDevice = Scene::Name() == ToString(SceneName::TopScene);
    // One side is shown together with its tab and the other is hidden. OnChangeButton relies on
    // this, since it reads only the transfer panel to learn which side is up.
    Panel("transfer").SetActive(isNewDevice);
    Panel("tab_transfer").SetActive(isNewDevice);
    reg.SetActive(!isNewDevice);
    Panel("tab_register").SetActive(!isNewDevice);
}

void TransferPopup::OnStart() {
    Panel("register").Find<Label>("CautionBlock/Caution").SetText(Message::TransferRegisterCausion);
    // Only the address was kept, so the password of an unfinished take-over has to be typed again.
    // The field is filled even if the register side is the one on show.
    if (const std::string mail = UnconfirmedMail(); !mail.empty()) {
        Panel("transfer").Find<TextInput>("transfer_input_id").SetValue(mail);
    }
    StartTask(checkUserTransferStatus());
}

// Both tick marks are drawn from the flags on each update, so the handlers and the server's reply
// need only change a flag.
void TransferPopup::OnUpdate() {
    Node& reg = Panel("register");
    reg.Find<Sprite>("check_box_newsletter").SetSprite(mag_reg_flag != 0 ? BUTTON_CHECK_NAME : BUTTON_BOX_NAME);
    reg.Find<Sprite>("check_box_transfer").SetSprite(transfer_check_flag != 0 ? BUTTON_CHECK_NAME : BUTTON_BOX_NAME);
}

Task TransferPopup::checkUserTransferStatus() {
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_USER_TRANSFER_STATUS, Json::Object());
    // The result is not looked at: the members themselves tell, and the field below is filled only
    // if is_registered is set.
    ReadReply(reply, [this](const Json& data) {
        data.Optional("private_code", private_code);
        data.Optional("is_registered", is_registered);
        data.Optional("mail_address", mail_address);
        data.Optional("mag_reg_flag", mag_reg_flag);
    });
    if (is_registered) Panel("register").Find<TextInput>("register_input_id").SetValue(mail_address);
}

void TransferPopup::OnChangeButton() {
    // Read before anything is switched: if the transfer side is up now, the register side comes
    // next, and the four calls below follow from this one value.
    const bool toRegister = Panel("transfer").IsActiveSelf();
    Panel("transfer").SetActive(!toRegister);
    Panel("tab_transfer").SetActive(!toRegister);
    Panel("register").SetActive(toRegister);
    Panel("tab_register").SetActive(toRegister);
    // Both sides may share the scroll panel, so the side that appears starts from the top and not
    // from where the other was left.
    Find<ScrollView>("Scroll/ScrollPanel").ResetPosition();
}

void TransferPopup::OnCheckMagReg() {
    // Stays a number because it is posted as it is. 0 becomes 1, and any other value, also one
    // from the server's reply, becomes 0.
    mag_reg_flag = mag_reg_flag == 0 ? 1 : 0;
}

// Unticking the box moves both passwords into members, empties the fields and locks them; ticking
// it again brings the passwords back. With "abc123" typed, unticking leaves the field showing the
// notice while input_password_label holds "abc123", and OnRegisterButton reads it from there.
void TransferPopup::OnCheckTransfer() {
    Node& reg = Panel("register");
    transfer_check_flag = transfer_check_flag == 0 ? 1 : 0;
    const bool isOn = transfer_check_flag == 1;
    for (auto [field, saved] : {std::pair{"register_input_password", &input_password_label},
                                {"register_input_password_confirm", &input_confirm_label}}) {
        auto& input = reg.Find<TextInput>(field);
        auto& label = reg.Find<Label>(std::string(field) + "/Label");
        if (!isOn) {
            *saved = input.Value();
            // The saved text has to be taken before this, and the field has to be empty for the
            // hint to show.
            input.SetValue("");
            input.hintColor = Color::Gray();  // before the hint, which takes the colour as it is shown
            input.SetHint(Message::PASSWORD_CANNNOT_BE_ENTERED);
        } else {
            input.SetHint("");
            input.SetValue(*saved);
            // Undoes the grey that the notice gave to the text.
            label.color = DEFAULT_TEXT_COLOR;
        }
        input.SetEnabled(isOn);
    }
}

Task TransferPopup::OnRegisterButton() {
    // Started and not awaited, so the log request does not hold up the form and can outlive it.
    StartResidentTask(
        LogCallDao::DoLogCallPostAPI(Format(Message::TapTransfer, "Register"), LogCallDao::LOG_TYPE::TAPLOG, 1));
    const Node& reg = Panel("register");
    const std::string mail = Value(reg.Find("register_input_id"));
    // With the box off the field shows its notice, and what was typed before is what goes.
    const std::string password =
        transfer_check_flag == 1 ? Value(reg.Find("register_input_password")) : input_password_label;
    // Empty while the box is unticked, which does no harm because IsRegistrable then leaves the
    // passwords out.
    const std::string confirm = Value(reg.Find("register_input_password_confirm"));
    if (!IsRegistrable(mail, password, confirm, transfer_check_flag == 1)) {
        {
            Inform(Message::TransferInfoErrorMessage);
            co_return;
        }
    }
    // Address and password were copied out of the fields before this wait, so what the reader
    // confirms is what is sent. Answer::Left is the first of the two buttons, here Yes.
    const auto answer =
        co_await Ask(Format(Message::RegisterConfirmMessage, mail, Masked(password)), Message::Yes, Message::No);
    if (answer == Answer::Left) co_await registTransferInfo("", password, mail);
}

// True means that an answer was read, not that the address may be used: the caller has to look at
// is_valid_mail_address next. The arguments are taken by value because the coroutine still exists
// after its caller's statement has been suspended.
TaskOf<bool> TransferPopup::checkUserTransferInfo(std::string privateCode, std::string password,
                                                  std::string mailAddress) {
    // No answer is no verdict: an earlier call's flags must not stand for this one.
    is_valid_private_code = is_valid_password = is_valid_mail_address = false;
    const auto reply = co_await CommonWebRequest::Api(
        KestleConfig::API_CHECK_USER_TRANSFER_INFO,
        {{"private_code", privateCode}, {"password", password}, {"mail_address", mailAddress}});
    co_return ReadReply(reply, [this](const Json& data) {
        data.Optional("is_valid_private_code", is_valid_private_code);
        data.Optional("is_valid_password", is_valid_password);
        data.Required("is_valid_mail_address", is_valid_mail_address);  // the verdict that counts
    });
}

Task TransferPopup::registTransferInfo(std::string privateCode, std::string password, std::string mailAddress) {
    // A second tap while a request is under way is dropped. The test must come before the
    // BusyScope, which sets the same flag; the scope then holds it across the waits until the
    // coroutine ends on any path.
    if (isSending_) co_return;
    const BusyScope sending(isSending_);
    Json post{{"private_code", privateCode},
              {"password", password},
              {"mail_address", mailAddress},
              {"mag_reg_flag", mag_reg_flag},
              {"transfer_check_flag", transfer_check_flag}};
    // Without a password there is nothing to check first, and the registration is posted directly.
    if (transfer_check_flag == 1) {
        if (!co_await checkUserTransferInfo(privateCode, password, mailAddress)) {
            {
                Inform(Message::TransferCheckNoAnswerMessage);
                co_return;
            }
        }
        // Read only after a call that returned true; before that, false could also mean that no
        // answer came.
        if (!is_valid_mail_address) {
            Inform(Message::TransferMailAddressDuplicateMessage);
            co_return;
        }
    }
    if (!co_await CommonWebRequest::Api(KestleConfig::API_USER_TRANSFER_INFO_REGISTER, post)) co_return;
    // The members change only after the server has accepted, so a failed request leaves the
    // earlier address and registration state standing.
    mail_address = mailAddress;
    is_registered = true;
    Inform(Message::RegisterTransferIdCompleteMessage);
}

Task TransferPopup::OnSubmitButton() {
    StartResidentTask(
        LogCallDao::DoLogCallPostAPI(Format(Message::TapTransfer, "Submit"), LogCallDao::LOG_TYPE::TAPLOG, 1));
    const Node& panel = Panel("transfer");
    const std::string mail = Value(panel.Find("transfer_input_id"));
    const std::string password = Value(panel.Find("transfer_input_password"));
    // Only asks that both fields be filled, without the character and length rules of the register
    // side; whether they belong to an account is for the service to decide.
    if (mail.empty() || password.empty()) {
        Inform(Message::TransferInfoNotInputMessage);
        co_return;
    }
    const auto answer = co_await Ask(Format(Message::TransferConfirmMessage, mail), Message::Yes, Message::No);
    if (answer == Answer::Left) co_await callTransferAPI("", password, mail);
}

Task TransferPopup::callTransferAPI(std::string privateCode, std::string password, std::string mail) {
    if (isSending_) co_return;
    const BusyScope sending(isSending_);
    // Each round stores the address, sends the request and leaves on a verdict; another round
    // follows only if none was heard and the reader chooses to retry. If the first request goes
    // unanswered and the second succeeds, OnTransferResult runs once, with the second outcome.
    for (;;) {
        // Kept until a verdict comes, so that a start after the app was stopped meanwhile offers to finish it.
        Tarnix::TXPermanentData::SetData(kUnconfirmedKey, mail);
        // Written out before the request goes, since the app may be stopped while it waits.
        Prefs::Save();
        const Tarnix::ApiOutcome outcome =
            co_await Tarnix::TXTransferUtility::StartTransfer(privateCode, password, mail);
        if (!IsUnheard(outcome)) {
            // A refusal ends the take-over, so its address is dropped. After a success there is
            // nothing left to drop, because the whole store has been cleared.
            if (!outcome.success) ForgetUnconfirmed();
            OnTransferResult(outcome, password);
            co_return;
        }
        // The service may have moved the account already and told the other device so: only this device can still
        // take it, by asking again with the same address and password.
        const auto answer = co_await Ask(Message::TransferUnheardMessage, Message::ApiErrorButtonRetry, Message::Close);
        // Closing keeps the stored address, so UnconfirmedMail still reports the take-over and the
        // next opening of the form fills it in.
        if (answer != Answer::Left) co_return;
    }
}

std::string TransferPopup::UnconfirmedMail() {
    return Tarnix::TXPermanentData::GetData(kUnconfirmedKey);
}

void TransferPopup::ForgetUnconfirmed() {
    // Emptied rather than deleted, so that the settings' backup forgets it too.
    Tarnix::TXPermanentData::SetData(kUnconfirmedKey, "");
}

// Tells a missing answer from a refusal, which decides whether callTransferAPI offers a retry. A
// success and an Exception status are never unheard. Otherwise data that is no object, or an
// object with none of the three fields, counts as unheard, while an object that holds only
// `error_flag` is a verdict.
bool TransferPopup::IsUnheard(const Tarnix::ApiOutcome& outcome) {
    // A transfer already running is refused before anything is sent.
    if (outcome.success || outcome.errorStatus == Tarnix::ErrorStatus::Exception) return false;
    // A refusal that names its reason, or a deleted account, is a verdict as much as the status is.
    const Json& data = outcome.data;
    return !data.IsObject() || !(data.Has("status") || data.Has("error_flag") || data.Has("user_delete_flag"));
}

void TransferPopup::OnTransferResult(const Tarnix::ApiOutcome& outcome, const std::string& password) {
    // Restart is passed as the close action, so the app goes back to the top scene only after the
    // reader has dismissed the message.
    if (outcome.success) return Inform(Message::TransferCompleteMessage, TransferDone::Restart);
    const Json& data = outcome.data;
    // Has to come before the fields are read, since a failure can arrive without an object.
    if (!data.IsObject()) return Inform(Message::TransferFailedMessage);
    data.Optional("error_flag", errorFlag);
    data.Optional("error_message", message);
    // Tested before the error text is used: a deleted account leads to the restore scene even if
    // the reply also carries a message.
    if (data.Get<int>("user_delete_flag", 0) == 1) {
        // Without the account's code, null or missing, the restore would have nothing to bring back.
        if (!data["private_code"].IsString()) return Inform(Message::TransferFailedMessage);
        ClosePopup();
        // The code, the password and the restore type are put into the session before the scene is
        // loaded, so they are there when it starts.
        SessionData::Set(SessionDataKey::PRIVATE_CODE, data["private_code"].AsString());
        SessionData::Set(SessionDataKey::PASSWORD, password);
        SessionData::Set(SessionDataKey::RESTORE_TYPE, 2);
        // Started on the scene and not on this popup, which was closed a few lines above.
        Scene::StartTask(CommonSceneManager::LoadScene(SceneName::UserRestoreScene));
        return;
    }
    // The server's own text is shown only if error_flag is 1 and the text is not empty; error_flag
    // 1 with an empty message gives the general failure text.
    Inform(errorFlag == 1 && !message.empty() ? message : std::string(Message::TransferFailedMessage));
}

void TransferPopup::OnCloseButton() {
    ClosePopup();
}

// Uses nothing of the popup, so it can run after the form has gone. What belonged to the account
// before the transfer is cleared first, and the top scene is loaded last, so that it starts
// without it.
void TransferDone::Restart() {
    KeyChainHelper::SaveZimvoUid();
    ShortCutStoryHelper::RemoveStory();
    PrefsSaveJsonData::Delete();  // the backup of the account that went
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TopScene));
}
