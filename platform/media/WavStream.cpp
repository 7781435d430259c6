/*
 * Finds the format and the samples among the chunks of a WAV file, then converts values to 16-bit
 * stereo as they are read. The constructor throws unless a known format was found, so the divisors
 * in `CountSamples` are never 0 afterwards. `data_` is a view into the string that `bytes_` keeps
 * alive, and nothing is decoded ahead of `Read`.
 */
#include "platform/media/WavStream.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/media/AudioClip.h"

namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kIntegerTag = 1;
constexpr std::uint32_t kFloatTag = 3;
constexpr std::uint32_t kExtensibleTag = 0xFFFE;
constexpr std::uint32_t kHighestRate = 384000;

/// Little-endian.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw MediaError("its WAV header is cut short");
    std::uint32_t number = 0;
    while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes[offset + size]);
    return number;
}

}  // namespace

WavStream::WavStream(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
    const std::string_view file = *bytes_;
    for (std::size_t offset = kFileHeaderSize; offset + kChunkHeaderSize <= file.size();) {
        const std::string_view kind = file.substr(offset, 4);
        // `substr` cuts a chunk that claims more than the file holds.
        const std::string_view chunk = file.substr(offset + kChunkHeaderSize, NumberAt(file, offset + 4, 4));
        if (kind == "fmt ") ReadFormat(chunk);
        if (kind == "data") data_ = chunk;
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        offset += kChunkHeaderSize + chunk.size() + chunk.size() % 2;
    }
    if (rate_ == 0) throw MediaError("its WAV header is missing");
}

void WavStream::ReadFormat(std::string_view chunk) {
    std::uint32_t tag = NumberAt(chunk, 0, 2);
    // The extensible format keeps its real tag further in.
    if (tag == kExtensibleTag) tag = NumberAt(chunk, 24, 2);
    const std::uint32_t rate = NumberAt(chunk, 4, 4);
    channels_ = NumberAt(chunk, 2, 2);
    width_ = NumberAt(chunk, 14, 2) / 8;
    isFloat_ = tag == kFloatTag;
    const bool isKnown = isFloat_ ? width_ == 4 : tag == kIntegerTag && width_ >= 1 && width_ <= 4;
    if (!isKnown || channels_ == 0 || rate == 0 || rate > kHighestRate) throw MediaError("its kind of WAV is unknown");
    rate_ = static_cast<int>(rate);
}

std::int16_t WavStream::ValueAt(std::size_t index) const {
    const std::uint32_t raw = NumberAt(data_, index * width_, width_);
    if (isFloat_) {
        const float value = std::bit_cast<float>(raw);
        return std::isnan(value) ? 0 : static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * INT16_MAX);
    }
    // Only 8-bit values are unsigned.
    return static_cast<std::int16_t>(width_ == 1 ? (raw ^ 0x80) << 8 : raw >> (width_ - 2) * 8);
}

std::size_t WavStream::Read(std::span<StereoSample> samples) {
    // `next_` never passes the count, so the difference cannot wrap.
    const std::size_t count = std::min(samples.size(), CountSamples() - next_);
    for (StereoSample& sample : samples.first(count)) {
        const std::size_t index = next_++ * channels_;
        // A mono value goes to both sides.
        sample = {ValueAt(index), ValueAt(channels_ > 1 ? index + 1 : index)};
    }
    return count;
}
