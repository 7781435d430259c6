#include "app/core/widgets/RatingStars.h"

#include <cmath>

#include "platform/core/Binder.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(RatingStars);

void RatingStars::SetScore(double score) {
    SetValue(static_cast<float>(score / 5));
}

// The value is a float, so five times it is rounded to a ten-thousandth: a score of 4 fills no trace of the fifth.
void RatingStars::Show() {
    Fill(GetNode(), std::round(Value() * 5.0 * 10000) / 10000);
}

void RatingStars::Fill(Node& stars, double score) {
    for (int star = 1; const Node* child : stars.Children())
        child->Find<Sprite>("Filled").fillAmount = FillOf(score, star++);
}

float RatingStars::FillOf(double score, int star) {
    return Clamp01(static_cast<float>(score - (star - 1)));
}
