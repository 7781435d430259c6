/*
 * Shows web pages that a separate program draws, started on demand and reached over one
 * `WebChannel`. Pages share a `Program` through `shared_ptr` while `running` only watches it, so
 * the program ends when the last page and any early hold let go. A `RemotePage` turns its calls
 * into messages tagged with its id, and `Program::OnMessage` routes the answers to `Handle`.
 * Pictures travel by shared memory: the page sizes it, the program announces a picture in it, and
 * the page copies that out and answers. When the channel closes, `OnGone` stops the pages for
 * good.
 */
#include "platform/media/WebHost.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <map>
#include <thread>

#include "platform/io/Paths.h"
#include "platform/media/WebChannel.h"
#include "platform/media/WebHostPage.h"

extern char** environ;

namespace WebHost {
namespace {

/// Where the program finds its end of the socket.
constexpr int kProgramSocket = 3;
constexpr char kStopped[] = "The page has stopped";

class RemotePage;

/// One run of the web program, kept by its pages.
class Program {
public:
    static std::shared_ptr<Program> Running();

    ~Program() {
        // Closing the socket is what ends the program.
        channel_.reset();
    }

    bool IsAlive() const { return channel_ && channel_->IsOpen(); }
    pid_t Process() const { return process_; }

    int Add(RemotePage& page) {
        // Ids begin at 1 and are not used again, so a late message for a removed page finds
        // nobody.
        pages_[++lastPage_] = &page;
        return lastPage_;
    }

    void Remove(int id) { pages_.erase(id); }

    bool Send(int page, QJsonObject message, int file = -1) {
        message["page"] = page;
        return IsAlive() && channel_->Send(message, file);
    }

private:
    void Start();
    void OnMessage(const QJsonObject& message, int file);
    void OnGone();

    std::unique_ptr<WebChannel> channel_;
    pid_t process_ = 0;
    // Not owned: a page removes itself in its destructor, and its `shared_ptr` keeps this object
    // alive until then.
    std::map<int, RemotePage*> pages_;
    int lastPage_ = 0;
};

std::weak_ptr<Program> running;
/// A program started ahead of its first page, and until when it is held without one.
std::shared_ptr<Program> startedAhead;
std::chrono::steady_clock::time_point heldUntil;

/// Any page's pictures and states so far.
std::uint64_t looks = 0;

// The app's side of one page. It mirrors what the program reports and answers queries from that,
// without waiting; once stopped it sends nothing more and stays stopped.
class RemotePage final : public Page {
public:
    explicit RemotePage(Listener listener) : listener_(std::move(listener)), program_(Program::Running()) {
        memory_ = memfd_create("web page", MFD_CLOEXEC);
        id_ = program_->Add(*this);
        // The descriptor goes along so that both processes share this memory. With no program,
        // `Stop` calls `onError` from within the constructor, before the caller has the page.
        if (memory_ < 0 || !program_->Send(id_, {{"k", "open"}}, memory_)) Stop();
    }

    ~RemotePage() override {
        Send({{"k", "close"}});
        program_->Remove(id_);
        if (map_) munmap(map_, mapped_);
        if (memory_ >= 0) close(memory_);
    }

    QRect Area() const override { return area_; }

    void SetArea(const QRect& area) override {
        if (std::exchange(area_, area).size() != area.size()) Resized(area.size());
    }

    bool IsShown() const override { return isShown_; }

    void SetShown(bool shown) override {
        if (std::exchange(isShown_, shown) != shown) Send({{"k", "visible"}, {"on", shown}});
    }

    void Paint(QPainter& painter) const override;
    std::uint64_t Look() const override { return look_; }
    Qt::CursorShape Cursor() const override { return cursor_; }
    void Deliver(const QEvent& event) override;

