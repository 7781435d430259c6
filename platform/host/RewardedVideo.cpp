/*
 * Plays the clip through `FullScreenMovie` and turns its end into the listener's calls. Two flags
 * steer it separately: `isFilled` affects only `IsAvailable`, and `showFails` only `Show`.
 */
#include "platform/host/RewardedVideo.h"

#include "platform/host/AnswerLater.h"
#include "platform/host/HostRecord.h"
#include "platform/io/Resources.h"
#include "platform/media/FullScreenMovie.h"

namespace RewardedVideo {
namespace {

bool isFilled = true;
bool showFails = false;

std::optional<std::filesystem::path> FindClip() {
    return Resources::Find("Movies/rewarded", {".mp4"});
}

}  // namespace

void Start(const std::string&) {
    HostRecord::Add("RewardedVideo::Start");
}

void SetPaused(bool paused) {
    HostRecord::Add("RewardedVideo::SetPaused", paused ? "true" : "false");
}

bool IsAvailable() {
    return isFilled && FindClip().has_value();
}

void SetFilled(bool filled) {
    isFilled = filled;
}

void SetShowFails(bool fails) {
    showFails = fails;
}

void Show(const std::string& placement, Listener listener) {
    HostRecord::Add("RewardedVideo::Show", placement);
    // Holds its own copy of the listener, so the callback does not depend on the parameter of
    // `Show`, which is gone once that returns. Each action may be left empty.
    const auto onEnd = [listener](bool wasWatched) {
        if (wasWatched && listener.onRewarded) listener.onRewarded();
        if (listener.onClosed) listener.onClosed();
    };
    const auto clip = FindClip();
    // The order matters: the clip is dereferenced only after it was found, and no movie starts
    // when a failure is asked for.
    if (showFails || !clip || !FullScreenMovie::Show(*clip, FullScreenMovie::Skip::ByCloseButton, onEnd)) {
        AnswerLater(listener.onFailed);
    }
}

}  // namespace RewardedVideo
