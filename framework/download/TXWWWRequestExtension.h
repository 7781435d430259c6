// Watches a download that may take as long as it likes, provided that it keeps making progress.
#pragma once

#include <string>
#include <variant>

#include "framework/download/TXDownloadResult.h"
#include "platform/core/Task.h"
#include "platform/io/Http.h"

namespace Tarnix::TXWWWRequestExtension {

enum class Result { Success, Error, Timeout, Loading, Unknown };

struct SuccessMarker {
    bool operator==(const SuccessMarker&) const = default;
};
struct TimeoutMarker {
    bool operator==(const TimeoutMarker&) const = default;
};
inline constexpr SuccessMarker SUCCESS_ID;
inline constexpr TimeoutMarker TIMEOUT_MESSAGE;

/// What a watch stands at: nothing before a download is made, the download's progress while it runs, and at its end
/// the download's error text or one of the two markers.
using Current = std::variant<std::monostate, float, std::string, SuccessMarker, TimeoutMarker>;
Result GetResult(const Current& current);

struct Outcome {
    Current current;
    /// `GetResult` of `current`: `Unknown` when no download was made.
    Result result = Result::Unknown;
    /// Why the file to be saved could not be written, when that was the error.
    std::error_code saveError;
    std::string bytes;
};

/// Gives up after `timeOut` seconds of frame time without progress. `onProgress` hears the progress of each frame.
/// `current`, where given, is kept at where the watch stands in each frame, for `GetResult` of a watch that runs; it
/// must outlive the task.
TaskOf<Outcome> WithTimeout(Http www, float timeOut, ProgressHandler onProgress = {}, Current* current = nullptr);
/// Starts downloads with `wwwGen` until one succeeds, `tryNum` at most, and gives the last outcome. A new try starts
/// in the frame in which the one before it ended.
TaskOf<Outcome> WithTimoutAndTries(std::function<Http()> wwwGen, float timeOut, int tryNum,
                                   ProgressHandler onProgress = {}, Current* current = nullptr);

}  // namespace Tarnix::TXWWWRequestExtension
