// Sound being decoded, as 16-bit stereo. The movie module implements this too, so it stands on nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct StereoSample {
    std::int16_t left, right;
};

class SampleStream {
public:
    virtual ~SampleStream() = default;

    /// Samples a second.
    virtual int Rate() const = 0;
    /// Fills `samples` and says how many it wrote: fewer only at the end, which is also where damage begins.
    virtual std::size_t Read(std::span<StereoSample> samples) = 0;
    virtual void Rewind() = 0;
};
