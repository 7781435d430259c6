// A sound for tests that need one to play but do not listen.
#pragma once

#include <cstdint>
#include <string>

/// The bytes of a WAV file.
inline std::string Silence(double seconds) {
    auto number = [](std::uint32_t value, int size) { return std::string(reinterpret_cast<char*>(&value), size); };
    constexpr int kRate = 8000;
    const std::string samples(static_cast<std::size_t>(seconds * kRate) * 2, '\0');
    return "RIFF" + number(36 + samples.size(), 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
           number(kRate, 4) + number(kRate * 2, 4) + number(2, 2) + number(16, 2) + "data" + number(samples.size(), 4) +
           samples;
}
