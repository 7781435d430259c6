/*
 * Shows the reader's stored names and birthday in a form, and sends them to the service when OK is
 * pressed. The fields start from UserDao; on OK they are checked one after another, posted as one
 * request, and copied back to UserDao after the service has accepted them. The busy flag and the
 * disabled button keep a second press from starting another request while the first is under way.
 */
#include "app/personal/name/ProfilePopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/name/NameMessage.h"
#include "app/personal/name/NameRules.h"
#include "app/personal/terms/PolicyPopup.h"
#include "app/personal/terms/TermsMessage.h"
#include "platform/core/Scope.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

using namespace NameRules;

REGISTER_COMPONENT(ProfilePopup);

void ProfilePopup::Describe(Binder<ProfilePopup>& bind) {
    bind.Handler("OnPressOkButton", &ProfilePopup::OnPressOkButton);
    bind.Handler("OnPrivacyLink", &ProfilePopup::OnPrivacyLink);
    bind.Handler("OnCloseButton", &ProfilePopup::OnCloseButton);
}

void ProfilePopup::OnStart() {
    Find<Label>("Title").SetText(Message::ProfileLabel);
    Find<Label>("Attention").SetText(Message::AttentionMessage);
    Find<Label>("BirthDay").SetText(Message::BirthDay);
    Find<Label>("OkButton/Label").SetText(Message::Registration);

    const auto fill = [&](const char* name, const char* caption, int limit, std::string_view value) {
        Field(name).Find<Label>("Caption").SetText(caption);
        Field(name).limit = limit;
        Field(name).SetValue(value);
    };
    // The stored number is cut by position: 19900205 gives 1990, 02 and 05. Any other length, such
    // as the single digit of 0, is replaced by eight blanks, because substr would throw when asked
    // to start beyond the end of a shorter text.
    std::string birthday = std::to_string(UserDao::birthDay);
    if (birthday.size() != 8) birthday.assign(8, ' ');  // a field for digits takes no blanks
    fill("NickName", Message::NickName, MAX_CHAR_CAPITAL, UserDao::nickName);
    fill("FirstName", Message::FirstName, MAX_CHAR_CAPITAL, UserDao::firstName);
    fill("LastName", Message::LastName, MAX_CHAR_CAPITAL, UserDao::lastName);
    fill("Year", Message::BirthDayYear, 4, birthday.substr(0, 4));
    fill("Month", Message::BirthDayMonth, 2, birthday.substr(4, 2));
    fill("Day", Message::BirthDayDay, 2, birthday.substr(6, 2));
}

TextInput& ProfilePopup::Field(std::string_view name) const {
    return Find<TextInput>(name);
}

std::optional<int> ProfilePopup::Birthday() const {
    return ParseBirthday(Field("Year").Value(), Field("Month").Value(), Field("Day").Value());
}

const char* ProfilePopup::FindProblem() const {
    const std::string& nick = Field("NickName").Value();
    const std::string& last = Field("LastName").Value();
    const std::string& first = Field("FirstName").Value();
    if (!IsWellFormed(nick)) return Message::NickNameInputError;
    if (!IsWellFormed(last)) return Message::NameInputError;
    if (!IsWellFormed(first)) return Message::FirstNameInputError;
    if (!Birthday()) return Message::BirthDayInputError;
    // One check serves all three names, since the joined text is plain ASCII exactly when each
    // part is. It comes last, so a name with a more specific fault gets its own message first.
    return IsAscii(nick + last + first) ? nullptr : Message::NameWidthError;
}

Task ProfilePopup::OnPressOkButton() {
    if (isRoll) co_return;
    // Lives as long as this coroutine, so the busy state also covers the time spent waiting for a
    // message or for the reply.
    BusyScope busy(isRoll);
    if (const char* problem = FindProblem()) co_return co_await CommonPopupManager::Tell(problem);
    // Sent once: the button takes no tap until the reader has closed what the call led to.
    Find<Button>("OkButton").SetEnabled(false);
    // Runs on success and on a failed call alike. The popup may be gone by the time the reply
    // arrives, so the button is held through a Ref and tested before use.
    const Finally enable([ok = Ref<Node>(&Find("OkButton"))] {
        if (ok) ok->Get<Button>().SetEnabled(true);
    });

    // Copies, not references: the reader can go on typing during the request, and what UserDao
    // takes afterwards must be what was sent.
    const std::string nick = Field("NickName").Value();
    const std::string first = Field("FirstName").Value();
    const std::string last = Field("LastName").Value();
    // Dereferenced without a test because FindProblem has just refused a birthday that does not
    // parse, and nothing has waited in between.
    const int birthday = *Birthday();
    Json post{{"nickname", nick}, {"first_name", first}, {"last_name", last}, {"birthday", birthday}};
    // Only a saved profile is called complete, and only then does the device take it as the reader's: telling of it
    // before the reply would report a failed save as done. A failed call leaves the form as it was typed, for another
    // try.
    if (!co_await CommonWebRequest::Api(KestleConfig::API_POST_PROFILE, post)) co_return;
    UserDao::nickName = nick;
    UserDao::firstName = first;
    UserDao::lastName = last;
    UserDao::birthDay = birthday;
    co_await CommonPopupManager::Tell(Message::NamePostComp);
}

void ProfilePopup::OnPrivacyLink() {
    CommonPopupManager::ShowPopup<PolicyPopup>(KestleConfig::POPUP_POLICY)
        .ShowPopup(KestleConfig::API_GET_PRIVACY_POLICY, Message::TitlePrivacyPolicyAgree);
}

void ProfilePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
