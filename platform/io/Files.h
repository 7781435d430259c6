// Files and folders. Questions never throw; changes throw FileError. Usable from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/data/DateTime.h"

// Its text names the file; code() compares with std::errc (permission_denied, no_space_on_device ...).
struct FileError : std::system_error {
    using std::system_error::system_error;
};

namespace Files {

using Path = std::filesystem::path;

// The one way for a name from a server, a script or a page to reach the disk. Leading slashes are ignored. A name that
// is empty, has a ".." step, a backslash, a control character, a character that is invisible or turns the text around,
// or bytes that are not UTF-8, or that is longer than the file system takes, is refused: with FileError
// (invalid_argument), or with nothing.
Path SafeJoin(const Path& root, std::string_view outsideName);
std::optional<Path> TrySafeJoin(const Path& root, std::string_view outsideName);

bool Exists(const Path& file);      // a file, not a folder
bool IsReadable(const Path& file);  // a file that may be opened for reading
// Removes what stands in a file's place and cannot be read as one (a folder, a file that may not be opened), and
// what stands in the place of one of its folders and is no folder, so that the file can be made again. False when
// something is left in the way.
bool ClearUnreadable(const Path& file);
bool FolderExists(const Path& folder);

// A file longer than `mostBytes` is refused with FileError (file_too_large), so that a device or a runaway file in a
// file's place cannot fill the memory.
constexpr int64_t kNoLimit = INT64_MAX;
std::string Read(const Path& file, int64_t mostBytes = kNoLimit);  // throws
std::optional<std::string> TryRead(const Path& file, int64_t mostBytes = kNoLimit);

// Private is for the owner's eyes only, and is flushed so that it also survives a power cut.
enum class Access { Normal, Private };
// Makes the folders above, writes under a temporary name and renames: the file is always whole, old or new.
void Write(const Path& file, std::string_view bytes, Access access = Access::Normal);
// A file written piece by piece, for what is too long to hold in memory: it takes the file's place only at Finish,
// and dropped unfinished it leaves nothing behind. Appending and finishing throw.
class Writer {
public:
    explicit Writer(Path file, Access access = Access::Normal);  // throws
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    void Append(std::string_view bytes);
    void Finish();
    int64_t Written() const { return written_; }

private:
    Path file_, temporary_;
    Access access_;
    int descriptor_ = -1;
    int64_t written_ = 0;
};
// Removes what killed processes left of their writes, anywhere below a folder that no other process uses.
void DeleteUnfinished(const Path& folder);
// Tries it with a small file: false when the folder is full or read-only.
bool CanWrite(const Path& folder);

void MakeFolder(const Path& folder);
void Move(const Path& from, const Path& to);
bool Delete(const Path& path);  // a file, or a folder with all in it; false when nothing was there

// Full paths, sorted. A missing folder is empty.
std::vector<Path> List(const Path& folder);  // its files
std::vector<Path> ListRecursive(const Path& folder);
std::vector<Path> ListFolders(const Path& folder);

int64_t Size(const Path& path);       // of a file, or of all below a folder; 0 when missing
int64_t FreeSpace(const Path& path);  // in bytes, also for a path that is yet to be made

// Ages rest on the modification time alone, which Write and Touch set from the program's clock. Touch what is used.
void Touch(const Path& path);                        // does nothing when it is missing
std::optional<DateTime> LastUsed(const Path& path);  // local time
std::optional<TimeSpan> Age(const Path& path);

}  // namespace Files
