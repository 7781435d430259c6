#include "app/personal/album/BgmPlayPopup.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/album/MediaFiles.h"
#include "platform/ui/Sprite.h"

using namespace Tarnix;

REGISTER_COMPONENT(BgmPlayPopup);

namespace {

constexpr float kFadeOut = 0.2f;
// The folder of the cache type `MyRoom`, which its housekeeping also clears.
constexpr char kMyRoomFolder[] = "MyRoom";

}  // namespace

void BgmPlayPopup::Describe(Binder<BgmPlayPopup>& bind) {
    bind.Handler("OnCloseButton", &BgmPlayPopup::OnCloseButton);
}

BgmPlayPopup& BgmPlayPopup::Show(Action close) {
    return CommonPopupManager::ShowPopup<BgmPlayPopup>(KestleConfig::POPUP_PLAY_BGM, std::move(close));
}

void BgmPlayPopup::OnCreate() {
    Find<Sprite>("BgmPanel").SetSprite("loto_bgm_en");
}

std::optional<std::string> BgmPlayPopup::NameOf(const std::string& bgmurl, DIRECTORY_TYPE directoryType) {
    // The page's own name is looked at: below "MyRoom" an empty one would name the folder itself.
    if (!MediaFiles::AudioPath("BGM", bgmurl)) return std::nullopt;
    const std::string name =
        directoryType == DIRECTORY_TYPE::MYROOM ? std::string(kMyRoomFolder) + "/" + bgmurl : bgmurl;
    if (!MediaFiles::AudioPath("BGM", name)) return std::nullopt;
    return name;
}

void BgmPlayPopup::LocalBgmPlay(const std::string& bgmurl, DIRECTORY_TYPE directoryType) {
    const std::optional<std::string> name = NameOf(bgmurl, directoryType);
    if (!name) {
        // A name that leaves the music folder is not fetched, and nothing plays: written where it points, a page's
        // name would put a file anywhere on the device (input handled unsafely).
        isDlError = true;
        return;
    }
    const Files::Path fullPath = *MediaFiles::AudioPath("BGM", *name);
    if (Files::Exists(fullPath)) return Play(*name);
    StartTask(DownloadBgm(bgmurl, fullPath, *name));
}

Task BgmPlayPopup::DownloadBgm(std::string bgmurl, Files::Path fullPath, std::string name) {
    const bool isSaved = co_await CommonWebRequest::Download(MasterDao::mSrcDomain + bgmurl, fullPath, true);
    if (!isSaved) {
        isDlError = true;
        co_return CommonPopupManager::ClosePopup();
    }
    co_await WaitSeconds(0.5);
    if (!isDlError) Play(name);
}

void BgmPlayPopup::Play(const std::string& name) {
    option.isLoop = true;
    TXSoundUtility::Play(name, TXSoundUtility::SoundType::BGM, option);
}

void BgmPlayPopup::OnCloseButton() {
    TXSoundUtility::Stop(TXSoundUtility::SoundType::BGM, kFadeOut);
    CommonPopupManager::ClosePopup();
}
