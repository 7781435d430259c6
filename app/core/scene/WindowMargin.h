// Fills the bands around the design area, on a screen of other proportions, with the picture of the reader's skin.
#pragma once

#include "platform/core/Component.h"

class WindowMargin : public Component {
public:
    /// The scene's margins, made if it has none.
    static WindowMargin& Create();

    /// Call it after the skin has changed.
    void SetMaskTexture();

protected:
    void OnStart() override;
    /// The window may be resized at any time: masks sized only at the start would then leave a band unfilled, or
    /// cover part of the design area, and the reader would see the scene cut or bare at its edges.
    void OnLateUpdate() override { ResizeWindowMask(); }

private:
    void ResizeWindowMask();
    /// A frame that reaches the screen's top and bottom edges fills those bands itself; it also looks for one that
    /// reaches its sides.
    bool FindFullFrames();
    bool IsFullWidthFrameShown() const;

    static constexpr int kFramesBetweenSearches = 30;
    Ref<Node> fullHeightFrame_, fullWidthFrame_;
    int framesToASearch_ = 0;
    Vec2 searchedScreen_;
};
