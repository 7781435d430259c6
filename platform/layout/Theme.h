// The named colours of the files in assets/Theme, for code. docs/theme.md lists them.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Color.h"

namespace Theme {

/// Reads a name ("pink") or "#RRGGBB", either with an optional opacity in percent ("navy/60").
std::optional<Color> TryColor(std::string_view text);
/// Throws `ContentError`.
Color GetColor(std::string_view text);

}  // namespace Theme
