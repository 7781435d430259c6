// Frames as a window runs them, timed, and the commands with which a script reports on them.
#pragma once

/// Updates and paints.
void RunTimedFrame();
