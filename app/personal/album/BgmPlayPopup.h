// Plays a piece of music from the content host in a loop while the popup is open. It is fetched once into the app's
// music folder, where the sound service finds it by the same name.
#pragma once

#include "framework/sound/TXSoundUtility.h"
#include "platform/core/Binder.h"
#include "platform/io/Files.h"

class BgmPlayPopup : public Component {
public:
    enum class DIRECTORY_TYPE { DEFAULT = 0, MYROOM = 1 };

    static void Describe(Binder<BgmPlayPopup>& bind);
    static BgmPlayPopup& Show(Action close = {});

    void LocalBgmPlay(const std::string& bgmurl, DIRECTORY_TYPE directoryType);
    Task DownloadBgm(std::string bgmurl, Files::Path fullPath, std::string name);
    void OnCloseButton();

    /// The name the music plays under, which is also its place below the music folder; nothing for a name that would
    /// leave that folder.
    static std::optional<std::string> NameOf(const std::string& bgmurl, DIRECTORY_TYPE directoryType);

    Tarnix::TXSoundUtility::BGMOption option = Tarnix::TXSoundUtility::BGMOption::defaultInit();
    bool isDlError = false;

protected:
    void OnCreate() override;

private:
    void Play(const std::string& name);
};
