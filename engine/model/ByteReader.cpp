/*
 * Takes fields off the front of a byte view, presents such a view as a seekable stream, and builds
 * fields for writing. ReadLength and LengthBytes share ShiftOf, which keeps their byte orders in
 * step.
 */
#include "engine/model/ByteReader.h"

#include <stdexcept>

#include "platform/data/Format.h"

namespace ScriptEngine {
namespace {

constexpr size_t kLengthSize = 4;

// Position 0 shifts by 0 in little endian and by 24 in big endian.
size_t ShiftOf(size_t position, std::endian order) {
    return 8 * (order == std::endian::little ? position : kLengthSize - 1 - position);
}

}  // namespace

std::string_view ByteReader::Read(size_t size) {
    if (size > rest_.size())
        throw std::out_of_range(Format("{0} bytes are wanted and {1} are left", size, rest_.size()));
    // The result points into the source bytes and lives no longer than they do. A failed read has
    // consumed nothing.
    std::string_view bytes = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return bytes;
}

size_t ByteReader::ReadLength() {
    std::string_view bytes = Read(kLengthSize);
    size_t length = 0;
    // Without the cast to uint8_t, a byte from 0x80 up could be sign-extended and spoil the higher
    // bits.
    for (size_t i = 0; i < kLengthSize; ++i) length |= size_t{static_cast<uint8_t>(bytes[i])} << ShiftOf(i, order_);
    return length;
}

ByteStream::Buffer::Buffer(std::string_view bytes) {
    // Only read: the buffer never writes through the pointers it is given.
    char* start = const_cast<char*>(bytes.data());
    setg(start, start, start + bytes.size());
}

ByteStream::Buffer::pos_type ByteStream::Buffer::seekoff(off_type offset, std::ios_base::seekdir from,
                                                         std::ios_base::openmode) {
    char* const base = from == std::ios_base::beg ? eback() : from == std::ios_base::cur ? gptr() : egptr();
    // Offsets are compared before a pointer is formed; the end itself is a valid place.
    if (offset < eback() - base || offset > egptr() - base) return pos_type(off_type(-1));
    setg(eback(), base + offset, egptr());
    return pos_type(gptr() - eback());
}

ByteStream::Buffer::pos_type ByteStream::Buffer::seekpos(pos_type at, std::ios_base::openmode which) {
    return seekoff(off_type(at), std::ios_base::beg, which);
}

std::string LengthBytes(std::string_view data, std::endian order) {
    // Keeps the top bit clear, so a signed reader sees no negative length.
    if (data.size() > INT32_MAX) throw std::length_error("Too large for a story file");
    std::string bytes;
    for (size_t i = 0; i < kLengthSize; ++i) bytes += static_cast<char>(data.size() >> ShiftOf(i, order));
    return bytes;
}

std::string FixedBytes(std::string_view data, size_t size) {
    std::string bytes(data);
    bytes.resize(size);
    return bytes;
}

}  // namespace ScriptEngine
