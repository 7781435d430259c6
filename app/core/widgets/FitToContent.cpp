/*
 * Walks the shown nodes depth first, placing each arranger's children and then sizing each card to
 * its content.
 */
#include "app/core/widgets/FitToContent.h"

#include "platform/ui/Arranger.h"

REGISTER_COMPONENT(FitToContent);

void FitToContent::Describe(Binder<FitToContent>& bind) {
    bind.Field("content", &FitToContent::content);
    bind.Field("padding", &FitToContent::padding);
}

void FitToContent::Arrange(const Node& top) {
    if (!top.IsActive()) return;
    // Children go first, since a card's height depends on theirs.
    for (const Node* child : top.Children()) Arrange(*child);
    if (auto* arranger = top.TryGet<Arranger>()) arranger->Reposition();
    if (const auto* card = top.TryGet<FitToContent>()) {
        const Rect bounds = Widget::BoundsBelow(*card->content, top).value_or(Rect());
        // Content whose bottom lies at -120 with a padding of 16 gives a height of 136.
        top.Get<Widget>().SetHeight(std::lround(card->padding - bounds.Bottom()));
    }
}
