// The test commands of sample/README.md, and what they act on: the clock, the faults and the list of calls.
#pragma once

#include <deque>

#include "sample/server/core/Faults.h"

// The requests since the list was last emptied, each kept as its text. It holds the latest that fit in `kMostBytes`,
// so that a long run, or one of large posts, does not fill the memory with them; a text longer than `kMostValueBytes`
// among a call's parameters is kept cut to that, and the call's `cut` names it. Once the list has let older calls go,
// reading it is refused until it is emptied, so that nobody counts calls from part of the list.
class CallList {
public:
    static constexpr size_t kMostBytes = size_t{4} << 20;
    static constexpr size_t kMostValueBytes = size_t{16} << 10;

    void Add(Json call);
    std::string Dump() const;
    void Clear();

private:
    std::deque<std::string> calls_;
    size_t bytes_ = 0;
    bool hasDropped_ = false;
};

class Control {
public:
    explicit Control(Store& store) : store_(store) {}

    // Throws the reason when the command is not understood.
    std::string Run(std::string_view line);

    int64_t Now() const;
    // Lays what was set before there was any reader over a new one's values.
    void Preset(Field state) const;

    Faults faults;
    CallList calls;
    // The rich world sends every form of what the app reads; the plain one is what a newcomer meets.
    bool isRichWorld = false;

private:
    void MoveClock(std::string_view arguments);
    Field LatestReader();

    Store& store_;
    std::optional<int64_t> stoppedAt_;
    int64_t offset_ = 0;
    Json presets_ = Object();
};
