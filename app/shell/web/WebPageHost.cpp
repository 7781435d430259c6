/*
 * Turns an address into one the own server can tie to the reader, shows it in a web view, and runs
 * the commands of pages from permitted origins. `OnCreate` makes the view, so `SetUrl` has to come
 * after it. From then on `OnUpdate` compares the widget's alpha with the threshold to show or hide
 * the view, and `OnDisable` and `OnDestroy` hide and remove it. What differs between the hosts
 * sits in `kind_`: size, shift and whether the scene is sent.
 */
#include "app/shell/web/WebPageHost.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/StringUtility.h"
#include "app/data/logs/EventLogDao.h"
#include "app/shell/web/WebPageCommands.h"
#include "framework/Debug.h"
#include "framework/TXAppConfig.h"
#include "framework/TXConfig.h"
#include "framework/device/TXPlugin.h"
#include "framework/device/TXWebViewUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/io/Settings.h"
#include "platform/ui/Widget.h"

using namespace Tarnix;

namespace {

/// The view lies over all widgets: it goes once its own widget has faded to this, and comes back once it is there.
constexpr float kVisibleAlpha = 0.9f;

// Compares whole origins, so the path of a configured address plays no part, and an address that
// does not parse matches nothing.
bool IsOriginOf(const std::string& origin, const std::string& address) {
    const auto url = Url::Parse(address);
    return url && url->Origin() == origin;
}

bool CheckOwnServer(const std::string& origin) {
    return IsOriginOf(origin, TXAppConfig::API_DOMAIN());
}

Url::Fields GetRequestParams(Url::Fields params, bool withScreen) {
    using EncryptUtility::Encode;
    for (auto& [key, value] : params) {
        // A number is encoded without a trial decoding; other text that already decodes to
        // something stays as it is, so that it is not encoded twice.
        const bool isScrambled =
            !StringUtility::IsNumeric(value) && !EncryptUtility::Decode(value).value_or("").empty();
        if (!isScrambled) value = Encode(value);
    }
    using TXPermanentData::KEY;
    // The UID goes in without `Encode` because it is stored encoded: the start scene has to decode
    // it to get its number.
    params.Set(TXConfig::POST_KEY_UID, TXPermanentData::GetData(KEY::UID));
    params.Set(TXConfig::POST_KEY_INSTALL_TOKEN, Encode(TXPermanentData::GetData(KEY::INSTALL_TOKEN)));
    params.Set(TXConfig::POST_KEY_PLATFORM_ID, Encode(std::to_string(TXPlugin::GetPlatformID())));
    params.Set(TXConfig::POST_KEY_APPLI_VERSION, Encode(TXPlugin::GetAppliVersion()));
    params.Set(TXConfig::POST_KEY_INTEGRATE, Encode("True"));
    if (withScreen) params.Set(EventLogDao::SCREEN, Encode(ToString(SessionData::Get(SessionDataKey::SCENE_NAME))));
    return params;
}

}  // namespace

std::string WebPageHost::GetWebViewUrl(const std::string& url, bool withScreen) {
    // A bare path takes the own host from the base. What does not resolve, or resolves elsewhere,
    // leaves here before any of the reader's parameters are added.
    const auto resolved = Url::Resolve(TXAppConfig::API_DOMAIN() + "/", url);
    if (!resolved || !CheckOwnServer(resolved->Origin())) return url;
    return resolved->Origin() + resolved->path +
           StringUtility::ToQueryString(
               GetRequestParams(StringUtility::ParseQueryString(resolved->query).value_or(Url::Fields()), withScreen));
}

bool WebPageHost::IsTrustedOrigin(const std::string& origin) {
    return CheckOwnServer(origin) ||
           std::ranges::any_of(Settings::List("WEBVIEW_ALLOWED_ORIGINS"), std::bind_front(IsOriginOf, origin));
}

void WebPageHost::SetUrl(const std::string& url) {
    webViewUrl = url;
    const std::string resolved = GetWebViewUrl(url, kind_.sendsScreen);
    SessionData::Set(SessionDataKey::WEBVIEW_URL, resolved);
    webView_->LoadUrl(resolved);
}

void WebPageHost::OnCreate() {
    webView_ = TXWebViewUtility::CreateObject(Bind(&WebPageHost::callbackAction));
    webView_->onScreenResized.Add(Bind(&WebPageHost::Place));
    Place();
    StartTask(ShowLoading());
}

Task WebPageHost::ShowLoading() {
    // The indicator blocks taps, so it must not wait for ever under a popup that opened meanwhile.
    LoadingScope loading;
    // From 12.0 s the wait lasts until the view is visible or the clock is past 13.0 s; `loading`
    // lives as long as this coroutine.
    const double latest = Clock::Time() + 1;
    co_await WaitUntil([&] { return webView_->IsVisible() || Clock::Time() > latest; });
}

void WebPageHost::Place() {
    TXWebViewUtility::TXSetViewSize(*webView_, TXAppConfig::WEBVIEW_DEFAULT_ASPECT_RATIO_W,
                                    TXAppConfig::WEBVIEW_DEFAULT_ASPECT_RATIO_H, kind_.height, kind_.width,
                                    kind_.shift);
}

void WebPageHost::OnUpdate() {
    const float alpha = Get<Widget>().color.a;
    if (webView_->IsVisible() && alpha <= kVisibleAlpha)
        webView_->SetVisible(false);
    else if (!webView_->IsVisible() && alpha >= kVisibleAlpha)
        webView_->SetVisible(true);
}

void WebPageHost::OnDisable() {
    if (webView_) webView_->SetVisible(false);
}

void WebPageHost::OnDestroy() {
    if (webView_) webView_->GetNode().Destroy();
}

void WebPageHost::callbackAction(const std::string& message, const std::string& origin) {
    // A page of another host is shown, but not obeyed.
    if (!IsTrustedOrigin(origin)) return Debug::LogWarning("A command from a page of another host is ignored");
    // The popup has `sendsScreen` set, so its commands run with false here.
    WebPageCommands::Run(*this, message, !kind_.sendsScreen);
}
