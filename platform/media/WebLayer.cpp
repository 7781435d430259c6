/*
 * Routes the window's events to the web pages lying over the app's picture, and paints those
 * pages. `Route` sorts an event by type: the pointer finds its page by place or by the press being
 * held, while keys, typed text and focus changes follow the page that has the keyboard. Both
 * choices are kept between events as bare pointers, though a page may go meanwhile, so they are
 * looked up among the current pages before use.
 */
#include "platform/media/WebLayer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <map>

#include "platform/media/WebHostPage.h"
#include "platform/media/WebViews.h"

namespace WebLayer {
namespace {

using WebHost::Page;

/// While a button is held, what the press went to: this page, or the app when null.
bool isHeld = false;
Page* pressed = nullptr;
/// Null while the app has it.
Page* keyboard = nullptr;

/// What a shown page looked like at the last `TakeChanges`.
struct Look {
    QRect area;
    std::uint64_t picture = 0;
    bool operator==(const Look&) const = default;
};
/// Of pages that may have gone since: they are only compared.
std::map<const Page*, Look> looks;

// Compares addresses without following the pointer, so it may be asked about a page that has been
// destroyed. Null does not live.
bool Lives(const Page* page) {
    const std::vector<Page*> pages = WebViews::Pages();
    return page && std::ranges::find(pages, page) != pages.end();
}

// Pages come back to front, so the last match is the one on top.
Page* ShownAt(QPointF place) {
    Page* found = nullptr;
    for (Page* page : WebViews::Pages()) {
        if (page->IsShown() && page->Area().contains(place.toPoint())) found = page;
    }
    return found;
}

Page* FrontPage() {
    Page* found = nullptr;
    for (Page* page : WebViews::Pages()) {
        if (page->IsShown()) found = page;
    }
    return found;
}

/// A page that has been hidden has lost the keyboard, and one that has gone too.
Page* KeyboardPage() {
    // Checked at each use, since nothing here is told when a page is hidden or destroyed. Only one
    // that still lives can be sent its loss.
    if (keyboard && !(Lives(keyboard) && keyboard->IsShown())) {
        if (Lives(keyboard)) keyboard->Deliver(QFocusEvent(QEvent::FocusOut, Qt::OtherFocusReason));
        keyboard = nullptr;
    }
    return keyboard;
}

// A null `page` gives the keyboard back to the app. Pressing again in the page that has it sends
// no focus events.
void GiveKeyboard(Page* page, Qt::FocusReason reason) {
    Page* had = KeyboardPage();
    if (had == page) return;
    if (had) had->Deliver(QFocusEvent(QEvent::FocusOut, reason));
    keyboard = page;
    if (page) page->Deliver(QFocusEvent(QEvent::FocusIn, reason));
}

bool RouteMouse(const QMouseEvent& event) {
    const bool isPress = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    // A first button down begins anew, even should the last release have been lost.
    if (isPress && event.buttons() == event.button()) isHeld = false;
    // A drag that leaves its page still goes to it, and one begun on the app stays the app's even
    // over a page.
    Page* target = isHeld ? pressed : ShownAt(event.position());
    // Worked out before the last release clears `isHeld`, or that release would be delivered
    // through a dangling pointer.
    const bool isGone = isHeld && pressed && !Lives(pressed);
    if (isPress && !isHeld) {
        isHeld = true;
        pressed = target;
        GiveKeyboard(target, Qt::MouseFocusReason);
    }
    if (event.type() == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton) isHeld = false;
    // What is left of a press in a page that has gone is nobody's.
    if (isGone || !target) return isGone;
    const QPointF place = event.position() - target->Area().topLeft();
    target->Deliver(
        QMouseEvent(event.type(), place, event.globalPosition(), event.button(), event.buttons(), event.modifiers()));
    return true;
}

bool RouteWheel(const QWheelEvent& event) {
    Page* target = ShownAt(event.position());
    if (!target) return false;
    target->Deliver(QWheelEvent(event.position() - target->Area().topLeft(), event.globalPosition(), event.pixelDelta(),
                                event.angleDelta(), event.buttons(), event.modifiers(), event.phase(),
                                event.inverted()));
    return true;
}

bool RouteKey(const QKeyEvent& event) {
    // Esc stays the app's back key while a page has the keyboard.
    if (event.key() == Qt::Key_Escape) return false;
    Page* page = KeyboardPage();
    const bool isTab = (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
                       !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // This Tab is used up by the move and not delivered, so the page does not also step its own
    // focus.
    if (!page && isTab && event.type() == QEvent::KeyPress && FrontPage()) {
        GiveKeyboard(FrontPage(), Qt::TabFocusReason);
        return true;
    }
    if (page) page->Deliver(event);
    return page != nullptr;
}

}  // namespace

void Paint(QPainter& painter) {
    for (Page* page : WebViews::Pages()) {
        if (!page->IsShown()) continue;
        painter.save();
        painter.translate(page->Area().topLeft());
        // In the page's own pixels, as the painter has been moved. Intersecting keeps whatever
        // clip the caller had set.
        painter.setClipRect(QRect({}, page->Area().size()), Qt::IntersectClip);
        page->Paint(painter);
        painter.restore();
    }
}

QRegion TakeChanges() {
    std::map<const Page*, Look> now;
    for (Page* page : WebViews::Pages()) {
        if (page->IsShown()) now[page] = {page->Area(), page->Look()};
    }
    QRegion changed;
    // A page that moved is in both passes: going from x 0 to 50 at a width of 100, it adds its old
    // area here and its new one below, 150 pixels across together. A hidden page adds only its old
    // area, a new one only its new area.
    for (const auto& [page, look] : looks) {
        if (const auto found = now.find(page); found == now.end() || found->second != look) changed += look.area;
    }
    for (const auto& [page, look] : now) {
        if (const auto found = looks.find(page); found == looks.end() || found->second != look) changed += look.area;
    }
    looks = std::move(now);
    return changed;
}

bool Route(QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return RouteMouse(static_cast<const QMouseEvent&>(event));
        case QEvent::Wheel: return RouteWheel(static_cast<const QWheelEvent&>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return RouteKey(static_cast<const QKeyEvent&>(event));
        case QEvent::InputMethod:
            if (Page* page = KeyboardPage()) page->Deliver(event);
            return KeyboardPage() != nullptr;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (Page* page = KeyboardPage()) page->Deliver(event);
            return false;
        default: return false;
    }
}

std::optional<QRect> KeyboardArea() {
    if (Page* page = KeyboardPage()) return page->Area();
    return std::nullopt;
}

Qt::CursorShape CursorAt(QPointF place) {
    Page* page = isHeld ? pressed : ShownAt(place);
    // `pressed` may be null or gone during a hold, which gives the plain arrow.
    return Lives(page) ? page->Cursor() : Qt::ArrowCursor;
}

}  // namespace WebLayer
