// Lets a desktop tool push a story package to the debug overlay over TCP on 127.0.0.1, one package a connection.
//
// On the wire: the type's name in four letters; for FILE the name; then the body. Name and body each stand behind their
// length (32 bits, little-endian).
//
// A pushed package is a story that plays at once, so nothing listens, and nothing pushed is played, until the app has
// allowed it: only for a reader whom the service names a debug reader, as it does for the debug menus.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class TcpListener;

namespace ScriptEngine {

class PackageManager {
public:
    static constexpr int PORT = 11000;
    static constexpr size_t kMostBytes = 64 << 20;  // of one package, and of all that wait

    enum class PackageType { NONE, FILE, STRN };

    struct Package {
        // Nothing, and an error in the engine's log, for a broken length or a name that is not a plain file name.
        static std::optional<Package> Parse(std::string_view bytes);
        std::string ToBytes() const;

        PackageType Type = PackageType::NONE;
        std::string Name;
        std::string Bytes;
    };

    explicit PackageManager(int port = PORT);  // 0 takes a free one when it first listens
    ~PackageManager();

    /// For the whole run, until the app says otherwise; false at first. A listener that is no longer allowed stops at
    /// its next connection, unread.
    static void Allow(bool isAllowed) { isAllowed_ = isAllowed; }
    static bool IsAllowed() { return isAllowed_; }

    bool Listen();  // stops listening instead, and answers false, when it is listening or is not allowed
    bool IsListening() const { return isListening_; }
    void Close();
    int Port() const { return port_; }

    void Add(Package package);
    std::optional<Package> Get();  // the oldest

    void Send(std::string message) const;
    void Send(std::string name, std::string bytes) const;

    /// Whether `bytes` begin as `header` does, over the shorter of the two; empty `bytes` match any header.
    static bool IsEquals(std::string_view bytes, std::string_view header);

private:
    void StartListening();
    void StartSending(const Package& package) const;

    int port_;
    static inline std::atomic<bool> isAllowed_ = false;

    std::unique_ptr<TcpListener> _Listener;
    std::thread _Thread;
    std::atomic<bool> isListening_ = false;
    std::mutex mutex_;
    std::deque<Package> _Messages;
};

}  // namespace ScriptEngine
