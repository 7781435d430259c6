/*
 * Converts between a tree of elements and a compact byte form, in which one byte opens an element,
 * 0x03 starts a text that ends at a zero byte, and 0x01 closes the element. An opening byte is 69
 * plus the name's place in _LocalTokens, so BuildTokens must have run for the right version before
 * reading or writing. While reading, _NodeStack holds the open elements, and its last one receives
 * text and children.
 */
#include "engine/model/legacy/TinyBinaryXml.h"

#include <algorithm>

#include "platform/data/Text.h"

namespace ScriptEngine::Legacy {
namespace {

constexpr char kEnd = 0x01;
constexpr char kInlineText = 0x03;
constexpr size_t kFirstLocalToken = 69;
// The length is given because the literal contains a zero byte, where a view made from the pointer
// alone would end.
constexpr std::string_view kHeader("\x03\x01\x11\x00\xFF", 5);
constexpr size_t kSkipLengthOffset = 3;
// Far deeper than any story; without a bound, data that only opens elements would nest until the reader, and
// every walk of the document after it, ran out of stack: a crash on a broken file instead of a failed read.
constexpr size_t kMaxDepth = 64;

}  // namespace

void TinyBinaryXml::BuildTokens(OrmelVer version) {
    const bool isOld = version == OrmelVer::VER_23;
    std::string names =
        "game game_id game_name app_name today_play_max game_type view_name textImage resources image sound "
        "scenarios scenario scenario_no next_no ";
    // The order of the names is the format: adding or moving one shifts every token after it.
    // select_a is 84 in both versions, but select_a_point is 90 after six letters and 92 after
    // eight.
    for (const char* suffix : {" ", "_point ", "_id ", "_next_no "}) {
        for (char letter = 'a'; letter <= (isOld ? 'f' : 'h'); ++letter)
            names += std::string("select_") + letter + suffix;
    }
    names += "select_begin_id texts text text_no text_end text_mode text_backImg ";
    names += isOld ? "text_charImgR text_charImgL text_charImgRB text_charImgLB "
                   : "text_accessory_1 text_charImgL text_charImgR text_accessory_2 ";
    names +=
        "text_voice text_blind text_size text_char_vive text_str_vive text_device_vive text_scroll text_flash "
        "text_text";
    _LocalTokens = Text::Split(names, ' ');
}

void TinyBinaryXml::ClearNodes() {
    Root = {};
    _NodeStack.clear();
}

// The element is left open on the stack, so what is read next becomes its content.
void TinyBinaryXml::CreateRootNode() {
    if (_NodeStack.empty()) Open("game");
}

void TinyBinaryXml::Open(const std::string& name) {
    if (_NodeStack.size() == kMaxDepth) throw XmlError("Elements are nested too deeply");
    if (_NodeStack.empty() && Root) throw XmlError("There is more than one root element");
    _NodeStack.push_back(_NodeStack.empty() ? Root = Xml::Create(name) : _NodeStack.back().Append(name));
}

bool TinyBinaryXml::LoadBinaryXml(Charset charset, std::string_view data) {
    if (data.size() <= kSkipLengthOffset) return false;
    // The byte at offset 3 tells how many more bytes to skip after the five of the header; with 0,
    // reading starts at 5.
    for (size_t at = kHeader.size() + static_cast<uint8_t>(data[kSkipLengthOffset]); at < data.size(); ++at) {
        const size_t token = static_cast<uint8_t>(data[at]);
        if (token == kInlineText) {
            size_t start = at + 1;
            // Text without a closing zero runs to the end of the data. Otherwise at stops on the
            // zero, and the loop steps over it.
            at = std::min(data.find('\0', start), data.size());
            if (!_NodeStack.empty())
                _NodeStack.back().SetInnerText(Encoding::Decode(data.substr(start, at - start), charset));
        } else if (token == kEnd) {
            if (!_NodeStack.empty()) _NodeStack.pop_back();
        } else if (token >= kFirstLocalToken && token < kFirstLocalToken + _LocalTokens.size()) {
            Open(_LocalTokens[token - kFirstLocalToken]);
        }
    }
    return true;
}

std::string TinyBinaryXml::WriteBinaryXml(Charset charset) const {
    std::string bytes(kHeader);
    WriteBytes(Root, charset, bytes);
    return bytes;
}

// Writes depth first. An element whose name is not in the table is left out with everything below
// it, and so is a leaf without text. Text is taken from leaves only.
void TinyBinaryXml::WriteBytes(const Xml& element, Charset charset, std::string& bytes) const {
    const int token = Name2Byte(element.Name());
    const std::vector<Xml> children = element.Children();
    const std::string text = children.empty() ? element.InnerText() : "";
    if (token == 0 || (children.empty() && text.empty())) return;
    bytes += static_cast<char>(token);
    if (!text.empty()) bytes += kInlineText + Encoding::Encode(text, charset) + '\0';
    for (const Xml& child : children) WriteBytes(child, charset, bytes);
    bytes += kEnd;
}

// 0 can stand for an unknown name because real tokens start at 69.
int TinyBinaryXml::Name2Byte(std::string_view name) const {
    auto found = std::ranges::find(_LocalTokens, name);
    return found == _LocalTokens.end() ? 0 : static_cast<int>(kFirstLocalToken + (found - _LocalTokens.begin()));
}

}  // namespace ScriptEngine::Legacy
