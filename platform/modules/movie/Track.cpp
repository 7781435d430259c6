/*
 * Opens an MP4 file for a single stream and turns its packets into decoded frames, with times in
 * seconds at the interface and in the stream's own units inside. `Next` moves file and decoder
 * forward together, and `Seek` has to reset both.
 */
#include "platform/modules/movie/Track.h"

#include <cmath>
#include <span>

std::unique_ptr<Track> Track::Open(const std::string& file, AVMediaType type) {
    av_log_set_level(AV_LOG_QUIET);
    // The format is fixed: a download that turned out to be a playlist could name other files and addresses.
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr) < 0) return nullptr;
    auto track = std::make_unique<Track>();
    // Owned from here on, so that the early returns below close the file.
    track->input_.reset(input);
    if (avformat_find_stream_info(input, nullptr) < 0) return nullptr;

    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(input, type, -1, -1, &codec, 0);
    if (index < 0) return nullptr;
    track->stream_ = input->streams[index];
    // Packets of the other streams are then dropped while reading.
    for (AVStream* stream : std::span(input->streams, input->nb_streams)) {
        if (stream != track->stream_) stream->discard = AVDISCARD_ALL;
    }

    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    track->decoder_.reset(decoder);
    if (avcodec_parameters_to_context(decoder, track->stream_->codecpar) < 0) return nullptr;
    decoder->pkt_timebase = track->stream_->time_base;
    return avcodec_open2(decoder, codec, nullptr) < 0 ? nullptr : std::move(track);
}

double Track::Length() const {
    // FFmpeg counts this in microseconds: 12,500,000 gives 12.5.
    return static_cast<double>(input_->duration) / AV_TIME_BASE;
}

double Track::TimeOf(const AVFrame& frame) const {
    return Seconds(frame.best_effort_timestamp);
}

OwnedFrame Track::Next() {
    OwnedFrame frame(av_frame_alloc());
    int status = 0;
    // The decoder may need several packets before it gives a frame, so it is fed until it stops
    // asking for more.
    while ((status = avcodec_receive_frame(decoder_.get(), frame.get())) == AVERROR(EAGAIN)) {
        if (av_read_frame(input_.get(), packet_.get()) < 0) {
            // Asks for the frames that the decoder still holds.
            if (avcodec_send_packet(decoder_.get(), nullptr) < 0) return nullptr;
        } else {
            // A damaged packet is refused, and passed over.
            if (packet_->stream_index == stream_->index) avcodec_send_packet(decoder_.get(), packet_.get());
            av_packet_unref(packet_.get());
        }
    }
    // Any failure to decode ends up as null, just like the end.
    return status < 0 ? nullptr : std::move(frame);
}

void Track::Seek(double seconds) {
    av_seek_frame(input_.get(), stream_->index, Stamp(seconds), AVSEEK_FLAG_BACKWARD);
    // Drops frames from before the jump, and lets a decoder that had reached the end take packets
    // again.
    avcodec_flush_buffers(decoder_.get());
}

double Track::KeyFrameBefore(double seconds) const {
    const AVIndexEntry* entry = avformat_index_get_entry_from_timestamp(stream_, Stamp(seconds), AVSEEK_FLAG_BACKWARD);
    return entry ? Seconds(entry->timestamp) : 0;
}

double Track::Seconds(std::int64_t stamp) const {
    return stamp * av_q2d(stream_->time_base);
}

std::int64_t Track::Stamp(double seconds) const {
    // Rounded, as the division may fall just short of a whole stamp: at 1/90000 a unit, 1.5
    // seconds is 135000.
    return std::llround(seconds / av_q2d(stream_->time_base));
}
