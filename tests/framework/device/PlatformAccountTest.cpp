/*
 * Checks how a person's name is put together for display, and how an account manager answers
 * through callbacks. The name cases are a plain table and need no service. The account test sets
 * one known user at the local service, asks about it through a fresh manager for each case, and
 * pumps that manager with Update to have the answer delivered.
 */
#include "framework/device/TXPlatformAccount.h"
#include "platform/io/Settings.h"
#include "tests/support/LocalService.h"

namespace {

namespace Account = Tarnix::TXPlatformAccount;
using Account::CredentialState;
using Account::PersonName;
using PlatformAccountTest = LocalServiceTest;

TEST(PlatformAccountNames, ReadAsTheirScriptWritesThem) {
    // Blank parts leave no gap, outer spaces are trimmed and a nickname alone gives an empty name.
    // The Han and Hangul names put the family name first, with no space: 花子 and 山田 give "山田花子".
    const struct {
        PersonName name;
        const char* text;
    } cases[] = {
        {{.givenName = "Mia", .familyName = "Lane"}, "Mia Lane"},
        {{.namePrefix = "Dr.", .givenName = "Mia", .middleName = "Rose", .familyName = "Lane", .nameSuffix = "Jr."},
         "Dr. Mia Rose Lane Jr."},
        {{.givenName = " Mia ", .familyName = "", .nickname = "Mimi"}, "Mia"},
        {{.givenName = "花子", .familyName = "山田"}, "山田花子"},
        {{.givenName = "민수", .familyName = "김"}, "김민수"},
        {{.nickname = "Mimi"}, ""},
        {{}, ""},
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(Account::FormatFullName(name), text) << text;
}

// The desktop's stand-in tells what its provider says of an account, and a provider that cannot be asked, or gives an
// answer that cannot be read, as an error with its reason. Nobody signs in on the desktop; without a provider there is
// no service.
TEST_F(PlatformAccountTest, TheDesktopsProviderTellsOfAccountsAndSignsNobodyIn) {
    RegisterReader();
    service.Command("set platformAccount.id pa.7");
    const struct {
        const char* fault;
        const char* userId;
        std::optional<CredentialState> state;
        const char* reason;
    } cases[] = {
        {"", "pa.7", CredentialState::Authorized, ""},
        {"", "pa.8", CredentialState::NotFound, ""},
        {"http 503", "pa.7", std::nullopt, "503"},
        {"garbage", "pa.7", std::nullopt, "unreadable"},
    };
    ASSERT_TRUE(Account::IsSupported());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // The fault is set for one call only, so it is used up by its own case and cannot spill
        // into the next.
        if (*c.fault)
            service.Command(std::string("fail /account_provider/credential_state.php ") + c.fault + " times 1");
        std::unique_ptr<Account::Manager> manager = Account::CreateManager();
        ASSERT_NE(manager, nullptr);
        // Both start unset, so a failure must leave told empty as well as fill error, and a
        // success the reverse.
        std::optional<CredentialState> told;
        std::string error;
        manager->GetCredentialState(
            c.userId, [&](CredentialState state) { told = state; }, [&](const std::string& reason) { error = reason; });
        // Gives the answer time to arrive, so that the check below shows it is held back until
        // Update.
        RunSeconds(1);
        EXPECT_FALSE(told);  // nothing until the pump
        manager->Update();
        EXPECT_EQ(told, c.state);
        if (*c.reason)
            EXPECT_THAT(error, testing::HasSubstr(c.reason));
        else
            EXPECT_EQ(error, "");
    }

    std::unique_ptr<Account::Manager> manager = Account::CreateManager();
    std::vector<std::string> errors;
    manager->SignIn(
        {.fullName = true, .email = true}, [](const Account::Credential&) { ADD_FAILURE(); },
        [&](const std::string& reason) { errors.push_back(reason); });
    manager->QuickSignIn([](const Account::Credential&) { ADD_FAILURE(); },
                         [&](const std::string& reason) { errors.push_back(reason); });
    manager->Update();
    EXPECT_EQ(errors.size(), 2u);
    // The size check above does not stop the test, so empty() must come first to keep errors[0] in
    // range.
    EXPECT_FALSE(errors.empty() || errors[0].empty());

    // This stays last, because the managers above can only be created while the service is
    // supported.
    Settings::Set("PLATFORM_ACCOUNT_API", std::string());
    EXPECT_FALSE(Account::IsSupported());
    EXPECT_EQ(Account::CreateManager(), nullptr);
}

}  // namespace
