/*
 * Keeps a list of the cameras created and answers which of them are active, which is the main one
 * and which shows a layer. The lookups go through `All`, which filters and sorts afresh, so a
 * change of depth or activity counts from the next call.
 */
#include "platform/ui/Camera.h"

#include "platform/core/Binder.h"
#include "platform/core/Screen.h"

REGISTER_COMPONENT(Camera);

namespace {

std::vector<Ref<Camera>>& Created() {
    // Never freed, so the list stays usable while static objects are being destroyed at exit.
    static auto& cameras = *new std::vector<Ref<Camera>>;
    return cameras;
}

}  // namespace

void Camera::Describe(Binder<Camera>& bind) {
    bind.Field("depth", &Camera::depth);
    bind.Field("mask", &Camera::mask);
    bind.Field("viewport", &Camera::viewport);
    bind.Field("clear", &Camera::clear);
    bind.Field("blur", &Camera::blur);
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& camera : Created()) {
        if (camera && camera->IsActiveAndEnabled()) cameras.push_back(camera.Get());
    }
    // Stable, so cameras of equal depth keep the order of their creation and the later one lies in
    // front.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = All();
    for (Camera* camera : cameras) {
        if (camera->GetNode().tag == "MainCamera" || camera->GetNode().name == "MainCamera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::For(Layer layer) {
    Camera* foremost = nullptr;
    for (Camera* camera : All()) {
        // No early exit: the list runs back to front, so the last match is the foremost.
        if (camera->Shows(layer)) foremost = camera;
    }
    return foremost;
}

bool Camera::Shows(Layer layer) const {
    return mask ? mask->Contains(layer) : layer == GetNode().GetLayer();
}

Rect Camera::ScreenRect() const {
    const Vec2 screen(Screen::Width(), Screen::Height());
    return Rect::FromEdges(Clamp01(viewport.Left()) * screen.x, Clamp01(viewport.Bottom()) * screen.y,
                           Clamp01(viewport.Right()) * screen.x, Clamp01(viewport.Top()) * screen.y);
}

Affine Camera::WorldToScreen() const {
    // Over the whole viewport: a part of it beyond the screen is only cut off, and what is on the screen keeps its
    // scale and place.
    const Vec2 screen(Screen::Width(), Screen::Height());
    const Rect whole = Rect::FromEdges(viewport.Left() * screen.x, viewport.Bottom() * screen.y,
                                       viewport.Right() * screen.x, viewport.Top() * screen.y);
    // Two world units fill the height: a full viewport on a 1280 by 720 screen gives 360 pixels a
    // unit, with the node's position at (640, 360).
    const float scale = whole.height / 2;
    return Affine::From(whole.Center() - GetNode().WorldPosition() * scale, {scale, scale});
}

void Camera::OnCreate() {
    // Destroyed cameras leave null entries, which `All` skips; they are cleared out here.
    std::erase_if(Created(), [](const Ref<Camera>& camera) { return !camera; });
    Created().emplace_back(this);
}
