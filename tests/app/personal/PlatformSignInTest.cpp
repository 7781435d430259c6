// Linking the data to a platform account and watching the link, with a platform service of the test's own.
#include <variant>

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/account/AppleSignInDao.h"
#include "app/personal/account/AppleSignInManager.h"
#include "app/personal/account/TrasferSelectionPopup.h"
#include "framework/device/TXPlatformAccount.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/io/Settings.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"

namespace {

namespace Account = Tarnix::TXPlatformAccount;
using Account::Credential;
using Account::CredentialState;
using Account::Error;
using namespace SessionDataKey;

using Answers = std::vector<std::function<void()>>;

/// What the platform answers, set by the test before it is asked; each answer comes in the asking manager's next pump.
struct FakePlatform {
    std::variant<Credential, Error> signIn = Error("declined"), quickSignIn = Error("nothing kept");
    std::variant<CredentialState, Error> state = CredentialState::Authorized;
    std::vector<std::string> asked;
    std::vector<std::pair<std::shared_ptr<Answers>, std::function<void(std::string)>>> revokedWatchers;

    void Revoke(const std::string& notice) {
        for (auto& [answers, told] : revokedWatchers) answers->push_back([told, notice] { told(notice); });
    }
};

class FakeManager final : public Account::Manager {
public:
    explicit FakeManager(FakePlatform& platform) : platform_(platform) {}

    void Update() override {
        for (const auto& answer : std::exchange(*answers_, {})) answer();
    }
    void SignIn(Account::Scopes scopes, std::function<void(Credential)> done,
                std::function<void(Error)> failed) override {
        platform_.asked.push_back(std::string("sign in") + (scopes.fullName ? " name" : "") +
                                  (scopes.email ? " email" : ""));
        Answer(platform_.signIn, std::move(done), std::move(failed));
    }
    void QuickSignIn(std::function<void(Credential)> done, std::function<void(Error)> failed) override {
        platform_.asked.push_back("quick sign in");
        Answer(platform_.quickSignIn, std::move(done), std::move(failed));
    }
    void GetCredentialState(std::string userId, std::function<void(CredentialState)> done,
                            std::function<void(Error)> failed) override {
        platform_.asked.push_back("state of " + userId);
        Answer(platform_.state, std::move(done), std::move(failed));
    }
    void SetCredentialsRevoked(std::function<void(std::string)> revoked) override {
        platform_.revokedWatchers.emplace_back(answers_, std::move(revoked));
    }

private:
    template <class T>
    void Answer(const std::variant<T, Error>& answer, std::function<void(T)> done, std::function<void(Error)> failed) {
        answers_->push_back([answer, done, failed] {
            if (const T* value = std::get_if<T>(&answer)) return done(*value);
            failed(std::get<Error>(answer));
        });
    }

    FakePlatform& platform_;
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
};

Credential Linked(std::string email = "mia@mail.example",
                  Account::PersonName name = {.givenName = "Mia", .familyName = "Lane"}) {
    return {.userId = "pa.7", .identityToken = {'t', 'o', 'k'}, .email = std::move(email), .fullName = std::move(name)};
}

class PlatformSignInTest : public CoreTest {
protected:
    PlatformSignInTest() {
        RegisterReader();
        Settings::Set("DEVELOPMENT_BUILD", true);
        Account::SetSource([this] { return std::make_unique<FakeManager>(platform); });
    }

    TrasferSelectionPopup& OpenChoices() {
        auto& popup = CommonPopupManager::ShowPopup<TrasferSelectionPopup>(KestleConfig::POPUP_TRANSFER_SELECTION);
        popup.ShowPopup();
        RunFrames(2);
        return popup;
    }

    /// The sign-in calls' posts, without the fields that every call carries.
    std::vector<Json> SignInPosts() const {
        std::vector<Json> posts;
        for (const Json& call : service.Calls(KestleConfig::API_POST_APPLE_SIGNIN)) {
            Json post;
            for (const char* key : {"apple_user_id", "apple_login_state", "identity_token", "email", "full_name"}) {
                if (call["params"].Has(key)) post.Set(key, call["params"][key].ToText());
            }
            posts.push_back(post);
        }
        return posts;
    }

