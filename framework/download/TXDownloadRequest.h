// A batch of files, downloaded one after another up to the first failure. Run again, it resumes at the failed file.
// Requests run side by side, except that one waits for another that saves to the same path. It must outlive its task.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/TXAppConfig.h"
#include "framework/download/TXDownloadResult.h"
#include "platform/core/Task.h"
#include "platform/data/Url.h"
#include "platform/io/Files.h"

namespace Tarnix::Core {

struct TXDownloadData {
    TXDownloadResult Result = TXDownloadResult::None;
    /// Empty for a request that saves only, or that hands what it saves to `Prepare`.
    std::string bytes;
};

class TXDownloadRequest {
public:
    struct RequestItem {
        std::string url;
        /// Empty keeps the body in memory only.
        Files::Path savePath;
        Url::Fields urlParam;

        /// With the parameters appended, unescaped.
        std::string GetUrl() const;
    };

    /// What a download of `TXDownloadUtility` tells its caller: once a frame while the file comes, without
    /// `downloadData`, and once as it ends, with it.
    struct ProgressInfo {
        float progress = 0;  // the last of the file, from 0 to 1
        std::optional<TXDownloadData> downloadData;

        bool IsEndDownload() const { return downloadData.has_value(); }
        TXDownloadResult GetResult() const { return downloadData ? downloadData->Result : TXDownloadResult::None; }
    };

    /// A body kept in memory (a picture, a sound) may be this long; one that is only saved, as long as a file may be.
    static constexpr int64_t kMostHeldBytes = int64_t{32} << 20;

    explicit TXDownloadRequest(float timeout = TXAppConfig::TARNIX_DOWNLOAD_TIMEOUT) : timeout_(timeout) {}
    virtual ~TXDownloadRequest() = default;

    /// Streams each body into its file and keeps none in memory, for files that are not used at once.
    void SaveOnly() { savesOnly_ = true; }
    /// Hands each body, saved or not, to `prepare` on a worker before its file counts as done (`HttpRequest::prepare`);
    /// a saved body is then not read back.
    void Prepare(std::function<void(const std::string& body)> prepare) { prepare_ = std::move(prepare); }

    /// False while the request runs.
    bool Add(std::string url, Files::Path savePath, Url::Fields urlParam = {});
    /// Told of each file as it ends, the failed one too.
    using EndHandler = std::function<void(const RequestItem& item, const TXDownloadData& data)>;

    /// Gives the last file tried. Its result is `None` when the request was running already or had nothing to do.
    TaskOf<TXDownloadData> ConnectStartAsync(ProgressHandler onProgress = {}, EndHandler onOneRequestEnd = {});

    int RequestCount() const { return static_cast<int>(reqList_.size()); }
    int DownloadedCount() const { return downloadedCount_; }
    bool IsAllCompleted() const { return downloadedCount_ == RequestCount(); }

private:
    /// Fetches and saves one file. Here `timeout` limits the time without progress.
    virtual TaskOf<TXDownloadData> Access(RequestItem item, float timeout, ProgressHandler onProgress);

    float timeout_;
    std::function<void(const std::string&)> prepare_;
    std::vector<RequestItem> reqList_;
    int downloadedCount_ = 0;
    bool isConnect_ = false, savesOnly_ = false;
};

/// The request for downloadable content: its timeout limits each file's whole time.
class TXDownloadRequestDownloadOnly : public TXDownloadRequest {
    TaskOf<TXDownloadData> Access(RequestItem item, float timeout, ProgressHandler onProgress) override;
};

}  // namespace Tarnix::Core
