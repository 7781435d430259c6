/*
 * Opens one of two web pages from the popup's buttons, and on closing both hides its own node and
 * tells CommonPopupManager.
 */
#include "app/personal/mypage/NewsPopup.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/shell/ShellOpeners.h"

REGISTER_COMPONENT(NewsPopup);

void NewsPopup::Describe(Binder<NewsPopup>& bind) {
    bind.Handler("OnCloseButton", &NewsPopup::OnCloseButton);
    bind.Handler("OnReleaseInfoButton", &NewsPopup::OnReleaseInfoButton);
    bind.Handler("OnErrorInfoButton", &NewsPopup::OnErrorInfoButton);
}

void NewsPopup::ShowPopup() {
    GetNode().SetActive(true);
}

void NewsPopup::OnCloseButton() {
    // ShowPopup turns this same node on again, so hiding it here destroys nothing; the manager is
    // told afterwards.
    GetNode().SetActive(false);
    CommonPopupManager::ClosePopup();
}

// Each page opens over this popup, which stays below it.
void NewsPopup::OnReleaseInfoButton() {
    OpenWebPage(KestleConfig::WEBVIEW_NEWS_RELEASE_URL);
}

void NewsPopup::OnErrorInfoButton() {
    OpenWebPage(KestleConfig::WEBVIEW_NEWS_ERROR_URL);
}
