// One full picture of the album, or of a screen that shows one, with a button that saves it into the gallery.
//
//     CommonPopupManager::ShowPopup<AlbumDownloadPopup>(KestleConfig::POPUP_DL_ALBUM).SetThumnailTexture(url, true);
#pragma once

#include "app/personal/PersonalPaths.h"
#include "platform/core/Binder.h"
#include "platform/io/Files.h"

class AlbumDownloadPopup : public Component {
public:
    static void Describe(Binder<AlbumDownloadPopup>& bind);

    /// Without the button when `isButton` is false.
    void SetThumnailTexture(std::string textureUrl, bool isButton);
    Task OnSaveButton();
    void OnCloseButton();

    /// Fetches the picture into the gallery as `fileName`, and tells the reader how that went. Shared with the
    /// preview.
    static Task SaveStill(std::string url, std::string fileName);

    std::string downloadUrl;
    bool isRoll = false;

protected:
    void OnCreate() override;
};