    static bool ChoicesShown() {
        const Node* top = CommonPopupManager::TopPopup();
        return top && top->TryGet<TrasferSelectionPopup>();
    }

    FakePlatform platform;
};

// A credential from the sign-in goes to the server with the e-mail address only when it is new, and the name only when
// it has one. The screen is closed in the frame after the credential came.
TEST_F(PlatformSignInTest, TheSignInSendsTheCredentialsAccountWithWhatIsNewOfIt) {
    const struct Case {
        Credential credential;
        const char* linkedEmail;
        const char* post;
    } cases[] = {
        {Linked(), "",
         R"({"apple_user_id":"pa.7","apple_login_state":"1","identity_token":"tok","email":"mia@mail.example",)"
         R"("full_name":"Mia Lane"})"},
        {Linked("mia@mail.example", {}), "mia@mail.example",
         R"({"apple_user_id":"pa.7","apple_login_state":"1","identity_token":"tok"})"},
        {Linked("", {.namePrefix = " "}), "",
         R"({"apple_user_id":"pa.7","apple_login_state":"1","identity_token":"tok"})"},
        {{.userId = "pa.8"}, "", R"({"apple_user_id":"pa.8","apple_login_state":"1"})"},
    };
    for (const Case& c : cases) {
        service.Command("forget-calls");
        platform.asked.clear();
        SessionData::Set(APPLE_EMAIL, std::string(c.linkedEmail));
        platform.signIn = c.credential;
        TrasferSelectionPopup& popup = OpenChoices();
        popup.SignInWithApple();
        EXPECT_EQ(platform.asked, std::vector<std::string>{"sign in name email"});
        RunFrames(1);  // the pump hands the credential over
        EXPECT_TRUE(ChoicesShown());
        RunSeconds(2);
        EXPECT_FALSE(ChoicesShown());
        ASSERT_EQ(SignInPosts().size(), 1u) << c.post;
        EXPECT_EQ(SignInPosts()[0].Dump(), c.post);
        CommonPopupManager::ClosePopup();  // the answer of the local service, which links nothing
        RunSeconds(2);
    }
    EXPECT_EQ(SessionData::Get(APPLE_IDENTITY_TOKEN), "tok");  // the last token stays: a credential without one
}

// What the server answers decides what the reader is told: a failure says so, a link is kept and told with its
// notice, and an account linked already or any other answer shows nothing. A call that fails before any answer counts
// as a failure.
TEST_F(PlatformSignInTest, TheServersVerdictOnTheLinkIsToldOrKept) {
    const struct Case {
        const char* fault;
        const char* shown;
        bool isDone;
    } cases[] = {
        {"patch apple_regist_status 0", "[0e1438]Data cannot be transferred to your current device.", false},
        {"patch apple_regist_status 3", "[0e1438]Data cannot be transferred to your current device.", false},
        {"", "[0e1438]Data cannot be transferred to your current device.", false},  // the local service links nothing
        {"patch apple_regist_status 2", "", false},
        {"patch apple_regist_status 7", "", false},
        {"patch apple_regist_status 1", "Linked", true},
    };
    platform.signIn = Linked();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Tarnix::TXPermanentData::Delete(PrefsDataKey::APPLE_SIGN_IN_HAVE_DONE);
        if (*c.fault)
            service.Command(std::string("fail ") + KestleConfig::API_POST_APPLE_SIGNIN + " " + c.fault + " times 1");
        OpenChoices().SignInWithApple();
        RunSeconds(2);
        EXPECT_FALSE(ChoicesShown());
        Node* top = CommonPopupManager::TopPopup();
        EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::APPLE_SIGN_IN_HAVE_DONE), c.isDone ? "1" : "");
        if (!*c.shown) {
            EXPECT_EQ(top, nullptr);
        } else if (c.isDone) {
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->Find<Label>("Title").PlainText(), c.shown);
            Press("OK");
            RunSeconds(1);
            EXPECT_EQ(CommonPopupManager::TopPopup(), nullptr);
        } else {
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->Find<Label>("Label").Text(), c.shown);
            EXPECT_EQ(top->Find<Label>("Label").fontSize, 20);
            EXPECT_FALSE(top->Find("CloseButton").IsActiveSelf());
            CommonPopupManager::ClosePopup();
            RunSeconds(1);
        }
    }
}

