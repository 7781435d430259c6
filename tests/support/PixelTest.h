// The fixture for checking what is on screen. One unit of `stage` is one pixel, with the origin at the screen's centre.
#pragma once

#include "platform/draw/Renderer.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"
#include "tests/support/SceneTest.h"

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

// GoogleTest finds this by the argument's type when an expectation fails, so the message shows a
// hex colour and its alpha.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '#' << color.ToHex() << " at alpha " << color.a;
}

MATCHER_P(LooksLike, color, "") {
    // The worst of the four channels decides. On a scale of 255 steps, 10 steps off passes (0.039)
    // and 11 fails (0.043).
    const Color gap = arg - color;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < 0.04f;
}

class PixelTest : public SceneTest {
protected:
    // `stage` is declared last, yet it is initialised before this body runs, and after SceneTest's
    // constructor has set the clock and the screen size.
    PixelTest() { stage.Add<Root>(); }

    template <class T>
    static T& Put(Node& parent, Vec2 position = {}) {
        Node& node = parent.AddChild("Part");
        node.position = position;
        return node.Add<T>();
    }

    /// 100 units square.
    static Picture& Box(Node& parent, Color color, Vec2 position = {}) {
        Picture& box = Put<Picture>(parent, position);
        box.texture = Texture::White();
        box.color = color;
        box.SetSize(100, 100);
        return box;
    }

    // Each call captures the whole screen to read one pixel.
    static Color At(int x, int y) {
        const TexturePtr screen = Renderer::Capture();
        return screen->GetPixel(screen->Width() / 2 + x, screen->Height() / 2 + y);
    }

    Node& stage = Node::Create("Stage");
};
