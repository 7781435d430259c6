// The "QS4C" form of a package: the magic, a salt, the length, and the plain package combined by XOR with
// SHA-1(seed + salt). It keeps casual eyes off a script and proves nothing about it.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace ScriptEngine {

class CipherLoader {
public:
    static constexpr std::string_view HEADER = "QS4C";
    static constexpr std::int32_t KEY_LENGTH = 8;

    /// The setting "STORY_CIPHER_SEED", which the producer of the packages shares.
    static std::string DEFAULT_SEED();
    /// The default one, until SetSeed changes it.
    static std::string Seed();
    /// Counts only while the seed is still the default one. The setting "STORY_CIPHER_SEED_SUFFIX" is appended.
    static void SetSeed(const std::string& value);

    static std::string HeaderBytes() { return std::string(HEADER); }
    /// Reads the file from the stream's start, whatever its place. Nothing for another magic; nothing, and a logged
    /// error, for a file cut inside its head, with a negative length or on a stream that cannot seek. A payload that
    /// is cut short is deciphered as far as it goes. The stream is closed on every path.
    static std::optional<std::string> Decode(std::unique_ptr<std::istream> stream);
    /// Writes the whole file to the stream and closes it; false, with a logged error, when the stream fails.
    /// `package` is enciphered where it lies: afterwards it holds the file's payload.
    static bool Encode(std::unique_ptr<std::ostream> stream, std::string& package);

    /// The same for a file held in memory.
    static std::optional<std::string> Decode(std::string_view file);
    static std::string Encode(std::string& package);

    /// From the system's source of random bytes, so that two files written in the same instant differ.
    static std::string GenerateRandom(std::int32_t length);
    /// SHA-1 of the seed followed by the salt: 20 bytes.
    static std::string GenerateHash(std::string_view salt);
    /// XORs `data` in place with `filter` repeated from its start, and gives it back.
    static std::string& filterXor(std::string& data, std::string_view filter);
};

}  // namespace ScriptEngine
