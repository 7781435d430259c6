// The failures that test commands have ordered.
#pragma once

#include "sample/server/core/Call.h"

struct Fault {
    enum class Mode { Late, Http, Error, Garbage, Cut, Lost, Patch, Damage };

    // Whether the handler still runs.
    bool LetsThrough() const { return mode != Mode::Http && mode != Mode::Error && mode != Mode::Garbage; }
    void Spoil(Response& response) const;

    std::string pattern;
    Mode mode{};
    double number = 0;  // seconds, a status, a code or a seed
    std::string text;   // a message, or a key and its value
    std::optional<int> timesLeft;
};

class Faults {
public:
    // "PATH MODE [ARG] [times N]"
    void Add(std::string_view arguments);
    // All of them for an empty pattern.
    void Heal(std::string_view pattern);
    // The fault that this request meets, counted as used.
    std::optional<Fault> Take(std::string_view path);

private:
    std::vector<Fault> faults_;
};
