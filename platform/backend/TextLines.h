// The glyphs of a laid-out text.
#pragma once

#include <QGlyphRun>

#include "platform/draw/DrawList.h"

class QPainter;

struct TextBlock::Lines {
    struct Piece {
        QGlyphRun glyphs;
        Color color;
        /// The middle of its line, from the block's top.
        float middle;
        /// Emoji keep their own colours, so an effect would only repeat them.
        bool isEmoji = false;
        /// An underline or a strike, in place of glyphs.
        QRectF rule;
    };

    std::vector<Piece> pieces;
};

/// Paints the text and its effect, with the block's top left at the painter's origin.
void PaintText(QPainter& painter, const TextPaint& text, Color color);
