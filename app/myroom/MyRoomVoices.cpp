/*
 * Plays the character's voice and the room's music from local copies, downloading a file only when
 * it is missing. PlaySetVoice starts PlayVoice, which hands the clip to PlayStart; that lowers the
 * music, fits the comment's time to the clip and leaves Checking to bring the music back. isLoad
 * goes up before the loading starts and must come down on each way out, since OnTapChara ignores
 * taps while it is set.
 */
#include "app/myroom/MyRoomVoices.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/myroom/MyRoomKeys.h"
#include "app/myroom/MyRoomPaths.h"
#include "app/myroom/MyRoomSceneController.h"
#include "app/myroom/MyRoomView.h"
#include "platform/core/Clock.h"
#include "platform/io/Paths.h"
#include "platform/media/AudioSource.h"

using namespace Tarnix;

namespace {

constexpr float kVoiceVolume = 0.05f, kMusicVolume = 0.3f;

}  // namespace

// Cuts off the query: "a/b.mp3?v=2" gives "a/b.mp3". Without a question mark, find returns npos
// and substr keeps the whole text.
std::string MyRoomVoices::SoundName(const std::string& url) {
    return url.substr(0, url.find('?'));
}

std::optional<Files::Path> MyRoomVoices::LocalSoundPath(const std::string& url) {
    const std::string name = SoundName(url);
    if (name.empty()) return std::nullopt;
    const Files::Path folder =
        Paths::Persistent() / "Audio" / TXSoundUtility::TypeName(TXSoundUtility::SoundType::BGM) / "MyRoom";
    return Files::TrySafeJoin(folder, name);
}

void MyRoomVoices::PlaySetVoice(std::string voiceurl) {
    auto& source = comment_->Get<AudioSource>();
    source.clip = nullptr;
    if (voiceurl.empty()) return;
    const std::optional<Files::Path> local = LocalSoundPath(voiceurl);
    if (!local) return;
    isLoad = true;
    room_.StartTask(PlayVoice(voiceurl, *local));
}

Task MyRoomVoices::PlayVoice(std::string voiceurl, Files::Path fullPath) {
    if (!Files::Exists(fullPath)) co_await CommonWebRequest::Download(MasterDao::SetPathUrl(voiceurl), fullPath, false);
    // The file itself decides, not the download's result. This way out must lower isLoad, or taps
    // would stay blocked.
    if (!Files::Exists(fullPath)) {
        isLoad = false;
        co_return;
    }
    AudioClipPtr clip;
    try {
        clip = AudioClip::FromFile(fullPath);
    } catch (const MediaError&) {
        clip = nullptr;  // a damaged file plays nothing
    }
    PlayStart(clip);
}

void MyRoomVoices::PlayStart(AudioClipPtr clip) {
    if (!clip) {
        isLoad = false;
        return;
    }
    auto& source = comment_->Get<AudioSource>();
    source.clip = clip;
    source.Play();
    TXSoundUtility::SetVolume(TXSoundUtility::SoundType::BGM, kVoiceVolume);
    room_.View().CommentDisplayTime(clip->Length());
    room_.StartTask(Checking());
}

Task MyRoomVoices::Checking() {
    // Taps stay blocked for 0.3 seconds after the clip starts and are then allowed while it still
    // plays. The music returns from 0.05 to 0.3 only when the source has stopped.
    co_await WaitSeconds(0.3f);
    isLoad = false;
    while (comment_->Get<AudioSource>().IsPlaying()) co_await WaitSeconds(Clock::kFixedStep);
    TXSoundUtility::SetVolume(TXSoundUtility::SoundType::BGM, kMusicVolume);
}

Task MyRoomVoices::LocalBgmPlay(std::string bgmurl) {
    const std::string name = SoundName(bgmurl);
    const std::optional<Files::Path> local = LocalSoundPath(bgmurl);
    if (!local) co_return;
    if (!Files::Exists(*local)) {
        const std::string url = MasterDao::SetPathUrl(name);
        if (url.empty()) co_return;
        if (!co_await CommonWebRequest::Download(url, *local, true)) isDlError = true;
        co_await WaitSeconds(0.5f);
        if (isDlError) co_return;
    }
    option.isLoop = true;
    TXSoundUtility::Play("MyRoom/" + name, TXSoundUtility::SoundType::BGM, option);
    TXSoundUtility::SetVolume(TXSoundUtility::SoundType::BGM, kMusicVolume);
}
