// Reads a WAV file that lies in memory: integers of 8 to 32 bits, or floats. Channels after the second are left out.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/media/SampleStream.h"

class WavStream : public SampleStream {
public:
    static bool IsWav(std::string_view bytes) { return bytes.starts_with("RIFF"); }
    /// Throws `MediaError`.
    explicit WavStream(std::shared_ptr<const std::string> bytes);

    std::size_t CountSamples() const { return data_.size() / (width_ * channels_); }

    int Rate() const override { return rate_; }
    std::size_t Read(std::span<StereoSample> samples) override;
    void Rewind() override { next_ = 0; }

private:
    void ReadFormat(std::string_view chunk);
    std::int16_t ValueAt(std::size_t index) const;

    std::shared_ptr<const std::string> bytes_;
    std::string_view data_;
    std::size_t next_ = 0;
    /// Bytes for each value.
    std::size_t width_ = 0;
    std::size_t channels_ = 0;
    int rate_ = 0;
    bool isFloat_ = false;
};
