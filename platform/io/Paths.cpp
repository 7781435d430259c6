/*
 * Works out where the program's data, cache and shipped files lie, afresh at each call. A folder
 * given to `SetDataDir` goes before the XDG variables, and these before the home folder. Call
 * `SetDataDir` first, before workers start: paths handed out earlier do not follow it, and the
 * shared folder has no lock.
 */
#include "platform/io/Paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/Files.h"

namespace Paths {
namespace {

namespace fs = std::filesystem;

// Never destroyed: workers may still ask while the program exits.
fs::path& DataDir() {
    static fs::path& folder = *new fs::path;
    return folder;
}

fs::path Home() {
    if (const char* home = getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

// A relative XDG value is passed over, as the XDG rules ask. With the variable unset and
// HOME=/home/u, the data folder is /home/u/.local/share/amberwick.
fs::path Folder(const char* belowDataDir, const char* xdgVariable, const char* belowHome) {
    fs::path folder = DataDir() / belowDataDir;
    if (DataDir().empty()) {
        const char* base = getenv(xdgVariable);
        folder = (base && base[0] == '/' ? fs::path(base) : Home() / belowHome) / "amberwick";
    }
    if (!Files::FolderExists(folder)) {
        Files::MakeFolder(folder);
        std::error_code unsupported;
        fs::permissions(folder, fs::perms::owner_all, unsupported);
    }
    return folder;
}

}  // namespace

void SetDataDir(const fs::path& folder) {
    DataDir() = fs::absolute(folder);
}

fs::path Persistent() {
    return Folder("data", "XDG_DATA_HOME", ".local/share");
}

fs::path Cache() {
    return Folder("cache", "XDG_CACHE_HOME", ".cache");
}

fs::path Executable() {
    return fs::read_symlink("/proc/self/exe");
}

fs::path Share() {
    // Two steps up from the binary: /opt/x/bin/app gives /opt/x/share, whatever the working
    // directory is.
    return Executable().parent_path().parent_path() / "share";
}

bool LockDataDir() {
    // The lock is on the folder itself, so clearing its contents cannot lift it.
    static int held = -1;
    // A flock belongs to the opened descriptor, so a second call would collide with the process's
    // own earlier lock.
    if (held >= 0) close(held);
    fs::path folder = Persistent();
    held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) throw FileError(errno, std::generic_category(), "Cannot open " + folder.string());
    // Other errors, such as a file system without locks, count as success: EWOULDBLOCK alone shows
    // another holder.
    return flock(held, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace Paths
