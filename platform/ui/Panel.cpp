/*
 * Binds a panel's fields to layouts and fits its clip region to its anchors; size, width, height
 * and center all rewrite the one clipRegion, the sizes keeping its middle and center keeping its
 * size.
 */
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(Panel);

void Panel::Describe(Binder<Panel>& bind) {
    const auto resize = [](Panel& panel, Vec2 size) {
        panel.clipRegion = Rect::Around(panel.clipRegion.Center(), size);
    };
    bind.Field("depth", &Panel::depth);
    bind.Field("alpha", &Panel::alpha);
    bind.Field("clip", &Panel::clipping);
    bind.Field("clipRegion", &Panel::clipRegion);
    bind.Field("clipOffset", &Panel::clipOffset);
    bind.Field("softness", &Panel::softness);
    bind.Field<Vec2>("size", resize);
    bind.Field<float>("width", [=](Panel& panel, float width) { resize(panel, {width, panel.clipRegion.height}); });
    bind.Field<float>("height", [=](Panel& panel, float height) { resize(panel, {panel.clipRegion.width, height}); });
    bind.Field<Vec2>(
        "center", [](Panel& panel, Vec2 center) { panel.clipRegion = Rect::Around(center, panel.clipRegion.Size()); });
    Anchors::Describe(bind);
}

void Panel::UpdateAnchors() {
    if (!anchors.IsSet()) return;
    // The region lies in the node's coordinates; the node's position and the clip offset carry it
    // into the parent's for the anchors and are taken off again afterwards, so neither of them
    // changes.
    const Vec2 shift = GetNode().position + clipOffset;
    const Rect rect = anchors.Apply(GetNode(), Rect::Around(clipRegion.Center() + shift, clipRegion.Size()));
    const Rect region = Rect::Around(rect.Center() - shift, rect.Size());
    constexpr float kNoise = 0.01f;
    if ((region.Center() - clipRegion.Center()).Length() + (region.Size() - clipRegion.Size()).Length() > kNoise) {
        clipRegion = region;
    }
}
