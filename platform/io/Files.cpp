/*
 * Questions go through error codes and answer false, zero or nothing, while changes end in `Fail`,
 * which throws. All writing passes through `Writer`, which fills a temporary file beside the
 * target and renames it in `Finish`. The temporary names carry a prefix and the process id, by
 * which `DeleteUnfinished` tells the leftovers of others from files this process is still writing.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/data/Encoding.h"
#include "platform/data/Text.h"

namespace Files {
namespace {

namespace fs = std::filesystem;

// The default code reads `errno` where `Fail` is called, so no call that may change `errno` can
// stand between the failure and this.
[[noreturn]] void Fail(const char* action, const Path& path, std::error_code code = {errno, std::generic_category()}) {
    throw FileError(code, std::string("Cannot ") + action + ' ' + path.string());
}

struct OpenFile {
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor;
};

// `write` may take only part: of 10 bytes it may take 4, and the loop goes on with the other 6. An
// interrupted call is tried again.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

constexpr char kTemporaryPrefix[] = ".writing-";

// The closing dash keeps process 12 from taking the files of process 123 for its own.
std::string OwnTemporaryPrefix() {
    return kTemporaryPrefix + std::to_string(getpid()) + '-';
}

// Beside the file, since a rename cannot cross file systems.
Path TemporaryName(const Path& file) {
    // Atomic, so that two threads writing the same file get different temporary names.
    static std::atomic<unsigned> count = 0;
    return file.parent_path() / (OwnTemporaryPrefix() + std::to_string(count++));
}

// An error ends the walk and keeps what was found so far, which for a missing folder is nothing.
template <class Iterator>
std::vector<Path> Entries(const Path& folder, bool (*wanted)(const Path&)) {
    std::vector<Path> paths;
    std::error_code error;
    for (Iterator entry(folder, fs::directory_options::skip_permission_denied, error); !error && entry != Iterator();
         entry.increment(error)) {
        if (wanted(entry->path())) paths.push_back(entry->path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<DateTime> ModifiedUtc(const Path& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    // A time before 1970 counts as 1970, and one past what `DateTime` can hold as its maximum.
    int64_t seconds = std::clamp<int64_t>(status.st_mtim.tv_sec, 0, DateTime::Max().ToUnixSeconds());
    return DateTime::FromUnixMilliseconds(seconds * 1000 + status.st_mtim.tv_nsec / 1'000'000);
}

// What the file system takes: a step of at most 255 bytes, a whole path of at most 4095.
constexpr std::size_t kLongestStep = 255, kLongestPath = 4095;

// A character that would make a name read on screen otherwise than it is on the disk: a control character, a
// backslash, or one that is invisible or turns the text around.
bool IsMisleading(char32_t point) {
    return point < 0x20 || point == '\\' || (point >= 0x7F && point < 0xA0) || point == 0x061C || point == 0x200B ||
           point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
           (point >= 0x2060 && point <= 0x2069) || point == 0xFEFF || point == 0xFFFE || point == 0xFFFF;
}

bool IsPlainText(std::string_view text) {
    return Encoding::IsUtf8(text) && std::ranges::none_of(Text::CodePoints(text), IsMisleading);
}

}  // namespace

// "/a//./b" gives a/b below the root, "a/../b" is refused, and so is "." alone, as nothing is left
// of it. The name is split at its slashes, so no step begins with one and `/=` cannot replace the
// path by an absolute one.
std::optional<Path> TrySafeJoin(const Path& root, std::string_view outsideName) {
    if (!IsPlainText(outsideName)) return std::nullopt;
    Path below;
    for (const std::string& step : Text::SplitNonEmpty(outsideName, "/")) {
        if (step == ".." || step.size() > kLongestStep) return std::nullopt;
        if (step != ".") below /= step;
    }
    if (below.empty()) return std::nullopt;
    Path joined = root / below;
    if (joined.native().size() > kLongestPath) return std::nullopt;
    return joined;
}

Path SafeJoin(const Path& root, std::string_view outsideName) {
    if (auto path = TrySafeJoin(root, outsideName)) return *path;
    Fail("use the name", outsideName, std::make_error_code(std::errc::invalid_argument));
}

bool Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool IsReadable(const Path& file) {
    return Exists(file) && access(file.c_str(), R_OK) == 0;
}

// If "a" is a file, clearing for "a/b/c.txt" finds nothing at "a/b", goes up, deletes "a" and
// stops. `symlink_status` does not follow links, so a link that leads nowhere also counts as
// standing in the way.
bool ClearUnreadable(const Path& file) {
    std::error_code ignored;
    // Up to the nearest folder that is there: what stands in the place of a folder on the way is no folder.
    for (Path folder = file.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        if (fs::is_directory(folder, ignored)) break;
        if (!fs::exists(fs::symlink_status(folder, ignored))) continue;
        try {
            Delete(folder);
        } catch (const FileError&) {
            return false;
        }
        break;
    }
    if (!fs::exists(fs::symlink_status(file, ignored)) || IsReadable(file)) return true;
    try {
        Delete(file);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool FolderExists(const Path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::string Read(const Path& file, int64_t mostBytes) {
    OpenFile input{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status;
    if (input.descriptor < 0 || fstat(input.descriptor, &status) != 0) Fail("read", file);
    if (status.st_size > mostBytes) Fail("read", file, std::make_error_code(std::errc::file_too_large));
    std::string bytes;
    bytes.reserve(status.st_size);
    char buffer[65536];
    // Zero is the end of the file and stops the loop. A failure is -1, which enters the body,
    // where only an interrupted call is let through to try again.
    while (ssize_t count = read(input.descriptor, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(buffer, count);
        // A device or a file that grows while it is read has no size to check beforehand.
        if (std::ssize(bytes) > mostBytes) Fail("read", file, std::make_error_code(std::errc::file_too_large));
    }
    return bytes;
}

std::optional<std::string> TryRead(const Path& file, int64_t mostBytes) {
    try {
        return Read(file, mostBytes);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void Write(const Path& file, std::string_view bytes, Access access) {
    Writer writer(file, access);
    writer.Append(bytes);
    writer.Finish();
}

Writer::Writer(Path file, Access access) : file_(std::move(file)), access_(access) {
    MakeFolder(file_.parent_path());
    temporary_ = TemporaryName(file_);
    unlink(temporary_.c_str());  // a killed process with our id may have left it
    // `O_EXCL` insists on a new file, so a private one has its narrow mode from the start, before
    // any byte is in it.
    descriptor_ =
        open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::Private ? 0600 : 0666);
    if (descriptor_ < 0) Fail("write", file_);
}

Writer::~Writer() {
    // `Finish` sets the descriptor to -1, so only an unfinished file is closed and removed here.
    if (descriptor_ < 0) return;
    close(descriptor_);
    unlink(temporary_.c_str());
}

void Writer::Append(std::string_view bytes) {
    if (descriptor_ < 0 || !WriteAll(descriptor_, bytes)) Fail("write", file_);
    written_ += std::ssize(bytes);
}

void Writer::Finish() {
    if (descriptor_ < 0) Fail("write", file_, std::make_error_code(std::errc::bad_file_descriptor));
    // Given up first, so that the destructor does not close it a second time and another `Finish`
    // throws.
    const int descriptor = std::exchange(descriptor_, -1);
    // The flush comes before the rename, so that the file's name never leads to private contents
    // that are not yet on the disk.
    bool isSaved = access_ != Access::Private || fsync(descriptor) == 0;
    // `close` stands on the left so that it runs even when the flush has failed.
    isSaved = close(descriptor) == 0 && isSaved;
    if (isSaved && rename(temporary_.c_str(), file_.c_str()) == 0) return Touch(file_);
    // Kept before `unlink`, which may overwrite `errno`.
    std::error_code error(errno, std::generic_category());
    unlink(temporary_.c_str());
    Fail("write", file_, error);
}

void DeleteUnfinished(const Path& folder) {
    for (const Path& file : ListRecursive(folder)) {
        const std::string name = file.filename();
        if (name.starts_with(kTemporaryPrefix) && !name.starts_with(OwnTemporaryPrefix())) unlink(file.c_str());
    }
}

bool CanWrite(const Path& folder) {
    // Only the folder of this path is used. The probe bears a temporary name, so one left by a
    // killed process is found by `DeleteUnfinished`.
    const Path probe = TemporaryName(folder / "probe");
    try {
        Write(probe, "probe");
    } catch (const FileError&) {
        return false;
    }
    unlink(probe.c_str());
    return true;
}

void MakeFolder(const Path& folder) {
    std::error_code error;
    // A bare file name has an empty parent, and there is nothing to make for it.
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) Fail("make", folder, error);
}

void Move(const Path& from, const Path& to) {
    MakeFolder(to.parent_path());
    // `rename` replaces a file that is already at `to`, and fails between file systems.
    if (rename(from.c_str(), to.c_str()) != 0) Fail("move", from);
}

bool Delete(const Path& path) {
    std::error_code error;
    auto count = fs::remove_all(path, error);
    if (error) Fail("delete", path, error);
    return count > 0;
}

std::vector<Path> List(const Path& folder) {
    return Entries<fs::directory_iterator>(folder, Exists);
}

std::vector<Path> ListRecursive(const Path& folder) {
    return Entries<fs::recursive_directory_iterator>(folder, Exists);
}

std::vector<Path> ListFolders(const Path& folder) {
    return Entries<fs::directory_iterator>(folder, FolderExists);
}

// `file_size` fails for a folder, which leads to the sum of the files below it. A missing path
// lists nothing and gives 0.
int64_t Size(const Path& path) {
    std::error_code error;
    if (auto size = fs::file_size(path, error); !error) return static_cast<int64_t>(size);
    int64_t total = 0;
    for (const Path& file : ListRecursive(path)) total += Size(file);
    return total;
}

// Climbs to the nearest folder that exists, as the system can only be asked about one that does.
int64_t FreeSpace(const Path& path) {
    std::error_code error;
    Path existing = fs::absolute(path, error);
    while (existing.has_relative_path() && !FolderExists(existing)) existing = existing.parent_path();
    fs::space_info space = fs::space(existing, error);
    return error ? 0 : static_cast<int64_t>(space.available);
}

void Touch(const Path& path) {
    int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    // 1500 ms become 1 s and 500,000,000 ns.
    timespec time{.tv_sec = now / 1000, .tv_nsec = now % 1000 * 1'000'000};
    timespec times[] = {time, time};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::optional<DateTime> LastUsed(const Path& path) {
    auto modified = ModifiedUtc(path);
    return modified ? std::optional(modified->ToLocal()) : std::nullopt;
}

std::optional<TimeSpan> Age(const Path& path) {
    auto modified = ModifiedUtc(path);
    return modified ? std::optional(DateTime::UtcNow() - *modified) : std::nullopt;
}

}  // namespace Files
