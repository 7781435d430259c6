#include "app/core/widgets/RatingStars.h"

#include "platform/core/Binder.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(RatingStars);

void RatingStars::SetScore(double score) {
    for (int before = 0; const Node* star : GetNode().Children()) {
        star->Find<Sprite>("Filled").fillAmount = Clamp01(score - before++);
    }
}
