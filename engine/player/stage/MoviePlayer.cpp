#include "engine/player/stage/MoviePlayer.h"

#include "engine/Log.h"
#include "engine/model/FileName.h"
#include "engine/player/cache/ResourceManager.h"
#include "platform/media/FullScreenMovie.h"

namespace ScriptEngine {
namespace {

void PlaySmartphoneMovie(const std::string& name) {
    const std::filesystem::path path = ResourceManager::GetTempFilePath(name);
    if (path.empty()) return;
    Log::Singleton().Info("PlaySmartphoneMovie(): " + path.string());
    FullScreenMovie::Show(path, FullScreenMovie::Skip::ByTap);
}

}  // namespace

void MoviePlayer::Play(const std::shared_ptr<ArticleMovie>& movie, Action onPlayed) {
    reporting_.Stop();
    if (!movie) return;
    if (FileName::Extension(movie->Name) == "mp4") PlaySmartphoneMovie(movie->Name);
    reporting_ = StartTask(Reporting(std::move(onPlayed)));
}

// No frame passes for the scene while a movie is showing.
Task MoviePlayer::Reporting(Action onPlayed) {
    co_await NextFrame();
    if (onPlayed) onPlayed();
}

}  // namespace ScriptEngine
