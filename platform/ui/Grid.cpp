/*
 * `Arrange` works out where each item belongs, and `Glide` takes it there at once or over several
 * frames. `moves_` holds the items still on their way.
 */
#include "platform/ui/Grid.h"

#include "platform/core/Binder.h"
#include "platform/ui/Glide.h"

namespace {

constexpr float kGlideStrength = 15;

}  // namespace

REGISTER_COMPONENT(Grid);

void Grid::Describe(Binder<Grid>& bind) {
    bind.Base<Arranger>();
    bind.Field("cell", &Grid::cell);
    bind.Field("axis", &Grid::axis);
    bind.Field("perLine", &Grid::perLine);
    bind.Field("smooth", &Grid::isSmooth);
}

void Grid::Arrange(const std::vector<Node*>& items) {
    moves_.clear();
    const int count = static_cast<int>(items.size());
    if (count == 0) return;

    const int lineLength = perLine > 0 ? std::min(perLine, count) : count;
    const auto place = [&](int along, int line) {
        return cell * (axis == Axis::Horizontal ? Vec2(along, -line) : Vec2(line, -along));
    };
    const Vec2 share = PivotOffset(pivot);
    // Shifts the block to suit the pivot. Five items, three to a line, at a pitch of 100 have
    // their last corner at (200, -100); a share of (0.5, 0.5) makes the origin (100, -50), so the
    // first item goes to (-100, 50).
    const Vec2 origin = place(lineLength - 1, (count - 1) / lineLength) * Vec2(share.x, 1 - share.y);
    for (int i = 0; i < count; ++i) moves_.push_back({items[i], place(i % lineLength, i / lineLength) - origin});

    if (!isSmooth || !HasStarted() || !IsActiveAndEnabled()) Glide(1);
}

void Grid::OnUpdate() {
    if (!moves_.empty()) Glide(GlideShare(kGlideStrength));
}

void Grid::Glide(float share) {
    std::erase_if(moves_, [&](const Move& move) {
        // An item destroyed or moved to another parent is no longer this grid's to place.
        if (!move.item || move.item->Parent() != &GetNode()) return true;
        move.item->position = GlideTowards(move.item->position, move.to, share);
        return move.item->position == move.to;
    });
}
