/*
 * Lays items out in reading order from the bounds of their widgets, then shifts them all so that
 * the pivot's point of the whole lies on the node. Items are settled before they are measured,
 * since their bounds count.
 */
#include "platform/ui/Table.h"

#include "platform/core/Binder.h"

REGISTER_COMPONENT(Table);

void Table::Describe(Binder<Table>& bind) {
    bind.Base<Arranger>();
    bind.Field("columns", &Table::columns);
    bind.Field("gap", &Table::gap);
}

void Table::Arrange(const std::vector<Node*>& items) {
    std::vector<Vec2> places;
    // Both count to the right and downwards.
    Vec2 corner;
    Vec2 size;
    int column = 0;
    for (Node* item : items) {
        Settle(*item);
        const std::optional<Rect> own = Widget::BoundsBelow(*item, *item);
        // Around the item's position, in the table's units.
        const Rect bounds = Affine::From({}, item->scale, item->Rotation()).MapBounds(own.value_or(Rect{}));
        places.emplace_back(corner.x - bounds.Left(), -corner.y - bounds.Top());
        // In a single row or column an item without widgets takes neither room nor gap; in a grid
        // it still fills a cell.
        if (!own && columns <= 1) continue;

        size = {std::max(size.x, corner.x + bounds.width), std::max(size.y, corner.y + bounds.height)};
        corner.x += bounds.width + gap.x;
        if (++column == columns) {
            column = 0;
            corner = {0, size.y + gap.y};
        }
    }

    const Vec2 share = PivotOffset(pivot);
    // A top-left pivot gives (0, 0). For a bottom-right one and a size of 200 by 80 it is (200,
    // -80), which moves everything left and up.
    const Vec2 origin = size * Vec2(share.x, share.y - 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (columns != 1) items[i]->position.x = places[i].x - origin.x;
        if (columns != 0) items[i]->position.y = places[i].y - origin.y;
    }
}
