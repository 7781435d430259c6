// The part of an edited text that a label has room for, and where its characters lie there.
// It measures by trying texts on the label, and leaves the label showing that part.
#pragma once

#include <string>

#include "platform/core/Geometry.h"

class Label;

class TextWindow {
public:
    /// Shows the caret, moving on from `first` as little as it can. Positions count code points.
    TextWindow(Label& label, std::u32string text, std::size_t first, std::size_t caret, bool wraps);

    std::size_t First() const { return first_; }
    /// The middle of a caret before that character, in the label's coordinates.
    Vec2 PointOf(std::size_t index) const;
    std::size_t IndexNear(Vec2 point) const;
    float LineHeight() const;

private:
    std::string Part(std::size_t from, std::size_t to) const;
    bool Fits(std::size_t from, std::size_t to) const;

    Label& label_;
    std::u32string text_;
    bool wraps_;
    std::size_t first_ = 0;
    std::size_t end_ = 0;
    Rect rect_;
};