// The quick sign-in comes 0.3 s after it is asked for; only a platform account's credential is linked, and a failed
// sign-in of either kind is logged and changes nothing.
TEST_F(PlatformSignInTest, AQuickSignInWaitsAndLinksOnlyAPlatformAccount) {
    TrasferSelectionPopup& popup = OpenChoices();
    platform.quickSignIn = Credential{.kind = Credential::Kind::SavedPassword, .userId = "mia"};
    popup.StartTask(popup.QuickLoginCheck());
    RunSeconds(0.25);
    EXPECT_TRUE(platform.asked.empty());
    RunSeconds(0.1);
    EXPECT_EQ(platform.asked, std::vector<std::string>{"quick sign in"});
    RunSeconds(1);
    EXPECT_TRUE(ChoicesShown());

    testing::internal::CaptureStderr();
    platform.quickSignIn = Error("nothing kept");
    popup.AttemptQuickLogin();
    popup.SignInWithApple();
    RunSeconds(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr("warning: Quick Login Failed nothing kept\n"),
                               testing::HasSubstr("warning: Sign in with Apple failed declined\n")));
    EXPECT_TRUE(ChoicesShown());
    EXPECT_TRUE(SignInPosts().empty());

    platform.quickSignIn = Linked();
    popup.StartTask(popup.QuickLoginCheck());
    RunSeconds(2);
    EXPECT_FALSE(ChoicesShown());
    ASSERT_EQ(SignInPosts().size(), 1u);
    EXPECT_EQ(SignInPosts()[0]["apple_user_id"].ToText(), "pa.7");
}

// Without the platform's service the sign-in asks nothing, and says why in the log.
TEST_F(PlatformSignInTest, WithoutTheServiceNothingIsAsked) {
    Account::SetSource({});
    Settings::Set("PLATFORM_ACCOUNT_API", std::string());
    TrasferSelectionPopup& popup = OpenChoices();
    EXPECT_TRUE(SessionData::Get(APPLE_SIGN_IN_UNSUPPORT));
    testing::internal::CaptureStderr();
    popup.SignInWithApple();
    popup.AttemptQuickLogin();
    RunSeconds(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr("warning: Sign in with Apple failed "),
                               testing::HasSubstr("warning: Quick Login Failed ")));
    EXPECT_TRUE(ChoicesShown());
    EXPECT_TRUE(SignInPosts().empty());
}

