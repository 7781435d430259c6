/*
 * Paints one draw item onto a `QPainter`, taking its pixels from a cache of images where it can.
 * The constructor settles the item's place, pixel size and scale, on which everything later
 * relies; `Paint` then picks the overload for the item's kind. Textures, sprites and shorter texts
 * hash what shapes their pixels into a key, have the cache make what it lacks, and draw the result
 * through a transform. The item's alpha is set on the painter and kept out of the keys, so a fade
 * reuses the same images. `IsOpaque` and `FilledAreas` paint nothing and tell what the item
 * covers.
 */
#include "platform/backend/ItemPainter.h"

#include <QPainterPath>

#include "platform/backend/ArtPainter.h"
#include "platform/backend/MaterialPainter.h"
#include "platform/backend/QtColor.h"
#include "platform/backend/TextLines.h"
#include "platform/backend/TextureImage.h"
#include "platform/draw/Hash.h"

namespace {

// About 8.4 million pixels, or 32 MiB for one image at four bytes a pixel.
constexpr float kMostPixels = 8 << 20;
/// Longer texts are painted directly, and only their visible lines.
constexpr float kMostTextPixels = 1 << 20;
/// The stretched middle of a sliced shape.
constexpr int kMiddle = 2;
/// Marks a sliced sprite painted once at a size, with no copy of its own.
constexpr std::uint64_t kSeen = 0x5eed;

Vec2 ToVec2(QSize size) {
    return {size.width(), size.height()};
}

/// The factor that brings `size` within the limit.
float Reduction(Vec2 size) {
    // The root spreads the cut over both sides and so keeps the proportions: 8192 x 4096 has four
    // times the pixels allowed, so each side is halved to 4096 x 2048. An empty size divides to
    // infinity and gives 1.
    return std::min(std::sqrt(kMostPixels / (size.x * size.y)), 1.0f);
}

QSize Bounded(QSize size) {
    return WholePixels(ToVec2(size) * Reduction(ToVec2(size)));
}

float PowerOfTwoAbove(float value) {
    // 1.5 gives 2. The hundredth taken off lets a value just over a power stay there: 2.01 gives
    // 2, not 4. The lower bound keeps the logarithm finite for a scale of zero.
    return std::exp2(std::ceil(std::log2(std::max(value, 1e-3f)) - 0.01f));
}

/// Halves go up even when the transforms have left them a hair short.
float Snap(float coordinate) {
    return std::floor(coordinate + 0.51f);
}

/// The four edges of the three stretches along a side; the borders give way when there is no room for them.
std::array<qreal, 4> SliceEdges(int start, int length, int low, int high) {
    // With a length of 10 and borders of 8 and 12, low becomes 4 and high 6, so the edges are 0,
    // 4, 4, 10 and the middle is empty. Taking high as the remainder loses no pixel to integer
    // division.
    if (low + high > length) {
        low = length * low / (low + high);
        high = length - low;
    }
    return {qreal(start), qreal(start + low), qreal(start + length - high), qreal(start + length)};
}

void DrawSliced(QPainter& painter, const QImage& image, const QMargins& borders, const QRect& target) {
    // An image already at the target's size is copied in one piece, with the painter's smoothing
    // left as it was.
    if (image.size() == target.size()) return painter.drawImage(target.topLeft(), image);
    // Smoothed edges would show the seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto fromX = SliceEdges(0, image.width(), borders.left(), borders.right());
    const auto fromY = SliceEdges(0, image.height(), borders.top(), borders.bottom());
    const auto toX = SliceEdges(target.x(), target.width(), borders.left(), borders.right());
    const auto toY = SliceEdges(target.y(), target.height(), borders.top(), borders.bottom());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const QRectF from(QPointF(fromX[x], fromY[y]), QPointF(fromX[x + 1], fromY[y + 1]));
            const QRectF to(QPointF(toX[x], toY[y]), QPointF(toX[x + 1], toY[y + 1]));
            // Borders without a middle, or a side without borders, leave empty pieces, which have
            // nothing to draw.
            if (!from.isEmpty() && !to.isEmpty()) painter.drawImage(to, image, from);
        }
    }
}

/// How to make a sprite's image: its body, the units that the body stands for, and the borders that are not stretched.
struct ArtPlan {
    QSize body;
    Vec2 units;
    QSize padding{0, 0};
    QMargins borders;
};

