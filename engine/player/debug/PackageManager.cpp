/*
 * Moves story packages between a desktop tool and the app over TCP. Listen starts a thread that
 * takes one peer at a time, parses what it sent into a Package and queues it with Add; Get hands
 * the oldest to whoever plays it. Send is the other end: it opens a connection of its own for each
 * package and writes the bytes that Parse reads. The mutex guards the queue alone, and Close joins
 * the thread before the listener it uses is freed.
 */
#include "engine/player/debug/PackageManager.h"

#include <algorithm>

#include "engine/EnumName.h"
#include "engine/model/ByteReader.h"
#include "engine/player/Logged.h"
#include "platform/io/Files.h"
#include "platform/io/Tcp.h"

namespace ScriptEngine {
namespace {

constexpr size_t kTagSize = 4;
// Counted in bytes, not characters: a name written in three-byte characters may have 66 of them.
constexpr size_t kLongestName = 200;
constexpr double kTimeoutSeconds = 3;

// The name becomes a file of the story cache: one that climbs out of it, or names a folder, would have a pushed package
// write wherever it says on the device.
bool IsPlainName(const std::string& name) {
    return name.size() <= kLongestName && !name.starts_with('.') && name.find('/') == name.npos &&
           Files::TrySafeJoin("cache", name);
}

}  // namespace

std::optional<PackageManager::Package> PackageManager::Package::Parse(std::string_view bytes) {
    Package package{EnumNamed<PackageType>(bytes.substr(0, kTagSize))};
    // A package of type NONE is still a result, without name or bytes; nullopt is kept for a parse
    // that threw.
    if (package.Type == PackageType::NONE) return package;

    const bool isRead = Logged("", "@", [&] {
        ByteReader reader(bytes.substr(kTagSize));
        if (package.Type == PackageType::FILE) {
            package.Name = reader.ReadSized();
            if (!IsPlainName(package.Name)) throw std::runtime_error("A package's name must be a plain file name");
        }
        const size_t length = reader.ReadLength();
        if (length > kMostBytes) throw std::length_error("The package is too large");
        package.Bytes = reader.Read(std::min(length, reader.Remaining()));
    });
    return isRead ? std::optional(std::move(package)) : std::nullopt;
}

// Writes what Parse reads. A FILE named "a.txt" with the body "hi" takes 4 + 4 + 5 + 4 + 2 = 19
// bytes; as a STRN, which has no name, the same body takes 10.
std::string PackageManager::Package::ToBytes() const {
    if (Type == PackageType::NONE) return {};
    return EnumName(Type) + (Type == PackageType::FILE ? LengthBytes(Name) + Name : "") + LengthBytes(Bytes) + Bytes;
}

PackageManager::PackageManager(int port) : port_(port) {}

PackageManager::~PackageManager() {
    Close();
}

bool PackageManager::IsEquals(std::string_view bytes, std::string_view header) {
    const size_t length = std::min(bytes.size(), header.size());
    return bytes.substr(0, length) == header.substr(0, length);
}

bool PackageManager::Listen() {
    // Read before Close, which clears the flag. Close runs even when nothing listens: a thread
    // whose loop ended by itself is still joinable, and assigning a new one over it would end the
    // program.
    const bool wasListening = IsListening();
    Close();
    if (wasListening) return false;
    if (!IsAllowed()) {
        Log::Singleton().Error("Pushed packages are for debug readers only");
        return false;
    }
    return Logged("", "@", [this] {
        _Listener = std::make_unique<TcpListener>(port_);
        // A port of 0 is replaced by the one really taken, so that Port and Send use it too.
        port_ = _Listener->Port();
        // Set before the thread starts; set after, it could overwrite the false that a thread
        // ending at once has stored.
        isListening_ = true;
        _Thread = std::thread(&PackageManager::StartListening, this);
    });
}

void PackageManager::Close() {
    isListening_ = false;
    if (_Listener) _Listener->Close();
    // The thread reads _Listener until it ends, so the pointer may be cleared only after the join.
    if (_Thread.joinable()) _Thread.join();
    _Listener = nullptr;
}

// A peer that stalls or sends too much loses only its own connection.
void PackageManager::StartListening() {
    Logged("", "@", [this] {
        while (auto peer = _Listener->Accept(kTimeoutSeconds)) {
            if (!IsAllowed()) break;
            Logged("", "@", [&] {
                if (auto package = Package::Parse(peer->ReceiveAll(kMostBytes))) Add(std::move(*package));
            });
        }
    });
    _Listener->Close();
    isListening_ = false;
}

void PackageManager::Add(Package package) {
    std::lock_guard lock(mutex_);
    size_t size = package.Bytes.size();
    // The struct's own size counts as well, so that even packages with empty bodies fill the limit
    // in the end.
    for (const Package& waiting : _Messages) size += sizeof waiting + waiting.Bytes.size();
    if (size > kMostBytes) return Log::Singleton().Error("Too many packages are waiting");
    _Messages.push_back(std::move(package));
}

std::optional<PackageManager::Package> PackageManager::Get() {
    std::lock_guard lock(mutex_);
    if (_Messages.empty()) return std::nullopt;
    Package oldest = std::move(_Messages.front());
    _Messages.pop_front();
    return oldest;
}

void PackageManager::Send(std::string message) const {
    StartSending({PackageType::STRN, "", std::move(message)});
}

void PackageManager::Send(std::string name, std::string bytes) const {
    StartSending({PackageType::FILE, std::move(name), std::move(bytes)});
}

void PackageManager::StartSending(const Package& package) const {
    Logged("", "@", [&] { TcpSocket::Connect(port_, kTimeoutSeconds).Send(package.ToBytes()); });
}

}  // namespace ScriptEngine
