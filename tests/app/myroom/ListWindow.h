// Checks shared by the room's list popups, whose grids stand at the places their layouts give.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Node.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

// The first cell shown lies whole at the top left of the scroll panel's window, seen from `frame`; with `mostWidth`,
// it also ends within that much of the window's left edge.
inline void ExpectFirstCellAtTheWindowsTop(const Node& scroll, const Node& grid, const Node& frame,
                                           std::optional<float> mostWidth = std::nullopt) {
    const Rect window = scroll.TransformTo(frame).MapBounds(scroll.Get<Panel>().ClipRect());
    const std::vector<Node*> cells = grid.Children();
    const auto shown = std::ranges::find_if(cells, [](const Node* cell) { return cell->IsActiveSelf(); });
    ASSERT_NE(shown, cells.end());
    const Node& first = **shown;
    const Rect cell = first.TransformTo(frame).MapBounds(first.Get<Widget>().LocalRect());
    EXPECT_LE(cell.Top(), window.Top());
    EXPECT_GE(cell.Top(), window.Top() - 32);
    EXPECT_GE(cell.Left(), window.Left());
    if (mostWidth) EXPECT_LE(cell.Right(), window.Left() + *mostWidth);
}
