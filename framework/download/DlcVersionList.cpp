/*
 * Keeps the record of downloaded content as a JSON array in one file of the content folder. Load
 * parses it into entries keyed by file path, DeleteFiles removes entries together with their
 * files, and Save writes back what is in memory. A change to the entries reaches the disk only
 * through Save.
 */
#include "framework/download/DlcVersionList.h"

#include "framework/TXAppConfig.h"
#include "platform/data/Text.h"

namespace Tarnix::TXDownloadUtility {
namespace {

constexpr char itemKeyFilePath[] = "file_path";
constexpr char itemKeyFileDir[] = "file_dir";
constexpr char itemKeyHash[] = "hash";
constexpr char itemKeyDownloadGroup[] = "download_group";

/// Whether some line holds an array of objects, "[{" and later "}]". A text without one is not a list.
bool HoldsObjectArray(std::string_view text) {
    // Both marks must stand on the same line, so what JsonSerialize writes has to keep them
    // together. An array spread over lines, or an empty "[]", does not pass.
    for (const std::string_view line : Text::Split(text, '\n')) {
        const size_t open = line.find("[{"), close = line.rfind("}]");
        if (open != std::string_view::npos && close != std::string_view::npos && close > open) return true;
    }
    return false;
}

}  // namespace

Files::Path TARNIX_DOWNLOAD_LIST_PATH() {
    return TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT() + "tx_dlc_version_list.dat";
}

void DlcItem::Read(const Json& row) {
    const bool isWhole = row.Optional(itemKeyFilePath, filePath) && row.Optional(itemKeyFileDir, fileDir) &&
                         row.Optional(itemKeyHash, hash) && row.Optional(itemKeyDownloadGroup, downloadGroup);
    if (!isWhole) throw JsonError("An entry of the content list is incomplete");
}

std::optional<Files::Path> DlcItem::LocalPath() const {
    // A path refused by the join is null, which differs from the list's path, and so is returned
    // as null.
    const auto path = Files::TrySafeJoin(TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT(), filePath);
    return path == TARNIX_DOWNLOAD_LIST_PATH() ? std::nullopt : path;
}

TaskOf<DlcVersionList> DlcVersionList::Load() {
    DlcVersionList list;
    const auto text = co_await TXLocalFileAccess::ReadAsync(TARNIX_DOWNLOAD_LIST_PATH());
    if (!text) co_return list;
    try {
        if (!HoldsObjectArray(*text)) throw JsonError("The content list holds no entries");
        const Json rows = Json::Parse(*text);
        // What is no list is read as an empty one, and left to be written over.
        if (!rows.IsArray()) co_return list;
        for (const Json& row : rows.Items()) list.AddItem(row.To<DlcItem>());
    } catch (const JsonError&) {
        // Rows ahead of a bad one were already added. If the third of five is incomplete, the
        // first two go as well, so that a partial list never passes for a whole one.
        list.items.clear();
        TXLocalFileAccess::Delete(TARNIX_DOWNLOAD_LIST_PATH());
    }
    co_return list;
}

TaskOf<TXLocalFileAccess::Result> DlcVersionList::Save() const {
    // The list is replaced whole: what stood at its place goes first.
    TXLocalFileAccess::Delete(TARNIX_DOWNLOAD_LIST_PATH());
    // The text is built during this call, not when the task is awaited, so later changes to the
    // entries stay out of this write.
    return TXLocalFileAccess::WriteAsync(TARNIX_DOWNLOAD_LIST_PATH(), JsonSerialize());
}

bool DlcVersionList::DeleteFiles(const std::function<bool(const DlcItem&)>& matches) {
    // The entries to keep are added back in their old order. An entry without a usable local path
    // is still dropped, but nothing on the disk is touched for it.
    const auto before = std::exchange(items, {});
    for (const auto& [filePath, item] : before) {
        if (!matches(item)) {
            AddItem(item);
        } else if (auto file = item.LocalPath(); file && Files::Exists(*file)) {
            TXLocalFileAccess::Delete(*file);
        }
    }
    return items.size() < before.size();
}

std::string DlcVersionList::JsonSerialize() const {
    Json rows = Json::Array();
    for (const auto& [filePath, item] : items) {
        rows.Add({{itemKeyFilePath, filePath},
                  {itemKeyFileDir, item.fileDir},
                  {itemKeyHash, item.hash},
                  {itemKeyDownloadGroup, std::to_string(item.downloadGroup)}});
    }
    return rows.Dump();
}

}  // namespace Tarnix::TXDownloadUtility
