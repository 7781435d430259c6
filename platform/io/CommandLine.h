// A program's arguments, taken out one by one. Mistakes throw `std::invalid_argument` with one line for the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CommandLine {
public:
    CommandLine(int count, char** arguments) : arguments_(arguments + 1, arguments + count) {}

    bool TakeFlag(std::string_view name);
    /// "--name VALUE" or "--name=VALUE".
    std::optional<std::string> TakeOption(std::string_view name);
    /// What is left once the options are taken. An option among it is unknown, and a mistake.
    std::vector<std::string> Rest() const;

private:
    std::vector<std::string> arguments_;
};
