/*
 * Turns a string into placed glyph runs and paints them. A `TextBlock` hands itself to a
 * `Typesetter`, which parses the text into styled spans, breaks it into lines, shrinks it if the
 * format allows, adds an ellipsis if asked, and writes the pieces into `block.lines`. `PaintText`
 * replays those pieces without laying anything out again. Spans and lines share one set of
 * offsets, counted in the UTF-16 units of `text_`.
 */
#include "platform/backend/TextLines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <numbers>

#include "platform/backend/QtApp.h"
#include "platform/backend/QtColor.h"
#include "platform/draw/TypedText.h"

namespace {

constexpr float kLineHeight = 1.25f;
// Stands for no limit, both for a line's width and for the visible height without a clip.
constexpr qreal kEndless = 1e6;
constexpr const char* kEmojiFont = "Noto Color Emoji";
constexpr QChar kEllipsis(0x2026);

struct Face {
    std::string_view suffix;
    QFont::Weight weight;
    bool isItalic = false;
};

constexpr Face kFaces[] = {{"", QFont::Normal},
                           {"-medium", QFont::Medium},
                           {"-semibold", QFont::DemiBold},
                           {"-bold", QFont::Bold},
                           {"-italic", QFont::Normal, true}};

// Splits the name at its first hyphen: "serif-bold" is the family "serif" with the suffix "-bold",
// and a bare "-bold" is sans. Suffixes must match whole, so "sans-bold-italic" finds nothing.
std::optional<QFont> FindFont(std::string_view name) {
    const std::string_view family = name.substr(0, name.find('-'));
    const Face* face = std::ranges::find(kFaces, name.substr(family.size()), &Face::suffix);
    if (face == std::end(kFaces)) return std::nullopt;

    QStringList families;
    if (family == "sans" || family.empty()) families = {"Inter", "Noto Sans CJK JP"};
    if (family == "serif") families = {"Noto Serif", "Noto Serif CJK JP"};
    if (family == "mono") families = {"Noto Sans Mono CJK JP"};
    if (families.isEmpty()) return std::nullopt;

    EnsureQtApp();
    // The emoji font comes last, so it serves only characters that the families before it lack.
    // The size is left unset for `FontOf` to fill in.
    QFont font(families << kEmojiFont, -1, face->weight, face->isItalic);
    // Unhinted text measures the same at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

const QFont& FontOf(const std::string& name, int size) {
    // Never freed, so no font is destroyed while the program exits. Map entries don't move, which
    // keeps the returned references valid.
    static auto& fonts = *new std::map<std::pair<std::string, int>, QFont>;
    const auto found = fonts.find({name, size});
    if (found != fonts.end()) return found->second;
    std::optional<QFont> font = FindFont(name);
    // An unknown name gets the plain sans font, cached under the name that was asked for.
    if (!font) font = FindFont("sans");
    font->setPixelSize(size);
    return fonts.emplace(std::pair(name, size), *font).first->second;
}

/// Breaks one text into lines, at one font size after another.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextFormat& format) : format_(format) {
        for (TextRun& run : format.useMarkup ? Markup::Parse(text) : std::vector{TextRun{Markup::AsTyped(text)}}) {
            const int start = int(text_.size());
            // Line separators force breaks inside a single layout. Dropping the carriage return
            // makes "\r\n" one break and not two.
            text_ += QString::fromStdString(run.text).remove('\r').replace('\n', QChar::LineSeparator);
            spans_.push_back({start, int(text_.size()), std::move(run)});
        }
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
    }

    // Each pass judges the lines of the pass before. From size 40 the steps are 38, 36, 34, 32,
    // 30: a broken word stops counting at 30, as 30 * 4 is not above 120, while a cut text goes on
    // down to 20.
    void Fill(TextBlock& block) {
        const int fullSize = std::max(format_.fontSize, 1);
        Break(fullSize);
        // A word is broken in two only once shrinking by a quarter has not helped.
        while (format_.shrinks && size_ > (fullSize + 1) / 2 &&
               (IsCut() || IsTooTall() || (BreaksWord() && size_ * 4 > fullSize * 3))) {
            Break(size_ - 1 - size_ / 32);
        }
        // Noted before the ellipsis shortens the text, after which the layout may no longer look
        // cut.
        block.isCut = IsCut();
        if (block.isCut && format_.hasEllipsis) EndWithEllipsis();
        Place(block);
    }

private:
    struct Span {
        int start, end;
        TextRun style;
    };

