/*
 * Keeps the latest fixed waits as spans of time and sums how much of a given interval they cover
 * together.
 */
#include "app/core/scene/FixedWaits.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace FixedWaits {
namespace {

/// A long journey notes a few a minute; those that a measure no longer needs are forgotten.
constexpr std::size_t kMostKept = 256;

std::vector<Span>& Spans() {
    static std::vector<Span> spans;
    return spans;
}

}  // namespace

void Note(double seconds) {
    Note(Clock::RealTime(), seconds);
}

void Note(double from, double seconds) {
    if (seconds <= 0) return;
    std::vector<Span>& spans = Spans();
    // The list is in the order of noting, so the first entry is the one noted longest ago.
    if (spans.size() >= kMostKept) spans.erase(spans.begin());
    spans.push_back({from, from + seconds});
}

double Within(double from, double to) {
    std::vector<Span> clipped;
    for (const Span& span : Spans()) {
        const Span part{std::max(span.from, from), std::min(span.to, to)};
        if (part.to > part.from) clipped.push_back(part);
    }
    std::ranges::sort(clipped, {}, &Span::from);
    // Spans 0 to 2 and 1 to 3 within [0, 10] add 2 and then 3 - 2 = 1, giving 3. This relies on
    // the sort by start, which lets `reached` alone stand for everything already counted.
    double total = 0, reached = from;
    for (const Span& span : clipped) {
        total += std::max(0.0, span.to - std::max(span.from, reached));
        reached = std::max(reached, span.to);
    }
    return total;
}

}  // namespace FixedWaits
