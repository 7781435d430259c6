#include "app/core/widgets/RatingStars.h"

#include "platform/core/Binder.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(RatingStars);

void RatingStars::SetScore(double score) {
    Fill(GetNode(), score);
}

void RatingStars::Fill(Node& stars, double score) {
    for (int star = 1; const Node* child : stars.Children())
        child->Find<Sprite>("Filled").fillAmount = FillOf(score, star++);
}

float RatingStars::FillOf(double score, int star) {
    return Clamp01(static_cast<float>(score - (star - 1)));
}