/// A shape is the same all along its straight edges, so its corners and a sliver between them are enough.
void ShortenShape(const SpriteArt& art, Vec2 scale, ArtPlan& plan) {
    // The radius is limited by the full size, so this must be read before `shorten` makes the
    // units smaller.
    const float radius = std::min(art.radius, std::min(plan.units.x, plan.units.y) / 2);
    const Vec2 corner = scale * (std::max(radius, art.border) + art.Outset());
    const Vec2 way = Affine::From({}, {1, 1}, art.angle).xAxis;
    const auto shorten = [&](int& body, float& units, float cornerSide, float gradientShare, float pixelsPerUnit) {
        const int kept = int(std::ceil(cornerSide)) + 1;
        // A gradient of several colours changes along a side unless it runs square to it, so that
        // side keeps its full length. A radial one changes along both.
        const bool varies = art.fill.size() > 1 && (art.isRadial || std::abs(gradientShare) > 1e-3f);
        if (varies || body <= 2 * kept + kMiddle) return 0;
        // At one pixel a unit, with a radius of 8 and neither border nor outset, 9 pixels are kept
        // at each end, so a body 300 wide becomes 20. The units shrink with it, which keeps the
        // corners at their scale.
        body = 2 * kept + kMiddle;
        units = body / pixelsPerUnit;
        return kept;
    };
    // The body excludes the padding but the finished image includes it, so each border is the kept
    // corner plus the padding. A side that was not shortened has the padding alone as its border.
    const int x = shorten(plan.body.rwidth(), plan.units.x, corner.x, way.x, scale.x) + plan.padding.width();
    const int y = shorten(plan.body.rheight(), plan.units.y, corner.y, way.y, scale.y) + plan.padding.height();
    plan.borders = {x, y, x, y};
}

ArtPlan PlanArt(const SpritePaint& paint, Vec2 units, QSize size, Vec2 scale, bool mayShorten) {
    const SpriteArt& art = *paint.art;
    const SpriteArt::Borders& slice = art.slice;
    const bool isSlicedSvg =
        paint.mode == SpriteMode::Sliced && slice.left + slice.right + slice.top + slice.bottom > 0;
    // Such art is made at its own size times the scale, whatever the item's size: tiling repeats
    // it, and slicing stretches its middle. It gets no padding.
    if (paint.mode == SpriteMode::Tiled || isSlicedSvg) {
        return {.body = Bounded(WholePixels(art.size * scale)),
                .units = art.size,
                .borders = {qRound(slice.left * scale.x), qRound(slice.top * scale.y), qRound(slice.right * scale.x),
                            qRound(slice.bottom * scale.y)}};
    }
    ArtPlan plan{size, paint.mode == SpriteMode::Plain ? art.size : units};
    if (paint.mode == SpriteMode::Plain) scale = {size.width() / art.size.x, size.height() / art.size.y};
    plan.padding = {int(scale.x * art.Outset()), int(scale.y * art.Outset())};
    // Shortening comes before the limit on pixels, so that a large panel is first cut to its
    // corners and need not lose sharpness.
    if (mayShorten && art.kind == SpriteArt::Kind::Shape) ShortenShape(art, scale, plan);
    plan.body = Bounded(plan.body);
    return plan;
}

/// Clockwise from the top, within `whole`.
QPainterPath WedgeOf(const SpritePaint& paint, const QRectF& whole) {
    QPainterPath wedge(whole.center());
    // The arc's box is three times as wide and high as `whole`, so the wedge reaches past its
    // corners. Qt counts angles anticlockwise from the right: 90 is the top, and a fill of 0.25
    // sweeps -90 degrees, to the right side.
    wedge.arcTo(whole.adjusted(-whole.width(), -whole.height(), whole.width(), whole.height()), 90,
                (paint.isFillInverted ? 360 : -360) * paint.fillAmount);
    return wedge;
}

bool IsPlainBox(const SpriteArt& art) {
    return art.kind == SpriteArt::Kind::Shape && art.fill.size() == 1 && art.radius <= 0 && art.border <= 0 &&
           art.shadow <= 0;
}

}  // namespace

