/*
 * Takes a reader's account through its life against a local server: registration on the first
 * launch, the device calls of later launches, and the takeover of another account. Identity lives
 * in the permanent store, so the tests judge a step by what the store holds afterwards as well as
 * by the calls the server saw. Faults are set on the server by text commands before the call they
 * should hit. The last test keeps calls half done to check that each kind runs one at a time.
 */
#include "framework/account/TXDeviceCheck.h"
#include "framework/account/TXTransferUtility.h"
#include "framework/account/TXWakeUp.h"
#include "framework/api/TXHttpWebRequest.h"
#include "framework/store/TXPermanentData.h"
#include "platform/host/HostRecord.h"
#include "tests/support/LocalService.h"

namespace {

using namespace Tarnix;
using testing::ElementsAre;
using testing::IsEmpty;
using TXPermanentData::KEY;

constexpr char kRegistration[] = "/user_registration_api.php";
constexpr char kDevice[] = "/device_registration_api.php";
constexpr char kAdId[] = "/ad_registration_api.php";

struct AccountTest : LocalServiceTest {
    std::vector<ApiErrorInfo> failures;
    // Keeps failed attempts only, so an empty list means that no failure was reported, not that
    // the handler was called.
    const TXUserRegisterUtility::AttemptHandler keepFailures = [this](bool success, const Json&,
                                                                      const ApiErrorInfo& error) {
        if (!success) failures.push_back(error);
    };

    /// Leaves an account on the server that can be taken over, and gives its id.
    static std::string MakeOtherAccount() {
        RegisterReader();
        TXHttpWebRequest request("/api/user_transfer_info_register_api.php",
                                 {{"mail_address", "a@example.com"}, {"password", "right"}});
        EXPECT_TRUE(Await(request.ConnectOnceAsync()).result);
        // The id is read before the local account is deleted, since the caller registers a second
        // one and later compares against this first id.
        const std::string uid = TXPermanentData::GetData(KEY::UID);
        TXUserRegisterUtility::UserDelete();
        return uid;
    }

