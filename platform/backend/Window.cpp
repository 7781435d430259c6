/*
 * Shows the app in a desktop window and drives it from a timer on Qt's event loop. Each tick sizes
 * the screen, runs the frame callback, and repaints only what the canvas or the web pages report
 * as changed. Events are offered to the web pages first; the rest go to `Input`, whose y axis runs
 * up from the bottom. `Run` also starts and shuts down the app, while `Show` leaves both to its
 * caller. What a frame throws is kept and rethrown once the loop has ended.
 */
#include "platform/backend/Window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>
#include <csignal>
#include <exception>

#include "platform/backend/Canvas.h"
#include "platform/backend/HostWindow.h"
#include "platform/backend/QtApp.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scope.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/io/Resources.h"
#include "platform/media/WebLayer.h"

namespace {

constexpr int kSmallestSide = 240;
/// Of the desktop's free area; the rest is for the title bar.
constexpr double kLargestShare = 0.94;
constexpr float kWheelNotch = 120;
/// Of the window's height.
constexpr float kShareScrolledByNotch = 0.12f;
constexpr int kPausedPollMilliseconds = 250;

// A signal handler may do little more than set such a flag. `RunFrame` polls it, so the program
// ends at a tick and not inside the handler.
volatile std::sig_atomic_t wasToldToEnd = 0;

std::optional<Input::Key> KeyOf(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) return Input::Key::Paste;
    switch (event.key()) {
        // A held Escape goes back once, as its repeats give no key. They type nothing either,
        // since `keyPressEvent` skips control characters.
        case Qt::Key_Escape: return event.isAutoRepeat() ? std::nullopt : std::optional(Input::Key::Back);
        case Qt::Key_Return:
        case Qt::Key_Enter: return Input::Key::Enter;
        case Qt::Key_Backspace: return Input::Key::Backspace;
        case Qt::Key_Delete: return Input::Key::Delete;
        case Qt::Key_Left: return Input::Key::Left;
        case Qt::Key_Right: return Input::Key::Right;
        case Qt::Key_Up: return Input::Key::Up;
        case Qt::Key_Down: return Input::Key::Down;
        case Qt::Key_Home: return Input::Key::Home;
        case Qt::Key_End: return Input::Key::End;
        default: return std::nullopt;
    }
}

/// A plain window that shows the painter's frames, with the web pages over them, and hands the pointer and keys to the
/// app or to a page.
class AppWindow final : public QRasterWindow {
public:
    /// `frame` runs each frame in place of the app's own, until it gives false.
    explicit AppWindow(std::function<bool()> frame) : frame_(std::move(frame)) {
        setMinimumSize({kSmallestSide, kSmallestSide});
        TakeScreenShape();
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { RunFrame(); });
        connect(this, &QWindow::windowStateChanged, this,
                [](Qt::WindowState state) { state == Qt::WindowMinimized ? Runtime::Pause() : Runtime::Resume(); });
    }

    void StartFrames() { timer_.start(0); }
    /// What a frame threw, which ended the frames.
    std::exception_ptr Failure() const { return failure_; }

