#include "platform/media/WebView.h"

#include <QCoreApplication>
#include <chrono>

#include "platform/backend/HostWindow.h"
#include "platform/backend/QtApp.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/media/WebHost.h"
#include "platform/media/WebHostPage.h"
#include "platform/media/WebViews.h"

namespace {

/// Pages are laid out in the units of the app's own design, a phone of this many pixels, which the app scales to fit
/// the window whole: on a window of other proportions a page is as wide, in its own pixels, as the same page on the
/// phone, and its text as large as the app's.
constexpr double kPhoneWidth = 480;
constexpr double kPhoneHeight = 854;

/// Long enough for the reader to reach the page that a screen is about to open, and short enough that a program
/// without a page does not stay.
constexpr std::chrono::seconds kStartAheadIdle{10};

/// Oldest first.
std::vector<Ref<WebView>> views;
std::vector<Action> dueEvents;
QSize lastScreen;

/// A callback that has `handler` called in the next frame, if the view still lives then.
template <class Handler>
auto InNextFrame(WebView& view, Handler handler) {
    return [bound = view.Bind(std::move(handler))](const auto&... texts) {
        dueEvents.push_back([bound = bound, texts...]() mutable { bound(texts...); });
    };
}

const Runtime::Step deliverStep(Runtime::Phase::Input, &WebViews::DeliverEvents);
const Runtime::Step placeStep(Runtime::Phase::Arrange, &WebViews::PlaceAll);

}  // namespace

std::vector<WebHost::Page*> WebViews::Pages() {
    std::vector<WebHost::Page*> pages;
    for (const Ref<WebView>& view : views) {
        if (view && view->page_) pages.push_back(view->page_.get());
    }
    return pages;
}

void WebViews::DeliverEvents() {
    WebHost::EndIdleStart();
    // Without a window nobody else runs Qt's event loop.
    if (!HostWindow::Get() && (!Pages().empty() || WebHost::IsStartedAhead())) QCoreApplication::processEvents();
    if (Runtime::IsFrozen()) return;
    for (const Action& event : std::exchange(dueEvents, {})) Guarded("a web view's event", event);
}

void WebViews::PlaceAll() {
    std::erase(views, nullptr);
    const QSize screen(Screen::Width(), Screen::Height());
    const bool wasResized = std::exchange(lastScreen, screen) != screen;
    for (const Ref<WebView>& view : std::vector(views)) {
        if (view && wasResized) view->onScreenResized();
        if (view && view->page_) view->Place();
    }
}

WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::OnCreate() {
    views.emplace_back(this);
}

void WebView::OnDestroy() {
    page_.reset();
}

void WebView::StartProgramAhead() {
    EnsureQtApp();
    WebHost::StartAhead(kStartAheadIdle);
}

void WebView::LoadUrl(const std::string& url) {
    url_ = url;
    if (!page_) {
        EnsureQtApp();
        const WebPage::Listener listener{
            .onMessage = InNextFrame(*this, [this](auto& text, auto& origin) { onMessage(text, origin); }),
            .onLoaded = InNextFrame(*this, [this](auto& address) { onLoaded(address); }),
            .onError = InNextFrame(*this, [this](auto& reason) { onError(reason); }),
        };
        page_ = WebHost::CreatePage(listener);
        page_->SetTransparent(isTransparent_);
        Place();
    }
    page_->Load(url);
}

bool WebView::IsLoading() const {
    return page_ && page_->IsLoading();
}

void WebView::Evaluate(const std::string& script, std::function<void(const std::string&)> done) {
    const auto answer = InNextFrame(*this, [done](const std::string& value) {
        if (done) done(value);
    });
    if (page_) {
        page_->Evaluate(script, answer);
    } else {
        answer(std::string());
    }
}

void WebView::SetTransparent(bool transparent) {
    isTransparent_ = transparent;
    if (page_) page_->SetTransparent(transparent);
}

void WebView::Place() {
    const QRect area = QRect(0, 0, Screen::Width(), Screen::Height())
                           .adjusted(margins_.left, margins_.top, -margins_.right, -margins_.bottom);
    if (area.isValid()) page_->SetArea(area);
    const bool isLandscape = Screen::GetOrientation() == Screen::Orientation::Landscape;
    const double phoneWidth = isLandscape ? kPhoneHeight : kPhoneWidth;
    const double phoneHeight = isLandscape ? kPhoneWidth : kPhoneHeight;
    page_->SetZoom(std::min(Screen::Width() / phoneWidth, Screen::Height() / phoneHeight));
    page_->SetShown(isVisible_ && area.isValid() && IsActiveAndEnabled() && !Runtime::IsFrozen());
}
