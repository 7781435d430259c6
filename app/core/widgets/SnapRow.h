// A row with two ends, which goes on or back to the next item when it is let go.
#pragma once

#include <limits>

#include "app/core/widgets/DragRow.h"

class SnapRow : public DragRow {
public:
    /// The row's x at its far end puts the last item this many pitches from the origin.
    int lastPlace = 1;
    /// Where the first stop lies; the near end by default. The ends still bound the stops.
    float firstStop = std::numeric_limits<float>::quiet_NaN();

    /// The place that the layout gives it is the row's near end; lastPlace and firstStop.
    static void Describe(Binder<SnapRow>& bind);

    /// For a row too short to move: puts the middle of its items at `x`.
    void CentreOn(float x) { X() = x - pitch * (std::ssize(Items()) - 1) / 2; }

protected:
    void OnCreate() override;
    /// It follows the finger only while it stands within its ends: a step may take it past one, where it stays.
    void OnPull(float step) override {
        if (Clamp(X()) == X()) X() += step;
    }
    void OnLetGo(Swipe swipe) override;

private:
    static constexpr float kStayPixels = 10;

    float Clamp(float x) const;

    float startX_ = 0;
};
