/*
 * Paints widgets in a title's colours by the role each part holds. Paint() skips disabled parts,
 * and Keep() relies on that to make a colour of its own last.
 */
#include "app/core/widgets/TitleTint.h"

#include "platform/ui/Widget.h"

REGISTER_COMPONENT(TitleTint);

void TitleTint::Describe(Binder<TitleTint>& bind) {
    bind.Field("tint", &TitleTint::tint);
}

void TitleTint::Paint(const Node& top, const MTitleDto& title) {
    // The order must match Role, whose value is the index: Text1 is 4 and picks textColor1.
    const std::array colors{title.bgColor1,   title.bgColor2,   title.bgColor3,   title.bgColor4,
                            title.textColor1, title.textColor2, title.textColor3, title.textColor4};
    for (const TitleTint* part : top.AllBelow<TitleTint>(Node::Search::All)) {
        if (!part->IsEnabled()) continue;  // a part that keeps a colour of its own
        Color& color = part->Get<Widget>().color;
        color = colors[static_cast<int>(part->tint)].WithAlpha(color.a);
    }
}

void TitleTint::Keep(Node& node, Color color) {
    if (auto* tint = node.TryGet<TitleTint>()) tint->SetEnabled(false);
    node.Get<Widget>().color = color;
}
