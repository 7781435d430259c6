// Reads the fields of a binary story file. No length is trusted: reading past the end throws std::out_of_range.
#pragma once

#include <bit>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>

namespace ScriptEngine {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::endian order = std::endian::little)
        : rest_(bytes), order_(order) {}

    size_t Remaining() const { return rest_.size(); }
    bool IsEnd() const { return rest_.empty(); }

    std::string_view Read(size_t size);
    size_t ReadLength();  // 32 bits; a negative one reads as too long for any file
    std::string_view ReadSized() { return Read(ReadLength()); }

private:
    std::string_view rest_;
    std::endian order_;
};

/// A stream that reads bytes held elsewhere, without a copy; it can seek. The bytes must outlive it.
class ByteStream : public std::istream {
public:
    explicit ByteStream(std::string_view bytes) : std::istream(nullptr), buffer_(bytes) { rdbuf(&buffer_); }

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::string_view bytes);

    protected:
        pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override;
        pos_type seekpos(pos_type at, std::ios_base::openmode which) override;
    };
    Buffer buffer_;
};

// For the writers: the length field of `data`, and `data` cut or padded with zeros to `size`.
std::string LengthBytes(std::string_view data, std::endian order = std::endian::little);
std::string FixedBytes(std::string_view data, size_t size);

}  // namespace ScriptEngine
