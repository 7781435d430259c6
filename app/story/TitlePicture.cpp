/*
 * Finds and decodes pictures in the folder of the title whose id the session holds. Each function
 * gets its path from TitleFile, and a name it refuses ends as null, nothing or false without
 * touching a file. The two task functions decode on workers and look once a frame whether the work
 * is done.
 */
#include "app/story/TitlePicture.h"

#include "app/core/SessionData.h"
#include "app/core/utility/FileUtility.h"
#include "framework/TXAppConfig.h"
#include "platform/draw/PictureSize.h"
#include "platform/io/Workers.h"

namespace {

std::optional<Files::Path> TitleFile(std::string_view fileName) {
    // The id is read at each call, so the folder follows the session's present title. The root and
    // the id are joined as plain text: "dlc/" and 12 give "dlc/12".
    const std::string folder = Tarnix::TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT() +
                               std::to_string(SessionData::Get(SessionDataKey::TITLE_ID));
    return Files::TrySafeJoin(folder, fileName);
}

}  // namespace

TexturePtr TitlePicture(std::string_view fileName, Vec2 cover) {
    const std::optional<Files::Path> file = TitleFile(fileName);
    return file ? FileUtility::Texture2DFromFile(*file, cover) : nullptr;
}

std::optional<Vec2> TitlePictureSize(std::string_view fileName, Vec2 cover) {
    const std::optional<Files::Path> file = TitleFile(fileName);
    const std::optional<std::string> bytes = file ? Files::TryRead(*file) : std::nullopt;
    return bytes ? PictureSize(*bytes, cover) : std::nullopt;
}

TaskOf<TexturePtr> ReadTitlePicture(std::string fileName, Vec2 cover) {
    const std::optional<Files::Path> file = TitleFile(fileName);
    if (!file) co_return nullptr;
    // The worker gets copies of the path and the size. The session was read before, in TitleFile,
    // so the worker does not touch it.
    Job<TexturePtr> decoding =
        Workers::Run([path = *file, cover] { return FileUtility::Texture2DFromFile(path, cover); });
    while (!decoding.IsDone()) co_await NextFrame();
    co_return decoding.Take();
}

bool HasTitlePicture(std::string_view fileName) {
    const std::optional<Files::Path> file = TitleFile(fileName);
    return file && Files::Exists(*file);
}

TaskOf<std::vector<TexturePtr>> TitlePictures(std::vector<std::string> fileNames) {
    std::vector<std::optional<Job<TexturePtr>>> decoding;
    for (const std::string& fileName : fileNames) {
        const std::optional<Files::Path> file = TitleFile(fileName);
        if (!file) {
            // An empty slot keeps the results in step with the names: a good, a refused and a good
            // name give a picture, null and a picture.
            decoding.emplace_back();
            continue;
        }
        decoding.emplace_back(Workers::Run([path = *file] { return FileUtility::Texture2DFromFile(path); }));
    }
    std::vector<TexturePtr> textures;
    // All the jobs are already running by now, so waiting for them in order takes about as long as
    // the slowest, not the sum.
    for (std::optional<Job<TexturePtr>>& job : decoding) {
        while (job && !job->IsDone()) co_await NextFrame();
        textures.push_back(job ? job->Take() : nullptr);
    }
    co_return textures;
}
