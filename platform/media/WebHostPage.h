// A page that the web program runs, as the app shows it (see `WebHost`). A page whose program could not start, or has
// died, says so in its picture and reports an error once; it stays so. The next page starts a new program.
#pragma once

#include <QRect>
#include <cstdint>
#include <memory>

#include "platform/modules/web/WebPage.h"

class QEvent;
class QPainter;

namespace WebHost {

/// A page as the app shows it: in a rectangle of the window, in `Screen` pixels from the top left.
class Page : public WebPage {
public:
    virtual QRect Area() const = 0;
    virtual void SetArea(const QRect& area) = 0;
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    /// What the page shows, from the top left of `painter`, at the size of its area or less while a picture of the new
    /// size is on its way.
    virtual void Paint(QPainter& painter) const = 0;
    /// Differs with each change of what `Paint` draws, from any page's before.
    virtual std::uint64_t Look() const = 0;
    /// The pointer's shape over the page.
    virtual Qt::CursorShape Cursor() const = 0;
    /// A mouse, wheel, key, input method or focus event, its places in the page's own pixels.
    virtual void Deliver(const QEvent& event) = 0;
};

/// Hidden at first. Needs Qt's application object.
std::unique_ptr<Page> CreatePage(const WebPage::Listener& listener);

}  // namespace WebHost
