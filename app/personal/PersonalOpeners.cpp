/*
 * Turns plain function calls into open popups, so that other features need to include only the
 * small header and none of the popup classes. An opener creates its popup through
 * CommonPopupManager::ShowPopup with a layout path, or through the static Show of the popup
 * itself, and most then fill the returned object with a second call. The close action is handed
 * over in the first step, before the popup is filled. The queries keep no state here: they search
 * the scene for a live component or ask TransferPopup, so their answers change as popups come and
 * go.
 */
#include "app/personal/PersonalOpeners.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/account/TransferPopup.h"
#include "app/personal/account/TrasferSelectionPopup.h"
#include "app/personal/album/AlbumDownloadPopup.h"
#include "app/personal/album/AlbumListPopup.h"
#include "app/personal/album/BgmPlayPopup.h"
#include "app/personal/album/DownloadMoviePanel.h"
#include "app/personal/mypage/NotificationSettingPopup.h"
#include "app/personal/profile/ProfileEditPopup.h"
#include "app/personal/terms/PolicyPopup.h"
#include "app/personal/terms/TermsMessage.h"
#include "platform/core/Scene.h"

void OpenTransfer(Action close) {
    // Needs no second call: TransferPopup arranges and fills itself in its OnCreate and OnStart.
    CommonPopupManager::ShowPopup<TransferPopup>(KestleConfig::POPUP_TRANSFER, std::move(close));
}

void OpenTransferChoice(Action close) {
    CommonPopupManager::ShowPopup<TrasferSelectionPopup>(KestleConfig::POPUP_TRANSFER_SELECTION, std::move(close))
        .ShowPopup();
}

bool IsTransferOpen() {
    return Scene::FindComponent<TransferPopup>() != nullptr;
}

bool IsProfileEditorOpen() {
    return Scene::FindComponent<ProfileEditPopup>() != nullptr;
}

std::optional<ProfileDraft> OpenProfileDraft() {
    const ProfileEditPopup* editor = Scene::FindComponent<ProfileEditPopup>();
    if (!editor) return std::nullopt;
    // The values are matched by position, so they must follow the order in which ProfileDraft
    // declares its fields; imageId and privateFlag are both int and would swap without an error.
    // The draft owns its text and stays valid after the editor closes.
    return ProfileDraft{editor->selectImageFileId, editor->introductionComment, editor->privateFlag};
}

std::string UnconfirmedTransferMail() {
    return TransferPopup::UnconfirmedMail();
}

void ForgetUnconfirmedTransfer() {
    TransferPopup::ForgetUnconfirmed();
}

void OpenStill(std::string url, bool isSaveable, Action close) {
    CommonPopupManager::ShowPopup<AlbumDownloadPopup>(KestleConfig::POPUP_DL_ALBUM, std::move(close))
        .SetThumnailTexture(std::move(url), isSaveable);
}

void OpenMovie(const std::string& url, const std::string& folder, Action close) {
    DownloadMoviePanel::Show(std::move(close)).LocalMoviePlay(url, folder);
}

void OpenMusic(const std::string& url, bool isRoomMusic, Action close) {
    using Folder = BgmPlayPopup::DIRECTORY_TYPE;
    BgmPlayPopup::Show(std::move(close)).LocalBgmPlay(url, isRoomMusic ? Folder::MYROOM : Folder::DEFAULT);
}

Node& OpenTitleAlbum(int titleId) {
    auto& popup = CommonPopupManager::ShowPopup<AlbumListPopup>(KestleConfig::POPUP_ALBUM_LIST);
    popup.SetAlbumList(AlbumListPopup::MAIN_TITLE_TAB, titleId);
    // The reference is good only as long as the popup's node lives.
    return popup.GetNode();
}

void OpenProfileEditor(std::string introduction, int privateFlag, int imageId, bool isChoosingIcon,
                       std::function<void(std::string introduction, int privateFlag, int imageId)> saved, Action close,
                       Action iconExchanged) {
    // The callbacks part ways here: `close` goes to the popup manager, while `saved` and
    // `iconExchanged` go to the editor itself.
    CommonPopupManager::ShowPopup<ProfileEditPopup>(KestleConfig::POPUP_PROFILE_EDIT, std::move(close))
        .ShowPopup(std::move(introduction), privateFlag, imageId, isChoosingIcon, std::move(saved),
                   std::move(iconExchanged));
}

void OpenTerms() {
    CommonPopupManager::ShowPopup<PolicyPopup>(KestleConfig::POPUP_POLICY)
        .ShowPopup(KestleConfig::API_GET_POLICY, Message::TitlePolicyAgree);
}

void OpenPrivacyPolicy() {
    // Same popup class and layout as the terms of use; only the path of the text and the title
    // differ.
    CommonPopupManager::ShowPopup<PolicyPopup>(KestleConfig::POPUP_POLICY)
        .ShowPopup(KestleConfig::API_GET_PRIVACY_POLICY, Message::TitlePrivacyPolicyAgree);
}

void OpenNotificationSettings(Action close) {
    CommonPopupManager::ShowPopup<NotificationSettingPopup>(KestleConfig::POPUP_NOTIFICATION_SETTING, std::move(close))
        .ShowNotificationSettingPopup();
}

void OpenNotificationGuide(Action back) {
    auto& guide = CommonPopupManager::ShowPopup<NotificationSettingPopup>(KestleConfig::POPUP_NOTIFICATION_SETTING);
    // Set before the guide is shown, so that the action is already in place whenever the guide
    // comes to need it.
    guide.finishOpenersSwitch = std::move(back);
    guide.ShowNotificationGuidePopup(true);
}
