// Reads and decodes one stream of an MP4 file, apart from the others.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

template <class T, void (*Free)(T**)>
struct FreeWith {
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, FreeWith<T, Free>>;
using OwnedFrame = Owned<AVFrame, av_frame_free>;

class Track {
public:
    /// Null when the file has no such stream, or cannot be read.
    static std::unique_ptr<Track> Open(const std::string& file, AVMediaType type);

    /// Of the whole movie, in seconds.
    double Length() const;
    double TimeOf(const AVFrame& frame) const;
    /// Null at the end.
    OwnedFrame Next();
    /// To the last key frame at or before this time.
    void Seek(double seconds);
    /// The time that `Seek` would go to.
    double KeyFrameBefore(double seconds) const;

private:
    double Seconds(std::int64_t stamp) const;
    std::int64_t Stamp(double seconds) const;

    Owned<AVFormatContext, avformat_close_input> input_;
    Owned<AVCodecContext, avcodec_free_context> decoder_;
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    AVStream* stream_ = nullptr;
};
