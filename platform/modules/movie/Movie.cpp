/*
 * Plays a movie file as pictures on demand and as a stream of sound samples. Pictures and sound
 * each decode through a `Track` of their own, so that reading or seeking one does not move the
 * other. Pictures are pulled by time: one decoded frame is held back until it is due, and a
 * distant time is reached by a seek. Sound is pulled by count, a converted frame at a time.
 */
#include "platform/modules/movie/Movie.h"

#include <utility>

#include "platform/modules/movie/Track.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

class MovieSound : public SampleStream {
public:
    explicit MovieSound(std::unique_ptr<Track> track) : track_(std::move(track)) {}

    int Rate() const override { return kRate; }

    // Gives fewer samples than asked for only when the track ends or a frame cannot be converted.
    std::size_t Read(std::span<StereoSample> samples) override {
        std::size_t count = 0;
        while (count < samples.size() && (!unread_.empty() || Decode())) {
            samples[count++] = unread_.front();
            unread_ = unread_.subspan(1);
        }
        return count;
    }

    void Rewind() override {
        track_->Seek(0);
        unread_ = {};
    }

private:
    static constexpr int kRate = 44100;

    // Called with `unread_` empty, because replacing `converted_` frees the samples that it points
    // into. The loop goes on past a frame that yields no samples. The converter sets itself up
    // from the first pair of frames it is given.
    bool Decode() {
        while (unread_.empty()) {
            const OwnedFrame frame = track_->Next();
            converted_.reset(av_frame_alloc());
            av_channel_layout_default(&converted_->ch_layout, 2);
            converted_->format = AV_SAMPLE_FMT_S16;
            converted_->sample_rate = kRate;
            if (!frame || swr_convert_frame(converter_.get(), converted_.get(), frame.get()) < 0) return false;
            unread_ = std::span(reinterpret_cast<const StereoSample*>(converted_->data[0]), converted_->nb_samples);
        }
        return true;
    }

    std::unique_ptr<Track> track_;
    Owned<SwrContext, swr_free> converter_{swr_alloc()};
    OwnedFrame converted_;
    std::span<const StereoSample> unread_;
};

class MovieFile : public Movie {
public:
    MovieFile(std::string file, std::unique_ptr<Track> track)
        : file_(std::move(file)), track_(std::move(track)), next_(track_->Next()) {}
    ~MovieFile() override { sws_freeContext(converter_); }

    // The first frame was already decoded by the constructor. An unknown duration is negative in
    // FFmpeg, so it fails here too.
    bool IsPlayable() const { return next_ && Length() > 0; }

    double Length() const override { return track_->Length(); }

    Frame FrameAt(double seconds) override {
        const bool isBehind = seconds < askedTime_;
        // Going back always needs a seek; going forward, only a key frame well ahead is worth one.
        // From 2.0 to 9.0 with a key frame at 8.0, 8.0 is over 2.5, so it seeks; with the last key
        // frame at 2.4 it decodes on.
        if (isBehind || track_->KeyFrameBefore(seconds) > askedTime_ + kLongestCatchUp) {
            track_->Seek(seconds);
            next_ = track_->Next();
            hasPicture_ = false;
        }
        askedTime_ = seconds;

        OwnedFrame due;
        // With frames at 0, 0.04 and 0.08, asking for 0.05 passes over 0, gives 0.04 and holds
        // 0.08; asking for 0.06 next gives nothing new. After a seek the first frame is taken
        // whatever its time, so that there is a picture.
        while (next_ && (!hasPicture_ || track_->TimeOf(*next_) <= seconds + kRounding)) {
            due = std::exchange(next_, track_->Next());
            hasPicture_ = true;
        }
        return due ? Convert(*due) : Frame{};
    }

    std::unique_ptr<SampleStream> OpenSound() const override {
        auto track = Track::Open(file_, AVMEDIA_TYPE_AUDIO);
        return track ? std::make_unique<MovieSound>(std::move(track)) : nullptr;
    }

private:
    /// Up to this many seconds are decoded through rather than jumped over.
    static constexpr double kLongestCatchUp = 0.5;
    static constexpr double kRounding = 0.001;

    Frame Convert(const AVFrame& frame) {
        converter_ =
            sws_getCachedContext(converter_, frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                 frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!converter_) return {};
        const int* colors = sws_getCoefficients(frame.colorspace);
        constexpr int kUnchanged = 1 << 16;
        sws_setColorspaceDetails(converter_, colors, frame.color_range == AVCOL_RANGE_JPEG, colors, true, 0, kUnchanged,
                                 kUnchanged);
        // The buffer is reused while the size stays the same, which is why the pixels last only
        // until the next call. Once let go, the scaler allocates a new one.
        if (picture_->width != frame.width || picture_->height != frame.height) av_frame_unref(picture_.get());
        picture_->width = frame.width;
        picture_->height = frame.height;
        picture_->format = AV_PIX_FMT_RGB32;
        if (sws_scale_frame(converter_, picture_.get(), &frame) < 0) return {};
        return {frame.width, frame.height, picture_->linesize[0], picture_->data[0]};
    }

    std::string file_;
    // Must stay declared before `next_`, whose first value is read from it.
    std::unique_ptr<Track> track_;
    /// Decoded, and not due yet.
    OwnedFrame next_;
    OwnedFrame picture_{av_frame_alloc()};
    SwsContext* converter_ = nullptr;
    double askedTime_ = 0;
    bool hasPicture_ = false;
};

}  // namespace

Movie* OpenMovie(const char* file) {
    auto track = Track::Open(file, AVMEDIA_TYPE_VIDEO);
    if (!track) return nullptr;
    auto movie = std::make_unique<MovieFile>(file, std::move(track));
    return movie->IsPlayable() ? movie.release() : nullptr;
}
