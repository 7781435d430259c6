// Brings the downloadable content of some groups up to date with the server, or deletes it. It shows nothing and never
// retries; run again after a failure, it goes on where it stopped. Keep it as a local of the task that awaits it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/download/DlcVersionList.h"
#include "framework/download/TXDownloadRequest.h"

namespace Tarnix::TXDownloadUtility {

class TXDownloadApiHandler {
public:
    using DlcVersionList = TXDownloadUtility::DlcVersionList;

    enum class ProcessStatus { None, ConnectApi, Download, Complete };

    enum class Result {
        None,
        Downloading,
        Success,
        ErrorDownloadTimeout,
        ErrorDownloadConnect,
        ErrorDownloadStorage,
        ErrorDownloadUnknown,
        ErrorApiTimeout,
        ErrorApiMaintenance,
        ErrorApiMaintenanceParts,
        ErrorApiForceUpdate,
        ErrorApiTransferred,
        ErrorApiUnknown,
    };

    struct ProgressInfo {
        /// `Downloading` while the run goes on; the run's last report carries its outcome.
        Result result = Result::Downloading;
        /// Of the file being downloaded, from 0 to 1.
        float downloadFileProgress = 0;
        int downloadedCount = 0;
        int downloadRequestCount = 0;
    };
    using ProgressReporter = std::function<void(const ProgressInfo&)>;

    ProcessStatus processStatus = ProcessStatus::None;

    /// No groups stands for all of them; only then are files deleted that the server no longer lists. Made without a
    /// list, it tells the server so with a null list.
    TXDownloadApiHandler() = default;
    explicit TXDownloadApiHandler(std::vector<int> groupList) : groupList_(std::move(groupList)) {}

    /// Fetches what is missing or has changed, reporting once a frame while a file is on its way, and once more with
    /// the outcome when the run ends.
    TaskOf<Result> ConnectStartAsync(ProgressReporter onProgress = {});
    Task DeleteStartAsync();

private:
    TaskOf<Result> ProcessConnectApi();
    TaskOf<Result> Run(ProgressReporter onProgress);
    TaskOf<Result> ProcessDownload(ProgressReporter onProgress);

    std::optional<std::vector<int>> groupList_;
    bool IsAllGroups() const { return !groupList_ || groupList_->empty(); }
    Core::TXDownloadRequestDownloadOnly request_;
    DlcVersionList dlcVersionList_;
    /// Of the run under way.
    ProgressInfo report_;
};

}  // namespace Tarnix::TXDownloadUtility
