/*
 * Asks the server which content files the groups should have, finds those that are missing or
 * stale, downloads them and saves the record. Run moves `processStatus` on only after a step has
 * succeeded, so another call resumes at the failed step. ProcessConnectApi fills `dlcVersionList_`
 * and `request_` for ProcessDownload and must come first. DeleteStartAsync stands apart from these
 * steps and loads the record anew.
 */
#include "framework/download/TXDownloadApiHandler.h"

#include <algorithm>
#include <set>

#include "framework/TXConfig.h"
#include "framework/api/TXHttpWebRequest.h"
#include "platform/data/Crypto.h"
#include "platform/data/Text.h"
#include "platform/io/OnWorker.h"

namespace Tarnix::TXDownloadUtility {
namespace {

using Result = TXDownloadApiHandler::Result;

struct DownloadReply {
    /// The server's "is_force_calc_hash". Against its name, true means that files are not hashed.
    bool trustsVersionList = false;
    std::optional<std::vector<DlcItem>> dlcList;

    /// Nothing when the server refuses or the reply is malformed.
    static std::optional<DownloadReply> From(const Json& data) {
        try {
            if (!data.At("status").AsBool()) return std::nullopt;
            DownloadReply reply{data.At("is_force_calc_hash").AsBool()};
            // A reply without an array leaves `dlcList` unset, which differs from an empty one:
            // unset changes nothing, while an empty list for all groups removes every recorded
            // file.
            if (data["dlc_list"].IsArray()) data.Required("dlc_list", reply.dlcList);
            return reply;
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }
};

struct ListedFile {
    DlcItem item;
    Files::Path path;
};

/// Judges by `list`, or by the file's own hash when that is empty. A file that a list does not know counts as current.
bool IsNeedDownload(const DlcVersionList& list, const ListedFile& file) {
    if (!Files::Exists(file.path) || file.item.hash.empty()) return true;
    // The list is empty when the server's flag was false, but also when it was true and no record
    // could be loaded. The file is hashed in both cases, and one that cannot be read is fetched
    // again.
    if (list.items.empty()) {
        const auto bytes = Files::TryRead(file.path);
        return !bytes || !Text::EqualsIgnoreCase(Crypto::ToHex(Crypto::Md5(*bytes)), file.item.hash);
    }
    const DlcItem* known = list.items.Find(file.item.filePath);
    return known && !Text::EqualsIgnoreCase(known->hash, file.item.hash);
}

// A refused entry is left out of the comparison, the download and the record, so one bad path does
// not fail the whole run.
std::vector<ListedFile> WithSafePaths(const std::vector<DlcItem>& items) {
    std::vector<ListedFile> files;
    for (const DlcItem& item : items) {
        if (auto path = item.LocalPath()) {
            files.push_back({item, *path});
        } else {
            TXLog("Refused the content path " + item.filePath);
        }
    }
    return files;
}

Result ResultOf(ErrorStatus status) {
    switch (status) {
        case ErrorStatus::Timeout: return Result::ErrorApiTimeout;
        case ErrorStatus::Transferred: return Result::ErrorApiTransferred;
        case ErrorStatus::Maintenance: return Result::ErrorApiMaintenance;
        case ErrorStatus::MaintenanceParts: return Result::ErrorApiMaintenanceParts;
        case ErrorStatus::ForceUpdate: return Result::ErrorApiForceUpdate;
        default: return Result::ErrorApiUnknown;
    }
}

Result ResultOf(TXDownloadResult failure) {
    switch (failure) {
        case TXDownloadResult::ErrorDownloadTimeout: return Result::ErrorDownloadTimeout;
        case TXDownloadResult::ErrorDownloadConnect: return Result::ErrorDownloadConnect;
        case TXDownloadResult::ErrorStorage: return Result::ErrorDownloadStorage;
        default: return Result::ErrorDownloadUnknown;
    }
}

}  // namespace

TaskOf<Result> TXDownloadApiHandler::ConnectStartAsync(ProgressReporter onProgress) {
    // Clears the counts of an earlier run and sets the result back to `Downloading`.
    report_ = {};
    report_.result = co_await Run(onProgress);
    if (onProgress) onProgress(report_);
    co_return report_.result;
}

TaskOf<Result> TXDownloadApiHandler::Run(ProgressReporter onProgress) {
    // These are separate tests rather than an else chain, so one call passes through all the steps
    // that remain. Once the status is `Complete`, a further call does nothing and gives `Success`.
    if (processStatus == ProcessStatus::None) processStatus = ProcessStatus::ConnectApi;
    if (processStatus == ProcessStatus::ConnectApi) {
        if (Result result = co_await ProcessConnectApi(); result != Result::Success) co_return result;
        processStatus = ProcessStatus::Download;
    }
    if (processStatus == ProcessStatus::Download) {
        if (Result result = co_await ProcessDownload(onProgress); result != Result::Success) co_return result;
        processStatus = ProcessStatus::Complete;
    }
    co_return Result::Success;
}

TaskOf<Result> TXDownloadApiHandler::ProcessConnectApi() {
    dlcVersionList_ = co_await DlcVersionList::Load();
    TXHttpWebRequest request(TXAppConfig::TARNIX_DOWNLOAD_API_URL,
                             {{"download_group_list", groupList_ ? Json(*groupList_) : Json()}});
    const ApiResponseInfo response = co_await request.ConnectOnceAsync();
    if (!response.result) co_return ResultOf(response.errorInfo.errorStatus);
    const auto reply = DownloadReply::From(response.data);
    if (!reply) co_return Result::ErrorApiUnknown;
    if (!reply->dlcList) co_return Result::Success;

    const std::vector<ListedFile> listed = WithSafePaths(*reply->dlcList);
    // This copy must be taken before the record is changed below. Compared with the updated
    // record, each file would match its own new hash and none would be fetched.
    const DlcVersionList comparison = reply->trustsVersionList ? dlcVersionList_ : DlcVersionList();
    // With only some groups requested, a file's absence from the reply may just mean that it
    // belongs to another group, so nothing is deleted then.
    if (IsAllGroups()) {
        std::set<std::string> paths;
        for (const ListedFile& file : listed) paths.insert(file.item.filePath);
        dlcVersionList_.DeleteFiles([&](const DlcItem& item) { return !paths.contains(item.filePath); });
    }
    // Reading and hashing files is slow, so it runs on a worker, which gets its own copies of both
    // lists.
    const std::vector<ListedFile> needed = co_await OnWorker([files = listed, comparison]() mutable {
        std::erase_if(files, [&](const ListedFile& file) { return !IsNeedDownload(comparison, file); });
        return files;
    });

    // Going backwards lets the first of two entries with the same path win, as the later AddItem
    // replaces the earlier. The new hashes are only in memory for now; the list on the disk keeps
    // the old ones until all downloads have succeeded.
    for (auto file = listed.rbegin(); file != listed.rend(); ++file) dlcVersionList_.AddItem(file->item);
    request_ = Core::TXDownloadRequestDownloadOnly();
    for (const auto& [item, path] : needed) {
        // The parts are joined without separators: `fileDir` "img/", `filePath` "a.png" and hash
        // "9a" add "img/a.png?v=9a" to the root. A new hash thus gives a new address.
        request_.Add(TXAppConfig::TARNIX_DOWNLOAD_API_DLC_URL_ROOT() + item.fileDir + item.filePath, path,
                     {{"v", item.hash}});
    }
    co_return Result::Success;
}

TaskOf<Result> TXDownloadApiHandler::ProcessDownload(ProgressReporter onProgress) {
    // A reply that lists nothing to fetch leaves no download to run.
    if (request_.RequestCount() > 0) {
        const Core::TXDownloadData last = co_await request_.ConnectStartAsync([&](float progress) {
            report_.downloadFileProgress = progress;
            // The file on its way is not counted: during the second of three this reports 1 of 3.
            report_.downloadedCount = request_.DownloadedCount();
            report_.downloadRequestCount = request_.RequestCount();
            if (onProgress) onProgress(report_);
        });
        // Asks the request, not `last`. If an earlier run fetched everything but failed to save
        // the list, ConnectStartAsync returns `None` at once, and this run must still go on to the
        // save.
        if (!request_.IsAllCompleted()) co_return ResultOf(last.Result);
    }

    // Needed even when nothing was fetched, as entries may have been removed or updated.
    switch (co_await dlcVersionList_.Save()) {
        case TXLocalFileAccess::Result::Success: co_return Result::Success;
        case TXLocalFileAccess::Result::ErrorStorageNoSpace: co_return Result::ErrorDownloadStorage;
        default: co_return Result::ErrorDownloadUnknown;
    }
}

Task TXDownloadApiHandler::DeleteStartAsync() {
    dlcVersionList_ = co_await DlcVersionList::Load();
    // `groupList_` is dereferenced only after IsAllGroups has given false, which means that it
    // holds a list.
    const bool hasChanged = dlcVersionList_.DeleteFiles(
        [&](const DlcItem& item) { return IsAllGroups() || std::ranges::count(*groupList_, item.downloadGroup) > 0; });
    if (hasChanged) co_await dlcVersionList_.Save();
}

}  // namespace Tarnix::TXDownloadUtility
