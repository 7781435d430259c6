// Lets the journey driver and tests see and touch what lies outside the widget tree: web pages and movie pictures.
// Places are screen pixels from the top left. The calls about pages block, and process Qt's events meanwhile.
#pragma once

#include <string>
#include <string_view>

class QImage;

namespace MediaProbe {

/// Under a virtual clock movies are not decoded until somebody looks. Call this before painting a screenshot.
void RefreshMovies();

bool IsAnyPageLoading();
/// Waits until no page is loading, and says whether that came about. Costs nothing when none is.
bool SettlePages(double limitSeconds = 60);
/// The wall time that `SettlePages` has waited for pages so far, in milliseconds. A window would have gone on drawing
/// meanwhile, with the page filling in.
double SettledMilliseconds();
/// What the shown pages say, a line break between them.
std::string PageText();
/// Whether a shown page lies at this place, so that a tap there is the page's.
bool IsPageAt(int x, int y);
/// A real click. What the page sends in answer is delivered in the next frame. False when no page is there.
bool ClickPageAt(int x, int y);
/// Scrolls to the innermost visible element with this text, a link or button if there is one, and clicks it.
bool ClickPageText(std::string_view text);
/// Paints the shown pages over a picture of the whole screen, whatever its scale.
void PaintPages(QImage& screenshot);

}  // namespace MediaProbe