    void Load(const std::string& url) override {
        if (isStopped_) return listener_.onError(kStopped);
        // Compared with `asked` in the program's loading states: after a second load the count is
        // 2, so a late state for load 1 is ignored.
        ++loadsAsked_;
        isLoading_ = true;
        hasLoaded_ = false;
        Send({{"k", "load"}, {"url", QString::fromStdString(url)}});
    }

    bool IsLoading() const override { return isLoading_; }
    bool HasLoaded() const override { return hasLoaded_; }

    void Evaluate(const std::string& script, TextHandler done) override {
        // A stopped page answers at once with empty text, so the caller is not left waiting.
        if (isStopped_) return done({});
        evaluations_[++lastEvaluation_] = std::move(done);
        Send({{"k", "evaluate"}, {"id", lastEvaluation_}, {"script", QString::fromStdString(script)}});
    }

    void SetTransparent(bool transparent) override { Send({{"k", "transparent"}, {"on", transparent}}); }

    void SetZoom(double zoom) override {
        // `zoom_` starts at 0, so the first real zoom is sent, even 1.
        if (std::exchange(zoom_, zoom) != zoom) Send({{"k", "zoom"}, {"zoom", zoom}});
    }

    void Send(const QJsonObject& message) {
        if (!isStopped_) program_->Send(id_, message);
    }

    void Resized(QSize size) {
        // Four bytes a pixel: 800 by 600 needs 1920000.
        const auto bytes = static_cast<off_t>(size.width()) * size.height() * 4;
        struct stat file {};
        if (fstat(memory_, &file) != 0) return Stop();
        // The room only grows, so that a picture being drawn at the old size never runs past its end.
        if (file.st_size < bytes && ftruncate(memory_, bytes) != 0) return Stop();
        // Sent after the memory has grown, so the program never hears of a size without room for
        // it.
        Send({{"k", "size"}, {"w", size.width()}, {"h", size.height()}});
    }

    void Handle(const QString& kind, const QJsonObject& message) {
        if (kind == "picture") {
            TakePicture(message.value("w").toInt(), message.value("h").toInt());
        } else if (kind == "loading") {
            // A state from before the latest load was asked for is stale.
            if (message.value("asked").toInt() == loadsAsked_) isLoading_ = message.value("loading").toBool();
        } else if (kind == "evaluated") {
            const auto found = evaluations_.find(message.value("id").toInt());
            if (found == evaluations_.end()) return;
            // Taken out of the map before the call, because the handler may ask for another
            // evaluation and change the map.
            const TextHandler done = std::move(found->second);
            evaluations_.erase(found);
            done(message.value("value").toString().toStdString());
        } else if (kind == "message") {
            listener_.onMessage(message.value("text").toString().toStdString(),
                                message.value("origin").toString().toStdString());
        } else if (kind == "loaded") {
            hasLoaded_ = true;
            listener_.onLoaded(message.value("url").toString().toStdString());
        } else if (kind == "error") {
            hasLoaded_ = false;
            listener_.onError(message.value("reason").toString().toStdString());
        } else if (kind == "cursor") {
            const int shape = message.value("shape").toInt();
            if (shape >= 0 && shape <= Qt::LastCursor) cursor_ = static_cast<Qt::CursorShape>(shape);
        }
    }

    /// The program has gone, or never came.
    void Stop() {
        // Runs once, however many ways the end is noticed: a failed open, a failed resize or a
        // closed channel.
        if (std::exchange(isStopped_, true)) return;
        isLoading_ = false;
        hasLoaded_ = false;
        picture_ = {};
        look_ = ++looks;
        // With `isStopped_` already set, a handler that evaluates again is answered at once and
        // does not add to the map being emptied.
        for (auto& [id, done] : std::exchange(evaluations_, {})) done({});
        listener_.onError(kStopped);
    }

private:
    /// The program is trusted with no more than the room this page gave it.
    void TakePicture(int width, int height) {
        // Negative sides count as 0, and an empty picture is dropped before the image is made.
        const auto bytes = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4;
        if (!Map(bytes) || bytes == 0) return;
        // The copy is needed because the program can draw into the same memory again; `took` is
        // sent only once the copy is made.
        picture_ =
            QImage(static_cast<const uchar*>(map_), width, height, width * 4, QImage::Format_ARGB32_Premultiplied)
                .copy();
        look_ = ++looks;
        Send({{"k", "took"}});
    }

