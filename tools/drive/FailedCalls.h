// `watch-failures [all]`: from here on, a call made through the app's request wrapper that fails must keep the reader
// told until its retry is answered or the next scene is built. Every frame drawn meanwhile shows the failure's notice,
// the loading indicator or the cover that leads to the next scene; one that shows none of them passes what an earlier
// reply left on screen for this call's answer, and fails the journey. With `all`, an answer that was not the server's,
// which the wrapper leaves its caller to tell of, must be told of in a message of the caller's own.
#pragma once

namespace FailedCalls {

/// Listens to the request wrapper, from now on and in each process after a restart.
void Watch(bool isWatchingAll);
/// Throws if the frame just drawn shows a failed call's screen as if the call had been answered.
void CheckFrame();

}  // namespace FailedCalls