ItemPainter::ItemPainter(QPainter& painter, const DrawItem& item, const Affine& toDevice, ImageCache& cache,
                         Ahead ahead)
    : painter_(painter), item_(item), cache_(cache), isAhead_(ahead == Ahead::Yes) {
    const Affine transform = toDevice * item.toScreen;
    Vec2 corner = transform.Map({item.rect.Left(), item.rect.Top()});
    Vec2 across = transform.xAxis * item.rect.width;
    // The item's y axis points up while the rectangle is walked from its top, hence the minus.
    Vec2 down = -transform.yAxis * item.rect.height;
    scale_ = {transform.xAxis.Length(), transform.yAxis.Length()};
    // Only an upright item can have its edges on whole pixels; mirrored counts as upright, a
    // quarter turn does not. An item being resized is left out, as rounding would make it move in
    // jumps.
    isSnapped_ = !item.isResizing && std::abs(across.y) < 0.01f && std::abs(down.x) < 0.01f;
    if (isSnapped_) {
        // Each edge is rounded by itself, so that neighbours meet; a hairline keeps one pixel.
        const auto side = [](float start, float length) {
            return std::copysign(std::max(std::abs(Snap(start + length) - Snap(start)), 1.0f), length);
        };
        // From 10.3 with a length of 20.4, the edges round to 10 and 31, so the side is 21, and a
        // neighbour that starts at 30.7 starts at 31 too. The sign of the length survives, which
        // keeps mirroring. The corner is rounded last because `side` needs it unrounded.
        across = {side(corner.x, across.x), 0};
        down = {0, side(corner.y, down.y)};
        corner = {Snap(corner.x), Snap(corner.y)};
    } else if (item.isResizing) {
        // Scales of 1.3 and 1.9 both become 2, so an item that grows from frame to frame keeps
        // asking for images of one scale. `place_` still holds the exact size, and the painter
        // scales the difference away.
        scale_.x = scale_.y = PowerOfTwoAbove(std::max(scale_.x, scale_.y));
    }
    size_ = WholePixels(item.isResizing ? item.rect.Size() * scale_ : Vec2(across.Length(), down.Length()));
    // Maps the unit square to the item's place on the device.
    place_ = QTransform(across.x, across.y, down.x, down.y, corner.x, corner.y);
}

void ItemPainter::Paint() {
    painter_.save();
    // The alpha is applied here once, which is why the overloads below use the colour with an
    // alpha of 1. The clip, transform, hints and composition mode that they set all end with
    // `restore`.
    painter_.setOpacity(item_.color.a);
    painter_.setRenderHint(QPainter::Antialiasing, !isSnapped_);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    std::visit([this](const auto& paint) { Paint(paint); }, item_.paint);
    painter_.restore();
}

bool ItemPainter::IsOpaque(const DrawItem& item) {
    if (item.color.a < 1) return false;
    if (std::holds_alternative<SolidPaint>(item.paint)) return true;
    if (const auto* sprite = std::get_if<SpritePaint>(&item.paint)) {
        const SpriteArt& art = *sprite->art;
        // This also holds for a fill with no colours at all, so emptiness is checked separately
        // below.
        const bool isFilled = std::ranges::all_of(art.fill, [](const Color& stop) { return stop.a >= 1; });
        // A border is painted over the fill, and so stays opaque whatever its own colour.
        const SpriteArt::Borders& slice = art.slice;
        // Rounded corners do not count against it here: `FilledAreas` leaves them out.
        const bool isShape = art.kind == SpriteArt::Kind::Shape && sprite->mode == SpriteMode::Sliced &&
                             slice.left + slice.right + slice.top + slice.bottom <= 0;
        return sprite->fillAmount >= 1 && isFilled && !art.fill.empty() && (IsPlainBox(art) || isShape);
    }
    const auto* texture = std::get_if<TexturePaint>(&item.paint);
    // Only a texture of a single pixel is looked into; a larger one counts as see-through without
    // its pixels being read.
    return texture && texture->texture->Size() == Vec2(1, 1) && texture->material.kind == Material::Kind::Plain &&
           texture->cornerRadius <= 0 && texture->texture->GetPixel(0, 0).a >= 1;
}

