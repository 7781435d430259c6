#include "framework/api/QHttp.h"

#include "framework/Debug.h"
#include "platform/data/Encoding.h"
#include "platform/io/OnWorker.h"

namespace Tarnix {
namespace {

int Save(const Files::Path& path, const std::string& bytes) {
    if (std::ssize(bytes) >= Files::FreeSpace(path.parent_path())) return QHttp::QHTTP_CODE_SAVE_STORAGE_ERROR;
    try {
        Files::Write(path, bytes);
        return QHttp::QHTTP_CODE_SUCCESS;
    } catch (const FileError& error) {
        switch (static_cast<std::errc>(error.code().value())) {
            case std::errc::invalid_argument:
            case std::errc::filename_too_long: return QHttp::QHTTP_CODE_SAVE_PATH_ERROR;
            case std::errc::permission_denied: return QHttp::QHTTP_CODE_SAVE_ACCESS_ERROR;
            case std::errc::no_space_on_device: return QHttp::QHTTP_CODE_SAVE_STORAGE_ERROR;
            default: return QHttp::QHTTP_CODE_SAVE_IO_ERROR;
        }
    }
}

}  // namespace

Task QHttp::ExecAPI() {
    co_await Exchange();
}

Task QHttp::ExecDownload(Files::Path savePath) {
    if (!co_await Exchange() || savePath.empty() || code != QHTTP_CODE_SUCCESS) co_return;
    code = co_await OnWorker([savePath, bytes = data] { return Save(savePath, bytes); });
}

std::string QHttp::Text() const {
    std::string text = Encoding::Decode(data, Charset::Utf8);
    if (text != Encoding::WithoutBom(data)) return "Encoding Exception";
    return text;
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
    data = http.TakeBody();
    co_return true;
}

}  // namespace Tarnix
