#include "framework/download/TXWWWRequestExtension.h"

#include "platform/core/Clock.h"

namespace Tarnix::TXWWWRequestExtension {

TaskOf<Outcome> WithTimeout(Http www, float timeOut, ProgressHandler onProgress) {
    float lastProgress = 0;
    double lastProgressTime = Clock::Time();
    do {
        if (www.Progress() > lastProgress) {
            lastProgress = www.Progress();
            lastProgressTime = Clock::Time();
        }
        if (Clock::Time() - lastProgressTime >= timeOut) co_return {.result = Result::Timeout};
        if (onProgress) onProgress(lastProgress);
        co_await NextFrame();
    } while (!www.IsDone());

    if (!www.Error().empty()) co_return {.result = Result::Error, .error = www.Error(), .saveError = www.SaveError()};
    co_return {.result = Result::Success, .bytes = www.TakeBody()};
}

TaskOf<Outcome> WithTimoutAndTries(std::function<Http()> wwwGen, float timeOut, int tryNum,
                                   ProgressHandler onProgress) {
    Outcome outcome;
    for (int tries = 0; tries < tryNum && outcome.result != Result::Success; ++tries) {
        outcome = co_await WithTimeout(wwwGen(), timeOut, onProgress);
    }
    co_return outcome;
}

}  // namespace Tarnix::TXWWWRequestExtension
