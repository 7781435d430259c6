// Stacks its children by the measured bounds of their widgets. With the pivot at the top left, the stack's top edge
// lies on the node. In a single column the children keep their x, and in a single row their y.
#pragma once

#include "platform/ui/Arranger.h"

class Table : public Arranger {
public:
    /// 0 puts all in one row.
    int columns = 1;
    /// Between neighbours.
    Vec2 gap;

    /// columns, gap, and those of `Arranger`.
    static void Describe(Binder<Table>& bind);

protected:
    void Arrange(const std::vector<Node*>& items) override;
};
