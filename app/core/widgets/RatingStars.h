// Five stars: a bar whose value, from 0 to 1, fills them up to five times its value, a score that need not be whole.
// In a layout it is the piece `Rating`; a review card's "ReviewPanel", whose stars "Review1" to "Review5" each hold a
// "Filled" sprite, is filled with `Fill`.
#pragma once

#include "platform/ui/ProgressBar.h"

class RatingStars : public ProgressBar {
public:
    /// Sets the value to a fifth of the score.
    void SetScore(double score);

    /// Fills each child of `stars` by its "Filled" sprite. A whole score fills whole stars.
    static void Fill(Node& stars, double score);
    /// How much of star `star` (from 1) a score fills: all of it up to the score, then the score's fraction.
    static float FillOf(double score, int star);

protected:
    void Show() override;
};
