/*
 * Shows a web page as a popup and tells the current scene's watcher when it opens and closes.
 */
#include "app/shell/web/WebViewPopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/logs/EventLogDao.h"
#include "framework/TXAppConfig.h"

using namespace Tarnix::TXAppConfig;

REGISTER_COMPONENT(WebViewPopup);

WebViewPopup::WebViewPopup()
    : WebPageHost({WEBVIEW_DEFAULT_WIDTH, WEBVIEW_DEFAULT_HEIGHT, WEBVIEW_DEFAULT_ALIGN_TOP, true}) {}

void WebViewPopup::Describe(Binder<WebViewPopup>& bind) {
    bind.Handler("OnCloseButton", &WebViewPopup::OnCloseButton);
}

namespace {

// Made at its first use, so `Watch` and `Show` meet the same watcher whichever of them is called
// first.
WebViewPopup::Watcher& SceneWatcher() {
    static WebViewPopup::Watcher watcher;
    return watcher;
}

}  // namespace

void WebViewPopup::Watch(Watcher watcher) {
    SceneWatcher() = std::move(watcher);
}

WebViewPopup& WebViewPopup::Show(const std::string& url, Action close) {
    const Watcher& watcher = SceneWatcher();
    // `watched` is copied now: the scene that saw the page open hears of its closing, even if
    // `Watch` has set another watcher since.
    Action closed = [watched = watcher.closed, close = std::move(close)] {
        if (watched) watched();
        if (close) close();
    };
    auto& popup = CommonPopupManager::ShowPopup<WebViewPopup>(KestleConfig::POPUP_WEBVIEW, std::move(closed));
    popup.SetUrl(url);
    if (watcher.opened) watcher.opened(popup.GetNode());
    return popup;
}

void WebViewPopup::OnCloseButton() {
    // Only the first tap passes, so one popup logs one event and asks `ClosePopup` once.
    if (std::exchange(isClose_, true)) return;
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_BUTTON_TAP,
                                         ToString(SessionData::Get(SessionDataKey::SCENE_NAME)), "WebviewPopup",
                                         "CloseButton"));
    CommonPopupManager::ClosePopup();
}
