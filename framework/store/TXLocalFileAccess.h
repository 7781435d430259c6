// Reads and writes whole files without holding up the frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/io/Files.h"

namespace Tarnix::TXLocalFileAccess {

/// `Loading` is a refusal: another write to that path is under way.
enum class Result { Loading, Success, Error, ErrorStorageNoSpace };

/// A write starts only while `writeCounter` is at most this: three run at once.
inline constexpr int maxWriteNum = 2;
/// The paths being written now, each from the start of its write until its work has ended, and how many writes run.
/// The frame tasks and the workers change both under one lock; read them only while no write can end.
extern std::vector<Files::Path>& lockFilePath;
extern int writeCounter;

/// Makes the folders above. The file is always whole, old or new. At most three writes run at once; others wait.
TaskOf<Result> WriteAsync(Files::Path path, std::string data);

/// What a write task has come to, from its result so far: Loading until it has ended, and for a refused write.
Result GetWriteResult(const std::optional<Result>& marker);

// Nothing for a missing or unreadable file.
TaskOf<std::optional<std::string>> ReadAsync(Files::Path path);
std::optional<std::string> Read(const Files::Path& path);

/// A file, or a folder with all in it. False only when something is there and stays.
bool Delete(const Files::Path& path);

}  // namespace Tarnix::TXLocalFileAccess
