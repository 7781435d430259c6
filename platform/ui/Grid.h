// Puts its children at a fixed pitch, in lines. With the pivot at the top left, the first child lies on the node.
#pragma once

#include "platform/ui/Arranger.h"
#include "platform/ui/Axis.h"

class Grid : public Arranger {
public:
    Vec2 cell{100, 100};
    /// The way a line runs.
    Axis axis = Axis::Horizontal;
    /// 0 puts all in one line.
    int perLine = 0;
    /// The children glide to their places.
    bool isSmooth = false;

    /// cell, axis, perLine, smooth, and those of `Arranger`.
    static void Describe(Binder<Grid>& bind);

protected:
    void Arrange(const std::vector<Node*>& items) override;
    void OnUpdate() override;
    void OnDisable() override { Glide(1); }

private:
    struct Move {
        Ref<Node> item;
        Vec2 to;
    };

    void Glide(float share);

    std::vector<Move> moves_;
};
