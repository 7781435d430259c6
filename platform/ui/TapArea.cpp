/*
 * Finds the rectangle that takes presses and the scroll view that a drag moves. Neither is stored
 * as a result: each call reads the node's widget and the nodes above afresh, so changes there
 * count at once.
 */
#include "platform/ui/TapArea.h"

#include "platform/core/Binder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(TapArea);

void TapArea::Describe(Binder<TapArea>& bind) {
    bind.Field("tapSize", &TapArea::size);
    bind.Field("tapCenter", &TapArea::center);
    bind.Field("scroller", &TapArea::scroller_);
    bind.Field<bool>("scrolls",
                     [](TapArea& area, bool scrolls) { scrolls ? area.RestoreScroller() : area.SetScroller(nullptr); });
    bind.Field("onPress", &TapArea::onPress);
    bind.Field("onRelease", &TapArea::onRelease);
    bind.Field("onTap", &TapArea::onTap);
    bind.Field("onDragStart", &TapArea::onDragStart);
    bind.Field("onDrag", &TapArea::onDrag);
    bind.Field("onDragEnd", &TapArea::onDragEnd);
    bind.Field("onSelect", &TapArea::onSelect);
    bind.Field("onDeselect", &TapArea::onDeselect);
}

Rect TapArea::LocalRect() const {
    if (size) return Rect::Around(center, *size);
    const Widget* widget = TryGet<Widget>();
    return widget ? widget->LocalRect() : Rect{};
}

// `scroller_` has three states: unset asks further up, a view is the answer, and a null reference
// is an answer too, which ends the search. An area is asked before the scroll view on the same
// node, so it can override that view.
ScrollView* TapArea::Scroller() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const TapArea* area = node == &GetNode() ? this : node->TryGet<TapArea>();
        if (area && area->scroller_) return area->scroller_->Get();
        if (ScrollView* view = node->TryGet<ScrollView>()) return view;
    }
    return nullptr;
}

void TapArea::SetScroller(ScrollView* view) {
    scroller_.emplace(view);
}
