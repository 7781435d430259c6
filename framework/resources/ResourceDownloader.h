// The queue of files that a screen will need. Register them, then start the run and wait. There is one run at a time:
// later callers join it, and one of them carries on if the task that leads it is abandoned.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/io/Files.h"

class Node;

namespace QU4::ResourceLoader {

class ILoadingResourceView {
public:
    virtual ~ILoadingResourceView() = default;
    /// `progress` is that of the file being fetched.
    virtual void UpdateProgress(int downloadedCount, int totalCount, float progress) = 0;
    /// What the view draws with, if it is in the scene.
    virtual Ref<Node> GameObject() const = 0;
};

namespace ResourceDownloader {

enum class DownloadResult { Succeeded, Failed };
/// The error step's answer for a failed file. This downloader's step answers `Quit`.
enum class DownloadErrorActionType { Skip, Retry, Quit };
/// A view of a run. One that the downloader owns (`needsDestroy`) loses its scene object as the run ends; a caller's
/// view is never the downloader's.
struct LoadingViewInfo {
    std::shared_ptr<ILoadingResourceView> loadingView;
    bool needsDestroy = false;
};
/// No view of any type is made: the downloader owns none.
enum class LoadingResourceViewType { None, Default, FullSize };
/// Told the run's result as the run ends, each in the order in which its caller came.
using CompleteCallback = std::function<void(DownloadResult)>;

/// A file that is there already is skipped; with `forceDownload` it is deleted at once and queued.
void RegisterDownloadInfo(const std::string& url, const Files::Path& savePath, bool forceDownload = false);
int RegisteredCount();

/// With `handleError` the first failed file ends the run and empties the queue. Without, it is passed over and the run
/// still succeeds: the file is just not there.
TaskOf<DownloadResult> StartDownloadAndWait(bool handleError = false,
                                            std::shared_ptr<ILoadingResourceView> loadingView = nullptr,
                                            CompleteCallback completeCallback = {});
TaskOf<DownloadResult> StartDownloadAndWait(bool handleError, LoadingResourceViewType loadingViewType,
                                            CompleteCallback completeCallback = {});

}  // namespace ResourceDownloader

}  // namespace QU4::ResourceLoader
