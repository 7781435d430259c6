/*
 * Moves every living voice on once a frame, from one list that voices join and leave by
 * themselves. With an output a voice feeds its queue until `Feed` says it has ended; without one
 * it counts unscaled seconds up to `length_`.
 */
#include "platform/media/Voice.h"

#include <cmath>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

struct Voices {
    /// Never destroyed, since a static may own a voice.
    static std::vector<Voice*>& All() {
        static auto& all = *new std::vector<Voice*>;
        return all;
    }

    static void Advance() {
        for (Voice* voice : All()) {
            if ((Runtime::IsFrozen() && !voice->isInFront) || voice->isHeld) {
                voice->Pause();
            } else {
                voice->Advance(Clock::UnscaledDeltaTime());
            }
        }
        AudioOutput::MixLoopback(Clock::UnscaledDeltaTime());
    }

    static void Pause() {
        for (Voice* voice : All()) voice->Pause();
    }
};

namespace {

const Runtime::Step step(Runtime::Phase::Arrange, &Voices::Advance);
[[maybe_unused]] const bool pausesWithApp = (Runtime::OnPause().Add(&Voices::Pause), true);

}  // namespace

Voice::Voice(const std::function<std::unique_ptr<SampleStream>()>& open, double length) : length_(length) {
    // `queue_` stays null when there is no output or `open` gives null, and the clock then decides
    // the end.
    if (auto stream = AudioOutput::IsOpen() ? open() : nullptr) {
        queue_ = std::make_unique<AudioOutput::Queue>(std::move(stream));
    }
    Voices::All().push_back(this);
}

Voice::~Voice() {
    std::erase(Voices::All(), this);
}

void Voice::Advance(double seconds) {
    if (!isPlaying_) return;
    if (queue_) {
        isPlaying_ = queue_->Feed(gain, loop);
        if (!isPlaying_) queue_.reset();
    } else {
        position_ += seconds;
        // At 1.9 of 2 seconds, 0.3 more wraps to 0.2, so a looping voice stays below its length.
        if (loop) position_ = std::fmod(position_, length_);
        isPlaying_ = position_ < length_;
    }
}

void Voice::Pause() {
    if (queue_) queue_->Pause();
}
