// Json::Parse, in a file of its own because the parser's templates are slow to compile.
#include <boost/json/basic_parser_impl.hpp>

#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/data/Text.h"

namespace {

constexpr size_t kMaxDepth = 128;

// Builds the value straight from the parser's events. Finished values and keys wait on stacks until their container
// ends.
class Builder {
    using Piece = boost::json::string_view;
    using Error = boost::json::error_code;

public:
    static constexpr size_t max_object_size = SIZE_MAX, max_array_size = SIZE_MAX, max_key_size = SIZE_MAX,
                            max_string_size = SIZE_MAX;

    Json TakeResult() { return std::move(values_.back()); }

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_comment_part(Piece, Error&) { return true; }
    bool on_comment(Piece, Error&) { return true; }

    bool on_array_begin(Error&) { return true; }
    bool on_array_end(size_t count, Error&) {
        Json::ItemList items(std::move_iterator(values_.end() - count), std::move_iterator(values_.end()));
        values_.resize(values_.size() - count);
        return Push(std::move(items));
    }

    bool on_object_begin(Error&) { return true; }
    bool on_object_end(size_t count, Error&) {
        Json::MemberMap members;
        members.reserve(count);
        for (size_t left = count; left > 0; --left) {
            members.Set(std::move(*(keys_.end() - left)), std::move(*(values_.end() - left)));
        }
        keys_.resize(keys_.size() - count);
        values_.resize(values_.size() - count);
        return Push(std::move(members));
    }

    bool on_key_part(Piece piece, size_t, Error&) { return Collect(piece); }
    bool on_key(Piece piece, size_t, Error&) {
        keys_.push_back(Finish(piece));
        return true;
    }
    bool on_string_part(Piece piece, size_t, Error&) { return Collect(piece); }
    bool on_string(Piece piece, size_t, Error&) { return Push(Finish(piece)); }

    bool on_number_part(Piece piece, Error&) { return Collect(piece); }
    bool on_int64(int64_t number, Piece, Error&) {
        pending_.clear();
        return Push(number);
    }
    bool on_uint64(uint64_t number, Piece piece, Error& error) {
        return on_double(static_cast<double>(number), piece, error);
    }
    // The parser's own conversion can be off in the last digit.
    bool on_double(double number, Piece piece, Error&) {
        return Push(Text::TryParseDouble(Finish(piece)).value_or(number));
    }
    bool on_bool(bool flag, Error&) { return Push(flag); }
    bool on_null(Error&) { return Push(nullptr); }

private:
    bool Push(Json value) {
        values_.push_back(std::move(value));
        return true;
    }
    bool Collect(Piece piece) {
        pending_.append(piece.data(), piece.size());
        return true;
    }
    std::string Finish(Piece last) {
        Collect(last);
        return std::exchange(pending_, {});
    }

    std::vector<Json> values_;
    std::vector<std::string> keys_;
    std::string pending_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    text = Encoding::WithoutBom(text);
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    options.allow_invalid_utf8 = true;  // whatever Dump wrote must read back
    boost::json::basic_parser<Builder> parser(options);
    boost::json::error_code error;
    size_t used = parser.write_some(false, text.data(), text.size(), error);
    if (!error && used < text.size()) error = boost::json::error::extra_data;
    if (error) {
        auto line = 1 + std::ranges::count(text.substr(0, used), '\n');
        throw JsonError("bad JSON on line " + std::to_string(line) + ": " + error.message());
    }
    return parser.handler().TakeResult();
}
