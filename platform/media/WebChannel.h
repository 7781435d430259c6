// Messages between the app and its web program, over one end of a Unix socket pair. A message is a JSON object; it
// may carry an open file with it. Sending never blocks: what the socket cannot take now waits in order. Qt's event loop
// must run for anything to arrive. Used by both programs, so it needs Qt and nothing else of ours.
#pragma once

#include <QJsonObject>
#include <QSocketNotifier>
#include <deque>
#include <functional>
#include <memory>

class WebChannel {
public:
    /// `file` is -1, or the file that came with the message, which the handler then owns.
    using Handler = std::function<void(const QJsonObject& message, int file)>;

    /// Takes `socket`. `onClosed` comes once, when the other end has gone or broke the framing; nothing arrives after.
    WebChannel(int socket, Handler onMessage, std::function<void()> onClosed);
    ~WebChannel();
    WebChannel(const WebChannel&) = delete;
    WebChannel& operator=(const WebChannel&) = delete;

    /// `file` stays the caller's; the other end gets its own copy. False once closed.
    bool Send(const QJsonObject& message, int file = -1);
    bool IsOpen() const { return socket_ >= 0; }
    /// Sends what waits, for at most this long: for the last words before the program ends.
    void Flush(int milliseconds);

private:
    struct Outgoing {
        QByteArray bytes;
        int file = -1;
        qsizetype sent = 0;
    };

    void Read();
    void Write();
    void Close();
    /// False when the stream made no sense.
    bool TakeMessages();

    int socket_;
    Handler onMessage_;
    std::function<void()> onClosed_;
    std::unique_ptr<QSocketNotifier> readable_, writable_;
    QByteArray incoming_;
    std::deque<int> files_;
    std::deque<Outgoing> outgoing_;
    /// Cleared by the destructor, so that a handler may destroy the channel.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
