// The "QS4C" form of a package: the magic, a salt, the length, and the plain package combined by XOR with
// SHA-1(seed + salt). It keeps casual eyes off a script and proves nothing about it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ScriptEngine {

class CipherLoader {
public:
    static constexpr std::string_view HEADER = "QS4C";
    static constexpr size_t KEY_LENGTH = 8;

    // The setting "STORY_CIPHER_SEED", which the producer of the packages shares, until SetSeed is called.
    static std::string Seed();
    // Only the first call counts. The setting "STORY_CIPHER_SEED_SUFFIX" is appended.
    static void SetSeed(const std::string& value);

    // Nothing for another magic; nothing, and a logged error, for a file that is cut short.
    static std::optional<std::string> Decode(std::string_view file);
    static std::string Encode(std::string_view package);
};

}  // namespace ScriptEngine
