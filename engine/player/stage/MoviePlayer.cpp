#include "engine/player/stage/MoviePlayer.h"

#include "engine/Log.h"
#include "engine/model/FileName.h"
#include "engine/player/cache/ResourceManager.h"
#include "platform/media/FullScreenMovie.h"

namespace ScriptEngine {
namespace {

void PlaySmartphoneMovie(const std::string& name) {
    if (name.empty()) return;
    const std::filesystem::path path = ResourceManager::GetTempFilePath(name);
    if (path.empty()) return;
    Log::Singleton().Info("PlaySmartphoneMovie(): " + path.string());
    FullScreenMovie::Show(path, FullScreenMovie::Skip::ByTap);
}

}  // namespace

bool DownloadMovie::IsPlayable(const ArticleMovie& movie) const {
    return FileName::Extension(movie.Name) == "mp4";
}

void DownloadMovie::Create(MoviePlayer&, const ArticleMovie& movie) {
    PlaySmartphoneMovie(movie.Name);
}

void MoviePlayer::Play(const std::shared_ptr<ArticleMovie>& movie, Action onPlayed) {
    reporting_.Stop();
    if (!movie) {
        if (_Movie) _Movie->Destroy();
        _Movie = nullptr;
        _OnPlayed = nullptr;
        return;
    }
    _OnPlayed = std::move(onPlayed);
    _Movie = std::make_unique<DownloadMovie>();
    if (_Movie->IsPlayable(*movie)) _Movie->Create(*this, *movie);
    reporting_ = StartTask(Reporting());
}

// No frame passes for the scene while a movie is showing, so the first check is the frame after it.
Task MoviePlayer::Reporting() {
    do co_await NextFrame();
    while (_Movie && _Movie->IsPlaying());
    if (!_Movie) co_return;
    _Movie->Destroy();
    // Let go before the call, which may start the next movie.
    _Movie = nullptr;
    if (const Action onPlayed = std::exchange(_OnPlayed, nullptr)) onPlayed();
}

}  // namespace ScriptEngine
