// The folder in which scripts wait to be played. A name is a file name or a relative path that stays inside it.
// File failures go to the engine's log, and answer false or nothing.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Config.h"
#include "platform/data/OrderedMap.h"

namespace ScriptEngine {

class DownloadClient {
public:
    enum class CacheStatus { Empty, Requesting, Ready, Error };

    static DownloadClient& Singleton();

    void SetConfig(const Config& config);

    // Makes the file's folder. Throws FileError, also for a name that leaves the cache.
    std::filesystem::path GetPath(const std::string& name) const;

    bool Save(const std::string& name, std::string_view bytes);
    /// A text to save: none, or an empty one, is saved by writing nothing.
    bool Save(const std::string& name, const char* content);
    std::optional<std::string> LoadBytes(const std::string& name) const;
    bool Exists(std::string_view url) const;  // its file name, directly in RootDir
    std::vector<std::filesystem::path> ListupFiles(std::string_view ext) const;
    void Delete(const std::string& name);

    void SetStatus(const std::string& name, CacheStatus status);
    void ClearStatus(const std::string& name) { SetStatus(name, CacheStatus::Empty); }
    CacheStatus GetStatus(const std::string& name);  // Ready when the whole file can be read, else Empty
    std::string PrintStatus() const;

    // Leaves RootDir at the first folder that takes a probe file.
    bool CheckWritableStorage(const std::vector<std::string>& dirs);

    std::string RootDir;
    std::string JsonRootDir;  // vertical scripts lie in its "json/story/"

private:
    std::filesystem::path CurrentRoot() const;
    std::optional<std::filesystem::path> FindFile(const std::string& name) const;

    mutable std::mutex mutex_;
    OrderedMap<std::string, CacheStatus> _StatusTable;  // the last status written, for the debug overlay
};

}  // namespace ScriptEngine
