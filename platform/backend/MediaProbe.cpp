#include "platform/backend/MediaProbe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/core/Screen.h"
#include "platform/data/Json.h"
#include "platform/data/Text.h"
#include "platform/media/MoviePlayback.h"
#include "platform/media/WebHostPage.h"
#include "platform/media/WebLayer.h"
#include "platform/media/WebViews.h"

namespace MediaProbe {
namespace {

/// For a page to answer on a busy machine.
constexpr double kPatience = 30;
/// A click that the page's top frame does not hear of, as one inside another frame, costs this long.
constexpr double kClickPatience = 5;
/// A page that moves never looks the same twice.
constexpr int kMostLooks = 4;

double settledMilliseconds = 0;

/// Gives the middle of the element as "x,y", in fractions of the view.
constexpr char kFindElement[] = R"((text => {
    const textOf = element => element.innerText || element.value || element.alt || '';
    const shown = [...document.querySelectorAll('body *')].filter(element =>
        element.getClientRects().length && getComputedStyle(element).visibility == 'visible' &&
        String(textOf(element)).includes(text));
    const innermost = shown.filter(outer => !shown.some(inner => inner != outer && outer.contains(inner)));
    const target = innermost.find(element => element.closest('a, button, input, [onclick]')) || innermost[0];
    if (!target) return '';
    target.scrollIntoView({block: 'center', inline: 'center', behavior: 'instant'});
    const box = target.getClientRects()[0];
    return [(box.left + box.width / 2) / innerWidth, (box.top + box.height / 2) / innerHeight].join();
}))";

void ProcessEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool ProcessEventsUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (const QDeadlineTimer deadline(std::llround(limitSeconds * 1000)); !condition(); ProcessEventsFor(2)) {
        if (deadline.hasExpired()) return false;
    }
    return true;
}

std::string Ask(WebPage& page, const std::string& script) {
    const auto answer = std::make_shared<std::optional<std::string>>();
    page.Evaluate(script, [answer](const std::string& value) { *answer = value; });
    ProcessEventsUntil([&] { return answer->has_value(); }, kPatience);
    return answer->value_or("");
}

/// Runs `script`, and waits until that calls `done` or the page is left.
void Await(
    WebPage& page, const std::string& script, double limitSeconds, const Action& meanwhile = [] {}) {
    Ask(page, "window.probeWaits = true; (done => {" + script + "})(() => { window.probeWaits = false; })");
    meanwhile();
    ProcessEventsUntil([&] { return Ask(page, "window.probeWaits") != "true"; }, limitSeconds);
}

/// A page whose load failed, or that was never asked for one, draws no frames, and would only be waited for.
bool MayDraw(const WebPage& page) {
    return page.IsLoading() || page.HasLoaded();
}

/// Until a page has been drawn it shows nothing new, and takes no clicks.
void AwaitDrawing(WebPage& page) {
    if (!MayDraw(page)) return;
    Await(page, "const after = n => n ? requestAnimationFrame(() => after(n - 1)) : done(); after(4);", kPatience);
}

/// The browser does not tell when a picture has arrived, so this takes the first that it sees twice in a row.
QImage SteadyPicture(WebHost::Page& page) {
    QImage picture;
    for (int look = 0; look < kMostLooks; ++look) {
        AwaitDrawing(page);
        QImage next(page.Area().size(), QImage::Format_ARGB32_Premultiplied);
        next.fill(Qt::transparent);
        QPainter painter(&next);
        page.Paint(painter);
        painter.end();
        if (std::exchange(picture, next) == next) break;
    }
    return picture;
}

/// Back to front.
std::vector<WebHost::Page*> ShownPages() {
    std::vector<WebHost::Page*> pages = WebViews::Pages();
    std::erase_if(pages, [](WebHost::Page* page) { return !page->IsShown(); });
    return pages;
}

WebHost::Page* PageAt(QPoint point) {
    WebHost::Page* found = nullptr;
    for (WebHost::Page* page : ShownPages()) {
        if (page->Area().contains(point)) found = page;
    }
    return found;
}

/// As the window hands on a press and a release there, which also gives the page the keyboard.
void Press(QPoint point) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, point, point, Qt::LeftButton, held, Qt::NoModifier);
        WebLayer::Route(event);
    }
}

void Click(WebHost::Page& page, QPoint point) {
    if (!MayDraw(page)) return Press(point);
    AwaitDrawing(page);
    Await(page, "addEventListener('click', () => setTimeout(done), {capture: true, once: true});", kClickPatience,
          [&] { Press(point); });
}

}  // namespace

void RefreshMovies() {
    MoviePlayback::RefreshAllPictures();
}

bool IsAnyPageLoading() {
    return std::ranges::any_of(WebViews::Pages(), &WebPage::IsLoading);
}

bool SettlePages(double limitSeconds) {
    if (!IsAnyPageLoading()) return true;
    QElapsedTimer waited;
    waited.start();
    const bool settled = ProcessEventsUntil([] { return !IsAnyPageLoading(); }, limitSeconds);
    settledMilliseconds += double(waited.nsecsElapsed()) / 1e6;
    return settled;
}

double SettledMilliseconds() {
    return settledMilliseconds;
}

std::string PageText() {
    std::vector<std::string> texts;
    for (WebHost::Page* page : ShownPages())
        texts.push_back(Ask(*page, "document.body ? document.body.innerText : ''"));
    return Text::Join(texts, "\n");
}

bool IsPageAt(int x, int y) {
    return PageAt({x, y}) != nullptr;
}

bool ClickPageAt(int x, int y) {
    WebHost::Page* page = PageAt({x, y});
    if (page) Click(*page, {x, y});
    return page != nullptr;
}

bool ClickPageText(std::string_view text) {
    for (WebHost::Page* page : ShownPages()) {
        AwaitDrawing(*page);
        const auto place = Text::Split(Ask(*page, kFindElement + ("(" + Json(text).Dump() + ")")), ',');
        if (place.size() != 2) continue;
        const QRect area = page->Area();
        const QPoint point = area.topLeft() + QPoint(area.width() * Text::ParseDouble(place[0]),
                                                     area.height() * Text::ParseDouble(place[1]));
        if (PageAt(point) != page) continue;
        Click(*page, point);
        return true;
    }
    return false;
}

void PaintPages(QImage& screenshot) {
    for (WebHost::Page* page : ShownPages()) {
        const QImage picture = SteadyPicture(*page);
        QPainter painter(&screenshot);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setWindow(0, 0, Screen::Width(), Screen::Height());
        painter.drawImage(page->Area(), picture);
    }
}

}  // namespace MediaProbe
