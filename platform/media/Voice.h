// One sound in progress. It is heard from the end of the frame in which it is made, and for as long as it lives.
// With no output nothing is decoded: it then lasts just as long, by the clock.
#pragma once

#include <functional>
#include <memory>

#include "platform/media/AudioOutput.h"

class Voice {
public:
    float gain = 1;
    bool loop = false;
    /// Goes on while the scene is frozen.
    bool isInFront = false;
    /// Silent and keeping its place while set.
    bool isHeld = false;

    /// `open` is called at once or not at all, and may give null.
    Voice(const std::function<std::unique_ptr<SampleStream>()>& open, double length);
    Voice(const Voice&) = delete;
    ~Voice();

    bool IsPlaying() const { return isPlaying_; }

private:
    friend struct Voices;

    void Advance(double seconds);
    void Pause();

    std::unique_ptr<AudioOutput::Queue> queue_;
    double length_;
    double position_ = 0;
    bool isPlaying_ = true;
};
