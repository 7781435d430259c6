#include "app/core/widgets/ListGrid.h"

#include "platform/ui/Table.h"

namespace ListGrid {

Node& Renew(Node& container) {
    if (Node* old = container.TryFind("Grid")) {
        old->name = "OldGrid";  // so that the new grid is found by name in this frame
        old->Destroy();
    }
    Node& grid = container.Find("GridBase").Clone(container);
    grid.name = "Grid";
    grid.SetActive(true);
    grid.Get<Table>().comesBefore = [](const Node& a, const Node& b) { return a.name < b.name; };
    return grid;
}

}  // namespace ListGrid
