// Five stars, filled up to a score that need not be whole. In a layout it is the piece `Rating`; a review card's
// "ReviewPanel", whose stars "Review1" to "Review5" each hold a "Filled" sprite, is filled with `Fill`.
#pragma once

#include "platform/core/Component.h"

class RatingStars : public Component {
public:
    void SetScore(double score);

    /// Fills each child of `stars` by its "Filled" sprite. A whole score fills whole stars.
    static void Fill(Node& stars, double score);
    /// How much of star `star` (from 1) a score fills: all of it up to the score, then the score's fraction.
    static float FillOf(double score, int star);
};
