/*
 * Plays a movie by stepping a `MoviePlayback` once per update and showing its texture on the
 * node's `Picture`. The playback exists from a successful `Play` until `Stop`, and `isPaused_` is
 * set only while it exists, so the two together tell playing, paused and stopped apart.
 */
#include "platform/media/VideoPlayer.h"

#include "platform/core/Binder.h"
#include "platform/media/MoviePlayback.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other), loop(other.loop), volume(other.volume), file_(other.file_) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Binder<VideoPlayer>& bind) {
    bind.Field("loop", &VideoPlayer::loop);
    bind.Field("volume", &VideoPlayer::volume);
}

bool VideoPlayer::Play() {
    if (playback_ && isPaused_ && IsActiveAndEnabled()) {
        isPaused_ = false;
        playback_->Sound().isHeld = false;
    }
    if (!playback_ && IsActiveAndEnabled()) {
        Picture& surface = Get<Picture>();
        playback_ = MoviePlayback::Start(file_);
        if (playback_) {
            surface.texture = playback_->GetTexture();
            playback_->Sound().gain = volume;
        }
    }
    return IsPlaying();
}

void VideoPlayer::Pause() {
    if (!playback_) return;
    isPaused_ = true;
    playback_->Sound().isHeld = true;
}

void VideoPlayer::Stop() {
    playback_.reset();
    isPaused_ = false;
}

void VideoPlayer::OnUpdate() {
    if (!playback_ || isPaused_) return;
    if (!playback_->Advance()) {
        // `Stop` destroys the playback, so nothing below may run after it.
        if (!loop) return Stop();
        playback_->Restart();
    }
    // Copied on each update, so a changed `volume` is heard while playing.
    playback_->Sound().gain = volume;
}
