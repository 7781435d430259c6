// The cache folders, one for each type, and the rules that keep them from growing. What cannot be deleted is skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/Texture.h"
#include "platform/io/Files.h"

namespace FileUtility {

/// A type's name is its folder's. The server names a type by its number.
enum class CACHE_TYPE { Persistent = 1, Weekly, Daily, Size, MyRoom, Title, Story, dlc, movie, Audio };

/// Empty for a number that is no type. Throws `FileError` when `subDirectry` would leave the folder.
Files::Path GetCacheDirPath(CACHE_TYPE cacheType, std::string_view subDirectry = {});
/// Today's folder of the type `Daily`.
Files::Path GetTodayDirPath();

void CheckWeeklyDirectory(int keepDays);
void CheckDailyDirectory();
void CheckSizeDirectory(int64_t limitSize);
/// Spares the character on show.
void CheckMyroomDirectory(int keepDays, const std::string& domainName, int charaId);
/// Deletes the files below the folder that were written `keepDays` days ago or earlier; folders stay.
void DeleteDirectoryKeepDays(const Files::Path& dirPath, int keepDays);
/// Whether a day written "yyyyMMdd" lies `keepDays` days back or more. Throws when it is not a number.
bool IsDeleteCheck(std::string_view storydatetime, int keepDays);

/// Clears every cache, and the record of bulk downloads with them.
void AllDeleteDirectory();
/// Clears the caches of pictures and small files: `Persistent`, `Weekly`, `Daily` and `Size`.
void ForceDeleteDirectory();
void DeleteDirectory(const Files::Path& path);
void DeleteFile(const Files::Path& path);

bool IsFile(const Files::Path& path);
/// In bytes, with all its sub-folders. A missing folder has 0.
int64_t GetDirectorySize(const Files::Path& path);
/// The walk of `GetDirectorySize`: the files of a folder, then each of its sub-folders.
int64_t CalcDirectorySize(const Files::Path& folder);
/// Replaces the file, or without `data` deletes it. False when that fails, or when the name would leave the folder.
bool writeFile(const Files::Path& path, std::string_view fileName, std::optional<std::string_view> data);

/// Null when the file is missing or is no picture.
TexturePtr Texture2DFromFile(const Files::Path& path, Vec2 cover = {});
/// The same, whole: a texture made `width` by `height` takes the size of the picture decoded into it. A file that is
/// no picture gives null, not a blank texture of that size, which would pass for the picture.
TexturePtr Texture2DFromFile(const Files::Path& path, int width, int height);

}  // namespace FileUtility
