/*
 * Works on UTF-8 bytes directly and decodes only where characters matter. Trimming, UTF-16
 * counting and CodePoints all go through Next, so they agree on how malformed bytes are read: each
 * bad byte is one U+FFFD. The private helpers work on views into the caller's text, and the public
 * functions copy the result into a string. Number parsing and printing use from_chars and
 * to_chars, while changes of case go through QString.
 */
#include "platform/data/Text.h"

#include <charconv>
#include <cmath>

#include "platform/data/QtText.h"

namespace Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD, kLastCodePoint = 0x10FFFF;

// Surrogates are halves of a UTF-16 pair and may not stand alone in UTF-8, so they are refused
// like values past the end of Unicode.
bool IsValid(char32_t codePoint) {
    return codePoint <= kLastCodePoint && !QChar::isSurrogate(codePoint);
}

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads the code point at `position` and steps past it; a bad byte is stepped past alone.
char32_t Next(std::string_view text, size_t& position) {
    auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    // The number of bytes that should follow the lead. A stray continuation byte also gets 1 here,
    // but the next line refuses it.
    size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead >= 0xF8 || position + following > text.size()) return kReplacement;
    // Keeps the payload bits of the lead: with two bytes following the mask is 0x0F, so E2 82 AC
    // starts with 2 and grows to 0x82 and then 0x20AC.
    char32_t codePoint = lead & (0x3F >> following);
    for (char byte : text.substr(position, following)) {
        if (!IsContinuation(byte)) return kReplacement;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // The least code point that needs each length. Anything smaller is an overlong form, such as
    // C0 80 for zero, and counts as malformed.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < kLeast[following] || !IsValid(codePoint)) return kReplacement;
    // Only a complete, valid character moves past its following bytes. On failure they are read
    // again, one by one.
    position += following;
    return codePoint;
}

// Code points above U+FFFF take a surrogate pair in UTF-16.
int Utf16Units(char32_t codePoint) {
    return QChar::requiresSurrogates(codePoint) ? 2 : 1;
}

// Searching for the encoded character compares whole characters, since no UTF-8 character's bytes
// occur inside another's.
bool IsTrimmed(char32_t codePoint, std::string_view characters) {
    return characters.empty() ? QChar::isSpace(codePoint) : Contains(characters, FromCodePoint(codePoint));
}

std::string_view WithoutStart(std::string_view text, std::string_view characters) {
    // `next` goes back to 0 each round because remove_prefix moves the start of the view.
    for (size_t next = 0; !text.empty() && IsTrimmed(Next(text, next), characters); next = 0) text.remove_prefix(next);
    return text;
}

// Steps back over continuation bytes to a possible lead and decodes from there. The character must
// reach exactly to the end: in "a" followed by a stray 0x80, Next reads only the "a", and trimming
// stops.
std::string_view WithoutEnd(std::string_view text, std::string_view characters) {
    while (!text.empty()) {
        size_t last = text.size() - 1;
        while (last > 0 && IsContinuation(text[last])) --last;
        size_t next = last;
        if (!IsTrimmed(Next(text, next), characters) || next != text.size()) break;
        text = text.substr(0, last);
    }
    return text;
}

// The whole trimmed text must be the number: "12x", an empty text and a value out of range all
// give nothing.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = WithoutEnd(WithoutStart(text, {}), {});
    // from_chars knows no plus sign, so it is removed here. "+-5" keeps its plus and so fails,
    // where removing it would let the text pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // For floating point, from_chars also accepts "inf" and "nan"; isfinite turns them away.
    // `number` has no value until the error check has passed, so that check must come first.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
Number Parse(std::string_view text) {
    if (auto number = TryParse<Number>(text)) return *number;
    // Quotes the text as it was given, before trimming.
    throw FormatError("Not a valid number: \"" + std::string(text) + '"');
}

// Sizes from 1e-5 up to but not including 1e15 are written plainly, others with an exponent: 1e15
// gives "1e+15". That range also keeps plain output well within the buffer.
template <class Number>
std::string Shortest(Number value) {
    Number size = std::abs(value);
    bool plain = size == 0 || (size >= 1e-5 && size < 1e15);
    char digits[64];
    auto style = plain ? std::chars_format::fixed : std::chars_format::scientific;
    // A zero is written from its absolute value, so that negative zero gives "0" and not "-0".
    return {digits, std::to_chars(digits, std::end(digits), size == 0 ? size : value, style).ptr};
}

// Width counts UTF-16 units, as Utf16Length does. A text that is already wide enough gets no
// filling and is never cut.
std::string Filling(std::string_view text, int width, char fill) {
    return std::string(std::max(0, width - Utf16Length(text)), fill);
}

}  // namespace

// Separators are taken from the left without overlap: "aaa" split at "aa" gives "" and "a". An
// empty separator would match forever without advancing, so it leaves the text in one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t found; !separator.empty() && (found = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // The view points at the parameter, which is enough because the pieces are copies made before
    // this returns.
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(WithoutStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(WithoutStart(text, characters));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(WithoutEnd(text, characters));
}

bool IsBlank(std::string_view text) {
    return WithoutStart(text, {}).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

// What is put in is not searched again, so `to` may contain `from`. An empty `from` leaves the
// text as it is, because Split then gives one piece.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return ToQString(text).toLower().toStdString();
}

// The result can be longer than the text: "ß" becomes "SS".
std::string ToUpper(std::string_view text) {
    return ToQString(text).toUpper().toStdString();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return Filling(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Filling(text, width, fill);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParse<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

int64_t ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FromNumber(float value) {
    return Shortest(value);
}

std::string FromNumber(double value) {
    return Shortest(value);
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (size_t position = 0; position < text.size();) length += Utf16Units(Next(text, position));
    return length;
}

// Walks the text keeping `unit` as the UTF-16 position, and copies each character that lies wholly
// in the range. In "a😀b" the emoji covers units 1 and 2, so start 2 and length 2 give "b", while
// start 0 and length 2 give "a". The original bytes are copied, so malformed ones come through
// unchanged.
std::string Utf16Substring(std::string_view text, int start, int length) {
    std::string part;
    // 64 bits, because a start above 0 plus the default length would overflow an int.
    int64_t unit = 0, end = int64_t{start} + length;
    for (size_t position = 0; position < text.size() && unit < end;) {
        size_t from = position;
        // Taken before `unit` moves on: the character has to begin inside the range as well as end
        // there.
        bool started = unit >= start;
        unit += Utf16Units(Next(text, position));
        if (started && unit <= end) part += text.substr(from, position - from);
    }
    return part;
}

std::u32string CodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t position = 0; position < text.size();) codePoints += Next(text, position);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) text += FromCodePoint(codePoint);
    return text;
}

std::string FromCodePoint(char32_t codePoint) {
    if (!IsValid(codePoint)) codePoint = kReplacement;
    // Each limit passed adds one continuation byte: U+20AC passes two, so it becomes the lead E2
    // and then 82 and AC.
    int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes(1, static_cast<char>(kLead[following] | codePoint >> 6 * following));
    while (following-- > 0) bytes += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
    return bytes;
}

}  // namespace Text
