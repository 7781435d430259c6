// Decodes an MP3 file that lies in memory.
#pragma once

#include <memory>
#include <string>

#include "platform/media/SampleStream.h"

struct mpg123_handle_struct;

class Mp3Stream : public SampleStream {
public:
    /// Throws `MediaError`.
    explicit Mp3Stream(std::shared_ptr<const std::string> bytes);

    /// A short file is walked through; a long one's header is believed.
    std::size_t CountSamples();

    int Rate() const override { return rate_; }
    std::size_t Read(std::span<StereoSample> samples) override;
    void Rewind() override;

private:
    std::shared_ptr<const std::string> bytes_;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> decoder_;
    std::size_t offset_ = 0;
    int rate_ = 0;
};
