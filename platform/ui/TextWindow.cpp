/*
 * Chooses which stretch of a text to show by trying pieces on the label itself, and maps between
 * character positions and points by the same means. Even the const methods therefore write to the
 * label. `PointOf` puts the chosen part back when it is done, and `IndexNear` relies on that.
 */
#include "platform/ui/TextWindow.h"

#include "platform/data/Text.h"
#include "platform/ui/Label.h"

namespace {

/// The first position from `low` at which `holds` does, given that it goes on holding from there; at most `high`.
std::size_t FirstWhere(std::size_t low, std::size_t high, const std::function<bool(std::size_t)>& holds) {
    // The search keeps `holds` false at `low`. From 0 to 10, with the condition true from 7 on, it
    // tests 0, 5, 7 and 6 and returns 7. `high` itself is never tested.
    if (low >= high || holds(low)) return low;
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        (holds(middle) ? high : low) = middle;
    }
    return high;
}

bool IsInWord(char32_t character) {
    return character > U' ' && character < 0x250;
}

}  // namespace

TextWindow::TextWindow(Label& label, std::u32string text, std::size_t first, std::size_t caret, bool wraps)
    : label_(label), text_(std::move(text)), wraps_(wraps) {
    const std::size_t size = text_.size();
    const auto firstToShow = [&](std::size_t to) {
        return FirstWhere(0, to, [&](auto from) { return Fits(from, to); });
    };
    // The start moves left for a caret before it, or when the text's tail leaves room, and right
    // until the caret fits. With 20 characters, room for 8, `first` 5 and the caret at 16, the
    // minimum is 5 but `firstToShow(16)` is 8, so 8 to 16 is shown.
    first_ = std::max(std::min({first, caret, firstToShow(size)}), firstToShow(caret));
    end_ = Fits(first_, size) ? size : FirstWhere(caret, size, [&](auto to) { return !Fits(first_, to + 1); });
    label_.SetText(Part(first_, end_));
    rect_ = label_.TextRect();
}

Vec2 TextWindow::PointOf(std::size_t index) const {
    index = std::clamp(index, first_, end_);
    // The rest of its word decides which line a character is on.
    std::size_t wordEnd = index;
    while (wraps_ && wordEnd < end_ && IsInWord(text_[wordEnd])) ++wordEnd;
    const auto endOf = [&](std::size_t to) {
        label_.SetText(Part(first_, to));
        return label_.Printed().end;
    };
    // Measures to the word's end, then steps back by the width of the rest. A clearly negative
    // result means that the word itself was broken across lines, so the text up to `index` is
    // measured alone.
    Vec2 offset = endOf(wordEnd) - Vec2(label_.Measure(Part(index, wordEnd)).x, 0);
    if (offset.x < -2) offset = endOf(index);

    label_.SetText(Part(first_, end_));
    return {rect_.Left() + offset.x, rect_.Top() - offset.y};
}

std::size_t TextWindow::IndexNear(Vec2 point) const {
    const auto linesBelow = [&](Vec2 at) { return wraps_ ? std::lround((point.y - at.y) / LineHeight()) : 0; };
    const std::size_t after = FirstWhere(first_, end_, [&](std::size_t index) {
        const Vec2 at = PointOf(index);
        return linesBelow(at) > 0 || (linesBelow(at) == 0 && at.x >= point.x);
    });
    if (after == first_) return after;

    // `after` is the first position at or past the point, or the end. With neighbours at 10 and
    // 20, a point at 13 takes the previous one, but only if that lies on the point's line.
    const Vec2 next = PointOf(after);
    const Vec2 previous = PointOf(after - 1);
    const bool isPreviousNearer = linesBelow(next) > 0 || point.x - previous.x < next.x - point.x;
    return linesBelow(previous) == 0 && isPreviousNearer ? after - 1 : after;
}

float TextWindow::LineHeight() const {
    return label_.fontSize * 1.25f + label_.lineSpacing;
}

std::string TextWindow::Part(std::size_t from, std::size_t to) const {
    return Text::FromCodePoints(std::u32string_view(text_).substr(from, to - from));
}

bool TextWindow::Fits(std::size_t from, std::size_t to) const {
    label_.SetText(Part(from, to));
    // A label that shrinks its font to make room counts as too full, just like one that cuts the
    // text.
    const TextBlock& printed = label_.Printed();
    return !printed.isCut && printed.fontSize >= label_.fontSize && (wraps_ || printed.lineCount <= 1);
}
