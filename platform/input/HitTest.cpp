/*
 * Takes a snapshot of the enabled tap areas that can be seen, frontmost first, and answers
 * questions about points from it. The first entry that contains a point is the one hit. Scroll
 * views are not in the snapshot: `RegionAt` walks the tree again and weighs their draw order
 * against the area hit. The entries hold plain pointers, so make a new `HitTest` after the scene
 * has changed.
 */
#include "platform/input/HitTest.h"

#include "platform/core/Scene.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapArea.h"

namespace {

/// The node's placement with `rect` for its rectangle, if any of that can be seen.
std::optional<Placement> PlaceIfVisible(const Node& node, const Rect& rect) {
    Placement placement = Placement::Of(node);
    placement.localRect = rect;
    // The bounds must follow the rectangle just replaced, before visibility is asked, or the two
    // would disagree.
    placement.rect = placement.toScreen.MapBounds(rect);
    if (!placement.IsVisible()) return std::nullopt;
    return placement;
}

/// Those on shown nodes, in tree order. What a list has parked lies far outside its view, and is not walked.
template <class T>
void CollectBelow(const Node& node, std::vector<T*>& found) {
    for (const auto& component : node.RawComponents()) {
        if (T* match = component->As<T>(); match && match->IsAlive()) found.push_back(match);
    }
    for (const auto& child : node.RawChildren()) {
        // A child that is inactive, doomed or parked takes everything below it out of the search.
        if (child->IsActiveSelf() && !child->IsDoomed() && !child->IsParkedSelf()) CollectBelow(*child, found);
    }
}

template <class T>
std::vector<T*> ShownBelow(const Node& top) {
    std::vector<T*> found;
    CollectBelow(top, found);
    return found;
}

}  // namespace

HitTest::HitTest() {
    for (TapArea* area : ShownBelow<TapArea>(Scene::Root())) {
        if (!area->IsEnabled()) continue;
        if (auto placement = PlaceIfVisible(area->GetNode(), area->LocalRect())) {
            entries_.push_back({area, std::move(*placement)});
        }
    }
    // Areas of equal order keep their tree order, so the earlier one in the tree is hit.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.placement.order > b.placement.order; });
}

TapArea* HitTest::AreaAt(Vec2 point) const {
    const Entry* entry = EntryAt(point);
    return entry ? entry->area : nullptr;
}

// Finds a scroll view that lies over the area hit, or any under the point when no area is. A view
// that holds the area is passed over, as is one drawn behind it.
ScrollView* HitTest::RegionAt(Vec2 point) const {
    const Entry* hit = EntryAt(point);
    std::optional<DrawOrder> topmost;
    if (hit) topmost = hit->placement.order;

    ScrollView* found = nullptr;
    for (ScrollView* view : ShownBelow<ScrollView>(Scene::Root())) {
        if (!view->IsEnabled() || (hit && hit->area->GetNode().IsInside(view->GetNode()))) continue;
        const auto placement = PlaceIfVisible(view->GetNode(), view->ViewRect());
        // Only a lower order is refused, so among views of equal order the last in tree order
        // wins, which puts a nested view before the one around it.
        if (!placement || !placement->Contains(point) || (topmost && placement->order < *topmost)) continue;
        topmost = placement->order;
        found = view;
    }
    return found;
}

std::vector<TapArea*> HitTest::Areas() const {
    std::vector<TapArea*> areas;
    for (const Entry& entry : entries_) areas.push_back(entry.area);
    return areas;
}

std::optional<Vec2> HitTest::ReachablePoint(const TapArea& area) const {
    const Entry* entry = EntryOf(area);
    if (!entry) return std::nullopt;

    const Rect visible = entry->placement.VisibleRect();
    // The centre is tried first, then points towards and near the edges, up to 25 in all. For a
    // visible part that starts at x = 100 and is 200 wide, the columns are 200, 150, 250, 108 and
    // 292.
    constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (float y : kShares) {
        for (float x : kShares) {
            const Vec2 point = Vec2(visible.x, visible.y) + visible.Size() * Vec2(x, y);
            // Both point into `entries_`, so they are equal just when no other area is hit first
            // at this point.
            if (EntryAt(point) == entry) return point;
        }
    }
    return std::nullopt;
}

bool HitTest::Touches(const TapArea& area, Vec2 point) const {
    const Entry* entry = EntryOf(area);
    // Says nothing about what lies in front: a covered area still touches the point.
    return entry && entry->placement.Contains(point);
}

const HitTest::Entry* HitTest::EntryAt(Vec2 point) const {
    for (const Entry& entry : entries_) {
        if (entry.placement.Contains(point)) return &entry;
    }
    return nullptr;
}

const HitTest::Entry* HitTest::EntryOf(const TapArea& area) const {
    for (const Entry& entry : entries_) {
        if (entry.area == &area) return &entry;
    }
    // Reached for an area that was disabled or not visible when the snapshot was taken, or that
    // was added later.
    return nullptr;
}
