// An MP4 file being decoded: what the movie module gives the program.
#pragma once

#include <memory>

#include "platform/media/SampleStream.h"

class Movie {
public:
    /// 0xFFRRGGBB, the top row first. The pixels stay valid until the next call.
    struct Frame {
        int width = 0;
        int height = 0;
        int bytesPerRow = 0;
        const void* pixels = nullptr;
    };

    virtual ~Movie() = default;

    /// In seconds.
    virtual double Length() const = 0;
    /// No pixels when that is the frame which was given last, or when the file is damaged there.
    virtual Frame FrameAt(double seconds) = 0;
    /// Null for a silent movie.
    virtual std::unique_ptr<SampleStream> OpenSound() const = 0;
};

/// Null when the file has no picture that can be decoded. The caller owns the result.
extern "C" Movie* OpenMovie(const char* file);