    bool Map(size_t bytes) {
        if (bytes <= mapped_) return true;
        struct stat file {};
        // Measured on the file itself and not on the message: a claimed 1000 by 1000 picture needs
        // 4000000 bytes and is refused when the file has 1920000.
        if (fstat(memory_, &file) != 0 || static_cast<size_t>(file.st_size) < bytes) return false;
        // Both are cleared before the new mapping, so a failed `mmap` leaves no stale pointer
        // behind.
        if (map_) munmap(std::exchange(map_, nullptr), std::exchange(mapped_, 0));
        void* place = mmap(nullptr, file.st_size, PROT_READ, MAP_SHARED, memory_, 0);
        if (place == MAP_FAILED) return false;
        map_ = place;
        mapped_ = file.st_size;
        return true;
    }

    void SendMouse(const QMouseEvent& event);
    void SendWheel(const QWheelEvent& event);
    void SendKey(const QKeyEvent& event);

    Listener listener_;
    std::shared_ptr<Program> program_;
    QRect area_;
    QImage picture_;
    std::uint64_t look_ = ++looks;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    bool isShown_ = false;
    bool isStopped_ = false;
    int id_ = 0;
    int memory_ = -1;
    void* map_ = nullptr;
    size_t mapped_ = 0;
    std::map<int, TextHandler> evaluations_;
    int lastEvaluation_ = 0;
    int loadsAsked_ = 0;
    bool isLoading_ = false;
    bool hasLoaded_ = false;
    double zoom_ = 0;
};

// A dead program may still be held by its pages, so a successful `lock` is not enough; the next
// caller gets a new one. If that start fails, the object is returned all the same, and the page
// learns of it when its first `Send` gives false.
std::shared_ptr<Program> Program::Running() {
    if (auto program = running.lock(); program && program->IsAlive()) return program;
    auto program = std::make_shared<Program>();
    program->Start();
    running = program;
    return program;
}

void Program::Start() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    // Moved out of the way of the number that it takes in the program, so that the copy there loses close-on-exec.
    const int programEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, kProgramSocket + 1);
    close(ends[1]);
    const std::string path = (Paths::Executable().parent_path() / "amberwick-web").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, programEnd, kProgramSocket);
    char* arguments[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t process = 0;
    const int failure =
        programEnd < 0 ? -1 : posix_spawn(&process, path.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // If our copy stayed open, the socket would not report the end when the program exits.
    if (programEnd >= 0) close(programEnd);
    if (failure != 0) {
        close(ends[0]);
        return;
    }
    process_ = process;
    // Nobody else waits for the program.
    std::thread([process] { waitpid(process, nullptr, 0); }).detach();
    // Both callbacks may hold a bare `this`: the channel belongs to this object, and its
    // destructor does not call the closing one.
    channel_ = std::make_unique<WebChannel>(
        ends[0], [this](const QJsonObject& message, int file) { OnMessage(message, file); }, [this] { OnGone(); });
}

void Program::OnMessage(const QJsonObject& message, int file) {
    // No message handled here uses a file, and the handler owns what it gets, so one that came is
    // closed.
    if (file >= 0) close(file);
    const auto found = pages_.find(message.value("page").toInt());
    if (found != pages_.end()) found->second->Handle(message.value("k").toString(), message);
}

void Program::OnGone() {
    // `Stop` runs listeners that may destroy pages, so the loop walks a copy and skips ids no
    // longer in the map. The channel already counts as closed, so a page made meanwhile gets a new
    // program.
    for (auto& [id, page] : std::map(pages_)) {
        if (pages_.contains(id)) page->Stop();
    }
}

void RemotePage::Paint(QPainter& painter) const {
    if (isStopped_) {
        // Drawn from the origin: the painter is expected to sit at the page's corner already.
        const QRect area({}, area_.size());
        painter.fillRect(area, Qt::white);
        painter.setPen(QColor(0x0e, 0x14, 0x38));
        QFont font = painter.font();
        // A page 720 high gets 20 pixels, one 360 high gets 12 and not 10.
        font.setPixelSize(std::max(12, area.height() / 36));
        painter.setFont(font);
        painter.drawText(area.adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                         "This page could not be shown. Close it and try again.");
    } else if (!picture_.isNull()) {
        painter.drawImage(0, 0, picture_);
    }
}

void RemotePage::Deliver(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return SendMouse(static_cast<const QMouseEvent&>(event));
        case QEvent::Wheel: return SendWheel(static_cast<const QWheelEvent&>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return SendKey(static_cast<const QKeyEvent&>(event));
        case QEvent::InputMethod: {
            const auto& typed = static_cast<const QInputMethodEvent&>(event);
            return Send({{"k", "text"}, {"commit", typed.commitString()}, {"preedit", typed.preeditString()}});
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: return Send({{"k", "focus"}, {"on", event.type() == QEvent::FocusIn}});
        default: return;
    }
}

void RemotePage::SendMouse(const QMouseEvent& event) {
    // Enums travel as Qt's own numbers, so both programs must agree on them.
    Send({{"k", "mouse"},
          {"type", static_cast<int>(event.type())},
          {"x", event.position().x()},
          {"y", event.position().y()},
          {"button", static_cast<int>(event.button())},
          {"buttons", static_cast<int>(event.buttons().toInt())},
          {"modifiers", static_cast<int>(event.modifiers().toInt())}});
}

void RemotePage::SendWheel(const QWheelEvent& event) {
    Send({{"k", "wheel"},
          {"x", event.position().x()},
          {"y", event.position().y()},
          {"ax", event.angleDelta().x()},
          {"ay", event.angleDelta().y()},
          {"px", event.pixelDelta().x()},
          {"py", event.pixelDelta().y()},
          {"phase", static_cast<int>(event.phase())},
          {"inverted", event.inverted()},
          {"buttons", static_cast<int>(event.buttons().toInt())},
          {"modifiers", static_cast<int>(event.modifiers().toInt())}});
}

// The native codes are widened to `qint64`, since a Qt JSON value takes no unsigned type and large
// codes must stay positive.
void RemotePage::SendKey(const QKeyEvent& event) {
    Send({{"k", "key"},
          {"type", static_cast<int>(event.type())},
          {"key", event.key()},
          {"modifiers", static_cast<int>(event.modifiers().toInt())},
          {"text", event.text()},
          {"repeat", event.isAutoRepeat()},
          {"count", event.count()},
          {"scan", static_cast<qint64>(event.nativeScanCode())},
          {"virtual", static_cast<qint64>(event.nativeVirtualKey())},
          {"native", static_cast<qint64>(event.nativeModifiers())}});
}

}  // namespace

std::unique_ptr<Page> CreatePage(const WebPage::Listener& listener) {
    return std::make_unique<RemotePage>(listener);
}

void StartAhead(std::chrono::milliseconds idle) {
    // This reference is what keeps a program without pages running, because `running` is weak.
    startedAhead = Program::Running();
    heldUntil = std::chrono::steady_clock::now() + idle;
}

void EndIdleStart() {
    // Time alone ends nothing: the hold lasts until this is called at or after `heldUntil`. Pages
    // that use the program keep it running.
    if (startedAhead && std::chrono::steady_clock::now() >= heldUntil) startedAhead.reset();
}

bool IsStartedAhead() {
    return startedAhead != nullptr;
}

int RunningProcess() {
    const auto program = running.lock();
    return program && program->IsAlive() ? program->Process() : 0;
}

}  // namespace WebHost
