// A title's search tags as chips, in lines of at most 430 units. A chip searches for its tag in the keyword tab.
#pragma once

#include <functional>

#include "platform/core/Binder.h"

class TitleTagListContainer : public Component {
public:
    static void Describe(Binder<TitleTagListContainer>& bind);

    /// `onTap` is told the tag of a chip tapped; make it with `Bind`.
    void LineUp(const std::vector<int>& tagIds, std::function<void(int tagId)> onTap);

    float _Width = 430, _perX = 10, _perY = 40, _iniX = 0;
    int _lineCount = 0;

private:
    void NewLine();

    Ref<Node> _root, _template;
    float _X = 0, _Y = 0;
};
