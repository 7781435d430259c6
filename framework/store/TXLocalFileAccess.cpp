#include "framework/store/TXLocalFileAccess.h"

#include <algorithm>
#include <mutex>

#include "framework/device/TXPlugin.h"
#include "platform/core/Scope.h"
#include "platform/io/OnWorker.h"

namespace Tarnix::TXLocalFileAccess {

// Never destroyed: a write queued at exit still ends, on a worker, after the statics are gone.
std::vector<Files::Path>& lockFilePath = *new std::vector<Files::Path>;
int writeCounter = 0;

namespace {

std::mutex& lock = *new std::mutex;

enum class Entry { Refused, Full, Entered };

// In one hold of the lock: a path being written refuses, a full count waits, and otherwise the write takes its path
// and its place in the count.
Entry Enter(const Files::Path& path) {
    const std::lock_guard hold(lock);
    if (std::ranges::find(lockFilePath, path) != lockFilePath.end()) return Entry::Refused;
    if (writeCounter > maxWriteNum) return Entry::Full;
    lockFilePath.push_back(path);
    ++writeCounter;
    return Entry::Entered;
}

void Leave(const Files::Path& path) {
    const std::lock_guard hold(lock);
    std::erase(lockFilePath, path);
    --writeCounter;
}

// The folder is made first and the platform is asked for the room there: too little refuses the write before any of
// it is written. A write that fails once begun is an error, whatever kept it from ending, a disk that filled meanwhile
// too. All of it runs on a worker, so no frame waits for the disk.
Result Write(const Files::Path& path, const std::string& data) {
    try {
        Files::MakeFolder(path.parent_path());
        if (std::ssize(data) >= TXPlugin::GetFreeSpace(path.parent_path())) return Result::ErrorStorageNoSpace;
        Files::Write(path, data);
        return Result::Success;
    } catch (const FileError&) {
        return Result::Error;
    }
}

}  // namespace

// The work holds its path until it has ended, also when the task that started it is abandoned.
TaskOf<Result> WriteAsync(Files::Path path, std::string data) {
    for (Entry entry = Enter(path); entry != Entry::Entered; entry = Enter(path)) {
        if (entry == Entry::Refused) co_return Result::Loading;
        co_await NextFrame();
    }
    Job<Result> job = Workers::Run([path, data = std::move(data)] {
        const Finally leave([&path] { Leave(path); });
        return Write(path, data);
    });
    do co_await NextFrame();
    while (!job.IsDone());
    co_return job.Take();
}

Result GetWriteResult(const std::optional<Result>& marker) {
    return marker.value_or(Result::Loading);
}

TaskOf<std::optional<std::string>> ReadAsync(Files::Path path) {
    if (!Files::Exists(path)) co_return std::nullopt;
    co_return co_await OnWorker([path] { return Read(path); });
}

std::optional<std::string> Read(const Files::Path& path) {
    return Files::TryRead(path);
}

bool Delete(const Files::Path& path) {
    try {
        Files::Delete(path);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace Tarnix::TXLocalFileAccess
