#include "platform/data/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <system_error>

#include "platform/data/Text.h"

namespace Encoding {
namespace {

const char* SystemName(Charset charset) {
    // Files that call themselves Shift_JIS are in practice its superset, code page 932.
    constexpr const char* kNames[] = {"UTF-8", "UTF-16LE", "UTF-16BE", "CP932"};
    return kNames[static_cast<int>(charset)];
}

// Where the input cannot be converted, `unit` bytes of it give way to `replacement`.
std::string Convert(std::string_view input, const char* from, const char* to, size_t unit,
                    std::string_view replacement) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::system_error(errno, std::generic_category(), std::string("Cannot convert ") + from + " to " + to);
    }
    std::string output;
    char* next = const_cast<char*>(input.data());
    for (size_t left = input.size(); left > 0;) {
        char buffer[4096];
        char* end = buffer;
        size_t room = sizeof buffer;
        bool stuck = iconv(converter, &next, &left, &end, &room) == static_cast<size_t>(-1) && errno != E2BIG;
        output.append(buffer, end);
        if (stuck) {
            size_t skipped = std::min(unit, left);
            next += skipped;
            left -= skipped;
            output += replacement;
        }
    }
    iconv_close(converter);
    return output;
}

}  // namespace

std::optional<Charset> Named(std::string_view name) {
    static const std::map<std::string, Charset> charsets = {
        {"utf8", Charset::Utf8},     {"utf16", Charset::Utf16},       {"utf16le", Charset::Utf16},
        {"unicode", Charset::Utf16}, {"shiftjis", Charset::ShiftJis}, {"utf16be", Charset::Utf16BigEndian},
        {"sjis", Charset::ShiftJis}, {"cp932", Charset::ShiftJis}};
    std::string key = Text::ToLower(name);
    std::erase_if(key, [](char c) { return c == '-' || c == '_'; });
    auto found = charsets.find(key);
    return found == charsets.end() ? std::nullopt : std::optional(found->second);
}

std::string Decode(std::string_view bytes, Charset charset) {
    if (charset == Charset::Utf8) return Text::FromCodePoints(Text::CodePoints(WithoutBom(bytes)));
    if (charset == Charset::Utf16 && bytes.starts_with("\xFE\xFF")) charset = Charset::Utf16BigEndian;
    size_t unit = charset == Charset::ShiftJis ? 1 : 2;
    return std::string(WithoutBom(Convert(bytes, SystemName(charset), "UTF-8", unit, "\uFFFD")));
}

std::string Encode(std::string_view text, Charset charset) {
    std::u32string codePoints = Text::CodePoints(text);
    std::string_view bytes(reinterpret_cast<const char*>(codePoints.data()), codePoints.size() * sizeof(char32_t));
    return Convert(bytes, "WCHAR_T", SystemName(charset), sizeof(char32_t), "?");
}

bool IsUtf8(std::string_view bytes) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = at + bytes.size();
    while (at < end) {
        if (*at < 0x80) {
            ++at;
            continue;
        }
        // The lead byte gives the length and the range that the first continuation byte may take.
        int length;
        unsigned char low = 0x80, high = 0xBF;
        if (*at >= 0xC2 && *at <= 0xDF)
            length = 2;
        else if (*at >= 0xE0 && *at <= 0xEF)
            length = 3, low = *at == 0xE0 ? 0xA0 : 0x80, high = *at == 0xED ? 0x9F : 0xBF;
        else if (*at >= 0xF0 && *at <= 0xF4)
            length = 4, low = *at == 0xF0 ? 0x90 : 0x80, high = *at == 0xF4 ? 0x8F : 0xBF;
        else
            return false;
        if (end - at < length || at[1] < low || at[1] > high) return false;
        for (int i = 2; i < length; ++i) {
            if (at[i] < 0x80 || at[i] > 0xBF) return false;
        }
        at += length;
    }
    return true;
}

std::string_view WithoutBom(std::string_view utf8) {
    constexpr std::string_view kBom = "\uFEFF";
    return utf8.substr(utf8.starts_with(kBom) ? kBom.size() : 0);
}

}  // namespace Encoding
