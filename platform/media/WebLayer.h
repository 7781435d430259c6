// The shown web pages as the window shows them: painted over the app's own picture, and each taking the pointer within
// its rectangle and the keyboard once pressed, as if they were windows of their own inside the app's. Places are the
// window's, which are `Screen` pixels from the top left. Main thread only.
#pragma once

#include <QRect>
#include <QRegion>
#include <optional>

class QEvent;
class QPainter;

namespace WebLayer {

/// Paints the shown pages, back to front.
void Paint(QPainter& painter);
/// Where what the shown pages look like has changed since the last call, for the window to paint again.
QRegion TakeChanges();

/// Hands an event of the window to the page that it is for, and says whether there was one; if not, it is the app's.
/// A press, and what follows it until the last button is up, goes to the page under the press (or the app); so do
/// moves, and the wheel, with no button held. Keys and typed text go to the page that was pressed last, until a press
/// elsewhere, but for Esc, which stays the app's back key; and Tab moves the keyboard from the app into the front page,
/// where it then stays. The window's gain and loss of the keyboard are passed on to that page, and left to the window.
bool Route(QEvent& event);
/// The area of the page that has the keyboard, for the input method.
std::optional<QRect> KeyboardArea();
/// The shape of the pointer at a place of the window.
Qt::CursorShape CursorAt(QPointF place);

}  // namespace WebLayer