private:
    void RunFrame() {
        // The timer can fire again if a frame runs an event loop of its own, and frames must not
        // nest.
        if (isInFrame_) return;
        const BusyScope busy(isInFrame_);
        // Checked before the pause, so that a minimized app can still quit.
        if (wasToldToEnd || Runtime::IsQuitRequested()) return QGuiApplication::exit();
        // Whole milliseconds: 60 frames a second give 16. The interval is set only on a change
        // because setting it restarts a running timer.
        const int interval = Runtime::IsPaused() ? kPausedPollMilliseconds : 1000 / Clock::FrameRate();
        if (timer_.interval() != interval) timer_.setInterval(interval);
        if (Runtime::IsPaused()) return;

        // Comes before the frame, so that the app sees the window's present size and density.
        Screen::Resize(width(), height(), static_cast<float>(devicePixelRatio()));
        try {
            if (!frame_()) return QGuiApplication::exit();
        } catch (...) {
            // An exception must not pass through Qt's event loop. `Run` and `Show` rethrow it
            // after `exec` returns.
            failure_ = std::current_exception();
            return QGuiApplication::exit();
        }
        // The frame may have turned the screen, and the window then takes the new shape.
        if (Screen::GetOrientation() != orientation_) TakeScreenShape();
        FollowCaret();
        FollowPointer();

        // The canvas reports changes in its own pixels, the window repaints in logical ones. At
        // density 2 a 5 by 5 square at 10,10 becomes 2.5 wide at 5,5 and is widened to 3, so no
        // edge is missed.
        const QTransform toWindow = QTransform::fromScale(1 / Screen::Density(), 1 / Screen::Density());
        QRegion changed = WebLayer::TakeChanges();
        for (const QRect& rect : Canvas::Paint()) changed += toWindow.mapRect(QRectF(rect)).toAlignedRect();
        if (!changed.isEmpty()) update(changed);
    }

    void TakeScreenShape() {
        // Stored even if the window then keeps its size, or `RunFrame` would call this again at
        // every frame.
        orientation_ = Screen::GetOrientation();
        if (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
        const QSize wanted(Screen::Width(), Screen::Height());
        const QRect desktop = screen()->availableGeometry();
        // Shrinks to fit but keeps the proportions. On a free area of 1000 by 800 the limit is 940
        // by 752, so a wanted 450 by 900 becomes 376 by 752.
        QRect place({}, wanted.scaled(wanted.boundedTo(desktop.size() * kLargestShare), Qt::KeepAspectRatio));
        // A visible window turns about its own centre, and the next two lines push it back onto
        // the desktop.
        place.moveCenter(isVisible() ? geometry().center() : desktop.center());
        place.moveLeft(std::max(desktop.left(), std::min(place.left(), desktop.right() - place.width())));
        place.moveTop(std::max(desktop.top(), std::min(place.top(), desktop.bottom() - place.height())));
        setGeometry(place);
        // Done at once, because `start` runs before the first frame and already needs a screen
        // size.
        Screen::Resize(width(), height(), static_cast<float>(devicePixelRatio()));
    }

    /// Tells the input method where text is typed: at the app's caret, or in the page that has the keyboard, which
    /// keeps its caret to itself.
    void FollowCaret() {
        std::optional<QRect> typing;
        if (const auto page = WebLayer::KeyboardArea()) {
            // The page's caret is unknown, so a thin line down the middle of the page stands in
            // for it.
            typing = QRect(page->center().x(), page->top(), 1, page->height());
        } else if (const auto caret = Input::TextCaret()) {
            // Flips the axis: in a window 800 high, a caret whose top is at 300 starts 500 from
            // the window's top.
            typing = QRectF(caret->x, height() - caret->Top(), caret->width, caret->height).toAlignedRect();
        }
        // Stores the new place and compares the old one, so the input method hears only of
        // changes.
        if (std::exchange(typing_, typing) == typing) return;
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
    }

    void FollowPointer() {
        const Qt::CursorShape shape = pointer_ ? WebLayer::CursorAt(*pointer_) : Qt::ArrowCursor;
        if (cursor().shape() != shape) setCursor(shape);
    }

    // Qt counts y from the top and `Input` from the bottom: 100 in a window 800 high becomes 700.
    Vec2 PointOf(const QSinglePointEvent& event) const {
        return {event.position().x(), height() - event.position().y()};
    }

    bool event(QEvent* event) override {
        // Recorded before routing, since `FollowPointer` needs the position whether a page or the
        // app takes the event.
        if (event->isSinglePointEvent()) pointer_ = static_cast<QSinglePointEvent*>(event)->position();
        if (event->type() == QEvent::Leave) pointer_.reset();
        // What a page takes goes no further, so the app doesn't see the same click or key.
        if (WebLayer::Route(*event)) {
            FollowPointer();
            return true;
        }
        switch (event->type()) {
            case QEvent::InputMethod: {
                const auto& typed = static_cast<const QInputMethodEvent&>(*event);
                if (!typed.commitString().isEmpty()) Input::TypeText(typed.commitString().toStdString());
                // Called with an empty text too, which tells the app that nothing is being
                // composed any more.
                Input::Compose(typed.preeditString().toStdString());
                return true;
            }
            case QEvent::InputMethodQuery: {
                auto& query = static_cast<QInputMethodQueryEvent&>(*event);
                if (query.queries() & Qt::ImEnabled) query.setValue(Qt::ImEnabled, typing_.has_value());
                if ((query.queries() & Qt::ImCursorRectangle) && typing_) {
                    query.setValue(Qt::ImCursorRectangle, *typing_);
                }
                query.accept();
                return true;
            }
            // The release of a pressed button may never reach a window without focus, so the press
            // is cancelled.
            case QEvent::FocusOut: Input::PointerCancel(); break;
            default: break;
        }
        // The base class calls the mouse, wheel, key and close handlers below.
        const bool isHandled = QRasterWindow::event(event);
        if (event->type() == QEvent::MouseMove) FollowPointer();
        return isHandled;
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        const QRect whole({}, size());
        // The window can be exposed before the canvas has painted anything.
        if (Canvas::Image().isNull()) {
            painter.fillRect(whole, Qt::white);
        } else {
            // Scales the canvas to the window's logical size, while the clip limits the work to
            // the changed region.
            painter.drawImage(QRectF(whole), Canvas::Image());
        }
        WebLayer::Paint(painter);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) Input::PointerDown(PointOf(*event));
    }

    void mouseMoveEvent(QMouseEvent* event) override { Input::PointerMove(PointOf(*event)); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) Input::PointerUp(PointOf(*event));
    }

    void wheelEvent(QWheelEvent* event) override {
        // Touchpads may give exact pixels, which are used as they are. Otherwise one notch of 120
        // in a window 800 high scrolls 800 * 0.12 = 96.
        const QPointF turned = event->pixelDelta().isNull()
                                   ? QPointF(event->angleDelta()) * (height() * kShareScrolledByNotch / kWheelNotch)
                                   : QPointF(event->pixelDelta());
        Input::Wheel(PointOf(*event), {turned.x(), -turned.y()});
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (const auto key = KeyOf(*event)) {
            // Special keys go first. Ctrl with a letter often gives a control character, which the
            // next branch keeps out of the text.
            Input::PressKey(*key);
        } else if (!event->text().isEmpty() && event->text().front().category() != QChar::Other_Control) {
            Input::TypeText(event->text().toStdString());
        }
    }

    // Only asks to quit; the next tick of `RunFrame` leaves the event loop.
    void closeEvent(QCloseEvent*) override { Runtime::RequestQuit(); }

    std::function<bool()> frame_;
    std::exception_ptr failure_;
    QTimer timer_;
    Screen::Orientation orientation_{};
    /// Where the input method is told that text is typed, in the window's pixels; none while nothing takes text.
    std::optional<QRect> typing_;
    /// Where the pointer was last seen over the window.
    std::optional<QPointF> pointer_;
    bool isInFrame_ = false;
};

}  // namespace

