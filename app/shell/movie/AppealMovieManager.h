// The promotional movie of the master data: fetched once into its own folder, played full screen, and followed by a
// popup with its offer. Each movie file is shown once.
//
//     if (AppealMovieManager::IsPlayable()) co_await AppealMovieManager::PlayAppealMovie();
#pragma once

#include <optional>
#include <string>

#include "app/data/AppealMovieDao.h"
#include "platform/core/Task.h"
#include "platform/io/Files.h"

namespace AppealMovieManager {

inline constexpr char DOWNLOAD_DIRECTORY[] = "appealMovie";

/// Whether the movie is to be shown now: the feature is on, the first start's hints are done, the master data names a
/// movie, and it was not shown yet.
bool IsPlayable();
bool IsActiveFunction();
/// A stored mark that is neither empty nor "0".
bool IsPlayed(const std::string& fileName);
/// Fetches the movie unless it is there, plays it and shows the offer, and ends when the offer is closed. A failed
/// fetch or a movie that cannot be played ends it without marking the movie as shown.
Task PlayAppealMovie();

/// The folder that holds the current movie.
Files::Path DownloadDirectory();
/// Where a movie of that name is kept; nothing for a name that is not a plain file name.
std::optional<Files::Path> DownloadPath(const std::string& fileName);

}  // namespace AppealMovieManager
