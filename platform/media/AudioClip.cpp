/*
 * Loads a sound's bytes whole, measures them once with a stream made for that purpose, and later
 * opens a new stream over the same bytes for each listener.
 */
#include "platform/media/AudioClip.h"

#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "platform/media/Mp3Stream.h"
#include "platform/media/WavStream.h"

namespace {

template <class Stream>
float Measure(Stream stream) {
    // 88200 samples at a rate of 44100 give 2 seconds. An empty sound is refused here, so a clip's
    // length is above zero.
    const std::size_t count = stream.CountSamples();
    if (count == 0) throw MediaError("it is empty");
    return static_cast<float>(count) / stream.Rate();
}

MediaError BadSound(const std::string& name, const std::string& reason) {
    return MediaError("Cannot play the sound " + name + ": " + reason);
}

}  // namespace

AudioClipPtr AudioClip::FromBytes(std::string bytes, std::string name) {
    AudioClipPtr clip(new AudioClip);
    clip->name = std::move(name);
    const auto& shared = clip->bytes_ = std::make_shared<const std::string>(std::move(bytes));
    try {
        clip->length_ = WavStream::IsWav(*shared) ? Measure(WavStream(shared)) : Measure(Mp3Stream(shared));
    } catch (const MediaError& error) {
        throw BadSound(clip->name, error.what());
    }
    return clip;
}

AudioClipPtr AudioClip::FromFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Files::TryRead(file);
    if (!bytes) throw BadSound(file, "it cannot be read");
    AudioClipPtr clip = FromBytes(std::move(*bytes), file);
    // `FromBytes` got the full path as the name, so that its errors show which file failed. Only a
    // clip that loaded gets the short name.
    clip->name = file.stem();
    return clip;
}

AudioClipPtr AudioClip::FromResource(std::string_view path) {
    const auto file = Resources::Find(path, {".mp3", ".wav"});
    // A missing sound gives null, but one that is found and cannot be read still throws.
    return file ? FromFile(*file) : nullptr;
}

std::unique_ptr<SampleStream> AudioClip::Open() const {
    // The same test as in `FromBytes`, so the sound plays in the format it was measured in.
    if (WavStream::IsWav(*bytes_)) return std::make_unique<WavStream>(bytes_);
    return std::make_unique<Mp3Stream>(bytes_);
}