    float LineHeight() const { return std::round(size_ * kLineHeight); }
    // At least 1, since a strongly negative spacing would otherwise make `MostLines` divide by
    // zero or less.
    float LineStep() const { return std::max(LineHeight() + format_.lineSpacing, 1.0f); }

    // With size 20, no spacing and a height of 70, the step is 25 and (70 - 20) / 25 gives 2, so 3
    // lines fit. One line is allowed even where none fits.
    int MostLines() const {
        const int lines = format_.maxLines > 0 ? format_.maxLines : INT_MAX - 1;
        if (format_.maxHeight <= 0) return lines;
        // The last line needs room for its letters only, not for the air around them.
        return std::clamp(1 + int((format_.maxHeight - size_) / LineStep()), 1, lines);
    }

    bool IsCut() const { return layout_.lineCount() > MostLines(); }
    // `MostLines` never goes below one, so a single line that is too high has to be noticed here.
    bool IsTooTall() const { return format_.maxHeight > 0 && size_ > format_.maxHeight; }

    bool BreaksWord() const {
        // Scripts after Cyrillic in Qt's order don't count, among them Chinese and Japanese, where
        // a line may end between two letters.
        const auto isInWord = [](QChar c) { return c.isLetterOrNumber() && c.script() <= QChar::Script_Cyrillic; };
        for (int i = 1; i < layout_.lineCount(); ++i) {
            const int start = layout_.lineAt(i).textStart();
            if (start < text_.size() && isInWord(text_[start - 1]) && isInWord(text_[start])) return true;
        }
        return false;
    }

    // Only weight and slant change the glyphs' shapes. Colour, underline and strike stay in the
    // spans until `AddPieces`.
    QList<QTextLayout::FormatRange> StyledRanges() const {
        QList<QTextLayout::FormatRange> ranges;
        for (const auto& [start, end, style] : spans_) {
            QTextCharFormat look;
            if (style.isBold) look.setFontWeight(QFont::Bold);
            if (style.isItalic) look.setFontItalic(true);
            if (!look.isEmpty()) ranges.append({start, end - start, look});
        }
        return ranges;
    }

    /// Makes one line more than is allowed, at most.
    void Break(int size) {
        // Set before the loop below, because `IsCut` works out the allowed lines from it.
        size_ = size;
        // A copy, so that the letter spacing doesn't get into the shared cache.
        QFont font = FontOf(format_.font, size);
        if (format_.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, format_.letterSpacing);
        layout_.setFont(font);
        layout_.setText(text_);
        layout_.setFormats(StyledRanges());
        layout_.beginLayout();
        while (!IsCut()) {
            QTextLine line = layout_.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(format_.maxWidth > 0 ? format_.maxWidth : kEndless);
        }
        layout_.endLayout();
    }

    // Needs a cut layout. It ends the text at the last allowed line, swaps trailing spaces for the
    // ellipsis and breaks again, giving up one more character each time until the result fits.
    void EndWithEllipsis() {
        const QTextLine last = layout_.lineAt(MostLines() - 1);
        const int start = last.textStart();
        int end = start + last.textLength();
        do {
            while (end > start && text_[end - 1].isSpace()) --end;
            // Asked while the layout still holds the text that `end` refers to. It steps over
            // whole characters, so a surrogate pair is not split.
            const int shorter = layout_.previousCursorPosition(end);
            text_ = text_.left(end) + kEllipsis;
            // Drops spans that begin after the last kept character, then stretches the last one
            // over the ellipsis. With spans 0-5 and 5-9 and `end` at 5, the first remains and
            // becomes 0-6. A span starting at 0 always stays, so `back()` has something to return.
            std::erase_if(spans_, [&](const Span& span) { return span.start > std::max(end - 1, 0); });
            spans_.back().end = end + 1;
            Break(size_);
            // Only the ellipsis is left on the line, so there is nothing more to give up.
            if (end <= start) break;
            end = shorter;
        } while (IsCut());
    }

