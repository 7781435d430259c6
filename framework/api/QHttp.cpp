#include "framework/api/QHttp.h"

#include "framework/Debug.h"
#include "framework/device/TXPlugin.h"
#include "platform/data/Encoding.h"
#include "platform/io/OnWorker.h"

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
    if (co_await Exchange()) isDone = true;
}

Task QHttp::ExecDownload(Files::Path savePath) {
    if (!savePath.empty()) request_.mostBytes = kMostSavedBytes;
    if (!co_await Exchange()) co_return;
    if (!savePath.empty() && code == QHTTP_CODE_SUCCESS) {
        // Shared with the save, which goes on should this task be abandoned.
        auto body = std::make_shared<std::string>(std::move(data));
        code = co_await OnWorker([savePath, body] { return Save(savePath, *body); });
        data = std::move(*body);
    }
    isDone = true;
}

int QHttp::Save(const Files::Path& file, const std::string& body) {
    try {
        Files::MakeFolder(file.parent_path());
        // Measured before any byte is written: a save that would fill the disk leaves room for the app's own files.
        if (std::ssize(body) >= TXPlugin::GetFreeSpace(file.parent_path())) return QHTTP_CODE_SAVE_STORAGE_ERROR;
        if (body.empty()) return QHTTP_CODE_SAVE_PATH_ERROR;
        Files::Write(file, body);
        return QHTTP_CODE_SUCCESS;
    } catch (const FileError& error) {
        return SaveCode(error.code());
    }
}

const std::string& QHttp::text() {
    if (text_.empty() && !data.empty()) {
        // Read without a leading byte-order mark, which no JSON reader takes: a reply that began with one would be
        // lost whole.
        text_ = Encoding::IsUtf8(data) ? std::string(Encoding::WithoutBom(data)) : "Encoding Exception";
    }
    return text_;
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
        progress = http.Progress();
        if (onProgress) onProgress(progress);
    }
    data = http.TakeBody();
    co_return true;
}

}  // namespace Tarnix
