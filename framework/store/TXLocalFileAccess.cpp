#include "framework/store/TXLocalFileAccess.h"

#include <map>

#include "platform/io/OnWorker.h"

namespace Tarnix::TXLocalFileAccess {
namespace {

constexpr size_t kMostWrites = 3;

/// The writes under way. They are kept here, not by their tasks, because a write outlasts a task that is abandoned.
std::map<Files::Path, std::shared_ptr<Job<Result>>>& RunningWrites() {
    static std::map<Files::Path, std::shared_ptr<Job<Result>>> writes;
    std::erase_if(writes, [](const auto& write) { return write.second->IsDone(); });
    return writes;
}

// The folder is made first and the room is measured there: too little refuses the write before any of it is written.
Result Write(const Files::Path& path, const std::string& data) {
    try {
        Files::MakeFolder(path.parent_path());
        if (std::ssize(data) >= Files::FreeSpace(path.parent_path())) return Result::ErrorStorageNoSpace;
        Files::Write(path, data);
        return Result::Success;
    } catch (const FileError& error) {
        return error.code() == std::errc::no_space_on_device ? Result::ErrorStorageNoSpace : Result::Error;
    }
}

}  // namespace

TaskOf<Result> WriteAsync(Files::Path path, std::string data) {
    for (;;) {
        if (RunningWrites().contains(path)) co_return Result::Loading;
        if (RunningWrites().size() < kMostWrites) break;
        co_await NextFrame();
    }
    auto job =
        std::make_shared<Job<Result>>(Workers::Run([path, data = std::move(data)] { return Write(path, data); }));
    RunningWrites()[path] = job;
    do co_await NextFrame();
    while (!job->IsDone());
    co_return job->Take();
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