void Window::Run(const std::string& title, const Action& start) {
    // Qt ends the whole process if it can't reach a display, so this throws beforehand. A platform
    // named by the user counts, as it may need no display.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        throw std::runtime_error("there is no display to open the window on");
    }
    // Has to precede `EnsureQtApp`, which otherwise makes an offscreen application.
    WantWindow();
    EnsureQtApp();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { wasToldToEnd = 1; });

    AppWindow window([] {
        Runtime::RunFrame();
        return true;
    });
    window.setTitle(QString::fromStdString(title));
    if (const auto icon = Resources::Find("Common/app_icon", {".png"})) window.setIcon(QIcon(icon->c_str()));
    HostWindow::Set(&window);
    // Declared after `window`, so it runs while the window still exists, also when `start` or a
    // frame throws.
    const Finally end([] {
        Runtime::Shutdown();
        HostWindow::Set(nullptr);
    });

    start();
    window.show();
    window.StartFrames();
    QGuiApplication::exec();
    if (window.Failure()) std::rethrow_exception(window.Failure());
}

// Sets no signal handlers and shuts nothing down, as the app belongs to the caller. A quit request
// or signal flag still ends the loop.
void Window::Show(const std::string& title, const std::function<bool()>& frame) {
    if (!IsWindowWanted())
        throw std::runtime_error("this run has no window: the display was not asked for at its start");
    EnsureQtApp();
    AppWindow window(frame);
    window.setTitle(QString::fromStdString(title));
    window.show();
    window.StartFrames();
    QGuiApplication::exec();
    if (window.Failure()) std::rethrow_exception(window.Failure());
}
