// One frame as plain data, back to front. The tree fills it and the backend paints it; comparing two lists tells what
// has changed on screen.
#pragma once

#include <variant>

#include "platform/draw/Material.h"
#include "platform/draw/SpriteTable.h"
#include "platform/draw/TextBlock.h"

struct SolidPaint {
    bool operator==(const SolidPaint&) const = default;
};

struct TexturePaint {
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
    float cornerRadius = 0;
    Material material;
    /// Filled in by the list, so that a texture changed in place counts as a change.
    std::uint64_t fingerprint = 0;
    /// How often the picture was marked as changed; each mark has its drawing made anew.
    std::uint64_t changeMarks = 0;

    bool operator==(const TexturePaint&) const = default;
};

enum class SpriteMode { Sliced, Plain, Tiled };
enum class FillDirection { Horizontal, Vertical, Radial };
enum class Flip { None, Horizontal, Vertical, Both };

struct SpritePaint {
    const SpriteArt* art = nullptr;
    SpriteMode mode = SpriteMode::Sliced;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool isFillInverted = false;

    bool operator==(const SpritePaint&) const = default;
};

struct TextPaint {
    std::shared_ptr<const TextBlock> block;
    TextEffect effect = TextEffect::None;
    Color effectColor;
    Vec2 effectDistance;

    float Outset() const;
    bool operator==(const TextPaint&) const = default;
};

/// Blurs all that was drawn before it.
struct BlurPaint {
    float radius = 0;

    bool operator==(const BlurPaint&) const = default;
};

using Paint = std::variant<SolidPaint, TexturePaint, SpritePaint, TextPaint, BlurPaint>;

/// In screen pixels from the bottom left.
struct Clip {
    Rect rect;
    /// The part of `rect` that does not fade.
    Rect solid;

    bool operator==(const Clip&) const = default;
};

struct DrawItem {
    Paint paint;
    Rect rect;
    Affine toScreen;
    Color color;
    Clip clip;
    /// Its size on screen is changing, so that a picture made for exactly this size would be wasted.
    bool isResizing = false;

    /// All that it may touch, in screen pixels.
    Rect Bounds() const;
    bool operator==(const DrawItem&) const = default;
};

class DrawList {
public:
    /// What holds for the drawable whose turn it is. The renderer sets it.
    struct Context {
        Affine toScreen;
        float alpha = 1;
        Clip clip;
        bool isResizing = false;
    };

    /// `rect` is in the node's coordinates, after `local` if given. `color` multiplies the paint.
    /// What would not show is dropped.
    void Add(Paint paint, const Rect& rect, Color color = {}, const Affine& local = {});

    Context context;
    std::vector<DrawItem> items;
};