std::array<QRect, 2> ItemPainter::FilledAreas() const {
    // Edges between pixels cover them only in part, so nothing is promised. Opacity is not checked
    // here: the areas are fully covered only for an item that `IsOpaque` accepts.
    if (!isSnapped_) return {};
    const QRect whole = place_.mapRect(QRectF(0, 0, 1, 1)).toRect();
    const auto* sprite = std::get_if<SpritePaint>(&item_.paint);
    if (!sprite || IsPlainBox(*sprite->art)) return {whole, whole};
    // A pixel more on the straight sides, for the smoothing of the shape's edges.
    const float radius = std::min(sprite->art->radius, std::min(item_.rect.width, item_.rect.height) / 2);
    const int across = int(std::ceil(radius * scale_.x)) + 1, along = int(std::ceil(radius * scale_.y)) + 1;
    // Two overlapping bands form a cross that misses the corners. A box of 100 x 50 with a radius
    // of 8 at scale 1 gives 98 x 32 and 82 x 48.
    return {whole.adjusted(1, along, -1, -along), whole.adjusted(across, 1, -across, -1)};
}

// Afterwards one unit of the painter is one pixel of an image of this size. It multiplies onto the
// transform already set, so it may run only once in a painting.
void ItemPainter::MapImage(QSize size) {
    const qreal width = size.width(), height = size.height();
    painter_.setTransform({place_.m11() / width, place_.m12() / width, place_.m21() / height, place_.m22() / height,
                           place_.dx(), place_.dy()},
                          true);
}

template <class Make>
QImage ItemPainter::TintedImage(std::uint64_t key, Make make) {
    const QRgb tint = ToRgba(item_.color.WithAlpha(1));
    if (tint == ToRgba(Color::White())) return cache_.Get(key, make);
    // The untinted image is cached as well, so another tint starts from it. The inner `Get` may
    // run inside the outer one because the cache adds its entry only after `make` returns.
    return cache_.Get(HashOf(key, tint), [&] { return Tinted(cache_.Get(key, make), item_.color); });
}

void ItemPainter::Paint(const SolidPaint&) {
    MapImage(size_);
    painter_.fillRect(QRect({}, size_), ToQColor(item_.color.WithAlpha(1)));
}

QSize ItemPainter::ImageSizeFor(const TexturePaint& paint) const {
    const Vec2 share(std::max(std::abs(paint.uv.width), 1e-3f), std::max(std::abs(paint.uv.height), 1e-3f));
    Vec2 size = ToVec2(size_);
    if (item_.isResizing) {
        // The texture halved, or for the sake of vector art and effects doubled, as often as comes closest.
        const Vec2 source = paint.texture->Size() * share;
        const Vec2 shown(std::hypot(place_.m11(), place_.m12()), std::hypot(place_.m21(), place_.m22()));
        const bool gainsDetail = paint.texture->GetImage().redraw || paint.cornerRadius > 0 ||
                                 paint.material.kind == Material::Kind::Effects ||
                                 paint.material.kind == Material::Kind::Wipe;
        const auto side = [&](float from, float to) {
            // A texture 512 wide shown at 200 is made 256 wide. Shown at 700 it stays at 512, as
            // enlarging adds nothing, unless redrawing, round corners or an effect gain from it:
            // then it is 1024.
            return from * std::min(PowerOfTwoAbove(to / from), gainsDetail ? 4096.0f : 1.0f);
        };
        size = {side(source.x, shown.x), side(source.y, shown.y)};
    }
    // The limit applies to the whole texture, which is scaled before the part is cut out. A part
    // of 1024 x 1024 that is a quarter of each side needs 4096 x 4096, twice the limit, so it
    // shrinks to about 724 x 724.
    return WholePixels(size * Reduction({size.x / std::min(share.x, 1.0f), size.y / std::min(share.y, 1.0f)}));
}

QImage ItemPainter::ScaledTexture(const Texture& texture, QSize size) {
    const Texture::Image& source = texture.GetImage();
    if (source.redraw && size != source.pixels.size()) return source.redraw(size);
    const auto mode = texture.filter == Texture::Filter::Smooth ? Qt::SmoothTransformation : Qt::FastTransformation;
    QImage scaled = source.pixels.scaled(size, Qt::IgnoreAspectRatio, mode);
    if (scaled.format() == QImage::Format_ARGB32) scaled.convertTo(QImage::Format_ARGB32_Premultiplied);
    return scaled;
}

