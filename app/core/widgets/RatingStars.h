// Five stars, filled up to a score that need not be whole. In a layout it is the piece `Rating`.
#pragma once

#include "platform/core/Component.h"

class RatingStars : public Component {
public:
    void SetScore(double score);
};
