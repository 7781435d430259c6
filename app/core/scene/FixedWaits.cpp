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

std::vector<Span>& TapsHeld() {
    static std::vector<Span> spans;
    return spans;
}

void Add(std::vector<Span>& spans, double from, double seconds) {
    if (seconds <= 0) return;
    if (spans.size() >= kMostKept) spans.erase(spans.begin());
    spans.push_back({from, from + seconds});
}

double Total(std::initializer_list<const std::vector<Span>*> kinds, double from, double to) {
    std::vector<Span> clipped;
    for (const std::vector<Span>* spans : kinds) {
        for (const Span& span : *spans) {
            const Span part{std::max(span.from, from), std::min(span.to, to)};
            if (part.to > part.from) clipped.push_back(part);
        }
    }
    std::ranges::sort(clipped, {}, &Span::from);
    double total = 0, reached = from;
    for (const Span& span : clipped) {
        total += std::max(0.0, span.to - std::max(span.from, reached));
        reached = std::max(reached, span.to);
    }
    return total;
}

}  // namespace

void Note(double seconds) {
    Note(Clock::RealTime(), seconds);
}

void Note(double from, double seconds) {
    Add(Spans(), from, seconds);
}

void NoteTapsHeld(double seconds) {
    NoteTapsHeld(Clock::RealTime(), seconds);
}

void NoteTapsHeld(double from, double seconds) {
    Add(TapsHeld(), from, seconds);
}

double Within(double from, double to) {
    return Total({&Spans()}, from, to);
}

double WithinForTaps(double from, double to) {
    return Total({&Spans(), &TapsHeld()}, from, to);
}

}  // namespace FixedWaits
