// What an HTTP/1.1 exchange looks like on the wire: the request's text, and a reader of the answer that takes its
// bytes in whatever pieces they come.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Url.h"

struct z_stream_s;

namespace HttpWire {

constexpr const char* kTooLong = "The answer is longer than allowed";

// The request line, the headers and the body. `target` is the path and query, or "host:port" for a CONNECT. The
// caller's headers take the place of the ones of the same name that would go by default; one with an empty value
// only removes that.
std::string RequestText(std::string_view method, const Url& url, std::string_view target, const Url::Fields& headers,
                        std::string_view body);

// "host" or "host:port" when the port is not the scheme's own, an IPv6 address in brackets.
std::string Authority(const Url& url, bool withDefaultPort = false);
// What a request names of the address: its path, "/" if none, and its query.
std::string Target(const Url& url);
// The address whole, without its fragment.
std::string Address(const Url& url);

}  // namespace HttpWire

// Reads one answer: its status line and headers, then the body however it is framed (by length, in chunks or up to the
// close), unpacked when it is gzip or deflate. Answers of 1xx before it are passed over.
class HttpAnswerReader {
public:
    enum class State { Head, Body, Done, Failed };

    // `mostBytes` limits the unpacked body. A reader `withoutBody` ends with the head, as the answer to a CONNECT does.
    explicit HttpAnswerReader(int64_t mostBytes, bool withoutBody = false);
    HttpAnswerReader(const HttpAnswerReader&) = delete;
    HttpAnswerReader& operator=(const HttpAnswerReader&) = delete;
    ~HttpAnswerReader();

    // Takes the next bytes. The body, unpacked, is added to `body`, which the caller may empty between reads.
    void Read(std::string_view bytes);
    // The peer closed: that ends a body that runs to the close, if it closed cleanly, and fails any other one not yet
    // whole. A connection that broke off may have cut the body anywhere.
    void Close(bool isClean = true);

    State GetState() const { return state_; }
    bool HasHead() const { return state_ == State::Body || state_ == State::Done; }
    bool IsTooLong() const { return isTooLong_; }
    // Whether the connection can carry another exchange once this answer is done.
    bool KeepsConnection() const;
    // The bytes of the body as sent, and the length that the answer gave them, if it did.
    int64_t BodyBytesRead() const { return bodyBytesRead_; }
    std::optional<int64_t> Length() const { return length_; }

    int status = 0;
    Url::Fields headers;  // by lower-case name
    std::string body;
    std::string error;  // why it failed

private:
    enum class Framing { Length, Chunks, ToClose, None };
    enum class ChunkStep { Size, Data, DataEnd, Trailer };

    void ReadHead(std::string_view& bytes);
    bool TakeHead(std::string_view head);
    void ReadChunks(std::string_view& bytes);
    // Takes bytes of the body as sent; `ends` when they are its last.
    void Unpack(std::string_view bytes, bool ends);
    void Add(std::string_view plain);
    void Fail(std::string why);

    const int64_t mostBytes_;
    const bool withoutBody_;
    State state_ = State::Head;
    std::string pending_;  // a head or a chunk's line not yet whole
    bool closes_ = false, hasExtra_ = false, isTooLong_ = false;
    Framing framing_ = Framing::None;
    ChunkStep chunkStep_ = ChunkStep::Size;
    int64_t chunkLeft_ = 0, bodyBytesRead_ = 0, unpacked_ = 0;
    std::optional<int64_t> length_;
    std::unique_ptr<z_stream_s> packing_;  // for a gzip or deflate body
    bool unpacking_ = false, unpackEnded_ = false;
};
