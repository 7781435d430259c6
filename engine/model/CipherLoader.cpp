#include "engine/model/CipherLoader.h"

#include "engine/Log.h"
#include "engine/model/ByteReader.h"
#include "platform/data/Crypto.h"
#include "platform/data/Format.h"
#include "platform/io/Settings.h"

namespace ScriptEngine {
namespace {

std::optional<std::string> chosenSeed;

std::string FilterXor(std::string_view data, std::string_view salt) {
    std::string pad = Crypto::Sha1(CipherLoader::Seed().append(salt));
    std::string result(data);
    for (size_t i = 0; i < result.size(); ++i) result[i] ^= pad[i % pad.size()];
    return result;
}

}  // namespace

std::string CipherLoader::Seed() {
    return chosenSeed ? *chosenSeed : Settings::Text("STORY_CIPHER_SEED");
}

void CipherLoader::SetSeed(const std::string& value) {
    if (!chosenSeed) chosenSeed = value + Settings::Text("STORY_CIPHER_SEED_SUFFIX");
}

std::optional<std::string> CipherLoader::Decode(std::string_view file) {
    if (!file.starts_with(HEADER)) return std::nullopt;
    try {
        ByteReader reader(file.substr(HEADER.size()));
        std::string_view salt = reader.Read(KEY_LENGTH);
        return FilterXor(reader.ReadSized(), salt);
    } catch (const std::exception& error) {
        Log::Singleton().Error(Format("CipherLoader.Load(): err={0} stack", error.what()));
        return std::nullopt;
    }
}

std::string CipherLoader::Encode(std::string_view package) {
    std::string salt = Crypto::RandomBytes(KEY_LENGTH);
    return std::string(HEADER) + salt + LengthBytes(package) + FilterXor(package, salt);
}

}  // namespace ScriptEngine