void ItemPainter::Paint(const TexturePaint& paint) {
    const Texture& texture = *paint.texture;
    // Must live until the end of the method, so that every image cached below is tied to this
    // texture.
    const ImageCache::MadeFrom source(cache_, paint.texture);
    const Material::Kind kind = paint.material.kind;
    if (kind == Material::Kind::Additive) painter_.setCompositionMode(QPainter::CompositionMode_Plus);
    if (texture.Size() == Vec2(1, 1) && kind == Material::Kind::Plain && paint.cornerRadius <= 0) {
        MapImage(size_);
        return painter_.fillRect(QRect({}, size_), ToQColor(texture.GetPixel(0, 0) * item_.color.WithAlpha(1)));
    }

    const QSize size = ImageSizeFor(paint);
    const bool isWhole = paint.uv == Rect{0, 0, 1, 1};
    const float radius = std::min(paint.cornerRadius, std::min(item_.rect.width, item_.rect.height) / 2);
    // Worked out per axis, since the image may have other proportions than the item: a radius of
    // 10 on 100 x 50 becomes 20 x 40 in an image of 200 x 200.
    const Vec2 corner = Vec2(size.width() / item_.rect.width, size.height() / item_.rect.height) * radius;
    const auto make = [&](const Material& material) {
        const QSize wholeSize =
            Bounded(WholePixels({size.width() / std::abs(paint.uv.width), size.height() / std::abs(paint.uv.height)}));
        const auto scale = [&] { return ScaledTexture(texture, wholeSize); };
        // Worth keeping by itself only where the UV rectangle or the material may be what changes.
        QImage made = isWhole && material.kind == Material::Kind::Plain
                          ? scale()
                          : cache_.Get(HashOf(texture.Version(), texture.filter, wholeSize), scale);
        // The order matters: the material works on the visible part only, and the corners are cut
        // last, so that no material can fill them again.
        if (!isWhole) made = Cropped(made, paint.uv, texture.wrap, size);
        made = WithMaterial(std::move(made), material);
        return radius > 0 ? WithRoundCorners(made, corner) : made;
    };
    QImage image;
    if (kind == Material::Kind::Wipe) {
        // It moves in every frame, while the picture that it fades and its mask stay: only the fading is done anew.
        const QImage under =
            TintedImage(HashOf(texture.Version(), texture.wrap, texture.filter, size, paint.uv, corner),
                        [&] { return make(Material()); });
        if (IsWipeWhole(paint.material)) {
            image = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        } else {
            const Material::Map mask = paint.material.GetMap("_MaskTex");
            const std::uint64_t maskKey = mask.texture ? HashOf(mask.texture->Version(), mask.texture->wrap) : 0;
            // The key leaves out the picture, so pictures of the same size under the same mask
            // share their levels.
            const QImage levels = cache_.Get(HashOf(maskKey, mask.scale, mask.offset, size),
                                             [&] { return WipeLevels(paint.material, size); });
            image = Wiped(under, levels, paint.material);
        }
    } else {
        image = TintedImage(HashOf(paint.fingerprint, size, paint.uv, corner), [&] { return make(paint.material); });
    }
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, texture.filter == Texture::Filter::Smooth);
    MapImage(size);
    painter_.drawImage(0, 0, image);
}

void ItemPainter::ClipToBar(const SpritePaint& paint, const QRectF& body, const QRectF& whole) {
    const qreal amount = paint.fillAmount;
    // Starts with the padding included, and only the moving edge is set, measured on the body: at
    // 0.25 of a width of 200 the right edge is 50, or the left edge 150 when inverted. An outset
    // at the fixed end thus stays visible.
    QRectF part = whole;
    if (paint.fillDirection == FillDirection::Horizontal) {
        paint.isFillInverted ? part.setLeft(body.width() * (1 - amount)) : part.setRight(body.width() * amount);
    } else {
        paint.isFillInverted ? part.setBottom(body.height() * amount) : part.setTop(body.height() * (1 - amount));
    }
    painter_.setClipRect(part, Qt::IntersectClip);
}

