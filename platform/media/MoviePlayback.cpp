#include "platform/media/MoviePlayback.h"

#include <iostream>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Modules.h"
#include "platform/modules/movie/Movie.h"

namespace {

/// Never destroyed, since a static may own a playback.
auto& playbacks = *new std::vector<MoviePlayback*>;

/// The decoders' libraries hold some 20 MiB resident once loaded, and take some 60 ms to load: they stay loaded while
/// movies play and for a while after the last, for the next that may follow, and are unloaded then.
constexpr double kModuleKeptSeconds = 10;

struct MovieModule {
    void* library = nullptr;
    double idleSince = 0;
};

MovieModule& module = *new MovieModule;

void* MovieLibrary() {
    if (!module.library) module.library = Modules::Open("movie");
    return module.library;
}

void UnloadIdleModule() {
    if (!module.library || !playbacks.empty() || Clock::RealTime() - module.idleSince < kModuleKeptSeconds) return;
    Modules::Close(std::exchange(module.library, nullptr));
}

const Runtime::Step unloading(Runtime::Phase::Arrange, &UnloadIdleModule);

}  // namespace

std::unique_ptr<MoviePlayback> MoviePlayback::Start(const std::filesystem::path& file) {
    std::string reason = "it is missing, damaged or not an MP4 file";
    try {
        module.idleSince = Clock::RealTime();
        std::unique_ptr<Movie> movie(Modules::Find<decltype(OpenMovie)>(MovieLibrary(), "OpenMovie")(file.c_str()));
        if (movie) return std::make_unique<MoviePlayback>(std::move(movie));
    } catch (const MediaError& error) {
        reason = error.what();
    }
    std::cerr << "Cannot play the movie " << file.string() << ": " << reason << '\n';
    return nullptr;
}

MoviePlayback::MoviePlayback(std::unique_ptr<Movie> movie) : movie_(std::move(movie)) {
    Restart();
    playbacks.push_back(this);
}

MoviePlayback::~MoviePlayback() {
    std::erase(playbacks, this);
    module.idleSince = Clock::RealTime();
}

bool MoviePlayback::Advance() {
    time_ += Clock::UnscaledDeltaTime();
    if (!Clock::IsVirtual()) RefreshPicture();
    return time_ < movie_->Length();
}

void MoviePlayback::Restart() {
    time_ = 0;
    sound_ = std::make_unique<Voice>([&] { return movie_->OpenSound(); }, movie_->Length());
    RefreshPicture();
}

void MoviePlayback::RefreshPicture() {
    const Movie::Frame frame = movie_->FrameAt(time_);
    if (!frame.pixels) return;
    texture_->Update(frame.width, frame.height, frame.pixels, frame.bytesPerRow, Texture::Format::Opaque);
}

void MoviePlayback::RefreshAllPictures() {
    for (MoviePlayback* playback : playbacks) playback->RefreshPicture();
}
