// Folds plain values into one number, for cache keys.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

/// The values must have no padding.
template <class... Values>
std::uint64_t HashOf(const Values&... values) {
    std::uint64_t hash = 0;
    const auto add = [&](const auto& value) {
        const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
        hash = (hash ^ hash >> 29) * 0x9E3779B97F4A7C15 + std::hash<std::string_view>()(bytes);
    };
    (add(values), ...);
    return hash;
}
