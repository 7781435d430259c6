/*
 * Checks where grids and tables put the children of one list node, with y growing upwards. Tests
 * add children before or after the arranger, then either call Reposition, which places them at
 * once, or run frames and let the arranger do it by itself. Positions are read back by path and
 * compared with sums of cell, gap and widget sizes.
 */
#include "platform/ui/Grid.h"
#include "platform/ui/Table.h"
#include "tests/support/ControlsTest.h"

namespace {

class ArrangerTest : public ControlsTest {
protected:
    void Fill(std::initializer_list<const char*> names) {
        // All start at {7, 7}, a spot no expected position shares, so a child left unplaced fails
        // the check.
        for (const char* name : names) AddWidget(list, name, {10, 10}, {7, 7});
    }
    Vec2 At(std::string_view path) const { return list.Find(path).position; }

    Node& list = root.AddChild("List");
};

TEST_F(ArrangerTest, AGridFillsLinesAroundItsPivot) {
    struct Case {
        Axis axis;
        int perLine;
        Pivot pivot;
        Vec2 first, third;
    };
    Fill({"a", "b", "c"});
    Grid& grid = list.Add<Grid>();
    grid.cell = {100, 60};
    // A perLine of 0 never wraps. The pivot applies to the cells in use: with 5 per line but three
    // children, Right puts them at -200, -100 and 0.
    for (const Case& row : {Case{Axis::Horizontal, 0, Pivot::TopLeft, {0, 0}, {200, 0}},
                            Case{Axis::Horizontal, 2, Pivot::Center, {-50, 30}, {-50, -30}},
                            Case{Axis::Horizontal, 5, Pivot::Right, {-200, 0}, {0, 0}},
                            Case{Axis::Vertical, 2, Pivot::BottomLeft, {0, 60}, {100, 60}}}) {
        grid.axis = row.axis;
        grid.perLine = row.perLine;
        grid.pivot = row.pivot;
        grid.Reposition();
        EXPECT_EQ(At("a"), row.first);
        EXPECT_EQ(At("c"), row.third);
    }
}

TEST_F(ArrangerTest, AGridIsClearedAndRefilledWithinAFrame) {
    Grid& grid = list.Add<Grid>();
    Fill({"a", "b"});
    RunFrames();
    EXPECT_EQ(At("b").x, 100);

    list.DestroyChildren();
    Fill({"b", "hidden", "a"});
    // Neither the hidden child nor those destroyed earlier in this frame may take a cell, so "b"
    // and "a" get the first two.
    list.Find("hidden").SetActive(false);
    grid.Reposition();
    EXPECT_EQ(At("b").x, 0);
    EXPECT_EQ(At("a").x, 100);
}

TEST_F(ArrangerTest, AGridOrdersByNameOrComparisonAndMayGlide) {
    Fill({"10", "02", "07"});
    Grid& grid = list.Add<Grid>();
    grid.order = Grid::Order::Name;
    grid.isSmooth = true;
    RunFrames();
    EXPECT_EQ(At("10").x, 200);

    // The comparison wins over order, which is still Name, and moves "10" from last to first.
    grid.comesBefore = [](const Node& a, const Node& b) { return a.name > b.name; };
    grid.RepositionLater();
    RunFrames(2);
    EXPECT_TRUE(At("10").x > 0 && At("10").x < 200);
    RunSeconds(1);
    EXPECT_EQ(At("10").x, 0);
}

TEST_F(ArrangerTest, ATableMeasuresAnInnerGridThatHasNotStartedYet) {
    list.Add<Table>().gap = {0, 8};
    AddWidget(list, "head", {100, 40}, {25, 0});
    list.AddChild("empty");
    Grid& grid = list.AddChild("grid").Add<Grid>();
    grid.axis = Axis::Vertical;
    for (int i = 0; i < 3; ++i) AddWidget(grid.GetNode(), "cell", {100, 100});
    AddWidget(list, "foot", {100, 10}).GetNode().scale = {2, 2};
    RunFrames();
    EXPECT_EQ(At("head"), Vec2(25, -20));
    // The grid must be arranged before it is measured. Its top is at -(40 + 8) = -48 and its first
    // cell's centre 50 lower; "empty" adds no gap. Three cells end at -348, so the foot, 20 high
    // when scaled, centres at -348 - 8 - 10 = -366.
    EXPECT_NEAR(At("grid").y, -98, 0.01);
    EXPECT_NEAR(At("foot").y, -366, 0.01);
}

TEST_F(ArrangerTest, ATableStartsARowBelowTheTallestOfTheLast) {
    Table& table = list.Add<Table>();
    table.columns = 2;
    AddWidget(list, "a", {40, 60});
    AddWidget(list, "b", {20, 20});
    AddWidget(list, "c", {20, 20});
    table.Reposition();
    EXPECT_EQ(At("b"), Vec2(50, -10));
    // The second row starts at -60, under "a", not at -20, under "b".
    EXPECT_EQ(At("c"), Vec2(10, -70));
}

}  // namespace
