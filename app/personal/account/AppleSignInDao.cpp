/*
 * Sends one request to link or unlink a platform account and keeps the reply in static members
 * that all callers share. A caller that wants a fresh answer calls Reset, awaits Using and then
 * reads the accessors; without Reset, a held reply makes Using return true and nothing is sent.
 */
#include "app/personal/account/AppleSignInDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/personal/PersonalPaths.h"
#include "framework/Debug.h"

namespace {

template <class T>
const T& Checked(const T& field) {
    if (!AppleSignInDao::isDone) Debug::LogError("MasterDaoへのアクセスはUsing後!!");
    return field;
}

}  // namespace

int AppleSignInDao::AppleRegistStatus() {
    return Checked(appleRegistStatus);
}

// The accessors give references to the shared members, so a later reply changes what an earlier
// caller still refers to.
const std::string& AppleSignInDao::NewLastName() {
    return Checked(newLastName);
}

const std::string& AppleSignInDao::NewFirstName() {
    return Checked(newFirstName);
}

const std::string& AppleSignInDao::FullName() {
    return Checked(fullName);
}

TaskOf<bool> AppleSignInDao::Using(Json sendDic) {
    if (isDone) co_return true;
    // Each call starts from the failure that the run starts from: a 1 left by an earlier call would report this one's
    // failure as done.
    appleRegistStatus = AppleStatusRegistError;
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_POST_APPLE_SIGNIN, std::move(sendDic));
    // Keeps the verdict and returns it in one step, so isDone is true only after a reply that
    // could be read.
    co_return isDone = ReadReply(reply, [](const Json& data) {
        if (!data.IsObject()) throw JsonError("not an object");
        // A reply without this field leaves the failure set above in place.
        data.Optional("apple_regist_status", appleRegistStatus);
        data.Optional("new_last_name", newLastName);
        data.Optional("new_first_name", newFirstName);
        data.Optional("full_name", fullName);
    });
}
