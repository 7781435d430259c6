// The music of a gacha series: kept under the room's music folder, fetched the first time, then played in a loop.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Task.h"
#include "platform/io/Files.h"

namespace GachaMusic {

/// Where a series' music file is kept, or none for a name that would leave the room's music folder.
std::optional<Files::Path> LocalFile(const std::string& bgmUrl);

/// Plays it from the device, or fetches it first (telling the reader when that fails). `volume` is set after it starts.
Task Play(std::string bgmUrl, std::optional<float> volume = {});

}  // namespace GachaMusic
