#include "platform/modules/web/BrowserPage.h"

#include <unistd.h>

#include <QLoggingCategory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

/// What the application object's destructor begins with.
Q_CORE_EXPORT void qt_call_post_routines();

namespace {

/// A message travels as a prompt with this title, because the browser itself then names the frame that asked.
constexpr char kMessagePrompt[] = "amberwick-message";

bool IsWebAddress(const QUrl& url) {
    return url.scheme() == "https" || url.scheme() == "http";
}

/// Empty for a frame that has no origin of its own.
std::string OriginOf(QUrl url) {
    if (!IsWebAddress(url)) return {};
    if (url.port() == (url.scheme() == "https" ? 443 : 80)) url.setPort(-1);
    return url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toStdString();
}

QWebEngineProfile* MakeProfile() {
    // Drawn in software, a view is an ordinary child of the window and needs no GPU.
    qputenv("QT_QUICK_BACKEND", "software");
    QByteArray flags = "--disable-gpu --disable-background-networking --log-level=3 ";
    // Or a page without text would stay blank, and deaf, for its first half second.
    flags += "--disable-features=PaintHolding ";
    // The sandbox refuses to start for root.
    if (geteuid() == 0) flags += "--no-sandbox ";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    QLoggingCategory::setFilterRules("qt.webenginecontext=false");

    QWebEngineScript bridge;
    bridge.setSourceCode(
        QString("window.Amberwick = {call(text) { prompt('%1', String(text)); }};").arg(kMessagePrompt));
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::MainWorld);
    bridge.setRunsOnSubFrames(true);

    // A profile without a name keeps nothing on the disk.
    auto* profile = new QWebEngineProfile;
    profile->scripts()->insert(bridge);
    profile->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    profile->settings()->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    return profile;
}

/// Qt stops the browser when its application object goes, and ours never does. Left running, the browser's threads
/// would use statics while the exit destroys them.
struct Engine {
    ~Engine() {
        delete profile;
        qt_call_post_routines();
    }

    QWebEngineProfile* profile = MakeProfile();
};

QWebEngineProfile* SharedProfile() {
    // The main thread's own objects go before any static.
    thread_local const Engine engine;
    return engine.profile;
}

/// Opens no dialogs: they would run the app's frames from inside the browser.
class EnginePage : public BrowserPage, private QWebEnginePage {
public:
    explicit EnginePage(Listener listener) : QWebEnginePage(SharedProfile()), listener_(std::move(listener)) {
        view_.setPage(this);
        view_.setContextMenuPolicy(Qt::PreventContextMenu);
        view_.hide();
        connect(this, &QWebEnginePage::loadingChanged, [this](const auto& info) { OnLoadingChanged(info); });
        connect(this, &QWebEnginePage::newWindowRequested, [this](QWebEngineNewWindowRequest& request) {
            if (request.isUserInitiated() && IsWebAddress(request.requestedUrl())) Open(request.requestedUrl());
        });
        connect(this, &QWebEnginePage::renderProcessTerminated, [this] {
            hasLoaded_ = false;
            SetLoading(false);
            listener_.onError("The page has crashed");
        });
    }

    ~EnginePage() override { disconnect(); }

    QWidget& Widget() override { return view_; }

    void Load(const std::string& url) override {
        const QUrl address(QString::fromStdString(url));
        if (!address.isValid() || !IsWebAddress(address)) return listener_.onError("Not a web address");
        Open(address);
    }

    bool IsLoading() const override { return isLoading_; }
    bool HasLoaded() const override { return hasLoaded_; }

    void Evaluate(const std::string& script, TextHandler done) override {
        runJavaScript(QString::fromStdString(script),
                      [done](const QVariant& value) { done(value.toString().toStdString()); });
    }

    void SetTransparent(bool transparent) override { setBackgroundColor(transparent ? Qt::transparent : Qt::white); }

    void SetZoom(double zoom) override {
        if (!qFuzzyCompare(zoom, zoomFactor())) setZoomFactor(zoom);
    }

private:
    void Open(const QUrl& address) {
        isAboutToStart_ = true;
        hasLoaded_ = false;
        SetLoading(true);
        load(address);
    }

    void SetLoading(bool isLoading) {
        if (std::exchange(isLoading_, isLoading) != isLoading && listener_.onLoadingChanged) {
            listener_.onLoadingChanged(isLoading);
        }
    }

    void OnLoadingChanged(const QWebEngineLoadingInfo& info) {
        const auto status = info.status();
        // The load that is being replaced.
        if (status == QWebEngineLoadingInfo::LoadStoppedStatus && isAboutToStart_) return;
        isAboutToStart_ = false;
        const bool isLoading = status == QWebEngineLoadingInfo::LoadStartedStatus;
        hasLoaded_ = status == QWebEngineLoadingInfo::LoadSucceededStatus;
        if (isLoading) SetLoading(true);
        if (hasLoaded_) {
            listener_.onLoaded(info.url().toEncoded().toStdString());
        } else if (status == QWebEngineLoadingInfo::LoadFailedStatus) {
            listener_.onError(QString("%1 (%2)").arg(info.errorString()).arg(info.errorCode()).toStdString());
        }
        // Told last, so that whoever waits for the load to end has heard how it ended.
        if (!isLoading) SetLoading(false);
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        return IsWebAddress(url) || (!isMainFrame && url.scheme() == "about");
    }

    bool javaScriptPrompt(const QUrl& origin, const QString& title, const QString& text, QString*) override {
        if (title == kMessagePrompt) listener_.onMessage(text.toStdString(), OriginOf(origin));
        return false;
    }

    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    /// The usual line on stderr would hold the address, query and all.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

    Listener listener_;
    QWebEngineView view_;
    bool isLoading_ = false;
    bool hasLoaded_ = false;
    bool isAboutToStart_ = false;
};

}  // namespace

BrowserPage* CreateBrowserPage(const WebPage::Listener& listener) {
    return new EnginePage(listener);
}
