// One showing of a movie: its place in time, its picture and its sound.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/draw/Texture.h"
#include "platform/media/Voice.h"

class Movie;

class MoviePlayback {
public:
    /// Null when the file cannot be played; stderr is told why.
    static std::unique_ptr<MoviePlayback> Start(const std::filesystem::path& file);
    explicit MoviePlayback(std::unique_ptr<Movie> movie);
    ~MoviePlayback();

    /// Moves on by one frame of the app. False at the end. Under a virtual clock the picture stays as it is until
    /// `RefreshPicture`.
    bool Advance();
    void Restart();
    void RefreshPicture();
    static void RefreshAllPictures();

    const TexturePtr& GetTexture() const { return texture_; }
    Voice& Sound() { return *sound_; }

private:
    std::unique_ptr<Movie> movie_;
    std::unique_ptr<Voice> sound_;
    TexturePtr texture_ = Texture::Create(1, 1, Color::Black());
    double time_ = 0;
};