    static TaskOf<ApiOutcome> Transfer(const std::string& password) {
        return TXTransferUtility::StartTransfer("", password, "a@example.com");
    }
};

TEST_F(AccountTest, TheFirstLaunchRegistersAndLaterOnesUseTheReadersKey) {
    EXPECT_FALSE(Await(TXDeviceCheck::StartUpdate()).success);
    Await(TXWakeUp::StartTask(keepFailures));
    // No reader's key exists yet, so registration goes out under the default key. The device call
    // after it already uses the key that the registration brought.
    EXPECT_EQ(service.Calls(kRegistration).at(0)["key"].ToString(), "default");
    EXPECT_EQ(service.Calls(kDevice).at(0)["key"].ToString(), "reader");
    for (const char* path : {kRegistration, kDevice, kAdId}) {
        EXPECT_EQ(service.Calls(path).at(0)["params"]["device_uid"].ToString(), "");
    }
    EXPECT_THAT(TakePaths(), ElementsAre(kRegistration, kDevice, kAdId));
    EXPECT_THAT(HostRecord::SubjectsOf("LinkService::ReportUser"), IsEmpty());

    TXPermanentData::SetData("POLICY_VERSION", "1");
    // Without "times" the fault stays on, and the pattern covers both calls. The launch must still
    // make the two of them and report no failure to the handler.
    service.Command("fail /* http 500");
    Await(TXWakeUp::StartTask(keepFailures));
    // TakePaths emptied the server's record above, so index 0 is now the second launch's call. The
    // device id is filled in because POLICY_VERSION has been stored in between.
    EXPECT_NE(service.Calls(kDevice).at(0)["params"]["device_uid"].ToString(), "");
    EXPECT_THAT(TakePaths(), ElementsAre(kDevice, kAdId));
    EXPECT_THAT(HostRecord::SubjectsOf("LinkService::ReportUser"), ElementsAre(TXPermanentData::GetData(KEY::UID)));
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(AccountTest, AUselessRegistrationAnswerIsAnErrorThatCanBeRetriedLater) {
    // A key of a length that keys no cipher would be kept and fail every later call.
    const std::vector<std::string> faults{"garbage", "patch secret_key", R"(patch install_token "")",
                                          "patch secret_key 12345678901234567",
                                          R"(patch secret_key "0123456789abcdefX")"};
    // Each fault is used up by one attempt, so the five are met in this order and the sixth
    // attempt finds a healthy server.
    for (const std::string& fault : faults) service.Command("fail /user_registration_api.php " + fault + " times 1");

    const TaskHandle task = StartResidentTask(TXUserRegisterUtility::StartRegister(keepFailures));
    for (size_t count = 1; count <= faults.size(); ++count) {
        // One second is enough for an attempt to end. The task then waits in its failed state
        // until OnRetry starts the next attempt, so the count grows by exactly one each round.
        RunSeconds(1);
        ASSERT_EQ(failures.size(), count);
        EXPECT_EQ(failures.back().errorStatus, ErrorStatus::ApiError);
        // A faulty answer must leave no id behind, or the reader would count as registered without
        // a usable key.
        EXPECT_FALSE(TXPermanentData::HasKey(KEY::UID));
        failures.back().OnRetry();
    }
    RunSeconds(1);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_TRUE(TXUserRegisterUtility::IsRegistered());
}

TEST_F(AccountTest, AKeySentAsANumberIsKeptAsItsDigits) {
    // The key is unquoted, so it arrives as a JSON number. Its 16 digits are a valid key length
    // only if they are written back without rounding or an exponent.
    service.Command("fail /user_registration_api.php patch secret_key 1234567890123456 times 1");
    RegisterReader();
    EXPECT_TRUE(TXUserRegisterUtility::IsRegistered());
    EXPECT_EQ(TXPermanentData::GetData(KEY::AES_KEY), "1234567890123456");
}

TEST_F(AccountTest, OnlyATransferThatBringsAWholeIdentityReplacesTheStore) {
    const std::string otherUid = MakeOtherAccount();
    RegisterReader();
    const std::string ownUid = TXPermanentData::GetData(KEY::UID);
    // This entry stands for the rest of the store: it must outlast each failed transfer and go
    // with the old identity in the successful one.
    TXPermanentData::SetData("FLAG", "1");

    EXPECT_FALSE(Await(Transfer("wrong")).success);
    for (const std::string fault :
         {R"(patch secret_key "")", "patch secret_key 12345678901234567", R"(patch secret_key "short")",
          "patch zimvo_uid null", "patch status false", "http 500"}) {
        // The password is right here, so the refusal comes from the altered answer: an empty key,
        // keys of 17 and 5 characters, a missing id, a false status or an HTTP error.
        service.Command("fail /user_transfer_api.php " + fault + " times 1");
        EXPECT_FALSE(Await(Transfer("right")).success) << fault;
    }
    EXPECT_EQ(TXPermanentData::GetData(KEY::UID), ownUid);
    EXPECT_TRUE(TXPermanentData::HasKey("FLAG"));

    // Empty until the callback runs, so a callback that is never called differs from one told of a
    // failure.
    std::optional<bool> told;
    const auto tell = [&told](bool success, const Json& data, ErrorStatus status) {
        told = success && data["zimvo_uid"].HasValue() && status == ErrorStatus::None;
    };
    EXPECT_TRUE(Await(TXTransferUtility::StartTransfer("", "right", "a@example.com", tell)).success);
    EXPECT_EQ(told, true) << "the callback is told the outcome as well";
    EXPECT_EQ(TXPermanentData::GetData(KEY::UID), otherUid);
    EXPECT_FALSE(TXPermanentData::HasKey("FLAG"));
    EXPECT_TRUE(Await(TXDeviceCheck::StartUpdate()).success);
}

TEST_F(AccountTest, EachCallRefusesASecondButIsFreeAgainOnceAbandoned) {
    const TaskHandle registration = StartResidentTask(TXUserRegisterUtility::StartRegister(keepFailures));
    EXPECT_FALSE(StartResidentTask(TXUserRegisterUtility::StartRegister(keepFailures)).IsRunning());
    // Stopping the task must release the hold on registration. Otherwise RegisterReader below
    // would be refused like the second call above.
    registration.Stop();
    RegisterReader();
    EXPECT_TRUE(TXUserRegisterUtility::IsRegistered());

    // The one refused is told so as well, and the one after is told its own outcome.
    const std::function<TaskOf<ApiOutcome>(OutcomeCallback)> calls[] = {
        [](OutcomeCallback tell) { return TXDeviceCheck::StartUpdate(std::move(tell)); },
        [](OutcomeCallback tell) {
            return TXTransferUtility::StartTransfer("", "wrong", "a@example.com", std::move(tell));
        }};
    for (const auto& call : calls) {
        std::vector<ErrorStatus> told;
        const OutcomeCallback tell = [&told](bool, const Json&, ErrorStatus status) { told.push_back(status); };
        // The first call gets an empty callback, so the list holds only what the refused call and
        // the one after it were told.
        const TaskHandle first = StartResidentTask(call({}));
        EXPECT_EQ(Await(call(tell)).errorStatus, ErrorStatus::Exception);
        first.Stop();
        // None means that the call was let through, not that it succeeded: the transfer in this
        // list still uses a wrong password.
        EXPECT_EQ(Await(call(tell)).errorStatus, ErrorStatus::None);
        EXPECT_EQ(told, (std::vector{ErrorStatus::Exception, ErrorStatus::None}));
    }
}

}  // namespace
