// A sound, MP3 or WAV. It stays in its file's form and is decoded while it plays, so long music is cheap to load and to
// keep. Clips are shared and go with their last holder. They may be loaded on any thread.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class SampleStream;

/// A sound or a movie cannot be read. The text names it.
struct MediaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    /// At first the file's name without folder and extension.
    std::string name;

    // These throw `MediaError`. The content decides the format, not the name.
    static AudioClipPtr FromBytes(std::string bytes, std::string name);
    static AudioClipPtr FromFile(const std::filesystem::path& file);
    /// A built-in sound, by its path without extension: "Audio/SE/tap". Null when there is none.
    static AudioClipPtr FromResource(std::string_view path);

    /// In seconds.
    float Length() const { return length_; }
    std::unique_ptr<SampleStream> Open() const;

    /// Its owner's word that it is done with: it still plays for whoever holds it, but what only keeps it for later,
    /// such as a loader's cache, takes it as gone.
    void Destroy() { isDestroyed_ = true; }
    bool IsDestroyed() const { return isDestroyed_; }

private:
    AudioClip() = default;

    std::shared_ptr<const std::string> bytes_;
    float length_ = 0;
    bool isDestroyed_ = false;
};
