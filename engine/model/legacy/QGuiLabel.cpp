/*
 * Draws a string either as one label or as one label per character, with the font size as the step
 * between characters. Show chooses by AreOneByteCharacters and takes the cells from Arrange, which
 * computes places and draws nothing. The flag is static, so one setting holds for every label
 * until CheckOneByteCharacters sets it from another text. AddNewLine stands apart from the flag
 * and only prepares a wrapped string.
 */
#include "engine/model/legacy/QGuiLabel.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/data/Text.h"

namespace ScriptEngine::Legacy {
namespace {

using ImmediateGui::Alignment;

// A plain char may be signed, and then bytes from 0x80 up would be negative and pass the
// comparison without the cast.
bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

}  // namespace

void QGuiLabel::Show(Rect startRect, const std::string& str, const ImmediateGui::Style& style) {
    if (startRect.width == 0 || str.empty()) return;
    if (AreOneByteCharacters) return ImmediateGui::Label(startRect, str, style);
    ImmediateGui::Style cellStyle = style;
    // Arrange has already used the style's alignment for the y of the cells, so it must not be
    // applied again inside each cell.
    cellStyle.alignment = Alignment::UpperLeft;
    for (const Cell& cell : Arrange(startRect, str, style)) ImmediateGui::Label(cell.place, cell.character, cellStyle);
}

std::vector<QGuiLabel::Cell> QGuiLabel::Arrange(Rect startRect, const std::string& str,
                                                const ImmediateGui::Style& style) {
    const float width = style.fontSize;
    const float height = width * 1.2f;
    // A font size of zero gives no columns and a single row instead of a division by zero. At size
    // 20 and width 200, 10 characters fit, and a length of 25 gives 25 / 10 + 1 = 3 rows.
    const int perRow = width > 0 ? static_cast<int>(startRect.width / width) : 0;
    const int rows = (perRow > 0 ? Text::Utf16Length(str) / perRow : 0) + 1;
    const float spare = startRect.height - height * rows;
    float y = startRect.y;
    if (style.alignment == Alignment::MiddleLeft) y -= spare / 2;
    if (style.alignment == Alignment::LowerLeft) y -= spare;

    std::vector<Cell> cells;
    float offset = 0;
    for (char32_t character : Text::CodePoints(str)) {
        if (character == '\r') continue;
        if (character != '\n') {
            cells.push_back({{startRect.x + offset, y, 2 * width, 2 * height}, Text::FromCodePoint(character)});
            offset += width;
        }
        if (character == '\n' || offset > startRect.width) {
            offset = 0;
            y += height;
        }
    }
    return cells;
}

bool QGuiLabel::CheckOneByteCharacters(const std::string& input) {
    const int length = Text::Utf16Length(input);
    if (length < 3) return AreOneByteCharacters;
    auto isOneByte = [](char c) { return c != 0 && IsAscii(c); };
    auto run = std::ranges::find_if(input, isOneByte);
    // An ASCII byte is one UTF-16 unit, so the two lengths compare directly: of 20 units, more
    // than 18 must be in the run. Only the first run counts.
    return AreOneByteCharacters = std::find_if_not(run, input.end(), isOneByte) - run > 0.9 * length;
}

std::string QGuiLabel::AddNewLine(Rect startRect, const std::string& input, const ImmediateGui::Style& style) {
    const float limit = startRect.width / style.fontSize * 2;
    std::string text;
    // Cancels the space counted before each word, so the first word is measured by its own length.
    int lineLength = -1;
    for (const std::string& word : Text::Split(input, ' ')) {
        const int length = Text::Utf16Length(word);
        if (limit <= lineLength + length + 1) text += '\n';
        const bool startsLine = text.empty() || text.ends_with('\n');
        text += startsLine ? word : ' ' + word;
        lineLength = startsLine ? length : lineLength + length + 1;
    }
    Log::Singleton().Info(text);
    // Done after wrapping, so the dropped characters still counted towards the line lengths.
    std::erase_if(text, [](char c) { return !IsAscii(c); });
    return text;
}

}  // namespace ScriptEngine::Legacy
