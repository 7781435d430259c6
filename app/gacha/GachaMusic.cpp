/*
 * Plays a series' music from the device, downloading it first if needed. The server's name, cut at
 * its query, serves as the local file, the download address and the name given to the sound
 * player.
 */
#include "app/gacha/GachaMusic.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "framework/Debug.h"
#include "framework/device/TXPlugin.h"
#include "framework/sound/TXSoundUtility.h"

namespace GachaMusic {

using namespace Tarnix;

namespace {

constexpr char kFolder[] = "MyRoom";

// "song.mp3?v=3" gives "song.mp3". Without a question mark, find returns npos and substr keeps the
// whole name.
std::string PathPart(const std::string& bgmUrl) {
    return bgmUrl.substr(0, bgmUrl.find('?'));
}

// Ends in the same kFolder that Start puts before the name, so that the stored file and the played
// one agree.
Files::Path RoomMusicFolder() {
    return Files::Path(TXPlugin::GetPersistentDataPath()) / "Audio" /
           TXSoundUtility::TypeName(TXSoundUtility::SoundType::BGM) / kFolder;
}

void Start(const std::string& path, std::optional<float> volume) {
    TXSoundUtility::Play(std::string(kFolder) + "/" + path, TXSoundUtility::SoundType::BGM, {.isLoop = true});
    if (volume) TXSoundUtility::SetVolume(TXSoundUtility::SoundType::BGM, *volume);
}

}  // namespace

std::optional<Files::Path> LocalFile(const std::string& bgmUrl) {
    return Files::TrySafeJoin(RoomMusicFolder(), PathPart(bgmUrl));
}

// Takes the name by value: a reference could dangle once the coroutine waits.
Task Play(std::string bgmUrl, std::optional<float> volume) {
    const std::string path = PathPart(bgmUrl);
    // The name comes from the server: one that would leave the folder is neither written nor played.
    const std::optional<Files::Path> file = LocalFile(bgmUrl);
    // An empty name would stand for the folder itself.
    if (path.empty()) co_return;
    if (!file) co_return Debug::LogWarning("A gacha music name that leaves its folder: " + path);
    if (Files::Exists(*file)) co_return Start(path, volume);
    const std::string url = MasterDao::SetPathUrl(path);
    if (url.empty()) co_return;
    if (!co_await CommonWebRequest::Download(url, *file, true)) co_return;
    co_await WaitSeconds(0.5);
    Start(path, volume);
}

}  // namespace GachaMusic
