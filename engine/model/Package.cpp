#include "engine/model/Package.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/core/Trace.h"
#include "platform/data/Format.h"

namespace ScriptEngine {
namespace {

constexpr size_t kHeaderSize = 4;
constexpr size_t kLengthSize = 4;

}  // namespace

const std::string& PackageReader::CheckHeader() {
    return Header = bytes_.Read(std::min(kHeaderSize, bytes_.Remaining()));
}

std::optional<PackageEntry> PackageReader::Take() {
    if (bytes_.Remaining() < kLengthSize) return std::nullopt;  // no further entry begins here
    // An entry that runs past the end is refused, and with it the package, which is then fetched again: taken as it
    // comes, a cut picture or script would be shown and kept as if it were whole.
    try {
        return PackageEntry{std::string(bytes_.ReadSized()), std::string(bytes_.ReadSized())};
    } catch (const std::out_of_range& error) {
        Log::Singleton().Error(Format("PackageReader.Take(): {0}@ {1}", error.what(), CurrentTrace()));
        return std::nullopt;
    }
}

void PackageWriter::PushHeader(std::string_view header) {
    Bytes += FixedBytes(header, kHeaderSize);
}

void PackageWriter::Push(std::string_view name, std::string_view data) {
    for (std::string_view field : {name, data}) Bytes.append(LengthBytes(field)).append(field);
}

}  // namespace ScriptEngine