void ItemPainter::Paint(const SpritePaint& paint) {
    const SpriteArt& art = *paint.art;
    const bool isTurned = place_.isRotating();
    // A turned shape is not shortened, because `DrawSliced` switches smoothing off and its slanted
    // edges would be jagged.
    const ArtPlan plan = PlanArt(paint, item_.rect.Size(), size_, scale_, !isTurned);
    const QRect body({}, size_);
    const QRect whole =
        body.adjusted(-plan.padding.width(), -plan.padding.height(), plan.padding.width(), plan.padding.height());
    // From here on the body starts at the origin, and the padding lies at negative coordinates.
    MapImage(size_);
    const bool isWedge = paint.fillAmount < 1 && paint.fillDirection == FillDirection::Radial;
    if (paint.fillAmount < 1 && !isWedge) ClipToBar(paint, body, whole);
    if (IsPlainBox(art) && !isWedge)
        return painter_.fillRect(body, ToQColor(art.fill.front() * item_.color.WithAlpha(1)));

    // Panels of different sizes that shorten to the same body share one image. The borders are not
    // needed here, as they only steer the drawing.
    const std::uint64_t key = HashOf(paint.art, plan.body, plan.units, plan.padding);
    QImage image = TintedImage(key, [&] { return PaintArt(art, plan.body, plan.units, plan.padding); });
    const bool isSmoothed = !(isSnapped_ && art.kind == SpriteArt::Kind::Shape);
    if (!isSmoothed) painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Stretching the slices costs far more than copying them: one painted again at the size it had, as through a fade
    // or a scroll, is kept stretched at that size from its second paint on. One painted once, or resized from frame to
    // frame, is stretched each time, and so keeps no copy the size of the screen. One about to fade in is kept
    // stretched from the start, since its fade paints it again and again.
    if (paint.mode == SpriteMode::Sliced && isSnapped_ && !isWedge && image.size() != whole.size()) {
        const std::uint64_t stretched = HashOf(key, ToRgba(item_.color.WithAlpha(1)), whole.size(), isSmoothed);
        const std::uint64_t seen = HashOf(stretched, kSeen);
        if (isAhead_ || cache_.Has(stretched) || cache_.Has(seen)) {
            image = cache_.Get(stretched, [&] {
                QImage copy = BlankImage(whole.size());
                QPainter painter(&copy);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, isSmoothed);
                DrawSliced(painter, image, plan.borders, copy.rect());
                return copy;
            });
        } else {
            // A null image takes no bytes; it only makes `Has` true at the next paint.
            cache_.Get(seen, [] { return QImage(); });
        }
    }
    const auto draw = [&](QPainter& painter) {
        // Used as a brush, the image repeats from the body's corner.
        paint.mode == SpriteMode::Tiled ? painter.fillRect(body, image)
                                        : DrawSliced(painter, image, plan.borders, whole);
    };
    if (!isWedge) return draw(painter_);

    // Erased from a copy, since a clip's edges would be jagged.
    QImage layer = BlankImage(whole.size());
    QPainter painter(&layer);
    // Brings the padding's corner, such as (-6, -6), to the layer's first pixel.
    painter.translate(-whole.topLeft());
    draw(painter);
    QPainterPath rest = WedgeOf(paint, whole);
    // Under the path's odd-even rule the wedge, now covered twice, is left out, so the fill erases
    // everything else in the layer. At a fill of 0 the wedge has no area and all is erased.
    rest.addRect(whole);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(rest, Qt::black);
    painter.end();
    painter_.drawImage(whole.topLeft(), layer);
}

void ItemPainter::Paint(const TextPaint& paint) {
    const Color color = item_.color.WithAlpha(1);
    if (isSnapped_) {
        // Text keeps its own proportions: only its corner is on a whole pixel.
        painter_.setTransform(
            {std::copysign(1.0, place_.m11()), 0, 0, std::copysign(1.0, place_.m22()), place_.dx(), place_.dy()}, true);
    } else {
        MapImage(size_);
    }
    // Multiplied as floats, since the product of two long sides can overflow an int.
    if (float(size_.width()) * size_.height() > kMostTextPixels) {
        painter_.scale(scale_.x, scale_.y);
        return PaintText(painter_, paint, color);
    }
    const QSize padding(int(paint.Outset() * scale_.x), int(paint.Outset() * scale_.y));
    const QSize size = WholePixels(item_.rect.Size() * scale_) + 2 * padding;
    const std::uint64_t key =
        HashOf(paint.block->id, size, ToRgba(color), paint.effect, paint.effectColor, paint.effectDistance);
    // Drawn back by the padding, so that the text itself starts at the corner while its effect may
    // reach beyond it.
    painter_.drawImage(-padding.width(), -padding.height(), cache_.Get(key, [&] {
        QImage image = BlankImage(size);
        QPainter painter(&image);
        painter.translate(padding.width(), padding.height());
        painter.scale(scale_.x, scale_.y);
        PaintText(painter, paint, color);
        return image;
    }));
}
