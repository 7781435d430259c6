/*
 * Keeps one OpenAL device and context for the program, either a sound card or a loopback that
 * renders into memory, whichever is opened first. Each `Queue` owns a source and a ring of
 * buffers: `Feed` takes back the buffers that were heard, refills them from the stream and
 * restarts the source if needed. It has to be called again before the queued sound runs out.
 */
#include "platform/media/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/media/AudioLoopback.h"

namespace {

// Twelve such buffers hold 49152 samples, about 1.1 seconds at 44100 a second.
constexpr std::size_t kSamplesPerBuffer = 4096;

/// Asking the library on a machine without sound would fill stderr with the complaints of its drivers.
bool MayHaveSoundCard() {
    std::error_code ignored;
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    // Either variable counts as a yes, even where no device file is found.
    return std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER") ||
           std::filesystem::exists("/dev/snd/timer", ignored) ||
           (runtimeFolder && std::filesystem::exists(std::filesystem::path(runtimeFolder) / "pulse/native", ignored));
}

struct Output {
    ~Output() {
        // The context must not be current when it is destroyed, and it has to go before its
        // device.
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    void Open(ALCdevice* opened, const ALCint* attributes) {
        // Set even if opening fails, so that `IsOpen` does not try again at every call.
        wasTried = true;
        device = opened;
        context = device ? alcCreateContext(device, attributes) : nullptr;
        if (context) alcMakeContextCurrent(context);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool wasTried = false;
    bool isLoopback = false;
    std::vector<float> mixed;
} output;

}  // namespace

void AudioLoopback::Start() {
    if (output.isLoopback) return;
    if (output.device) throw std::logic_error("The sound card is in use already");
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    // The library would probe for sound cards all the same.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // This also marks the output as tried, so `IsOpen` won't go on to open a sound card.
    output.Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    output.isLoopback = output.context != nullptr;
}

std::vector<float> AudioLoopback::TakeSamples() {
    return std::exchange(output.mixed, {});
}

namespace AudioOutput {

bool IsOpen() {
    if (!output.wasTried && !Clock::IsVirtual()) {
        output.Open(MayHaveSoundCard() ? alcOpenDevice(nullptr) : nullptr, nullptr);
    }
    return output.context != nullptr;
}

void MixLoopback(double seconds) {
    if (!output.isLoopback) return;
    // A frame of 1/60 second gives 735 samples, which take 1470 floats for left and right.
    const int count = static_cast<int>(std::lround(seconds * AudioLoopback::kSampleRate));
    const std::size_t start = output.mixed.size();
    output.mixed.resize(start + 2 * count);
    alcRenderSamplesSOFT(output.device, output.mixed.data() + start, count);
}

Queue::Queue(std::unique_ptr<SampleStream> stream) : stream_(std::move(stream)) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(buffers_.size(), buffers_.data());
    idleBuffers_.assign(buffers_.begin(), buffers_.end());
}

Queue::~Queue() {
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on a
    // source.
    alDeleteSources(1, &source_);
    alDeleteBuffers(buffers_.size(), buffers_.data());
}

bool Queue::Feed(float gain, bool loop) {
    // The library has run out of sources.
    if (source_ == 0) return false;

    // The state is read first: a source that stopped in between would be restarted on buffers already heard.
    ALint state = AL_STOPPED, heard = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &heard);
    while (heard-- > 0) alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());

    while (!idleBuffers_.empty() && Fill(idleBuffers_.back(), loop)) idleBuffers_.pop_back();
    // With all buffers idle nothing is queued, and the stream had nothing more to give.
    if (idleBuffers_.size() == buffers_.size()) return false;
    alSourcef(source_, AL_GAIN, gain);
    // Covers the first start, the return from `Pause`, and a source that ran dry because `Feed`
    // came too late.
    if (state != AL_PLAYING) alSourcePlay(source_);
    return true;
}

void Queue::Pause() {
    alSourcePause(source_);
}

bool Queue::Fill(unsigned buffer, bool loop) {
    std::array<StereoSample, kSamplesPerBuffer> samples;
    std::size_t count = stream_->Read(samples);
    // A short sound may repeat within one buffer: 1000 samples are rewound four times, and the
    // last round adds only 96. The next `Fill` goes on from there, so the loop has no gap.
    while (loop && count < samples.size()) {
        stream_->Rewind();
        const std::size_t more = stream_->Read(std::span(samples).subspan(count));
        // A stream that stays empty after a rewind would keep this loop going forever.
        if (more == 0) break;
        count += more;
    }
    // `Feed` then leaves the buffer among the idle ones.
    if (count == 0) return false;
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), count * sizeof(StereoSample), stream_->Rate());
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

}  // namespace AudioOutput
