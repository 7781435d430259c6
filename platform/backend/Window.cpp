#include "platform/backend/Window.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <exception>

#include "platform/backend/Canvas.h"
#include "platform/backend/HostWidget.h"
#include "platform/backend/QtApp.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scope.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/io/Resources.h"

namespace {

constexpr int kSmallestSide = 240;
/// Of the desktop's free area; the rest is for the title bar.
constexpr double kLargestShare = 0.94;
constexpr float kWheelNotch = 120;
/// Of the window's height.
constexpr float kShareScrolledByNotch = 0.12f;
constexpr int kPausedPollMilliseconds = 250;

volatile std::sig_atomic_t wasToldToEnd = 0;

std::optional<Input::Key> KeyOf(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) return Input::Key::Paste;
    switch (event.key()) {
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

class AppWidget final : public QWidget {
public:
    /// `frame` runs each frame in place of the app's own, until it gives false.
    explicit AppWidget(std::function<bool()> frame) : frame_(std::move(frame)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(kSmallestSide, kSmallestSide);
        TakeScreenShape();
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { RunFrame(); });
    }

    void StartFrames() { timer_.start(0); }
    /// What a frame threw, which ended the frames.
    std::exception_ptr Failure() const { return failure_; }

private:
    void RunFrame() {
        if (isInFrame_) return;
        const BusyScope busy(isInFrame_);
        if (wasToldToEnd || Runtime::IsQuitRequested()) return QApplication::exit();
        const int interval = Runtime::IsPaused() ? kPausedPollMilliseconds : 1000 / Clock::FrameRate();
        if (timer_.interval() != interval) timer_.setInterval(interval);
        if (Runtime::IsPaused()) return;

        Screen::Resize(width(), height(), static_cast<float>(devicePixelRatioF()));
        try {
            if (!frame_()) return QApplication::exit();
        } catch (...) {
            failure_ = std::current_exception();
            return QApplication::exit();
        }
        if (Screen::GetOrientation() != orientation_) TakeScreenShape();
        FollowCaret();

        const QTransform toWidget = QTransform::fromScale(1 / Screen::Density(), 1 / Screen::Density());
        for (const QRect& changed : Canvas::Paint()) update(toWidget.mapRect(QRectF(changed)).toAlignedRect());
    }

    void TakeScreenShape() {
        orientation_ = Screen::GetOrientation();
        if (isMaximized() || isFullScreen()) return;
        const QSize wanted(Screen::Width(), Screen::Height());
        const QRect desktop = screen()->availableGeometry();
        QRect place({}, wanted.scaled(wanted.boundedTo(desktop.size() * kLargestShare), Qt::KeepAspectRatio));
        place.moveCenter(isVisible() ? geometry().center() : desktop.center());
        place.moveLeft(std::max(desktop.left(), std::min(place.left(), desktop.right() - place.width())));
        place.moveTop(std::max(desktop.top(), std::min(place.top(), desktop.bottom() - place.height())));
        setGeometry(place);
        Screen::Resize(width(), height(), static_cast<float>(devicePixelRatioF()));
    }

    void FollowCaret() {
        const std::optional<Rect> caret = Input::TextCaret();
        if (std::exchange(caret_, caret) == caret) return;
        setAttribute(Qt::WA_InputMethodEnabled, caret.has_value());
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
    }

    Vec2 PointOf(const QSinglePointEvent& event) const {
        return {event.position().x(), height() - event.position().y()};
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (Canvas::Image().isNull()) return painter.fillRect(rect(), Qt::white);
        painter.drawImage(QRectF(rect()), Canvas::Image());
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) Input::PointerDown(PointOf(*event));
    }

    void mouseMoveEvent(QMouseEvent* event) override { Input::PointerMove(PointOf(*event)); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) Input::PointerUp(PointOf(*event));
    }

    void wheelEvent(QWheelEvent* event) override {
        const QPointF turned = event->pixelDelta().isNull()
                                   ? QPointF(event->angleDelta()) * (height() * kShareScrolledByNotch / kWheelNotch)
                                   : QPointF(event->pixelDelta());
        Input::Wheel(PointOf(*event), {turned.x(), -turned.y()});
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (const auto key = KeyOf(*event)) {
            Input::PressKey(*key);
        } else if (!event->text().isEmpty() && event->text().front().category() != QChar::Other_Control) {
            Input::TypeText(event->text().toStdString());
        }
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        if (!event->commitString().isEmpty()) Input::TypeText(event->commitString().toStdString());
        Input::Compose(event->preeditString().toStdString());
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query != Qt::ImCursorRectangle || !caret_) return QWidget::inputMethodQuery(query);
        return QRectF(caret_->x, height() - caret_->Top(), caret_->width, caret_->height).toAlignedRect();
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange && !isActiveWindow()) Input::PointerCancel();
        if (event->type() == QEvent::WindowStateChange) isMinimized() ? Runtime::Pause() : Runtime::Resume();
    }

    void closeEvent(QCloseEvent*) override { Runtime::RequestQuit(); }

    std::function<bool()> frame_;
    std::exception_ptr failure_;
    QTimer timer_;
    Screen::Orientation orientation_{};
    std::optional<Rect> caret_;
    bool isInFrame_ = false;
};

}  // namespace

void Window::Run(const std::string& title, const Action& start) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        throw std::runtime_error("there is no display to open the window on");
    }
    WantWindow();
    EnsureQtApp();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { wasToldToEnd = 1; });

    AppWidget widget([] {
        Runtime::RunFrame();
        return true;
    });
    widget.setWindowTitle(QString::fromStdString(title));
    if (const auto icon = Resources::Find("Common/app_icon", {".png"})) widget.setWindowIcon(QIcon(icon->c_str()));
    HostWidget::Set(&widget);
    const Finally end([] {
        Runtime::Shutdown();
        HostWidget::Set(nullptr);
    });

    start();
    widget.show();
    widget.StartFrames();
    QApplication::exec();
    if (widget.Failure()) std::rethrow_exception(widget.Failure());
}

void Window::Show(const std::string& title, const std::function<bool()>& frame) {
    if (!IsWindowWanted())
        throw std::runtime_error("this run has no window: the display was not asked for at its start");
    EnsureQtApp();
    AppWidget widget(frame);
    widget.setWindowTitle(QString::fromStdString(title));
    widget.show();
    widget.StartFrames();
    QApplication::exec();
    if (widget.Failure()) std::rethrow_exception(widget.Failure());
}
