#include "framework/device/TXPlatformAccount.h"

#include "framework/api/TXHttpWebRequest.h"
#include "platform/core/Task.h"
#include "platform/data/Text.h"
#include "platform/io/Settings.h"

namespace Tarnix::TXPlatformAccount {
namespace {

constexpr char kProviderSetting[] = "PLATFORM_ACCOUNT_API";
constexpr char kNoSignIn[] = "this device has no platform account to sign in with";

// A static inside the function is made on first use, so a source can be set even while other
// statics are being initialised.
std::function<std::unique_ptr<Manager>()>& Source() {
    static std::function<std::unique_ptr<Manager>()> source;
    return source;
}

bool HasProvider() {
    return Settings::Has(kProviderSetting) && !Settings::Text(kProviderSetting).empty();
}

/// The answers that came for one manager, handed over when it is pumped. A task that answers after the manager has
/// gone leaves its answer here, where nothing runs it.
using Answers = std::vector<std::function<void()>>;

// A code other than 0 decides the text. The exception, or the message without one, is used only
// when there is no code.
std::string Reason(const ApiErrorInfo& error) {
    if (error.code != 0) return "the provider answered with the status " + std::to_string(error.code);
    return "the provider could not be reached: " + error.exception.value_or(error.message);
}

Task AskState(std::shared_ptr<Answers> answers, std::string userId, std::function<void(CredentialState)> done,
              std::function<void(Error)> failed) {
    // For the user "abc" the address ends in "/credential_state.php?user_id=abc".
    TXHttpWebRequest request(Settings::Text(kProviderSetting) + "/credential_state.php", {}, {{"user_id", userId}});
    const ApiResponseInfo response = co_await request.PlainConnectStartAsync();
    // The queued function holds copies, because this task's locals are gone by the time `Update`
    // runs it.
    const auto fail = [&](std::string reason) { answers->push_back([failed, reason] { failed(reason); }); };
    if (!response.result) co_return fail(Reason(response.errorInfo));
    // A plain answer arrives as one JSON string holding the body, so the object inside still has
    // to be parsed.
    const std::optional<Json> answer =
        response.data.IsString() ? Json::TryParse(response.data.AsString()) : std::nullopt;
    if (!answer || !answer->IsObject() || !(*answer)["state"].IsString())
        co_return fail("the provider's answer is unreadable");
    const std::string state = (*answer)["state"].AsString();
    // Stays empty for any other word, and the match is exact: "Revoked" is reported as a failure,
    // not taken for a state.
    std::optional<CredentialState> told;
    if (state == "revoked") told = CredentialState::Revoked;
    if (state == "authorized") told = CredentialState::Authorized;
    if (state == "not_found") told = CredentialState::NotFound;
    if (state == "transferred") told = CredentialState::Transferred;
    if (!told) co_return fail("the provider named no state it has: " + state);
    answers->push_back([done, state = *told] { done(state); });
}

/// The desktop's stand-in: its provider tells of accounts, and nobody can sign in.
class StandIn final : public Manager {
public:
    void Update() override {
        // The list is emptied before any answer runs. A callback that signs in again adds to the
        // new list, and is answered at the next `Update` without disturbing this loop.
        for (const auto& answer : std::exchange(*answers_, {})) answer();
    }

    void SignIn(Scopes, std::function<void(Credential)>, std::function<void(Error)> failed) override {
        // Queued and not called on the spot, so that the caller never gets its failure before
        // `SignIn` has returned.
        answers_->push_back([failed] { failed(kNoSignIn); });
    }

    void QuickSignIn(std::function<void(Credential)>, std::function<void(Error)> failed) override {
        answers_->push_back([failed] { failed(kNoSignIn); });
    }

    void GetCredentialState(std::string userId, std::function<void(CredentialState)> done,
                            std::function<void(Error)> failed) override {
        StartResidentTask(AskState(answers_, std::move(userId), std::move(done), std::move(failed)));
    }

    void SetCredentialsRevoked(std::function<void(std::string)>) override {}

private:
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
};

/// Han, kana and hangul, whose names put the family first.
bool IsEastAsian(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FA1F);
}

bool IsEastAsian(const std::string& part) {
    // The ranges are of code points, so the UTF-8 text is decoded first. One matching letter is
    // enough for the whole part.
    const std::u32string letters = Text::CodePoints(part);
    return !letters.empty() && std::ranges::any_of(letters, [](char32_t c) { return IsEastAsian(c); });
}

}  // namespace

bool IsSupported() {
    // A source counts without being called, so `CreateManager` can still give null if the source
    // does.
    return Source() ? true : HasProvider();
}

std::unique_ptr<Manager> CreateManager() {
    if (Source()) return Source()();
    if (!HasProvider()) return nullptr;
    return std::make_unique<StandIn>();
}

void SetSource(std::function<std::unique_ptr<Manager>()> source) {
    // An empty function takes the source away, and the provider setting decides again.
    Source() = std::move(source);
}

std::string FormatFullName(const PersonName& name) {
    // One of the two names is enough to put the family first, even if the other is in Latin
    // letters.
    const bool familyFirst = IsEastAsian(name.familyName) || IsEastAsian(name.givenName);
    const std::vector<const std::string*> order =
        familyFirst
            ? std::vector{&name.namePrefix, &name.familyName, &name.middleName, &name.givenName, &name.nameSuffix}
            : std::vector{&name.namePrefix, &name.givenName, &name.middleName, &name.familyName, &name.nameSuffix};
    std::string text;
    for (const std::string* part : order) {
        const std::string trimmed = Text::Trim(*part);
        // Blank parts leave no stray space, and a name with nothing but blanks gives the empty
        // text.
        if (trimmed.empty()) continue;
        // No space goes between two East Asian parts: "Dr.", "山田" and "太郎" give "Dr. 山田太郎", since
        // the text so far counts as East Asian once it holds "山田".
        if (!text.empty() && !(familyFirst && IsEastAsian(trimmed) && IsEastAsian(text))) text += ' ';
        text += trimmed;
    }
    return text;
}

}  // namespace Tarnix::TXPlatformAccount
