/*
 * Downloads a list of files in order, from `downloadedCount_` on, until one fails or the list
 * ends. ConnectStartAsync waits until no other request holds one of its save paths, then claims
 * them all for the run. The virtual Access fetches a single file and turns its outcome into a
 * `TXDownloadResult`. The count grows only on success, so the next run begins with the file that
 * failed.
 */
#include "framework/download/TXDownloadRequest.h"

#include <algorithm>
#include <set>

#include "framework/Debug.h"
#include "framework/api/QHttp.h"
#include "framework/download/TXWWWRequestExtension.h"
#include "platform/core/Scope.h"
#include "platform/data/Text.h"
#include "platform/io/OnWorker.h"

namespace Tarnix::Core {
namespace {

/// The save paths of all running requests.
std::set<Files::Path> claimedPaths;

bool IsClaimed(const Files::Path& path) {
    return claimedPaths.contains(path);
}

TXDownloadResult ResultOf(const QHttp& http) {
    switch (http.code) {
        case QHttp::QHTTP_CODE_SUCCESS: return TXDownloadResult::Success;
        case QHttp::QHTTP_CODE_TIMEOUT: return TXDownloadResult::ErrorDownloadTimeout;
        // Each failure to save counts as a storage error here, whereas the base class's Access
        // gives that only for a full disk.
        case QHttp::QHTTP_CODE_SAVE_PATH_ERROR:
        case QHttp::QHTTP_CODE_SAVE_IO_ERROR:
        case QHttp::QHTTP_CODE_SAVE_ACCESS_ERROR:
        case QHttp::QHTTP_CODE_SAVE_STORAGE_ERROR: return TXDownloadResult::ErrorStorage;
        default: return TXDownloadResult::ErrorDownloadConnect;
    }
}

}  // namespace

std::string TXDownloadRequest::RequestItem::GetUrl() const {
    std::string address = url;
    // The test looks at the address as it grows: "a.bin" with v=1 and w=2 becomes "a.bin?v=1&w=2",
    // and an address that already has a "?" goes on with "&".
    for (const auto& [key, value] : urlParam) address += (Text::Contains(address, "?") ? '&' : '?') + key + '=' + value;
    return address;
}

bool TXDownloadRequest::Add(std::string url, Files::Path savePath, Url::Fields urlParam) {
    if (isConnect_) {
        Debug::Log("ダウンロード中なのでリクエスト追加できません");
        return false;
    }
    reqList_.push_back({std::move(url), std::move(savePath), std::move(urlParam)});
    return true;
}

TaskOf<TXDownloadData> TXDownloadRequest::ConnectStartAsync(ProgressHandler onProgress, EndHandler onOneRequestEnd) {
    if (isConnect_ || IsAllCompleted()) {
        Debug::Log(isConnect_ ? "ダウンロード中です" : "ダウンロードリクエストがありません。");
        co_return {};
    }
    // Set before the wait below, so that Add and a second start are refused while this request is
    // still queuing.
    BusyScope busy(isConnect_);

    std::vector<Files::Path> paths;
    for (int i = downloadedCount_; i < RequestCount(); ++i) {
        if (!reqList_[i].savePath.empty()) paths.push_back(reqList_[i].savePath);
    }
    // Nothing is claimed while waiting, so two requests cannot block each other, and a path listed
    // twice here does not block its own request. No `co_await` may come between this wait and the
    // insert, or another task could claim a path in the gap. The set has no lock and must stay on
    // one thread.
    co_await WaitWhile([&] { return std::any_of(paths.begin(), paths.end(), IsClaimed); });
    claimedPaths.insert(paths.begin(), paths.end());
    // Releases the paths on every way out, exceptions included; otherwise later requests for them
    // would wait forever.
    Finally release([&] {
        for (const Files::Path& path : paths) claimedPaths.erase(path);
    });

    for (;;) {
        const int index = downloadedCount_;
        TXDownloadData data = co_await Access(reqList_[index], timeout_, onProgress);
        // Runs before the count moves, so DownloadedCount does not yet include this file.
        if (onOneRequestEnd) onOneRequestEnd(reqList_[index], data);
        // The increment is reached only after a success. With three files and a failure at the
        // second, the count stays at 1 and the next run starts at index 1.
        if (data.Result != TXDownloadResult::Success || ++downloadedCount_ == RequestCount()) co_return data;
    }
}

TaskOf<TXDownloadData> TXDownloadRequest::Access(RequestItem item, float timeout, ProgressHandler onProgress) {
    using TXWWWRequestExtension::Result;
    // The larger limit applies only if the body goes to a file and is not wanted in memory;
    // otherwise it is 32 << 20, or 33,554,432 bytes.
    const HttpRequest request{
        .url = item.GetUrl(),
        .mostBytes = savesOnly_ && !item.savePath.empty() ? QHttp::kMostSavedBytes : kMostHeldBytes,
        .saveTo = item.savePath,
        .prepare = prepare_};
    auto fetched =
        co_await TXWWWRequestExtension::WithTimoutAndTries([&] { return Http(request); }, timeout, 1, onProgress);
    if (fetched.result == Result::Timeout) co_return {TXDownloadResult::ErrorDownloadTimeout};
    // Whatever kept the file from being saved lies on the device, not on the network; only a full disk is told apart.
    if (fetched.saveError) {
        co_return {fetched.saveError == std::errc::no_space_on_device ? TXDownloadResult::ErrorStorage
                                                                      : TXDownloadResult::ErrorUnknown};
    }
    if (fetched.result != Result::Success) co_return {TXDownloadResult::ErrorDownloadConnect};
    // Makes sure that a finished file is reported as full, whatever the last step was.
    if (onProgress) onProgress(1);
    if (savesOnly_ || prepare_ || item.savePath.empty()) {
        co_return {TXDownloadResult::Success, std::move(fetched.bytes)};
    }

    // The saved file is read back, as long as a body kept in memory may be.
    std::optional<std::string> bytes =
        co_await OnWorker([path = item.savePath] { return Files::TryRead(path, kMostHeldBytes); });
    if (!bytes) co_return {TXDownloadResult::ErrorUnknown};
    co_return {TXDownloadResult::Success, std::move(*bytes)};
}

TaskOf<TXDownloadData> TXDownloadRequestDownloadOnly::Access(RequestItem item, float timeout,
                                                             ProgressHandler onProgress) {
    // SaveOnly and Prepare have no effect on this class, as nothing here consults what they set.
    QHttp http(item.GetUrl());
    // The cast drops the fraction: 30.9 becomes 30, and anything below 1 becomes 0.
    http.SetTimeout(static_cast<int>(timeout));
    http.onProgress = onProgress;
    co_await http.ExecDownload(item.savePath);
    co_return {ResultOf(http), std::move(http.data)};
}

}  // namespace Tarnix::Core
