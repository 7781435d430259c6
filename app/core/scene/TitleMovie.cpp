/*
 * Derives a movie's local file from its address and downloads it only if that file does not exist.
 */
#include "app/core/scene/TitleMovie.h"

#include "app/core/net/CommonWebRequest.h"
#include "framework/device/TXPlugin.h"
#include "platform/data/Url.h"

std::optional<Files::Path> TitleMovie::LocalPath(const std::string& url, int titleId) {
    // "a/b.mp4?v=2" is cut to "a/b.mp4" and then to "b.mp4", so addresses that differ only in the
    // query share one file.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    const Files::Path folder =
        Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "movie" / std::to_string(titleId);
    return Files::TrySafeJoin(folder, fileName);
}

TaskOf<bool> TitleMovie::Fetch(std::string url, int titleId) {
    const std::optional<Files::Path> file = LocalPath(url, titleId);
    if (!file) co_return false;
    if (Files::Exists(*file)) co_return true;
    co_return co_await CommonWebRequest::Download(url, *file, true);
}
