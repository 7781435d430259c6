// Popups as a reader meets them: the wait from the tap that asked for one to its first complete frame.
#pragma once

/// Notes the popups that came and those that are now complete. `frameStart` and `frameEnd` are the reader's clock at
/// the frame's start and end, `frameStartOnClock` the app's clock at its start; `isCovered` tells whether the scene's
/// cover hides it all. `shownAt` is when the last change of scene ended, on the reader's clock: a tap before it asked
/// for the scene, not for a popup that the scene then opens by itself. `pagesWaited` is how much of the reader's clock
/// so far the driver spent waiting for web pages to load, between frames, where a window would have drawn the popup
/// with its page filling in.
void FollowPopups(double frameStart, double frameEnd, double frameStartOnClock, bool isCovered, double shownAt,
                  double pagesWaited);
