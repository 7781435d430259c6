// Keeps a stored play position from being readable at a glance. It is no cipher.
#pragma once

#include "platform/core/Clock.h"
#include "platform/data/Scramble.h"

namespace ScriptEngine::QLSecurityUtil {

// Positions that were stored with another order cannot be read back.
inline constexpr std::string_view text_table = "pG7xLc2WeU-aZ9rNf4KtB0yHmS_i5QdVo8JwE1uYgR3kCn6FzXhMsAjTlDqIvObP";
static_assert(text_table.size() == 64);

// One of ten forms, by the clock.
inline std::string Encode(std::string_view text) {
    return Scramble::Encode(text, text_table, Clock::UnixMilliseconds() % 10);
}

inline std::optional<std::string> Decode(std::string_view scrambled) {
    return Scramble::Decode(scrambled, text_table);
}

}  // namespace ScriptEngine::QLSecurityUtil
