/*
 * Decodes MP3 bytes held in memory with libmpg123, which pulls its input through two callbacks
 * instead of opening a file. The output is fixed to 16-bit stereo before the stream is opened, so
 * decoded bytes land directly in `StereoSample` values. `offset_` is the callbacks' place in the
 * bytes and moves only when the decoder asks.
 */
#include "platform/media/Mp3Stream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

#include "platform/media/AudioClip.h"

Mp3Stream::Mp3Stream(std::shared_ptr<const std::string> bytes)
    : bytes_(std::move(bytes)), decoder_(mpg123_new(nullptr, nullptr), &mpg123_delete) {
    const auto read = [](void* stream, void* target, std::size_t size) -> ssize_t {
        auto& self = *static_cast<Mp3Stream*>(stream);
        // `copy` throws for an offset past the end, which the clamping in `seek` prevents; at the
        // end it copies 0 bytes.
        const std::size_t count = self.bytes_->copy(static_cast<char*>(target), size, self.offset_);
        self.offset_ += count;
        return count;
    };
    const auto seek = [](void* stream, off_t offset, int whence) -> off_t {
        auto& self = *static_cast<Mp3Stream*>(stream);
        const off_t size = self.bytes_->size();
        offset += whence == SEEK_END ? size : whence == SEEK_CUR ? self.offset_ : 0;
        if (offset < 0) return -1;
        return self.offset_ = std::min(offset, size);
    };

    mpg123_handle* decoder = decoder_.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0);
    mpg123_format_none(decoder);
    // Rate 0 accepts any rate, so the sound keeps the file's own.
    mpg123_format2(decoder, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(decoder, read, seek, nullptr);
    long rate = 0;
    if (mpg123_open_handle(decoder, this) != MPG123_OK ||
        mpg123_getformat(decoder, &rate, nullptr, nullptr) != MPG123_OK) {
        throw MediaError("it is neither MP3 nor WAV");
    }
    rate_ = static_cast<int>(rate);
}

std::size_t Mp3Stream::CountSamples() {
    constexpr std::size_t kLargestWalked = 512 * 1024;
    if (bytes_->size() <= kLargestWalked) mpg123_scan(decoder_.get());
    // A failed length is negative and counts as 0.
    return std::max<off_t>(mpg123_length(decoder_.get()), 0);
}

std::size_t Mp3Stream::Read(std::span<StereoSample> samples) {
    std::size_t count = 0;
    // The decoder can announce a format before giving samples, so that status means asking again
    // for the rest of the span; any other ends the call.
    for (int status = MPG123_NEW_FORMAT; status == MPG123_NEW_FORMAT;) {
        std::size_t bytes = 0;
        status = mpg123_read(decoder_.get(), samples.data() + count, samples.subspan(count).size_bytes(), &bytes);
        count += bytes / sizeof(StereoSample);
    }
    return count;
}

void Mp3Stream::Rewind() {
    mpg123_seek(decoder_.get(), 0, SEEK_SET);
}
