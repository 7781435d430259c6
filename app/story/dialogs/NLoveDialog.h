// The half-round love meter: a needle for the reader's score and a marker for the score that decides the ending.
// Each title brings its own artwork. Layouts: Prefabs/Story/NLoveDialog and Prefabs/Story/NVerticalLoveDialog.
#pragma once

#include "app/story/dialogs/SlidingCard.h"

class Picture;

class LoveGauge : public SlidingCard {
public:
    static constexpr float STEP_MAX = 2;

    static void Describe(Binder<LoveGauge>& bind);

    Ref<Picture> NeedleObject, BranchObject, FrontObject, UnderObject;

protected:
    void OnCreate() override;
    /// `max` is the score at the end of the dial.
    void ShowGauge(int score, int branch, int max, float shownPosition);

private:
    /// Decodes it, while the card waits hidden. False when the title has none.
    TaskOf<bool> LoadArtwork();
    Task Showing(float shownPosition, float from, float to);
    void SetLoveAngle(float degrees);

    float _LoveAngleTo = 0;
};

/// Ten degrees a point.
class NLoveDialog : public LoveGauge {
public:
    static constexpr float SHOWN_POSITION = 170;

    static Ref<NLoveDialog> Singleton() { return OfScene<NLoveDialog>(); }
    void Show(int score, int branch) { ShowGauge(score, branch, 18, SHOWN_POSITION); }
};

class NVerticalLoveDialog : public LoveGauge {
public:
    static constexpr float SHOWN_POSITION = 320;

    static Ref<NVerticalLoveDialog> Singleton() { return OfScene<NVerticalLoveDialog>(); }
    /// Shows nothing for a story whose choices give no points.
    void Show(int score, int branch, int totalMaxScore) { ShowGauge(score, branch, totalMaxScore, SHOWN_POSITION); }
};
