// Sways its node around the place where it starts.
#pragma once

#include "platform/core/Binder.h"

class WiggleEffect : public Component {
public:
    static void Describe(Binder<WiggleEffect>& bind);

    /// Swings a second, sideways. Up and down there are `FreqYRatio` times as many.
    float Freq = 0, FreqYRatio = 0.2f;
    float Amp = 0;
    /// A little slower, by chance, so that several do not swing as one.
    bool IsRandom = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float Wiggle(float frequency) const;

    Vec2 position_;
    float timeFactor_ = 1;
    double timer_ = 0;
};
