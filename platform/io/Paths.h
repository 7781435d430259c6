// Where the program keeps and finds its files.
#pragma once

#include <filesystem>

namespace Paths {

// Puts Persistent() at `folder`/data and Cache() at `folder`/cache instead of the XDG folders.
void SetDataDir(const std::filesystem::path& folder);

// Both are made when first asked for, for the owner alone.
std::filesystem::path Persistent();
std::filesystem::path Cache();

std::filesystem::path Executable();
std::filesystem::path Share();  // "share" beside the program's folder: assets, config, generated

// Claims Persistent() until the process ends. False when another copy of the app has it.
bool LockDataDir();

}  // namespace Paths
