// What a node takes from those above it on its way to the screen. Drawing and `Placement` share it, and so agree.
#pragma once

#include "platform/draw/DrawList.h"
#include "platform/ui/Camera.h"

/// One camera's part in the frame.
struct CameraView {
    /// Back to front. A scene without cameras has one view, of everything.
    static std::vector<CameraView> All();
    /// The foremost that shows the layer, else the whole screen.
    static CameraView For(Layer layer);
    static CameraView WholeScreen();

    bool Shows(Layer layer) const { return !camera || mask.Contains(layer); }

    Camera* camera = nullptr;
    LayerMask mask;
    Rect rect;
    Affine worldToScreen;
};

struct Inherited {
    /// Steps down to `node`, taking in its own transform, panel and widget.
    void Enter(const Node& node);
    Clip ClipIn(const CameraView& view) const;

    Affine toWorld;
    Layer layer;
    int panelDepth = 0;
    /// The product of all alphas so far, and the same without the widgets of the last node entered.
    float alpha = 1;
    float outerAlpha = 1;
    /// In world space.
    std::optional<Clip> clip;
};
