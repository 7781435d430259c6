/*
 * Reads and writes enciphered packages. Both directions hash the seed with the file's salt and run
 * filterXor with the result; XOR undoes itself, so one function serves both, provided that the two
 * sides hold the same seed. The overloads for memory wrap their bytes in a stream and go through
 * the stream versions. The chosen seed is one for the whole process, so it has to be set before
 * the first package is read or written.
 */
#include "engine/model/CipherLoader.h"

#include <sstream>

#include "engine/Log.h"
#include "engine/model/ByteReader.h"
#include "platform/core/Trace.h"
#include "platform/data/Crypto.h"
#include "platform/data/Format.h"
#include "platform/io/Settings.h"

namespace ScriptEngine {
namespace {

std::optional<std::string> chosenSeed;

/// Closes the stream as the call ends, whichever way it ends.
template <class Stream>
struct Closing {
    // A reference to the caller's pointer, so the reset destroys the stream itself.
    std::unique_ptr<Stream>& stream;
    ~Closing() { stream.reset(); }
};

}  // namespace

std::string CipherLoader::DEFAULT_SEED() {
    return Settings::Text("STORY_CIPHER_SEED");
}

std::string CipherLoader::Seed() {
    return chosenSeed ? *chosenSeed : DEFAULT_SEED();
}

void CipherLoader::SetSeed(const std::string& value) {
    // The comparison is by value: once the stored seed differs from the default, further calls
    // change nothing.
    if (Seed() == DEFAULT_SEED()) chosenSeed = value + Settings::Text("STORY_CIPHER_SEED_SUFFIX");
}

std::string CipherLoader::GenerateRandom(std::int32_t length) {
    return Crypto::RandomBytes(static_cast<size_t>(std::max(length, 0)));
}

std::string CipherLoader::GenerateHash(std::string_view salt) {
    // Seed() returns a copy, so the append leaves the stored seed alone.
    return Crypto::Sha1(Seed().append(salt));
}

std::string& CipherLoader::filterXor(std::string& data, std::string_view filter) {
    // An empty filter would make the remainder below a division by zero.
    if (filter.empty()) return data;
    for (size_t i = 0; i < data.size(); ++i) data[i] ^= filter[i % filter.size()];
    return data;
}

std::optional<std::string> CipherLoader::Decode(std::unique_ptr<std::istream> stream) {
    const auto read = [&stream](size_t size) {
        std::string bytes(size, '\0');
        stream->read(bytes.data(), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<size_t>(stream->gcount()));
        return bytes;
    };
    const auto readWhole = [&read](size_t size, const char* field) {
        std::string bytes = read(size);
        if (bytes.size() < size) throw std::out_of_range(Format("the file ends inside its {0}", field));
        return bytes;
    };
    // Declared outside the try block, so the stream is still open while a handler runs and is
    // closed on return.
    const Closing<std::istream> closing{stream};
    try {
        if (!stream->seekg(0)) throw std::runtime_error("the stream cannot seek");
        // A file shorter than the magic also ends here, without a log entry.
        if (read(HEADER.size()) != HEADER) return std::nullopt;
        const std::string salt = readWhole(KEY_LENGTH, "salt");
        const std::string field = readWhole(sizeof(std::int32_t), "length");
        // Puts the bytes together in little endian order on every host. The unsigned casts prevent
        // sign extension, and the last byte is widened first so that its top bit can be shifted
        // into place.
        const auto length =
            static_cast<std::int32_t>(static_cast<std::uint8_t>(field[0]) | static_cast<std::uint8_t>(field[1]) << 8 |
                                      static_cast<std::uint8_t>(field[2]) << 16 |
                                      static_cast<std::uint32_t>(static_cast<std::uint8_t>(field[3])) << 24);
        if (length < 0) throw std::out_of_range(Format("a negative length {0}", length));
        // Read a block at a time, so that a damaged length asks for no more memory than the file holds.
        constexpr size_t kBlock = size_t{1} << 16;
        std::string payload;
        while (payload.size() < static_cast<size_t>(length)) {
            // A length of 70000 reads 65536 bytes and then 4464. An empty block means the stream
            // has ended early, and what was read is kept.
            const std::string block = read(std::min(kBlock, static_cast<size_t>(length) - payload.size()));
            payload += block;
            if (block.empty()) break;
        }
        return filterXor(payload, GenerateHash(salt));
    } catch (const std::exception& error) {
        Log::Singleton().Error(Format("CipherLoader.Load(): err={0} stack{1}", error.what(), CurrentTrace()));
        return std::nullopt;
    }
}

bool CipherLoader::Encode(std::unique_ptr<std::ostream> stream, std::string& package) {
    const Closing<std::ostream> closing{stream};
    try {
        const std::string salt = GenerateRandom(KEY_LENGTH);
        // Throws for a package above INT32_MAX bytes, before anything is written or enciphered.
        const std::string length = LengthBytes(package);
        *stream << HeaderBytes() << salt << length << filterXor(package, GenerateHash(salt));
        // A failed write leaves its mark on the stream, so this one check covers the earlier
        // output too.
        if (!stream->flush()) throw std::runtime_error("the file could not be written");
        return true;
    } catch (const std::exception& error) {
        Log::Singleton().Error(std::string("CipherLoader: ") + error.what());
        return false;
    }
}

std::optional<std::string> CipherLoader::Decode(std::string_view file) {
    return Decode(std::make_unique<ByteStream>(file));
}

std::string CipherLoader::Encode(std::string& package) {
    // The buffer belongs to this call and outlives the ostream that Encode destroys, so the bytes
    // can still be taken from it.
    std::stringbuf file;
    if (!Encode(std::make_unique<std::ostream>(&file), package))
        throw std::runtime_error("The package was not written");
    return std::move(file).str();
}

}  // namespace ScriptEngine
