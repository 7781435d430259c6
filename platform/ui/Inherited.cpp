/*
 * Gathers transform, layer, depth, alpha and clip on the way down the tree. `Enter` must be called
 * for each node from the top down, as it builds on what the call before left. The clip stays in
 * world space until `ClipIn` maps it to a camera's pixels, so the same state can serve several
 * views.
 */
#include "platform/ui/Inherited.h"

#include "platform/core/Screen.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace {

CameraView ViewOf(Camera& camera) {
    return {&camera, camera.mask.value_or(LayerMask{camera.GetNode().GetLayer()}), camera.ScreenRect(),
            camera.WorldToScreen()};
}

Clip Narrowed(const Clip& outer, const Clip& inner) {
    return {outer.rect.Intersected(inner.rect), outer.solid.Intersected(inner.solid)};
}

Clip Mapped(const Affine& transform, const Clip& clip) {
    const auto map = [&](const Rect& rect) {
        // An empty rectangle stays empty, at its mapped centre.
        return rect.IsEmpty() ? Rect::Around(transform.Map(rect.Center()), {}) : transform.MapBounds(rect);
    };
    return {map(clip.rect), map(clip.solid)};
}

Clip ClipOf(const Panel& panel) {
    const Rect rect = panel.ClipRect();
    if (panel.clipping != Panel::Clipping::Soft) return {rect, rect};
    // Takes the softness off both ends: a width of 200 with a softness of 20 leaves 160 solid. A
    // negative softness counts as 0, and at least 1 unit remains.
    const auto solid = [](float side, float softness) { return std::max(side - 2 * std::max(softness, 0.0f), 1.0f); };
    return {rect,
            Rect::Around(rect.Center(), {solid(rect.width, panel.softness.x), solid(rect.height, panel.softness.y)})};
}

}  // namespace

std::vector<CameraView> CameraView::All() {
    std::vector<CameraView> views;
    for (Camera* camera : Camera::All()) views.push_back(ViewOf(*camera));
    if (views.empty()) views.push_back(WholeScreen());
    return views;
}

CameraView CameraView::For(Layer layer) {
    Camera* camera = Camera::For(layer);
    return camera ? ViewOf(*camera) : WholeScreen();
}

CameraView CameraView::WholeScreen() {
    const Rect rect{0, 0, float(Screen::Width()), float(Screen::Height())};
    // The same mapping as a camera at the origin with a full viewport: on a screen 720 pixels
    // high, 360 pixels a unit.
    return {.rect = rect, .worldToScreen = Affine::From(rect.Center(), Vec2(rect.height, rect.height) / 2)};
}

void Inherited::Enter(const Node& node) {
    // Must come first, since a panel's clip below is mapped with this node's transform included.
    toWorld = toWorld * node.LocalTransform();
    layer = node.OwnLayer().value_or(layer);
    float ownAlpha = 1;
    for (const auto& component : node.RawComponents()) {
        if (const Widget* widget = component->As<Widget>()) {
            ownAlpha *= Clamp01(widget->color.a);
        } else if (const Panel* panel = component->As<Panel>(); panel && panel->IsEnabled()) {
            alpha *= Clamp01(panel->alpha);
            // A depth replaces the one from above rather than adding to it; 0 means to keep that
            // one.
            if (panel->depth != 0) panelDepth = panel->depth;
            if (!panel->Clips()) continue;
            const Clip own = Mapped(toWorld, ClipOf(*panel));
            clip = clip ? Narrowed(*clip, own) : own;
        }
    }
    // Taken after the panels but before the widgets: a panel and a widget of 0.5 each, under an
    // alpha of 1, leave 0.5 here and 0.25 in `alpha`.
    outerAlpha = alpha;
    alpha *= ownAlpha;
}

Clip Inherited::ClipIn(const CameraView& view) const {
    const Clip whole{view.rect, view.rect};
    return clip ? Narrowed(whole, Mapped(view.worldToScreen, *clip)) : whole;
}
