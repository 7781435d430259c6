/*
 * Carries JSON messages and open files over a Unix stream socket, each message framed by a
 * four-byte little-endian length. `Send` queues a frame and `Write` pushes out what the socket
 * takes, leaving the rest to the write notifier. `Read` collects bytes and files, from which
 * `TakeMessages` cuts whole messages for the handler. Those two keep a copy of `alive_` and look
 * at it after a handler has run, before touching a member again. `Close` ends everything,
 * whichever step notices the end.
 */
#include "platform/media/WebChannel.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QJsonDocument>
#include <cerrno>
#include <cstring>

namespace {

/// A page's text or a script's value is far less; more means the other end is broken.
constexpr quint32 kLargestMessage = 16 << 20;
constexpr int kLargestRead = 64 << 10;
/// Files that may come with one read.
constexpr int kMostFiles = 4;

// 300 is 0x12c and goes out as the bytes 2c 01 00 00.
void PutLength(QByteArray& bytes, quint32 length) {
    for (int shift = 0; shift < 32; shift += 8) bytes.append(static_cast<char>((length >> shift) & 0xff));
}

quint32 GetLength(const QByteArray& bytes) {
    quint32 length = 0;
    // Through `unsigned char`, as a negative `char` would fill the higher bits with ones.
    for (int i = 0; i < 4; ++i) length |= static_cast<quint32>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return length;
}

}  // namespace

WebChannel::WebChannel(int socket, Handler onMessage, std::function<void()> onClosed)
    : socket_(socket), onMessage_(std::move(onMessage)), onClosed_(std::move(onClosed)) {
    fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
    readable_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    writable_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Write);
    // An idle socket is nearly always writable, so this notifier would fire without pause; `Write`
    // turns it on only while something waits.
    writable_->setEnabled(false);
    QObject::connect(readable_.get(), &QSocketNotifier::activated, [this] { Read(); });
    QObject::connect(writable_.get(), &QSocketNotifier::activated, [this] { Write(); });
}

WebChannel::~WebChannel() {
    *alive_ = false;
    // Destroying the channel is the owner's own doing and is not reported.
    onClosed_ = nullptr;
    Close();
}

bool WebChannel::Send(const QJsonObject& message, int file) {
    if (socket_ < 0) return false;
    QJsonObject framed = message;
    // Tells the reader to take the next file from its queue for this message.
    if (file >= 0) framed["file"] = true;
    const QByteArray json = QJsonDocument(framed).toJson(QJsonDocument::Compact);
    Outgoing out;
    PutLength(out.bytes, static_cast<quint32>(json.size()));
    out.bytes += json;
    // A copy, since the message may still wait here after the caller has closed its own.
    if (file >= 0) out.file = fcntl(file, F_DUPFD_CLOEXEC, 0);
    outgoing_.push_back(std::move(out));
    Write();
    return socket_ >= 0;
}

void WebChannel::Flush(int milliseconds) {
    if (socket_ < 0 || outgoing_.empty()) return;
    fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) & ~O_NONBLOCK);
    // After this time a blocking send fails with `EAGAIN`, which `Write` treats as a full socket.
    // 1500 ms becomes 1 s and 500000 µs.
    const timeval limit{.tv_sec = milliseconds / 1000, .tv_usec = (milliseconds % 1000) * 1000};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    Write();
}

void WebChannel::Write() {
    while (socket_ >= 0 && !outgoing_.empty()) {
        Outgoing& out = outgoing_.front();
        iovec part{.iov_base = out.bytes.data() + out.sent,
                   .iov_len = static_cast<size_t>(out.bytes.size() - out.sent)};
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        // The file goes with the first bytes only; a send that takes nothing leaves `sent` at 0,
        // so the next try attaches it again.
        if (out.file >= 0 && out.sent == 0) {
            header.msg_control = control;
            header.msg_controllen = sizeof control;
            cmsghdr* attached = CMSG_FIRSTHDR(&header);
            attached->cmsg_level = SOL_SOCKET;
            attached->cmsg_type = SCM_RIGHTS;
            attached->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(attached), &out.file, sizeof(int));
        }
        // Without `MSG_NOSIGNAL`, writing to a vanished reader would raise SIGPIPE, which ends the
        // process by default.
        const ssize_t sent = sendmsg(socket_, &header, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            return Close();
        }
        // Even a partial send has carried the file, so our copy can go.
        if (out.file >= 0) close(std::exchange(out.file, -1));
        out.sent += sent;
        if (out.sent == out.bytes.size()) outgoing_.pop_front();
    }
    if (writable_) writable_->setEnabled(socket_ >= 0 && !outgoing_.empty());
}

void WebChannel::Read() {
    const std::shared_ptr<bool> alive = alive_;
    char buffer[kLargestRead];
    for (;;) {
        iovec part{.iov_base = buffer, .iov_len = sizeof buffer};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMostFiles)];
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof control;
        const ssize_t got = recvmsg(socket_, &header, MSG_CMSG_CLOEXEC);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        for (cmsghdr* attached = CMSG_FIRSTHDR(&header); got > 0 && attached;
             attached = CMSG_NXTHDR(&header, attached)) {
            if (attached->cmsg_level != SOL_SOCKET || attached->cmsg_type != SCM_RIGHTS) continue;
            const size_t count = (attached->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (size_t i = 0; i < count; ++i) {
                int file = -1;
                std::memcpy(&file, CMSG_DATA(attached) + i * sizeof(int), sizeof(int));
                files_.push_back(file);
            }
        }
        // 0 bytes means the other end has closed. With `MSG_CTRUNC` some files were lost, and
        // later messages would be paired with the wrong ones.
        const bool isBroken = got <= 0 || (header.msg_flags & MSG_CTRUNC);
        if (got > 0) incoming_.append(buffer, got);
        if (isBroken || !TakeMessages()) {
            if (*alive) Close();
            return;
        }
        if (!*alive || socket_ < 0) return;
    }
}

bool WebChannel::TakeMessages() {
    const std::shared_ptr<bool> alive = alive_;
    qsizetype start = 0;
    while (incoming_.size() - start >= 4) {
        const quint32 length = GetLength(incoming_.mid(start, 4));
        if (length > kLargestMessage) return false;
        // The rest of this message has not arrived; its start stays for the next read.
        if (incoming_.size() - start - 4 < length) break;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(incoming_.mid(start + 4, length), &error);
        start += 4 + length;
        if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
        const QJsonObject message = document.object();
        int file = -1;
        if (message.value("file").toBool()) {
            if (files_.empty()) return false;
            file = files_.front();
            files_.pop_front();
        }
        onMessage_(message, file);
        // The handler may have destroyed the channel, and `incoming_` with it, so return before
        // the cleanup below.
        if (!*alive || socket_ < 0) return true;
    }
    incoming_.remove(0, start);
    return true;
}

void WebChannel::Close() {
    if (socket_ < 0) return;
    // The notifier may be the one whose signal is running now.
    for (QSocketNotifier* notifier : {readable_.release(), writable_.release()}) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    close(std::exchange(socket_, -1));
    // Files no handler has received still belong to the channel.
    for (const int file : files_) close(file);
    files_.clear();
    for (const Outgoing& out : outgoing_) {
        if (out.file >= 0) close(out.file);
    }
    outgoing_.clear();
    // Emptied before the call, so it runs once; it comes last because it may destroy the channel.
    if (onClosed_) std::exchange(onClosed_, nullptr)();
}
