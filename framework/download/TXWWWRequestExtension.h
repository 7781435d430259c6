// Watches a download that may take as long as it likes, provided that it keeps making progress.
#pragma once

#include <string>

#include "framework/download/TXDownloadResult.h"
#include "platform/core/Task.h"
#include "platform/io/Http.h"

namespace Tarnix::TXWWWRequestExtension {

enum class Result { Success, Error, Timeout, Unknown };

struct Outcome {
    /// `Unknown` when no download was made.
    Result result = Result::Unknown;
    std::string error;
    /// Why the file to be saved could not be written, when that was the error.
    std::error_code saveError;
    std::string bytes;
};

/// Gives up after `timeOut` seconds of frame time without progress.
TaskOf<Outcome> WithTimeout(Http www, float timeOut, ProgressHandler onProgress = {});
/// Starts downloads with `wwwGen` until one succeeds, `tryNum` at most, and gives the last outcome.
TaskOf<Outcome> WithTimoutAndTries(std::function<Http()> wwwGen, float timeOut, int tryNum,
                                   ProgressHandler onProgress = {});

}  // namespace Tarnix::TXWWWRequestExtension
