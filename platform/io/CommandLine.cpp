/*
 * Each `Take` call removes what it finds from the list, so `Rest` must come last: whatever still
 * begins with a dash there is refused.
 */
#include "platform/io/CommandLine.h"

#include <stdexcept>

bool CommandLine::TakeFlag(std::string_view name) {
    return std::erase(arguments_, name) > 0;
}

// Takes the first match only; a repeated option stays behind for `Rest` to refuse.
std::optional<std::string> CommandLine::TakeOption(std::string_view name) {
    for (auto argument = arguments_.begin(); argument != arguments_.end(); ++argument) {
        if (argument->substr(0, argument->find('=')) != name) continue;
        std::string value;
        auto end = argument + 1;
        // Longer than the name means that an equals sign follows it: "--size=5" gives "5".
        if (argument->size() > name.size()) {
            value = argument->substr(name.size() + 1);
        } else if (end != arguments_.end()) {
            value = *end++;
        }
        if (value.empty()) throw std::invalid_argument(std::string(name) + " needs a value");
        arguments_.erase(argument, end);
        return value;
    }
    return std::nullopt;
}

std::vector<std::string> CommandLine::Rest() const {
    for (const std::string& argument : arguments_) {
        if (argument.starts_with('-')) throw std::invalid_argument("unknown option " + argument + " (see --help)");
    }
    return arguments_;
}
