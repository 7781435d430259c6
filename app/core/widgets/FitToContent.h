// Makes a card that hangs from its top edge as high as what it holds. With tables, it lets a page of unknown texts and
// optional parts lay itself out: fill the page, call `Arrange`, and compute no position in code.
#pragma once

#include "platform/core/Binder.h"

class FitToContent : public Component {
public:
    Ref<Node> content;
    /// The room below the content.
    float padding = 16;

    static void Describe(Binder<FitToContent>& bind);

    /// Lays out every grid, table and card that is shown at and below `top`, the innermost first.
    static void Arrange(const Node& top);
};
