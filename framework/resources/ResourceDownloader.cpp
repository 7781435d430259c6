#include "framework/resources/ResourceDownloader.h"

#include <algorithm>
#include <deque>

#include "framework/Debug.h"
#include "framework/download/TXDownloadUtility.h"
#include "framework/store/TXLocalFileAccess.h"
#include "platform/core/Node.h"
#include "platform/core/Scope.h"

namespace QU4::ResourceLoader::ResourceDownloader {
namespace {

struct ResourceInfo {
    std::string url;
    Files::Path savePath;
    bool operator==(const ResourceInfo&) const = default;
};

/// Shared by all who wait for it, so it lasts until the last of them has its result or is abandoned.
struct Run {
    bool hasLeader = false;
    int downloadedCount = 0;
    /// The files of the run, counted again as each file begins: one registered meanwhile counts from the next.
    int totalDownloadCount = 0;
    std::optional<DownloadResult> result;
    std::vector<LoadingViewInfo> loadingViewInfoList;
    std::vector<CompleteCallback> callbacks;

    void Report(float progress) const {
        for (const LoadingViewInfo& info : std::vector(loadingViewInfoList))
            info.loadingView->UpdateProgress(downloadedCount, totalDownloadCount, progress);
    }

    /// The views the downloader owns go, then the callers' callbacks hear the result once, also those whose tasks were
    /// abandoned meanwhile.
    void PostprocessDownload(DownloadResult ended) {
        for (const LoadingViewInfo& info : std::exchange(loadingViewInfoList, {})) {
            if (info.needsDestroy) DestroyLoadingView(info.loadingView.get());
        }
        for (const CompleteCallback& callback : std::exchange(callbacks, {})) callback(ended);
    }

    static void DestroyLoadingView(const ILoadingResourceView* loadingView) {
        if (!loadingView) return;
        if (const Ref<Node> object = loadingView->GameObject()) object->Destroy();
    }
};

/// Asked what to do about a file that failed: it answers `Quit` at once, and a frame passes before it ends.
Task OnDownloadError(std::function<void(DownloadErrorActionType)> answer) {
    answer(DownloadErrorActionType::Quit);
    co_await NextFrame();
}

/// The head is the file being fetched.
std::deque<ResourceInfo> resourceInfoQueue;
std::weak_ptr<Run> currentRun;

Task ExecDownload(std::shared_ptr<Run> run, bool handleError) {
    BusyScope leading(run->hasLeader);
    run->totalDownloadCount = run->downloadedCount + RegisteredCount();
    run->Report(0);
    while (!resourceInfoQueue.empty()) {
        run->totalDownloadCount = run->downloadedCount + RegisteredCount();
        const ResourceInfo file = resourceInfoQueue.front();
        const Tarnix::TXDownloadResult download = co_await Tarnix::TXDownloadUtility::StartSave(
            file.url, file.savePath, [run](float progress) { run->Report(progress); });
        if (download != Tarnix::TXDownloadResult::Success) Debug::LogError("Download failed : " + file.url);
        if (download != Tarnix::TXDownloadResult::Success && handleError) {
            DownloadErrorActionType action = DownloadErrorActionType::Skip;
            co_await OnDownloadError([&](DownloadErrorActionType answer) {
                action = answer;
                if (answer == DownloadErrorActionType::Quit) resourceInfoQueue.clear();
            });
            if (action == DownloadErrorActionType::Quit) {
                run->result = DownloadResult::Failed;
                co_return;
            }
        }
        resourceInfoQueue.pop_front();
        ++run->downloadedCount;
        run->Report(run->downloadedCount == run->totalDownloadCount ? 1 : 0);
    }
    run->result = DownloadResult::Succeeded;
}

}  // namespace

void RegisterDownloadInfo(const std::string& url, const Files::Path& savePath, bool forceDownload) {
    if (url.empty() || savePath.empty()) return;
    if (Files::Exists(savePath)) {
        if (!forceDownload) return;
        if (!Tarnix::TXLocalFileAccess::Delete(savePath))
            return Debug::LogError("Delete file failed : " + savePath.string());
    }
    const ResourceInfo file{url, savePath};
    if (std::count(resourceInfoQueue.begin(), resourceInfoQueue.end(), file) == 0) resourceInfoQueue.push_back(file);
}

int RegisteredCount() {
    return static_cast<int>(resourceInfoQueue.size());
}

TaskOf<DownloadResult> StartDownloadAndWait(bool handleError, std::shared_ptr<ILoadingResourceView> loadingView,
                                            CompleteCallback completeCallback) {
    if (resourceInfoQueue.empty()) {
        if (completeCallback) completeCallback(DownloadResult::Succeeded);
        co_return DownloadResult::Succeeded;
    }
    std::shared_ptr<Run> run = currentRun.lock();
    if (!run || run->result) currentRun = run = std::make_shared<Run>();
    if (loadingView) run->loadingViewInfoList.push_back({loadingView, false});
    if (completeCallback) run->callbacks.push_back(std::move(completeCallback));

    co_await WaitWhile([&] { return run->hasLeader; });
    if (!run->result) {
        co_await ExecDownload(run, handleError);
        run->PostprocessDownload(*run->result);
    }
    co_return *run->result;
}

TaskOf<DownloadResult> StartDownloadAndWait(bool handleError, LoadingResourceViewType,
                                            CompleteCallback completeCallback) {
    return StartDownloadAndWait(handleError, nullptr, std::move(completeCallback));
}

}  // namespace QU4::ResourceLoader::ResourceDownloader
