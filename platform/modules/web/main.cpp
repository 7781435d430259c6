// The web program. It runs the browser for the app that started it, a page for each of the app's web views, and ends
// when the app closes its end of the socket, so that the browser's memory goes with the last page. It listens to
// nobody but that app: the socket is the one end of a pair that the app made and handed down.
//
// A page is drawn offscreen into the memory that the app gave with it, and only when it has changed: the app is told,
// and the page draws again only once the app has taken the picture. The app's taps, wheel, keys and text come back as
// the events they were.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>
#include <csignal>
#include <map>
#include <memory>

#include "platform/backend/QtRemarks.h"
#include "platform/media/WebChannel.h"
#include "platform/modules/web/BrowserPage.h"

namespace {

/// Where the app puts its end of the socket.
constexpr int kAppSocket = 3;
constexpr int kLargestSide = 8192;

WebChannel* channel = nullptr;
QtMessageHandler printMessage = nullptr;

void PrintUnlessHarmless(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!IsHarmlessQtRemark(text)) printMessage(type, context, text);
}

int Int(const QJsonObject& message, const char* key) {
    return message.value(key).toInt();
}

QPointF Point(const QJsonObject& message) {
    return {message.value("x").toDouble(), message.value("y").toDouble()};
}

class HostedPage {
public:
    HostedPage(int id, int memory) : id_(id), memory_(memory) {
        const WebPage::Listener listener{
            .onMessage =
                [this](const std::string& text, const std::string& origin) {
                    Tell({{"k", "message"},
                          {"text", QString::fromStdString(text)},
                          {"origin", QString::fromStdString(origin)}});
                },
            .onLoaded =
                [this](const std::string& url) {
                    Tell({{"k", "loaded"}, {"url", QString::fromStdString(url)}});
                },
            .onError =
                [this](const std::string& reason) {
                    Tell({{"k", "error"}, {"reason", QString::fromStdString(reason)}});
                },
            .onLoadingChanged = [this](bool isLoading) { TellLoading(isLoading); },
        };
        page_.reset(CreateBrowserPage(listener));
        Widget().setWindowFlag(Qt::FramelessWindowHint);
    }

    ~HostedPage() {
        page_.reset();
        close(memory_);
    }

    QWidget& Widget() { return page_->Widget(); }

    /// Something of the page was painted.
    void MarkChanged() {
        if (isDrawing_) return;
        isChanged_ = true;
        if (!isDrawingDue_ && !isPictureOut_) {
            isDrawingDue_ = true;
            QTimer::singleShot(0, Widget().window(), [this] { SendPicture(); });
        }
    }

    void Handle(const QString& kind, const QJsonObject& message) {
        if (kind == "load") {
            ++loadsAsked_;
            page_->Load(message.value("url").toString().toStdString());
            TellLoading(page_->IsLoading());
        } else if (kind == "evaluate") {
            const int asked = Int(message, "id");
            page_->Evaluate(message.value("script").toString().toStdString(), [this, asked](const std::string& value) {
                // So that a script which waited for the page to be drawn finds the picture there.
                if (isChanged_ && !isPictureOut_) SendPicture();
                Tell({{"k", "evaluated"}, {"id", asked}, {"value", QString::fromStdString(value)}});
            });
        } else if (kind == "transparent") {
            page_->SetTransparent(message.value("on").toBool());
        } else if (kind == "zoom") {
            const double zoom = message.value("zoom").toDouble();
            if (std::isfinite(zoom) && zoom >= 0.25 && zoom <= 5) page_->SetZoom(zoom);
        } else if (kind == "size") {
            const QSize size(Int(message, "w"), Int(message, "h"));
            if (size.width() < 1 || size.height() < 1 || size.width() > kLargestSide || size.height() > kLargestSide) {
                return;
            }
            Widget().resize(size);
            MarkChanged();
        } else if (kind == "visible") {
            Widget().setVisible(message.value("on").toBool());
            if (Widget().isVisible()) MarkChanged();
        } else if (kind == "took") {
            isPictureOut_ = false;
            if (isChanged_) MarkChanged();
        } else {
            Forward(kind, message);
        }
    }

    void TellCursor(Qt::CursorShape shape) { Tell({{"k", "cursor"}, {"shape", static_cast<int>(shape)}}); }

private:
    void Tell(QJsonObject message) {
        message["page"] = id_;
        channel->Send(message);
    }

    void TellLoading(bool isLoading) { Tell({{"k", "loading"}, {"loading", isLoading}, {"asked", loadsAsked_}}); }

    QWidget& Target() {
        QWidget& view = Widget();
        return view.focusProxy() ? *view.focusProxy() : view;
    }

