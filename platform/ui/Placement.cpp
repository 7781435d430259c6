/*
 * Works out where one node is shown: Descend gathers what its ancestors pass on, from the top
 * down, and Placement::Of picks the camera and turns that into pixels, alpha, clip and drawing
 * order.
 */
#include "platform/ui/Placement.h"

#include "platform/core/Scene.h"
#include "platform/ui/Inherited.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace {

void Descend(const Node& node, Inherited& inherited, DrawOrder& order) {
    if (node.Parent()) Descend(*node.Parent(), inherited, order);
    inherited.Enter(node);
    const auto& siblings = (node.Parent() ? *node.Parent() : Scene::Root()).RawChildren();
    const auto place = std::ranges::find_if(siblings, [&](const auto& sibling) { return sibling.get() == &node; });
    order.treePath.push_back(int(place - siblings.begin()));
    // A panel starts the depth afresh and a drawable on the same node then overrides it, so these
    // two checks must stay in this order.
    if (node.TryGet<Panel>()) order.depth = 0;
    if (const Drawable* drawable = node.TryGet<Drawable>()) order.depth = drawable->depth;
}

Rect LocalRectOf(const Node& node) {
    if (const Widget* widget = node.TryGet<Widget>()) return widget->LocalRect();
    const Panel* panel = node.TryGet<Panel>();
    return panel && panel->Clips() ? panel->ClipRect() : Rect{};
}

}  // namespace

Placement Placement::Of(const Node& node) {
    Placement placement;
    Inherited inherited;
    Descend(node, inherited, placement.order);

    CameraView view = CameraView::WholeScreen();
    // The last camera that shows the layer wins, and rank counts the others too. With none, the
    // whole-screen view stays and isShown remains false.
    for (int rank = 0; const CameraView& candidate : CameraView::All()) {
        if (candidate.Shows(inherited.layer)) {
            view = candidate;
            placement.order.cameraRank = rank;
            placement.isShown = node.IsActive();
        }
        ++rank;
    }
    placement.camera = view.camera;
    placement.order.panelDepth = inherited.panelDepth;
    placement.alpha = inherited.alpha;
    placement.toScreen = view.worldToScreen * inherited.toWorld;
    placement.localRect = LocalRectOf(node);
    placement.rect = placement.toScreen.MapBounds(placement.localRect);
    placement.clip = inherited.ClipIn(view).rect;
    return placement;
}

bool Placement::IsVisible() const {
    return isShown && alpha > 0.001f && rect.Overlaps(clip);
}

bool Placement::Contains(Vec2 pixel) const {
    // The pixel is also mapped back into the node, as rect only bounds a turned one: a 100 by 100
    // square turned by 45 degrees has bounds about 141 wide, whose corners must not count.
    return !VisibleRect().IsEmpty() && VisibleRect().Contains(pixel) &&
           localRect.Contains(toScreen.Inverse().Map(pixel));
}
