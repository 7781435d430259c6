// The record of the downloadable content on the disk: for each file where it came from, its hash and its group.
#pragma once

#include <optional>
#include <string>

#include "framework/store/TXLocalFileAccess.h"
#include "platform/data/Json.h"

namespace Tarnix::TXDownloadUtility {

Files::Path TARNIX_DOWNLOAD_LIST_PATH();

struct DlcItem {
    std::string filePath;
    std::string fileDir;
    /// The MD5 of the content in hexadecimal, in either case.
    std::string hash;
    int downloadGroup = 0;

    /// Throws `JsonError` when a member is missing or null.
    void Read(const Json& row);
    /// Nothing for a path that would leave the content folder or replace the list itself.
    std::optional<Files::Path> LocalPath() const;
};

class DlcVersionList {
public:
    /// By file path.
    OrderedMap<std::string, DlcItem> items;

    /// A damaged file is deleted and reads as empty.
    static TaskOf<DlcVersionList> Load();
    TaskOf<TXLocalFileAccess::Result> Save() const;

    /// An entry that is there already keeps its place.
    void AddItem(const DlcItem& item) { items.Set(item.filePath, item); }
    /// Deletes the matching entries and their files. False when there was none.
    bool DeleteFiles(const std::function<bool(const DlcItem&)>& matches);
    std::string JsonSerialize() const;
};

}  // namespace Tarnix::TXDownloadUtility
