#include "framework/api/QHttp.h"

#include "framework/Debug.h"
#include "platform/data/Encoding.h"

namespace Tarnix {
namespace {

int SaveCode(std::error_code error) {
    switch (static_cast<std::errc>(error.value())) {
        case std::errc::invalid_argument:
        case std::errc::filename_too_long: return QHttp::QHTTP_CODE_SAVE_PATH_ERROR;
        case std::errc::permission_denied: return QHttp::QHTTP_CODE_SAVE_ACCESS_ERROR;
        case std::errc::no_space_on_device: return QHttp::QHTTP_CODE_SAVE_STORAGE_ERROR;
        default: return QHttp::QHTTP_CODE_SAVE_IO_ERROR;
    }
}

}  // namespace

Task QHttp::ExecAPI() {
    co_await Exchange();
}

Task QHttp::ExecDownload(Files::Path savePath) {
    if (!savePath.empty()) {
        request_.saveTo = std::move(savePath);
        request_.mostBytes = kMostSavedBytes;
    }
    co_await Exchange();
}

std::string QHttp::TakeText() {
    if (!Encoding::IsUtf8(data)) return "Encoding Exception";
    data.erase(0, data.size() - Encoding::WithoutBom(data).size());
    return std::exchange(data, {});
}

TaskOf<bool> QHttp::Exchange() {
    if (std::exchange(isExec_, true)) {
        Debug::Log("[QHttp]1インスタンスで2回実行は不可");
        co_return false;
    }
    Http http(request_);
    while (code == 0) {
        co_await NextFrame();
        code = http.Status();
        if (onProgress) onProgress(http.Progress());
    }
    if (http.SaveError()) code = SaveCode(http.SaveError());
    data = http.TakeBody();
    co_return true;
}

}  // namespace Tarnix
