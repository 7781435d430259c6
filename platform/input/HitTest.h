// What lies under a point of the screen, as the tree is when the test is made.
#pragma once

#include "platform/ui/Placement.h"

class ScrollView;
class TapArea;

class HitTest {
public:
    HitTest();

    TapArea* AreaAt(Vec2 point) const;
    /// The scroll view whose bare region is the topmost thing there, or null.
    ScrollView* RegionAt(Vec2 point) const;
    /// Topmost first.
    std::vector<TapArea*> Areas() const;
    std::optional<Vec2> ReachablePoint(const TapArea& area) const;
    /// Whether the area is there, covered or not.
    bool Touches(const TapArea& area, Vec2 point) const;

private:
    struct Entry {
        TapArea* area;
        Placement placement;
    };

    const Entry* EntryAt(Vec2 point) const;
    const Entry* EntryOf(const TapArea& area) const;

    std::vector<Entry> entries_;
};
