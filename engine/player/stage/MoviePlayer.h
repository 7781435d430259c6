// Plays a story's movie, from the folder of its downloaded files, over the whole screen. A tap skips it.
#pragma once

#include <memory>

#include "engine/model/Article.h"
#include "platform/core/Component.h"

namespace ScriptEngine {

class MoviePlayer;

/// One way of showing a movie.
class IMovie {
public:
    virtual ~IMovie() = default;
    virtual bool IsPlayable(const ArticleMovie& movie) const = 0;
    virtual bool IsPlaying() const = 0;
    /// Starts the playback.
    virtual void Create(MoviePlayer& player, const ArticleMovie& movie) = 0;
    virtual void Destroy() = 0;
};

/// A movie among the story's downloaded files, shown over the whole screen. Meanwhile no frame passes, so on the next
/// frame it has ended.
class DownloadMovie final : public IMovie {
public:
    /// Only a name ending exactly in ".mp4".
    bool IsPlayable(const ArticleMovie& movie) const override;
    bool IsPlaying() const override { return false; }
    void Create(MoviePlayer& player, const ArticleMovie& movie) override;
    void Destroy() override {}
};

class MoviePlayer : public Component {
public:
    // `onPlayed` is called in the frame after the movie, also when that could not be shown. A null movie cancels it.
    void Play(const std::shared_ptr<ArticleMovie>& movie, Action onPlayed);

    /// The movie being played, until its end is reported.
    std::unique_ptr<IMovie> _Movie;
    Action _OnPlayed;

private:
    Task Reporting();

    TaskHandle reporting_;
};

}  // namespace ScriptEngine
