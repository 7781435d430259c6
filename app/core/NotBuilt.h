// Marks a call into a class that does not exist yet. Whoever adds the class searches for its name and replaces the
// call.
#pragma once

#include <string_view>

/// Inside a tap it tells the reader that this is not available yet; elsewhere it passes on.
void NotBuilt(std::string_view className);

/// While one lives, `NotBuilt` tells the reader outside a tap too, as for a tap on a web page.
struct [[nodiscard]] NotBuiltTells {
    NotBuiltTells();
    ~NotBuiltTells();
    NotBuiltTells(const NotBuiltTells&) = delete;
};
