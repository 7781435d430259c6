// One HTTP exchange with a limit on its whole time, which can save what it receives. An object runs once.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Task.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"

namespace Tarnix {

class QHttp {
public:
    static constexpr int QHTTP_CODE_SUCCESS = Http::kOk;
    static constexpr int QHTTP_CODE_TIMEOUT = Http::kTimedOut;
    static constexpr int QHTTP_CODE_SAVE_PATH_ERROR = 1000;
    static constexpr int QHTTP_CODE_SAVE_IO_ERROR = 1001;
    static constexpr int QHTTP_CODE_SAVE_ACCESS_ERROR = 1002;
    static constexpr int QHTTP_CODE_SAVE_STORAGE_ERROR = 1003;

    /// 0 while it runs; then the HTTP status, `Http::kFailed` or one of the save codes.
    int code = 0;
    /// Set once the exchange, and a download's save, has ended; a refused second run leaves it as it was.
    bool isDone = false;
    /// From 0 to 1, read once a frame.
    float progress = 0;
    /// None until the exchange ends.
    std::string data;
    /// Told the progress once a frame.
    std::function<void(float)> onProgress;

    /// What a download saved to a file may come to.
    static constexpr int64_t kMostSavedBytes = int64_t{4} << 30;

    explicit QHttp(std::string url) : request_{.url = std::move(url), .timeoutSeconds = 20} {}

    void SetTimeout(int seconds) { request_.timeoutSeconds = seconds; }
    /// Adds a form field, which makes the exchange a POST.
    void SetParam(std::string key, std::string value) { request_.form.Set(std::move(key), std::move(value)); }

    Task ExecAPI();
    /// Receives the body into `data` and then, after a 200, saves it to the file on a worker, replacing what was
    /// there. A body as long as the free space there, or longer, is not written (`QHTTP_CODE_SAVE_STORAGE_ERROR`).
    /// The body stays in `data` whatever the save gives. With an empty path nothing is saved.
    Task ExecDownload(Files::Path savePath);

    size_t dataLength() const { return data.size(); }
    /// The body as text, decoded on first use and kept: "Encoding Exception" when it is not UTF-8.
    const std::string& text();

private:
    /// False when the object has run before.
    TaskOf<bool> Exchange();

    static int Save(const Files::Path& file, const std::string& body);

    HttpRequest request_;
    std::string text_;
    bool isExec_ = false;
};

}  // namespace Tarnix
