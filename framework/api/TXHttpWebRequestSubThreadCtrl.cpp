/*
 * Takes one attempt from the request to a sorted answer. `StartThread` lets a controller run once
 * and keeps its status and error, while `Run` builds the address, fills the form and awaits the
 * exchange. Any code but 200 is turned into an error answer, and a 200 from the API server must
 * also look like an envelope before its text is passed on.
 */
#include "framework/api/TXHttpWebRequestSubThreadCtrl.h"

#include "framework/Crypt.h"
#include "framework/TXAppConfig.h"
#include "framework/TXConfig.h"
#include "framework/api/QHttp.h"
#include "platform/data/Crypto.h"

namespace Tarnix {
namespace {

using TXConfig::ERROR_CODE;

/// Whether some line holds a "{" and, after it, a "}".
bool PassesEnvelopeTest(const std::string& text) {
    // A line break ends the search for a "}", and the next "{" is then looked for from there. So
    // "{", a break and "}" fails, while "{", a break and "{}" passes on its second line.
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
        at = text.find_first_of("}\n", at);
        if (at != std::string::npos && text[at] == '}') return true;
    }
    return false;
}

void SetFields(QHttp& http, const ApiRequestInfo& request) {
    if (request.isPlain) {
        // Without post fields no form is set, and the exchange does not become a POST. An API
        // request sets two fields and so is one.
        for (const auto& [key, value] : request.postDataMap.Members()) http.SetParam(key, value.ToString());
        return;
    }
    const std::string iv = Crypt::IV();
    // The IV stands in front of the enciphered text because the receiver needs it to decipher the
    // rest.
    http.SetParam("param", iv + Crypt::EncryptAESBase64(request.PostParameterToJson(), iv, request.aesKey));
    http.SetParam(TXConfig::POST_KEY_UID, request.uid);
}

}  // namespace

using Answer = TXHttpWebRequestSubThreadCtrl::Answer;
using ConnectStatus = TXHttpWebRequestSubThreadCtrl::ConnectStatus;

Answer TXHttpWebRequestSubThreadCtrl::QhttpErrorCheck(int code) {
    TXLog("HTTP Response Err : " + std::to_string(code));
    const auto saveFailure = [](const char* message) {
        return Answer{.connectStatus = ConnectStatus::UnknownError,
                      .errorInfo = {.errorStatus = ErrorStatus::Exception,
                                    .code = static_cast<int>(ERROR_CODE::Exception),
                                    .exception = message}};
    };
    switch (code) {
        // Both codes give the same text, so the answer does not tell a bad path from a refused
        // one.
        case QHttp::QHTTP_CODE_SAVE_PATH_ERROR:
        case QHttp::QHTTP_CODE_SAVE_ACCESS_ERROR: return saveFailure("SAVE_PATH_ERROR");
        case QHttp::QHTTP_CODE_SAVE_IO_ERROR: return saveFailure("SAVE_IO_ERROR");
        case QHttp::QHTTP_CODE_SAVE_STORAGE_ERROR: return saveFailure("SAVE_STORAGE_ERROR");
        case QHttp::QHTTP_CODE_TIMEOUT:
            return {.connectStatus = ConnectStatus::Timeout,
                    .errorInfo = {.errorStatus = ErrorStatus::Timeout, .code = static_cast<int>(ERROR_CODE::Timeout)}};
        default:
            // A 404, for example, ends as `WebError` with the code 404, and with an exception that
            // is present but empty.
            return {.connectStatus = ConnectStatus::WebError,
                    .errorInfo = {.errorStatus = ErrorStatus::ApiError, .code = code, .exception = ""}};
    }
}

TaskOf<std::optional<Answer>> TXHttpWebRequestSubThreadCtrl::StartThread(ApiRequestInfo apiRequestInfo, Action onRetry,
                                                                         Action onClose) {
    if (connectStatus != ConnectStatus::None) {
        TXLog("TXHttpWebRequest has already connected...");
        co_return std::nullopt;
    }
    errorInfo.OnRetry = std::move(onRetry);
    errorInfo.OnClose = std::move(onClose);
    // Set before the first wait, so that a second start is refused while this one is still
    // running.
    connectStatus = ConnectStatus::Progress;
    Answer answer = co_await Run(std::move(apiRequestInfo));
    connectStatus = answer.connectStatus;
    // `Run` makes its error without actions, so they are put in before the answer is kept and
    // returned.
    answer.errorInfo.OnRetry = errorInfo.OnRetry;
    answer.errorInfo.OnClose = errorInfo.OnClose;
    errorInfo = answer.errorInfo;
    co_return answer;
}

TaskOf<Answer> TXHttpWebRequestSubThreadCtrl::Run(ApiRequestInfo apiRequestInfo) {
    const std::string address = (apiRequestInfo.isPlain ? "" : TXAppConfig::API_DOMAIN()) + apiRequestInfo.url +
                                apiRequestInfo.GetParameterToString();
    TXLog("URL : " + address);
    QHttp http(address);
    // The transport takes whole seconds, and the division drops the rest: 2500 would give 2.
    http.SetTimeout(TXAppConfig::API_TIMEOUT / 1000);
    try {
        // A cipher error ends the attempt before anything is sent, and becomes an answer instead
        // of reaching the caller as an exception.
        SetFields(http, apiRequestInfo);
    } catch (const CryptoError& error) {
        co_return {.connectStatus = ConnectStatus::UnknownError,
                   .errorInfo = {.errorStatus = ErrorStatus::Exception,
                                 .code = static_cast<int>(ERROR_CODE::Exception),
                                 .exception = error.what()}};
    }

    co_await http.ExecAPI();
    if (http.code != QHttp::QHTTP_CODE_SUCCESS) co_return QhttpErrorCheck(http.code);
    const std::string& text = http.text();
    // A body that is not UTF-8 arrives as "Encoding Exception", which has no braces: it fails the
    // test here, but a plain request gets it as its text.
    if (apiRequestInfo.isPlain || PassesEnvelopeTest(text)) co_return {.text = text};
    TXLog("Response data is regex not match !");
    co_return {};
}

}  // namespace Tarnix
