#include "engine/model/CipherLoader.h"

#include "engine/Log.h"
#include "engine/model/ByteReader.h"
#include "platform/core/Trace.h"
#include "platform/data/Crypto.h"
#include "platform/data/Format.h"
#include "platform/io/Settings.h"

namespace ScriptEngine {
namespace {

std::optional<std::string> chosenSeed;

}  // namespace

std::string CipherLoader::DEFAULT_SEED() {
    return Settings::Text("STORY_CIPHER_SEED");
}

std::string CipherLoader::Seed() {
    return chosenSeed ? *chosenSeed : DEFAULT_SEED();
}

void CipherLoader::SetSeed(const std::string& value) {
    if (Seed() == DEFAULT_SEED()) chosenSeed = value + Settings::Text("STORY_CIPHER_SEED_SUFFIX");
}

std::string CipherLoader::GenerateRandom(std::int32_t length) {
    return Crypto::RandomBytes(static_cast<size_t>(std::max(length, 0)));
}

std::string CipherLoader::GenerateHash(std::string_view salt) {
    return Crypto::Sha1(Seed().append(salt));
}

std::string& CipherLoader::filterXor(std::string& data, std::string_view filter) {
    if (filter.empty()) return data;
    for (size_t i = 0; i < data.size(); ++i) data[i] ^= filter[i % filter.size()];
    return data;
}

std::optional<std::string> CipherLoader::Decode(std::string_view file) {
    if (!file.starts_with(HEADER)) return std::nullopt;
    try {
        ByteReader reader(file.substr(HEADER.size()));
        const std::string_view salt = reader.Read(KEY_LENGTH);
        const std::string_view field = reader.Read(sizeof(std::int32_t));
        const auto length =
            static_cast<std::int32_t>(static_cast<std::uint8_t>(field[0]) | static_cast<std::uint8_t>(field[1]) << 8 |
                                      static_cast<std::uint8_t>(field[2]) << 16 |
                                      static_cast<std::uint32_t>(static_cast<std::uint8_t>(field[3])) << 24);
        if (length < 0) throw std::out_of_range(Format("a negative length {0}", length));
        std::string payload(reader.Read(std::min(static_cast<size_t>(length), reader.Remaining())));
        return filterXor(payload, GenerateHash(salt));
    } catch (const std::exception& error) {
        Log::Singleton().Error(Format("CipherLoader.Load(): err={0} stack{1}", error.what(), CurrentTrace()));
        return std::nullopt;
    }
}

std::string CipherLoader::Encode(std::string& package) {
    const std::string salt = GenerateRandom(KEY_LENGTH);
    const std::string length = LengthBytes(package);
    return HeaderBytes() + salt + length + filterXor(package, GenerateHash(salt));
}

}  // namespace ScriptEngine