    void Place(TextBlock& block) {
        block.fontSize = size_;
        // Leaves out the surplus line that `Break` makes to show a cut.
        block.lineCount = std::min(layout_.lineCount(), MostLines());
        qreal width = 0;
        for (int i = 0; i < block.lineCount; ++i) width = std::max(width, layout_.lineAt(i).naturalTextWidth());
        block.size = {std::ceil(width), std::ceil(LineHeight() + (block.lineCount - 1) * LineStep())};

        const QFontMetricsF metrics(layout_.font());
        const qreal share = format_.align == TextAlign::Right ? 1 : format_.align == TextAlign::Center ? 0.5 : 0;
        for (int i = 0; i < block.lineCount; ++i) {
            QTextLine line = layout_.lineAt(i);
            const float middle = i * LineStep() + LineHeight() / 2;
            // Centres the main font's ascent and descent on the line's middle: with 16, 4 and a
            // middle of 10 the baseline is 16. A taller fallback font in one line therefore
            // doesn't shift its baseline.
            const qreal baseline = std::round(middle + (metrics.ascent() - metrics.descent()) / 2);
            line.setPosition({(block.size.x - line.naturalTextWidth()) * share, baseline - line.ascent()});
            AddPieces(line, middle, *block.lines);
            block.end = {line.cursorToX(line.textStart() + line.textLength()), middle};
        }
    }

    void AddPieces(const QTextLine& line, float middle, TextBlock::Lines& lines) const {
        for (const Span& span : spans_) {
            const int start = std::max(span.start, line.textStart());
            const int end = std::min(span.end, line.textStart() + line.textLength());
            if (start >= end) continue;
            for (const QGlyphRun& glyphs : line.glyphRuns(start, end - start)) {
                lines.pieces.push_back({glyphs, span.style.color, middle, glyphs.rawFont().familyName() == kEmojiFont});
            }
            const auto addRule = [&](qreal belowBaseline) {
                const qreal left = line.cursorToX(start);
                // Stops at the natural width, so spaces hanging at the end of a wrapped line get
                // no rule.
                const qreal right = std::min(line.cursorToX(end), line.x() + line.naturalTextWidth());
                const QRectF rule(left, std::round(line.y() + line.ascent() + belowBaseline), right - left,
                                  std::max(size_ / 14, 1));
                lines.pieces.push_back({.color = span.style.color, .middle = middle, .rule = rule});
            };
            if (span.style.isUnderlined) addRule(size_ * 0.12);
            if (span.style.isStruck) addRule(size_ * -0.36);
        }
    }

    const TextFormat& format_;
    QString text_;
    std::vector<Span> spans_;
    QTextLayout layout_;
    int size_ = 0;
};

// A shadow is one copy. Other effects ring the text with copies on an ellipse: a distance of (1,
// 1) has length 1.41 and gets 8 of them, 45 degrees apart.
std::vector<QPointF> EffectOffsets(const TextPaint& text) {
    const Vec2 distance = text.effectDistance;
    if (text.effect == TextEffect::None) return {};
    if (text.effect == TextEffect::Shadow) return {{distance.x, distance.y}};
    std::vector<QPointF> offsets;
    const int count = distance.Length() > 2 ? 16 : 8;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        offsets.emplace_back(distance.x * std::cos(angle), distance.y * std::sin(angle));
    }
    return offsets;
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextFormat& format) : lines(std::make_unique<Lines>()) {
    static std::uint64_t lastId = 0;
    id = ++lastId;
    EnsureQtApp();
    Typesetter(text, format).Fill(*this);
}

// Defined here, where `Lines` is a complete type that `unique_ptr` can delete.
TextBlock::~TextBlock() = default;

bool TextBlock::IsFont(std::string_view name) {
    return FindFont(name).has_value();
}

void PaintText(QPainter& painter, const TextPaint& text, Color color) {
    // Only the top and bottom are compared below, so the width of 1 has no effect.
    const QRectF view = painter.hasClipping() ? painter.clipBoundingRect() : QRectF(0, -kEndless, 1, 2 * kEndless);
    const float reach = text.block->fontSize + text.Outset();
    const auto paintAll = [&](QPointF offset, bool isEffect) {
        for (const TextBlock::Lines::Piece& piece : text.block->lines->pieces) {
            // Skips lines outside the clip. With a reach of 22, a line whose middle is at 100 is
            // dropped once the view starts below 122.
            if (piece.middle + reach < view.top() || piece.middle - reach > view.bottom()) continue;
            if (isEffect && piece.isEmoji) continue;
            // An effect takes only the alpha of its piece, and `color` tints just the text itself.
            const QColor ink =
                ToQColor(isEffect ? text.effectColor * Color().WithAlpha(piece.color.a) : piece.color * color);
            painter.setPen(ink);
            piece.rule.isValid() ? painter.fillRect(piece.rule.translated(offset), ink)
                                 : painter.drawGlyphRun(offset, piece.glyphs);
        }
    };
    // Every effect copy goes down first, so none covers a neighbouring letter.
    for (QPointF offset : EffectOffsets(text)) paintAll(offset, true);
    paintAll({}, false);
}
