#include "app/core/utility/FileUtility.h"

#include "app/core/config/PrefsDataKey.h"
#include "framework/Debug.h"
#include "framework/store/TXLocalFileAccess.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Text.h"
#include "platform/io/Paths.h"

namespace FileUtility {

namespace {

constexpr const char* kFolders[] = {"Persistent", "Weekly", "Daily", "Size",  "MyRoom",
                                    "Title",      "Story",  "dlc",   "movie", "Audio"};

std::string DayOf(DateTime time) {
    return time.ToString("yyyyMMdd");
}

bool IsStale(const Files::Path& path, int keepDays) {
    const std::optional<DateTime> used = Files::LastUsed(path);
    return used && IsDeleteCheck(DayOf(*used), keepDays);
}

}  // namespace

Files::Path GetCacheDirPath(CACHE_TYPE cacheType, std::string_view subDirectry) {
    if (cacheType < CACHE_TYPE::Persistent || cacheType > CACHE_TYPE::Audio) return {};
    const Files::Path folder = Paths::Persistent() / kFolders[static_cast<int>(cacheType) - 1];
    return subDirectry.empty() ? folder : Files::SafeJoin(folder, subDirectry);
}

Files::Path GetTodayDirPath() {
    return GetCacheDirPath(CACHE_TYPE::Daily, DayOf(DateTime::Now()));
}

void CheckWeeklyDirectory(int keepDays) {
    DeleteDirectoryKeepDays(GetCacheDirPath(CACHE_TYPE::Weekly), keepDays);
    DeleteDirectoryKeepDays(GetCacheDirPath(CACHE_TYPE::Audio, "BGM"), keepDays);
}

void CheckDailyDirectory() {
    const Files::Path today = GetTodayDirPath();
    for (const Files::Path& day : Files::ListFolders(GetCacheDirPath(CACHE_TYPE::Daily))) {
        if (day == today) continue;
        Debug::Log("delete directory:" + day.string());
        DeleteDirectory(day);
    }
}

void CheckSizeDirectory(int64_t limitSize) {
    const Files::Path folder = GetCacheDirPath(CACHE_TYPE::Size);
    if (!Files::FolderExists(folder)) return;
    const int64_t size = GetDirectorySize(folder);
    Debug::Log("size" + std::to_string(size));
    if (size >= limitSize) DeleteDirectory(folder);
}

void CheckMyroomDirectory(int keepDays, const std::string& domainName, int charaId) {
    const Files::Path top = GetCacheDirPath(CACHE_TYPE::MyRoom, "common/myroom/top");
    if (auto onShow = Files::TrySafeJoin(top, domainName + "/chara/" + std::to_string(charaId))) Files::Touch(*onShow);

    for (const Files::Path& title : Files::ListFolders(top)) {
        if (!Files::FolderExists(title / "chara")) continue;
        const std::vector<Files::Path> characters = Files::ListFolders(title / "chara");
        if (characters.empty()) DeleteDirectory(title);
        for (const Files::Path& character : characters) {
            if (IsStale(character, keepDays)) DeleteDirectory(character);
        }
    }

    const Files::Path thumbnails = GetCacheDirPath(CACHE_TYPE::MyRoom, "common/myroom/thumbnail");
    if (IsStale(thumbnails, keepDays)) DeleteDirectory(thumbnails);
    DeleteDirectoryKeepDays(GetCacheDirPath(CACHE_TYPE::Audio, "BGM/MyRoom"), keepDays);
}

void DeleteDirectoryKeepDays(const Files::Path& dirPath, int keepDays) {
    for (const Files::Path& file : Files::ListRecursive(dirPath)) {
        if (IsStale(file, keepDays)) DeleteFile(file);
    }
}

bool IsDeleteCheck(std::string_view storydatetime, int keepDays) {
    const DateTime now = DateTime::Now();
    // A server may say "for ever" with more days than the calendar has.
    const DateTime threshold = keepDays < (now - DateTime()).Days() ? now.AddDays(-keepDays) : DateTime();
    return Text::ParseInt(DayOf(threshold)) >= Text::ParseInt(storydatetime);
}

void AllDeleteDirectory() {
    for (const char* folder : kFolders) DeleteDirectory(Paths::Persistent() / folder);
    Tarnix::TXPermanentData::Delete(PrefsDataKey::BULK_DOWNLOAD_DATA);
}

void ForceDeleteDirectory() {
    for (CACHE_TYPE type : {CACHE_TYPE::Persistent, CACHE_TYPE::Weekly, CACHE_TYPE::Daily, CACHE_TYPE::Size}) {
        DeleteDirectory(GetCacheDirPath(type));
    }
}

void DeleteDirectory(const Files::Path& path) {
    if (Files::FolderExists(path)) Tarnix::TXLocalFileAccess::Delete(path);
}

void DeleteFile(const Files::Path& path) {
    if (!IsFile(path)) return Debug::Log("File Delete FAILED -> " + path.string());
    Tarnix::TXLocalFileAccess::Delete(path);
    Debug::Log("File Delete ! -> " + path.string());
}

bool IsFile(const Files::Path& path) {
    return Files::Exists(path);
}

int64_t GetDirectorySize(const Files::Path& path) {
    return CalcDirectorySize(path);
}

int64_t CalcDirectorySize(const Files::Path& folder) {
    int64_t size = 0;
    for (const Files::Path& file : Files::List(folder)) size += Files::Size(file);
    for (const Files::Path& below : Files::ListFolders(folder)) size += CalcDirectorySize(below);
    return size;
}

bool writeFile(const Files::Path& path, std::string_view fileName, std::optional<std::string_view> data) {
    try {
        const Files::Path file = Files::SafeJoin(path, fileName);
        Debug::Log("SavePath : " + file.string());
        if (data) {
            Files::Write(file, *data);
        } else if (IsFile(file)) {
            Files::Delete(file);
        }
        return true;
    } catch (const FileError& error) {
        Debug::LogError(std::string("File Write Err ") + error.what());
        Debug::LogException(error);
        return false;
    }
}

TexturePtr Texture2DFromFile(const Files::Path& path, Vec2 cover) {
    const std::optional<std::string> bytes = Files::TryRead(path);
    return bytes ? Texture::Decode(*bytes, cover) : nullptr;
}

TexturePtr Texture2DFromFile(const Files::Path& path, int, int) {
    TexturePtr texture = Texture2DFromFile(path);
    if (texture) {
        texture->wrap = Texture::Wrap::Clamp;
        texture->filter = Texture::Filter::Smooth;
    }
    return texture;
}

}  // namespace FileUtility
