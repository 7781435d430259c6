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

bool Exists(const Path& file);  // a file, not a folder
bool FolderExists(const Path& folder);

std::string Read(const Path& file);  // throws
std::optional<std::string> TryRead(const Path& file);

// Private is for the owner's eyes only, and is flushed so that it also survives a power cut.
enum class Access { Normal, Private };
// Makes the folders above, writes under a temporary name and renames: the file is always whole, old or new.
void Write(const Path& file, std::string_view bytes, Access access = Access::Normal);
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