// The watch unlinks a link that stands once the platform says it was revoked or is unknown, or cannot say; a notice of
// revoked accounts does the same. What is logged names the platform's own words.
TEST_F(PlatformSignInTest, TheWatchUnlinksWhatThePlatformDoesNotVouchFor) {
    const struct Case {
        std::variant<CredentialState, Error> state;
        const char* linked;
        bool isUnlinked;
        const char* logged;
    } cases[] = {
        {CredentialState::Authorized, "pa.7", false, ""},
        {CredentialState::Transferred, "pa.7", false, ""},
        {CredentialState::Revoked, "pa.7", true, ""},
        {CredentialState::NotFound, "pa.7", true, ""},
        {Error("offline"), "pa.7", true, "warning: Error while trying to get credential state offline\n"},
        {CredentialState::Revoked, "0", false, ""},
    };
    service.Command("set platformAccount.id pa.7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        service.Command("forget-calls");
        platform.asked.clear();
        platform.state = c.state;
        SessionData::Set(APPLE_USER_ID, std::string(c.linked));
        SessionData::Set(APPLE_EMAIL, std::string("mia@mail.example"));
        testing::internal::CaptureStderr();
        Node& watch = Node::Create("Watch");
        watch.Add<AppleSignInManager>();
        RunSeconds(2);
        const std::string logged = testing::internal::GetCapturedStderr();
        if (*c.logged)
            EXPECT_THAT(logged, testing::HasSubstr(c.logged));
        else
            EXPECT_THAT(logged, testing::Not(testing::HasSubstr("credential state")));
        EXPECT_FALSE(SessionData::Get(APPLE_SIGN_IN_UNSUPPORT));
        EXPECT_EQ(platform.asked.size(), std::string(c.linked) == "0" ? 0u : 1u);
        if (c.isUnlinked) {
            ASSERT_EQ(SignInPosts().size(), 1u);
            EXPECT_EQ(SignInPosts()[0].Dump(), R"({"apple_user_id":"pa.7","apple_login_state":"0"})");
            EXPECT_EQ(SessionData::Get(APPLE_USER_ID), "0");
            EXPECT_EQ(SessionData::Get(APPLE_EMAIL), "");
        } else {
            EXPECT_TRUE(SignInPosts().empty());
            EXPECT_EQ(SessionData::Get(APPLE_USER_ID), c.linked);
        }
        EXPECT_EQ(CommonPopupManager::TopPopup(), nullptr);
        watch.Destroy();
        RunFrames(2);
        service.Command("set platformAccount.id pa.7");
    }

    // Told of revoked accounts later on, it unlinks the link that stands then, and only that.
    platform.state = CredentialState::Authorized;
    SessionData::Set(APPLE_USER_ID, std::string("pa.7"));
    Node& watch = Node::Create("Watch");
    watch.Add<AppleSignInManager>();
    RunSeconds(1);
    service.Command("forget-calls");
    testing::internal::CaptureStderr();
    platform.Revoke("credentials revoked");
    RunSeconds(2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("Received revoked callback credentials revoked\n"));
    ASSERT_EQ(SignInPosts().size(), 1u);
    EXPECT_EQ(SessionData::Get(APPLE_USER_ID), "0");
    platform.Revoke("again");
    RunSeconds(2);
    EXPECT_EQ(SignInPosts().size(), 1u);
}

// A failed unlink keeps the link, also after an earlier call of the run that answered 1: the verdict is this call's.
TEST_F(PlatformSignInTest, AFailedUnlinkKeepsTheLinkWhateverAnEarlierCallAnswered) {
    service.Command(std::string("fail ") + KestleConfig::API_POST_APPLE_SIGNIN +
                    " patch apple_regist_status 1 times 1");
    Await(AppleSignInDao::Using({{"apple_user_id", "pa.7"}, {"apple_login_state", AppleSignInManager::SIGN_IN}}));
    ASSERT_EQ(AppleSignInDao::AppleRegistStatus(), AppleSignInDao::AppleStatusRegistComplete);
    service.Command(std::string("fail ") + KestleConfig::API_POST_APPLE_SIGNIN + " http 500 times 9");
    SessionData::Set(APPLE_USER_ID, std::string("pa.7"));
    SessionData::Set(APPLE_EMAIL, std::string("mia@mail.example"));
    Node::Create("Watch").Add<AppleSignInManager>().CallAppleSignOutApi("pa.7");
    RunSeconds(2);
    GiveUp();
    RunSeconds(2);
    TakeFailures();
    EXPECT_EQ(AppleSignInDao::AppleRegistStatus(), AppleSignInDao::AppleStatusRegistError);
    EXPECT_EQ(SessionData::Get(APPLE_USER_ID), "pa.7");
    EXPECT_EQ(SessionData::Get(APPLE_EMAIL), "mia@mail.example");
}

}  // namespace

// The scene's watch is looked for once and then kept for as long as it lives, also while its node is hidden; once it
// has gone, the next is looked for.
TEST_F(PlatformSignInTest, TheWatchIsFoundOnceAndKeptWhileItLives) {
    const auto found = [] { return Ref<AppleSignInManager>(AppleSignInManager::Singleton()).Get(); };
    Node& first = Node::Create("Watch");
    auto& watch = first.Add<AppleSignInManager>();
    RunFrames(1);
    EXPECT_EQ(found(), &watch);
    first.SetActive(false);
    EXPECT_EQ(found(), &watch);
    first.Destroy();
    RunFrames(2);
    auto& next = Node::Create("Next").Add<AppleSignInManager>();
    RunFrames(1);
    EXPECT_EQ(found(), &next);
}