    void Forward(const QString& kind, const QJsonObject& message) {
        const auto modifiers = Qt::KeyboardModifiers::fromInt(Int(message, "modifiers"));
        const auto buttons = Qt::MouseButtons::fromInt(Int(message, "buttons"));
        const auto type = static_cast<QEvent::Type>(Int(message, "type"));
        if (kind == "mouse") {
            if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
                type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove) {
                return;
            }
            const QPointF place = Point(message);
            QMouseEvent event(type, place, Widget().mapToGlobal(place),
                              static_cast<Qt::MouseButton>(Int(message, "button")), buttons, modifiers);
            QCoreApplication::sendEvent(&Target(), &event);
        } else if (kind == "wheel") {
            const QPointF place = Point(message);
            QWheelEvent event(place, Widget().mapToGlobal(place), QPoint(Int(message, "px"), Int(message, "py")),
                              QPoint(Int(message, "ax"), Int(message, "ay")), buttons, modifiers,
                              static_cast<Qt::ScrollPhase>(Int(message, "phase")), message.value("inverted").toBool());
            QCoreApplication::sendEvent(&Target(), &event);
        } else if (kind == "key") {
            if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return;
            QKeyEvent event(type, Int(message, "key"), modifiers, static_cast<quint32>(Int(message, "scan")),
                            static_cast<quint32>(Int(message, "virtual")), static_cast<quint32>(Int(message, "native")),
                            message.value("text").toString(), message.value("repeat").toBool(),
                            static_cast<quint16>(std::max(1, Int(message, "count"))));
            QCoreApplication::sendEvent(&Target(), &event);
        } else if (kind == "text") {
            QInputMethodEvent event(message.value("preedit").toString(), {});
            event.setCommitString(message.value("commit").toString());
            QCoreApplication::sendEvent(&Target(), &event);
        } else if (kind == "focus") {
            const bool isIn = message.value("on").toBool();
            if (isIn) Widget().activateWindow();
            QFocusEvent event(isIn ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(&Target(), &event);
        }
    }

    void SendPicture() {
        isDrawingDue_ = false;
        if (isPictureOut_ || !channel) return;
        QWidget& view = Widget();
        const QSize size = view.size();
        const size_t bytes = static_cast<size_t>(size.width()) * size.height() * 4;
        struct stat file {};
        // Until the app has made the room, which it does before it sends the size.
        if (!view.isVisible() || fstat(memory_, &file) != 0 || static_cast<size_t>(file.st_size) < bytes) return;
        void* place = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory_, 0);
        if (place == MAP_FAILED) return;
        {
            QImage picture(static_cast<uchar*>(place), size.width(), size.height(), size.width() * 4,
                           QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            isDrawing_ = true;
            view.render(&picture, {}, {}, QWidget::DrawChildren);
            isDrawing_ = false;
        }
        munmap(place, bytes);
        isChanged_ = false;
        isPictureOut_ = true;
        Tell({{"k", "picture"}, {"w", size.width()}, {"h", size.height()}});
    }

    const int id_;
    const int memory_;
    std::unique_ptr<BrowserPage> page_;
    int loadsAsked_ = 0;
    bool isChanged_ = false;
    bool isDrawingDue_ = false;
    bool isDrawing_ = false;
    /// Sent, and not yet taken by the app.
    bool isPictureOut_ = false;
};

std::map<int, std::unique_ptr<HostedPage>> pages;

void Handle(const QJsonObject& message, int file) {
    const QString kind = message.value("k").toString();
    const int id = Int(message, "page");
    if (kind == "open") {
        if (file < 0 || pages.contains(id)) {
            if (file >= 0) close(file);
            return;
        }
        pages[id] = std::make_unique<HostedPage>(id, file);
        return;
    }
    if (file >= 0) close(file);
    if (kind == "close") {
        pages.erase(id);
    } else if (const auto found = pages.find(id); found != pages.end()) {
        found->second->Handle(kind, message);
    }
}

/// Learns of every paint, to send the page's picture once it is done, and of the pointer's shape over it.
class PageWatch : public QObject {
    bool eventFilter(QObject* target, QEvent* event) override {
        const bool isPaint = event->type() == QEvent::Paint;
        if ((!isPaint && event->type() != QEvent::CursorChange) || !target->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(target);
        for (const auto& [id, page] : pages) {
            if (&page->Widget() != widget->window()) continue;
            if (isPaint) {
                page->MarkChanged();
            } else {
                page->TellCursor(widget->cursor().shape());
            }
        }
        return false;
    }
};

}  // namespace

int main(int, char** argv) {
    // Should the app be killed, its socket closes too; this is for a browser that is too busy to notice.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Nor may the browser's own processes keep the socket open once this one has gone.
    if (fcntl(kAppSocket, F_SETFD, FD_CLOEXEC) < 0) return 2;
    std::signal(SIGPIPE, SIG_IGN);

    static char platform[] = "-platform", offscreen[] = "offscreen";
    static char* arguments[] = {argv[0], platform, offscreen, nullptr};
    static int count = 3;
    printMessage = qInstallMessageHandler(PrintUnlessHarmless);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Never destroyed, as in the app: the browser's statics may outlive `main`.
    auto* application = new QApplication(count, arguments);
    PageWatch watch;
    application->installEventFilter(&watch);

    channel = new WebChannel(kAppSocket, &Handle, [] { QCoreApplication::quit(); });
    QApplication::exec();
    pages.clear();
    delete std::exchange(channel, nullptr);
    return 0;
}
