// The search form's tags, one button each, laid out in lines of at most 430 units. Up to two lines the view shrinks to
// them; from three on it keeps its height and scrolls. The first line lies on the root, which the layout puts 48 above
// the view's node, and the lines go down from there 40 apart.
#pragma once

#include "platform/core/Binder.h"

class ScrollView;
class ScrollBar;

class TagListContainer : public Component {
public:
    static void Describe(Binder<TagListContainer>& bind);

    void LineUp();
    void ResetPosition();
    void SetScrollViewRect();
    Node& Root() const { return *_root; }
    Node& ScrollViewNode() const;

    static constexpr int _LIMIT_LINE_COUNT = 3;
    float _Width = 430, _perX = 10, _perY = 40, _iniX = 0;
    int _lineCount = 1;

private:
    void NewLine();

    Ref<Node> _root, _template;
    Ref<ScrollView> _ScrollView;
    float _X = 0, _Y = 0;
};
