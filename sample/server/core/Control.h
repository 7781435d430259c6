// The test commands of sample/README.md, and what they act on: the clock, the faults and the list of calls.
#pragma once

#include "sample/server/core/Faults.h"

class Control {
public:
    explicit Control(Store& store) : store_(store) {}

    // Throws the reason when the command is not understood.
    std::string Run(std::string_view line);

    int64_t Now() const;
    // Lays what was set before there was any reader over a new one's values.
    void Preset(Field state) const;

    Faults faults;
    Array calls;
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
