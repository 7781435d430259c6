// What the reader is told, and may do, when an attempt at the API server has failed.
#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/store/PrefsSaveJsonData.h"
#include "framework/TXAppConfig.h"
#include "framework/account/TXUserRegisterUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Runtime.h"
#include "platform/data/Format.h"
#include "platform/data/Url.h"
#include "platform/io/Prefs.h"

namespace CommonWebRequest {

using namespace Tarnix;

namespace {

// With this code and a message of its own, an error gets the account popup in `ShowNotice`,
// whatever buttons its status would have given.
constexpr int kAccountErrorCode = 1002;

struct Notice {
    std::string text;
    MessagePopup::Format buttons;
};

void GoToTop() {
    CommonSceneManager::LoadSceneSync(SceneName::TopScene);
}

// Quitting is handed over as the follow-up, so the app stays up until the page is open or the
// reader knows that it could not be.
void InquireAndQuit() {
    OpenInquiryPage(Runtime::RequestQuit);
}

// The order decides: a timeout keeps its fixed text even if a message came with it, and any other
// message goes before the code. With no message, an `Exception` of code 0 reads as unknown, while
// an `ApiError` of code 500 shows the 500.
std::string TextOf(const ApiErrorInfo& error) {
    if (error.errorStatus == ErrorStatus::Timeout) return Message::ApiErrorTimeout;
    if (!error.message.empty()) return error.message;
    if (error.errorStatus == ErrorStatus::Exception && error.code < 1) return Message::ApiErrorUnknown;
    return Format(Message::ApiErrorApiErrorCode, error.code);
}

Notice NoticeFor(const ApiErrorInfo& error, bool canRetry, const Action& retry) {
    using namespace Message;
    switch (error.errorStatus) {
        case ErrorStatus::Timeout:
        case ErrorStatus::ApiError:
            if (canRetry) return {TextOf(error), {ApiErrorButtonRetry, retry, ApiErrorButtonGiveup, GoToTop}};
            // With the retries used up, the inquiry text replaces the error's own.
            return {ApiErrorInquiry, {ApiErrorButtonInquiry, InquireAndQuit, ApiErrorButtonGiveup, GoToTop}};
        case ErrorStatus::Transferred:
            return {ApiErrorTransferred, {ApiErrorButtonReset, ResetAccount, ApiErrorButtonQuit, Runtime::RequestQuit}};
        // `canRetry` is not asked here, so OK makes another attempt however many have failed.
        case ErrorStatus::Maintenance: return {error.message, {OK, retry}};
        case ErrorStatus::MaintenanceParts: return {error.message, {OK, GoToTop}};
        case ErrorStatus::Exception: return {TextOf(error), {OK, GoToTop}};
        default: return {ApiErrorUnknown, {OK, GoToTop}};
    }
}

// `done` hears true only if the retry button set the flag first. The account popup is not given
// `done`, as its way on leads out of the app.
Node& ShowNotice(const ApiErrorInfo& error, bool canRetry, std::function<void(bool)> done) {
    // Shared, because the popup's callbacks use it after this function has returned.
    auto isRetry = std::make_shared<bool>(false);
    const Notice notice = NoticeFor(error, canRetry, [isRetry] {
        *isRetry = true;
        CommonPopupManager::ClosePopup();
    });
    if (error.code == kAccountErrorCode && !error.message.empty()) {
        return CommonPopupManager::ShowAccountErrorPopupMessage(notice.text, InquireAndQuit);
    }
    return CommonPopupManager::ShowSmallPopupMessage(notice.text, notice.buttons, [isRetry, done] { done(*isRetry); })
        .GetNode();
}

}  // namespace

Node* CheckErrorInfoAction(const ApiErrorInfo& errorInfo, std::function<void(bool)> doneCallback, int retryCount) {
    if (!doneCallback) doneCallback = [](bool) {};
    switch (errorInfo.errorStatus) {
        // No error to tell of: the caller gets its answer at once, without a popup.
        case ErrorStatus::None: doneCallback(false); return nullptr;
        case ErrorStatus::AccountDeleted:
            // Set before the scene loads, so that it is in place when that scene starts.
            // `doneCallback` is not called on this way out.
            SessionData::Set(SessionDataKey::RESTORE_TYPE, RestoreType::TERMINAL);
            CommonSceneManager::LoadSceneSync(SceneName::UserRestoreScene);
            return nullptr;
        case ErrorStatus::ForceUpdate: return &CommonPopupManager::ShowPopup(KestleConfig::POPUP_UPDATE_MESSAGE);
        // With a maximum of 5, counts 0 to 4 still offer a retry and 5 does not.
        default: return &ShowNotice(errorInfo, retryCount < RETRY_COUNT_MAX, std::move(doneCallback));
    }
}

void OpenInquiryPage(Action then) {
    const std::string uid = TXPermanentData::GetData(TXPermanentData::KEY::UID);
    SystemOpener::Open(TXAppConfig::SUPPORT_DOMAIN() + Format(KestleConfig::SUPPORT_URL, Url::Escape(uid)),
                       std::move(then));
}

void ResetAccount() {
    TXUserRegisterUtility::UserDelete();
    Prefs::DeleteAll();
    PrefsSaveJsonData::Delete();
    // Last, so that the start scene does not load while the old account's data is still there.
    GoToTop();
}

}  // namespace CommonWebRequest
