#include "framework/download/TXWWWRequestExtension.h"

#include "platform/core/Clock.h"

namespace Tarnix::TXWWWRequestExtension {
namespace {

Outcome Ended(Current current) {
    Outcome outcome{.current = std::move(current)};
    outcome.result = GetResult(outcome.current);
    return outcome;
}

}  // namespace

Result GetResult(const Current& current) {
    struct {
        Result operator()(std::monostate) const { return Result::Unknown; }
        Result operator()(float) const { return Result::Loading; }
        Result operator()(const std::string&) const { return Result::Error; }
        Result operator()(SuccessMarker) const { return Result::Success; }
        Result operator()(TimeoutMarker) const { return Result::Timeout; }
    } const kindOf;
    return std::visit(kindOf, current);
}

// A download that is done is judged before its time is, so that one that ends as it would time out counts as ended.
TaskOf<Outcome> WithTimeout(Http www, float timeOut, ProgressHandler onProgress, Current* current) {
    const auto standAt = [current](Current now) {
        if (current) *current = std::move(now);
    };
    float lastProgress = 0;
    double lastProgressTime = Clock::Time();
    while (!www.IsDone()) {
        if (www.Progress() > lastProgress) {
            lastProgress = www.Progress();
            lastProgressTime = Clock::Time();
        }
        if (Clock::Time() - lastProgressTime >= timeOut) {
            // The frame that finds it gives the marker, and the watch ends in the next.
            standAt(TIMEOUT_MESSAGE);
            co_await NextFrame();
            co_return Ended(TIMEOUT_MESSAGE);
        }
        standAt(www.Progress());
        if (onProgress) onProgress(www.Progress());
        co_await NextFrame();
    }

    // As with a time-out, the frame that finds the download done gives its outcome, and the watch ends in the next.
    Outcome ended = www.Error().empty() ? Ended(SUCCESS_ID) : Ended(www.Error());
    standAt(ended.current);
    co_await NextFrame();
    if (ended.result == Result::Error) {
        ended.saveError = www.SaveError();
    } else {
        ended.bytes = www.TakeBody();
    }
    co_return ended;
}

TaskOf<Outcome> WithTimoutAndTries(std::function<Http()> wwwGen, float timeOut, int tryNum, ProgressHandler onProgress,
                                   Current* current) {
    Outcome outcome;
    for (int tries = 0; tries < tryNum && outcome.result != Result::Success; ++tries) {
        outcome = co_await WithTimeout(wwwGen(), timeOut, onProgress, current);
    }
    co_return outcome;
}

}  // namespace Tarnix::TXWWWRequestExtension
