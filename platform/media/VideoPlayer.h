// Plays a movie file, with its sound, on the `Picture` of its node. It stops when it is hidden or disabled, unless it
// was paused, and waits while the app is paused. The time scale does not affect it.
#pragma once

#include <filesystem>

#include "platform/core/Component.h"

class MoviePlayback;

class VideoPlayer : public Component {
public:
    bool loop = false;
    /// From 0 to 1.
    float volume = 1;

    VideoPlayer();
    /// The copy is stopped.
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;
    static void Describe(Binder<VideoPlayer>& bind);

    /// What the next `Play` starts.
    void SetFile(std::filesystem::path file) { file_ = std::move(file); }
    /// Starts from the beginning, unless it is playing already, or goes on where it was paused. False when the node
    /// is hidden or the file cannot be played; the latter is told on stderr.
    bool Play();
    /// Holds the picture and the sound where they are, also while the node is hidden, until the next `Play`.
    void Pause();
    /// The last picture stays.
    void Stop();
    bool IsPlaying() const { return playback_ != nullptr && !isPaused_; }
    bool IsPaused() const { return isPaused_; }

protected:
    void OnUpdate() override;
    void OnDisable() override {
        if (!isPaused_) Stop();
    }

private:
    std::filesystem::path file_;
    std::unique_ptr<MoviePlayback> playback_;
    bool isPaused_ = false;
};
