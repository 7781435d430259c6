// A video that earns a reward: here the built-in clip "Movies/rewarded", full screen, with a close button.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace RewardedVideo {

/// Watched to its end: `onRewarded`, then `onClosed`. Closed early: `onClosed` alone. Not shown: `onFailed` alone.
struct Listener {
    Action onRewarded;
    Action onClosed;
    Action onFailed;
};

/// Only recorded, and without the key.
void Start(const std::string& appKey);
/// Whether a video is ready to be shown. On a phone the network decides; here the clip must be there, and the tests
/// may take that away for a while.
bool IsAvailable();
void SetFilled(bool filled);
void Show(const std::string& placement, Listener listener);
/// For the tests: makes `Show` fail, as a phone's does when the video it had will not play after all.
void SetShowFails(bool fails);
/// Only recorded: the desktop's video pauses with the window by itself.
void SetPaused(bool paused);

}  // namespace RewardedVideo
