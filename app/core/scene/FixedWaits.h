// The waits on the way between two screens that the screens' rules fix (a cover's fade, the wipe at a chapter's end, a
// loading card's rest), kept so that a measure of a change can tell them from what the app could shorten.
#pragma once

#include <vector>

namespace FixedWaits {

/// A stretch of the app's real clock (`Clock::RealTime`).
struct Span {
    double from = 0;
    double to = 0;
};

/// A fixed wait of `seconds` from `from` on, by default from now.
void Note(double seconds);
void Note(double from, double seconds);

/// The seconds within [from, to] that one fixed wait or another takes, each counted once where they overlap.
double Within(double from, double to);

}  // namespace FixedWaits
