// One day of a bonus card: its number, its gain, and the stamp that says it was received.
#pragma once

#include "app/data/home/BonusRecords.h"
#include "platform/core/Binder.h"

class BonusStampCell : public Component {
public:
    static void Describe(Binder<BonusStampCell>& bind);

    /// A day of a beginner or come-back series.
    void Init(const BonusDayDto& dto, bool stamped);
    /// A place that the series does not use: only the background shows.
    void InitOtherCell();
    /// A day of the login card, whose look is chosen by its type.
    void Init(int type, int day, bool stamped);

    /// `onEnd` runs when the stamp has landed.
    void PlayStampAnimation(Action onEnd = {});
    void ShowStampImmediate();

    /// How the count of a day's item is written: "×{1}" alone, or "{0} ×{1}" with its name.
    std::string itemFormat = "×{1}";

private:
    void Anim_End();

    Action onAnimationEnd_;
};
