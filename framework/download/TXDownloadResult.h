// How the download of one file has ended.
#pragma once

#include <functional>

namespace Tarnix {

enum class TXDownloadResult { None, Success, ErrorUnknown, ErrorDownloadTimeout, ErrorDownloadConnect, ErrorStorage };

/// Told once a frame how far a file is, from 0 to 1.
using ProgressHandler = std::function<void(float progress)>;

}  // namespace Tarnix
