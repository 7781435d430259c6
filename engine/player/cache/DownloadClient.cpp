/*
 * Reads and writes files below a root folder and keeps a table of the last status set for a name.
 * The root is worked out at each use from the kind of story the host plays, so the same name can
 * mean another file after a switch. GetPath throws for a name that leaves the root, while FindFile
 * answers nothing. The mutex guards the status table.
 */
#include "engine/player/cache/DownloadClient.h"

#include "engine/EnumName.h"
#include "engine/Host.h"
#include "engine/model/FileName.h"
#include "engine/player/Logged.h"
#include "platform/io/Files.h"

namespace ScriptEngine {
namespace {

// The cache's saves and reads are told in the log as their failure's message alone, behind `prefix`.
template <class Action>
bool Tried(std::string_view prefix, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Singleton().Error(std::string(prefix) + error.what());
        return false;
    }
}

}  // namespace

DownloadClient& DownloadClient::Singleton() {
    static DownloadClient client;
    return client;
}

// A folder that is not configured becomes an empty string. The statuses are dropped because they
// were set for the former folders.
void DownloadClient::SetConfig(const Config& config) {
    RootDir = config.TempDir.value_or("");
    JsonRootDir = config.TempJsonDir.value_or("");
    std::lock_guard lock(mutex_);
    _StatusTable.clear();
}

std::filesystem::path DownloadClient::CurrentRoot() const {
    return Host::Instance().IsVerticalStory() ? Files::Path(JsonRootDir) / "json/story" : Files::Path(RootDir);
}

std::filesystem::path DownloadClient::GetPath(const std::string& name) const {
    const auto path = Files::SafeJoin(CurrentRoot(), name);
    Files::MakeFolder(path.parent_path());
    return path;
}

std::optional<std::filesystem::path> DownloadClient::FindFile(const std::string& name) const {
    const auto path = Files::TrySafeJoin(CurrentRoot(), name);
    return path && Files::Exists(*path) ? path : std::nullopt;
}

bool DownloadClient::Save(const std::string& name, std::string_view bytes) {
    return Tried("DownloadClient.Save()[error]: ", [&] {
        Files::Write(GetPath(name), bytes);
        // Reached only when the write went through, since a failure leaves the block by its
        // exception.
        SetStatus(name, CacheStatus::Ready);
    });
}

bool DownloadClient::Save(const std::string& name, const char* content) {
    // True here means that nothing failed: a file saved earlier under this name stays as it is.
    return !content || !*content || Save(name, std::string_view(content));
}

std::optional<std::string> DownloadClient::LoadBytes(const std::string& name) const {
    std::optional<std::string> bytes;
    if (const auto file = FindFile(name)) {
        Tried("DownloadClient.LoadBytes()[error]: name=" + name + " err=", [&] { bytes = Files::Read(*file); });
    }
    return bytes;
}

bool DownloadClient::Exists(std::string_view url) const {
    const auto path = Files::TrySafeJoin(RootDir, FileName::WithoutFolder(url));
    return path && Files::Exists(*path);
}

std::vector<std::filesystem::path> DownloadClient::ListupFiles(std::string_view ext) const {
    auto files = Files::List(CurrentRoot());
    std::erase_if(files, [&](const auto& file) { return FileName::Extension(file.native()) != ext; });
    return files;
}

void DownloadClient::Delete(const std::string& name) {
    const auto file = FindFile(name);
    // A file that is missing or cannot be deleted keeps its status.
    if (!file || !Logged("DownloadClient.Delete()[error]: ", [&] { Files::Delete(*file); })) return;
    Log::Singleton().Info("DownloadClient.Delete(): name=" + name);
    ClearStatus(name);
}

void DownloadClient::SetStatus(const std::string& name, CacheStatus status) {
    std::lock_guard lock(mutex_);
    _StatusTable.Set(name, status);
}

DownloadClient::CacheStatus DownloadClient::GetStatus(const std::string& name) {
    std::lock_guard lock(mutex_);
    // LoadBytes takes no lock, so it may run under this one. SetStatus would lock the same mutex a
    // second time, which is why the table is written directly below.
    if (!LoadBytes(name)) return CacheStatus::Empty;
    _StatusTable.Set(name, CacheStatus::Ready);
    return CacheStatus::Ready;
}

std::string DownloadClient::PrintStatus() const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (const auto& [name, status] : _StatusTable) text += name + "=" + EnumName(status) + "\n";
    return text;
}

bool DownloadClient::CheckWritableStorage(const std::vector<std::string>& dirs) {
    constexpr auto kProbeName = "tmp.dat";
    constexpr size_t kProbeSize = 512 << 10;
    for (const std::string& dir : dirs) {
        // Outside a vertical story Save writes below RootDir, so the candidate has to be set
        // before the probe.
        RootDir = dir;
        Log::Singleton().Info("DownloadClient.RootDir=" + dir);
        if (!Save(kProbeName, std::string(kProbeSize, '\0'))) continue;
        Delete(kProbeName);
        return true;
    }
    // RootDir now holds the last folder tried, or its old value if the list was empty.
    return false;
}

}  // namespace ScriptEngine
