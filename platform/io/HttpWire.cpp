/*
 * Builds the text of an HTTP/1.1 request, and reads the answer as a state machine fed with pieces
 * of any size. Read hands each piece to the step that state_ names: ReadHead gathers the head,
 * TakeHead picks framing and unpacking from it, and body bytes then pass through Unpack and Add
 * into body, by way of ReadChunks when chunked. The steps take what they use off the front of the
 * view, so one piece may hold both head and body. Unpack can end in Fail, so its callers look at
 * state_ again before they move to Done.
 */
#include "platform/io/HttpWire.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>

#include "platform/data/Text.h"

namespace {

// These bound what pending_ may gather while the end of a head or of a chunk's line has not come.
constexpr size_t kMostHeadBytes = 64 << 10, kMostLineBytes = 8 << 10;
constexpr size_t kUnpackStep = 16 << 10;
constexpr const char* kEndedEarly = "The answer ended early";

// Any scheme other than "https" counts as having port 80.
bool IsDefaultPort(const Url& url) {
    return url.port == (url.scheme == "https" ? 443 : 80);
}

// The value of a header that lists words, such as "gzip" or "keep-alive, close", in lower case.
bool Lists(const std::string* value, std::string_view word) {
    // A header that was not sent lists nothing, so callers can pass the result of Find unchecked.
    if (!value) return false;
    for (const std::string& item : Text::Split(Text::ToLower(*value), ','))
        if (Text::Trim(item, " \t") == word) return true;
    return false;
}

// The whole text must be one number: "12a", "" and a value too large for int64_t all give nullopt,
// and so does a negative one.
std::optional<int64_t> ParseNumber(std::string_view text, int base) {
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

}  // namespace

std::string HttpWire::Authority(const Url& url, bool withDefaultPort) {
    // Only an IPv6 address has a colon in its host. The brackets keep its colons apart from the
    // port's: "::1" with port 8080 gives "[::1]:8080".
    std::string host = Text::Contains(url.host, ":") ? '[' + url.host + ']' : url.host;
    return withDefaultPort || !IsDefaultPort(url) ? host + ':' + std::to_string(url.port) : host;
}

std::string HttpWire::Target(const Url& url) {
    // The slash stands in before the query is added, so an empty path with the query "a=1" gives
    // "/?a=1".
    std::string target = url.path.empty() ? "/" : url.path;
    return url.query.empty() ? target : target + '?' + url.query;
}

std::string HttpWire::Address(const Url& url) {
    return url.scheme + "://" + Authority(url) + Target(url);
}

std::string HttpWire::RequestText(std::string_view method, const Url& url, std::string_view target,
                                  const Url::Fields& headers, std::string_view body) {
    // The body goes out only with a POST; for other methods it is left out, along with the headers
    // that describe it.
    const bool posts = method == "POST";
    Url::Fields all{{"Host", Authority(url)}, {"User-Agent", "Amberwick/" AMBERWICK_VERSION}};
    if (method != "CONNECT") {
        all.Set("Accept", "*/*");
        // Keep this in step with TakeHead, which fails an answer packed in a way that it does not
        // know.
        all.Set("Accept-Encoding", "gzip, deflate");
    }
    if (posts) {
        all.Set("Content-Type", "application/x-www-form-urlencoded");
        all.Set("Content-Length", std::to_string(body.size()));
    }
    for (const auto& [name, value] : headers) {
        // The length comes from the body alone. A caller's own figure could disagree with it and
        // leave the peer waiting, or reading too little.
        if (Text::EqualsIgnoreCase(name, "Content-Length")) continue;
        // Header names match in any case, so the spelling already in the list is used: a caller's
        // "accept" replaces the value of "Accept" instead of adding a second header.
        std::string same = name;
        for (const auto& [known, _] : all)
            if (Text::EqualsIgnoreCase(known, name)) same = known;
        if (value.empty()) {
            all.erase(same);
        } else {
            all.Set(same, value);
        }
    }
    std::string text = std::string(method) + ' ' + std::string(target) + " HTTP/1.1\r\n";
    for (const auto& [name, value] : all) text += name + ": " + value + "\r\n";
    return text + "\r\n" + std::string(posts ? body : "");
}

HttpAnswerReader::HttpAnswerReader(int64_t mostBytes, bool withoutBody)
    : mostBytes_(mostBytes), withoutBody_(withoutBody) {}

HttpAnswerReader::~HttpAnswerReader() {
    // zlib holds buffers of its own, which freeing the z_stream alone would leak.
    if (packing_) inflateEnd(packing_.get());
}

bool HttpAnswerReader::KeepsConnection() const {
    // The next answer must start exactly where this one stopped. Bytes past the end, or a body
    // that only the close can end, rule that out.
    return state_ == State::Done && !closes_ && !hasExtra_ && framing_ != Framing::ToClose;
}

void HttpAnswerReader::Read(std::string_view bytes) {
    while (!bytes.empty()) {
        switch (state_) {
            case State::Head: ReadHead(bytes); break;
            case State::Body:
                if (framing_ == Framing::Chunks) {
                    ReadChunks(bytes);
                } else {
                    size_t size = bytes.size();
                    // Bytes past the stated length stay in the view, and the next turn of the loop
                    // meets them in Done, where they set hasExtra_.
                    if (framing_ == Framing::Length) size = std::min<int64_t>(size, *length_ - bodyBytesRead_);
                    bodyBytesRead_ += static_cast<int64_t>(size);
                    const bool ends = framing_ == Framing::Length && bodyBytesRead_ == *length_;
                    Unpack(bytes.substr(0, size), ends);
                    bytes.remove_prefix(size);
                    if (ends && state_ == State::Body) state_ = State::Done;
                }
                break;
            case State::Done: hasExtra_ = true; return;
            case State::Failed: return;
        }
    }
}

void HttpAnswerReader::Close(bool isClean) {
    if (state_ == State::Body && framing_ == Framing::ToClose && isClean) {
        // No more bytes will come, so this call only checks that a packed body reached its end.
        Unpack({}, true);
        if (state_ == State::Body) state_ = State::Done;
    } else if (state_ == State::Head || state_ == State::Body) {
        Fail(kEndedEarly);
    }
}

void HttpAnswerReader::ReadHead(std::string_view& bytes) {
    // Only the bytes up to the head's end are taken: what follows is the body.
    const size_t before = pending_.size();
    // The four spare bytes leave room for the blank line after a head of the greatest size. With
    // 65,530 bytes held, at most 10 more are taken.
    pending_.append(bytes.substr(0, kMostHeadBytes + 4 - std::min(before, kMostHeadBytes)));
    size_t end = pending_.find("\r\n\r\n");
    size_t endSize = 4;
    // npos is the largest size_t, so the comparison picks whichever ending comes first, and also
    // works when one or both are absent.
    if (size_t bare = pending_.find("\n\n"); bare < end) end = bare, endSize = 2;
    if (end == std::string::npos) {
        if (pending_.size() > kMostHeadBytes) return Fail("The answer's head is too long");
        // Below the limit, the cap above cut nothing off, so pending_ already holds the whole
        // piece.
        bytes = {};
        return;
    }
    // The ending may straddle two pieces. If 100 held bytes end in "\r\n\r" and "\n" comes next,
    // end is 97 and 97 + 4 - 100 takes one byte.
    bytes.remove_prefix(end + endSize - before);
    std::string head = std::exchange(pending_, {});
    head.resize(end);
    if (!TakeHead(head)) return;
    // A body of length 0 brings no bytes for Read to act on, so it has to be finished here.
    if (state_ == State::Body && framing_ == Framing::Length && *length_ == 0) {
        Unpack({}, true);
        if (state_ == State::Body) state_ = State::Done;
    }
}

bool HttpAnswerReader::TakeHead(std::string_view head) {
    std::vector<std::string> lines = Text::Split(Text::Replace(head, "\r\n", "\n"), '\n');
    const std::string& first = lines.front();
    // In "HTTP/1.1 200 OK" the blank is at index 8 and the code at 9 to 11. The size check comes
    // first and keeps these indexes in range.
    std::optional<int64_t> code = first.size() >= 12 && first.starts_with("HTTP/1.") && first[8] == ' '
                                      ? ParseNumber(std::string_view(first).substr(9, 3), 10)
                                      : std::nullopt;
    if (!code || *code < 100 || *code > 999 || (first.size() > 12 && first[12] != ' ')) {
        Fail("The answer is not HTTP");
        return false;
    }
    status = static_cast<int>(*code);
    headers = {};
    for (size_t at = 1; at < lines.size(); ++at) {
        size_t colon = lines[at].find(':');
        if (colon == std::string::npos) continue;
        headers.Set(Text::ToLower(Text::Trim(lines[at].substr(0, colon), " \t")),
                    Text::Trim(lines[at].substr(colon + 1), " \t"));
    }
    // An interim answer, such as 100 Continue: the real one follows.
    if (status < 200 && !withoutBody_) {
        // state_ is still Head, so Read goes on to the next head, whose headers replace these.
        status = 0;
        return true;
    }
    closes_ = first.starts_with("HTTP/1.0") || Lists(headers.Find("connection"), "close");
    state_ = State::Body;
    // These answers have no body whatever their headers say, so this comes before any look at
    // length or packing.
    if (withoutBody_ || status == 204 || status == 304) {
        framing_ = Framing::None;
        state_ = State::Done;
        return true;
    }
    if (const std::string* coding = headers.Find("content-encoding")) {
        std::string name = Text::ToLower(Text::Trim(*coding, " \t"));
        if (name == "gzip" || name == "x-gzip" || name == "deflate") {
            packing_ = std::make_unique<z_stream>();
            // Reads a gzip or a zlib stream, whichever it finds.
            constexpr int kEitherWrapping = 15 + 32;
            if (inflateInit2(packing_.get(), kEitherWrapping) != Z_OK) {
                // inflateEnd must not run on a stream that was never set up, and the destructor
                // calls it whenever packing_ is set.
                packing_.reset();
                Fail("Cannot unpack the answer");
                return false;
            }
        } else if (!name.empty() && name != "identity") {
            Fail("The answer is packed in an unknown way: " + name);
            return false;
        }
    }
    // Chunks take precedence: a content-length sent beside them is not read.
    if (Lists(headers.Find("transfer-encoding"), "chunked")) {
        framing_ = Framing::Chunks;
    } else if (const std::string* length = headers.Find("content-length")) {
        length_ = ParseNumber(*length, 10);
        if (!length_) {
            Fail("The answer's length is malformed");
            return false;
        }
        framing_ = Framing::Length;
        // The length of a packed body is its packed size, so there the limit is left to Add, which
        // counts unpacked bytes.
        if (!packing_ && *length_ > mostBytes_) {
            isTooLong_ = true;
            Fail(HttpWire::kTooLong);
            return false;
        }
    } else {
        framing_ = Framing::ToClose;
    }
    return true;
}

void HttpAnswerReader::ReadChunks(std::string_view& bytes) {
    // Takes the next line of the framing, or all the bytes if it is not yet whole.
    auto line = [&]() -> std::optional<std::string> {
        size_t end = bytes.find('\n');
        pending_.append(bytes.substr(0, end == std::string_view::npos ? bytes.size() : end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // This also catches a line that never ends, since pending_ grows with each piece.
        if (pending_.size() > kMostLineBytes) {
            Fail("The answer's chunk size is malformed");
            return std::nullopt;
        }
        if (end == std::string_view::npos) return std::nullopt;
        std::string whole = std::exchange(pending_, {});
        if (whole.ends_with('\r')) whole.pop_back();
        return whole;
    };
    while (!bytes.empty() && state_ == State::Body) {
        switch (chunkStep_) {
            case ChunkStep::Size:
                if (std::optional<std::string> size = line()) {
                    // Extensions after a ";" are passed over.
                    std::string digits = Text::Trim(size->substr(0, size->find(';')), " \t");
                    // Fifteen hex digits are 60 bits and always fit in int64_t. "1A;name=x" is cut
                    // to "1A" and gives 26.
                    std::optional<int64_t> count = digits.size() <= 15 ? ParseNumber(digits, 16) : std::nullopt;
                    if (!count) return Fail("The answer's chunk size is malformed");
                    chunkLeft_ = *count;
                    chunkStep_ = chunkLeft_ > 0 ? ChunkStep::Data : ChunkStep::Trailer;
                }
                break;
            case ChunkStep::Data: {
                size_t size = std::min<int64_t>(chunkLeft_, std::ssize(bytes));
                chunkLeft_ -= static_cast<int64_t>(size);
                bodyBytesRead_ += static_cast<int64_t>(size);
                Unpack(bytes.substr(0, size), false);
                bytes.remove_prefix(size);
                if (chunkLeft_ == 0) chunkStep_ = ChunkStep::DataEnd;
                break;
            }
            case ChunkStep::DataEnd:
                if (std::optional<std::string> end = line()) {
                    if (!end->empty()) return Fail("The answer's chunk is longer than its size");
                    chunkStep_ = ChunkStep::Size;
                }
                break;
            case ChunkStep::Trailer:
                // Trailer fields are read and dropped; the empty line after them ends the body.
                if (std::optional<std::string> trailer = line(); trailer && trailer->empty()) {
                    Unpack({}, true);
                    if (state_ == State::Body) state_ = State::Done;
                }
                break;
        }
    }
}

void HttpAnswerReader::Unpack(std::string_view bytes, bool ends) {
    if (state_ == State::Failed) return;
    if (!packing_) {
        Add(bytes);
        return;
    }
    // Stays set once any byte has come, so that the check at the end can tell a cut body from an
    // empty one.
    unpacking_ = unpacking_ || !bytes.empty();
    z_stream& zip = *packing_;
    zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zip.avail_in = static_cast<uInt>(bytes.size());
    char out[kUnpackStep];
    // A full buffer may leave more in the unpacker, with no input left.
    for (bool full = true; !unpackEnded_ && (zip.avail_in > 0 || full);) {
        zip.next_out = reinterpret_cast<Bytef*>(out);
        zip.avail_out = sizeof out;
        int result = inflate(&zip, Z_NO_FLUSH);
        if (result == Z_BUF_ERROR) break;  // nothing more to do until more comes
        if (result != Z_OK && result != Z_STREAM_END) return Fail("The answer's packed body is malformed");
        Add({out, sizeof out - zip.avail_out});
        if (state_ == State::Failed) return;
        unpackEnded_ = result == Z_STREAM_END;
        // 40,000 unpacked bytes come out as 16,384, 16,384 and 7,232; the last pass does not fill
        // the buffer, so the loop can stop.
        full = zip.avail_out == 0;
    }
    // An empty body is not packed at all.
    if (ends && unpacking_ && !unpackEnded_) Fail("The answer's packed body is cut short");
}

void HttpAnswerReader::Add(std::string_view plain) {
    // Counted apart from body.size(), because the caller may empty body between reads. Exactly
    // mostBytes_ is still allowed.
    unpacked_ += std::ssize(plain);
    if (unpacked_ > mostBytes_) {
        isTooLong_ = true;
        return Fail(HttpWire::kTooLong);
    }
    body.append(plain);
}

void HttpAnswerReader::Fail(std::string why) {
    // The first reason is kept; later failures do not overwrite it.
    if (state_ == State::Failed) return;
    state_ = State::Failed;
    error = std::move(why);
    body.clear();
}
