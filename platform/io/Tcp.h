// Blocking TCP on 127.0.0.1, for use on a thread of its own. Failures throw std::system_error.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A connection, closed when destroyed.
class TcpSocket {
public:
    // The time-out holds for connecting and for each send or receive.
    static TcpSocket Connect(int port, double timeoutSeconds);
    TcpSocket(TcpSocket&& other) noexcept;
    ~TcpSocket();

    void Send(std::string_view bytes);
    std::string Receive();                 // what comes next; empty once the peer has closed
    std::string ReceiveAll(size_t limit);  // until the peer closes; more than `limit` bytes is a failure

private:
    friend class TcpListener;

    explicit TcpSocket(int descriptor);
    void SetTimeout(double seconds);

    int descriptor_;
};

class TcpListener {
public:
    explicit TcpListener(int port);  // 0 takes a free one
    int Port() const;

    // Waits for the next connection, which gets the time-out. Nothing once closed.
    std::optional<TcpSocket> Accept(double timeoutSeconds);
    // The same, but waits at most that long for it: nothing if none came.
    std::optional<TcpSocket> AcceptWithin(double timeoutSeconds);
    // From any thread; wakes Accept.
    void Close();

private:
    TcpSocket socket_;
};
