#include "app/personal/album/AlbumDownloadPopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/personal/album/AlbumMessage.h"
#include "app/personal/album/MediaFiles.h"
#include "app/personal/album/ResourceStill.h"
#include "platform/core/Scope.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(AlbumDownloadPopup);

void AlbumDownloadPopup::Describe(Binder<AlbumDownloadPopup>& bind) {
    bind.Handler("OnSaveButton", &AlbumDownloadPopup::OnSaveButton);
    bind.Handler("OnCloseButton", &AlbumDownloadPopup::OnCloseButton);
}

void AlbumDownloadPopup::OnCreate() {
    Find<Label>("PopupBackGround/SaveButton/Label").SetText(Message::SaveAlbumImage);
}

void AlbumDownloadPopup::SetThumnailTexture(std::string textureUrl, bool isButton) {
    if (!isButton) Find("PopupBackGround/SaveButton").SetActive(false);
    isRoll = false;
    downloadUrl = std::move(textureUrl);
    StartTask([](Ref<Picture> picture, std::string url) -> Task {
        TexturePtr texture = co_await CommonWebRequest::Texture(std::move(url));
        if (texture && picture) picture->texture = texture;
    }(Find<Picture>("PopupBackGround/ThumbnailTexture"), downloadUrl));
}

Task AlbumDownloadPopup::SaveStill(std::string url, std::string fileName) {
    const std::optional<Files::Path> filePath = Files::TrySafeJoin(ResourceStill::LocalDir(), fileName);
    // The message comes once the download has let go of its own, so that closing one does not close the other.
    const bool isSaved = filePath && co_await CommonWebRequest::Download(url, *filePath, true);
    // The gallery is told the picture's own name, also where the file is named by the time of its save.
    if (isSaved) ResourceStill::MediaScan(*filePath, ResourceStill::MediaScanDir(), MediaFiles::FileNameOf(url));
    CommonPopupManager::ShowSmallPopupMessage(isSaved ? Message::SavedMessage : Message::SaveFailedMessage);
}

Task AlbumDownloadPopup::OnSaveButton() {
    if (isRoll) co_return;
    const BusyScope saving(isRoll);
    co_await SaveStill(downloadUrl, MediaFiles::FileNameOf(downloadUrl));
}

void AlbumDownloadPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
