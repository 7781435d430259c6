// Links that the app was opened with, waiting until the app asks for them.
#pragma once

#include <optional>
#include <string>

namespace DeepLinks {

void Push(std::string link);
/// The oldest.
std::optional<std::string> Take();

}  // namespace DeepLinks
