// The container of a story package: a magic of four bytes, then entries up to the end. An entry is its name and its
// data, each behind its length (32 bits, little-endian).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/model/ByteReader.h"

namespace ScriptEngine {

struct PackageEntry {
    std::string Name;
    std::string Data;
};

// The bytes must outlive the reader.
class PackageReader {
public:
    explicit PackageReader(std::string_view bytes) : bytes_(bytes) {}

    const std::string& CheckHeader();  // shorter than four bytes when the package is
    // Nothing where fewer than four bytes are left, and for a broken entry, which is logged.
    std::optional<PackageEntry> Take();
    bool IsEnd() const { return bytes_.IsEnd(); }

    std::string Header;

private:
    ByteReader bytes_;
};

class PackageWriter {
public:
    void PushHeader(std::string_view header);  // cut or padded to four bytes
    void Push(std::string_view name, std::string_view data);

    std::string Bytes;
};

}  // namespace ScriptEngine
