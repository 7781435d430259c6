// The way to the sound card: a queue of decoded samples for each sound, which the sound library mixes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/media/SampleStream.h"

namespace AudioOutput {

/// Opens the sound card when first asked. False without one, and under a virtual clock unless a test listens.
bool IsOpen();
/// Mixes this much for a test that listens. A sound card needs no call.
void MixLoopback(double seconds);

class Queue {
public:
    /// Only while the output is open.
    explicit Queue(std::unique_ptr<SampleStream> stream);
    Queue(const Queue&) = delete;
    ~Queue();

    /// Tops the queue up and keeps it playing. False once everything has been heard.
    bool Feed(float gain, bool loop);
    /// Until the next `Feed`.
    void Pause();

private:
    bool Fill(unsigned buffer, bool loop);

    std::unique_ptr<SampleStream> stream_;
    /// Together over a second of sound, so that a slow frame is not heard.
    std::array<unsigned, 12> buffers_{};
    std::vector<unsigned> idleBuffers_;
    unsigned source_ = 0;
};

}  // namespace AudioOutput
