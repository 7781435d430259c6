// Paints one item of a draw list. Nearly everything becomes an image of exactly its size on screen, which is cached and
// then only copied; what is turned or changing in size is drawn from an image of about its size.
#pragma once

#include <QPainter>
#include <array>

#include "platform/backend/ImageCache.h"
#include "platform/draw/DrawList.h"

class ItemPainter {
public:
    /// Ahead, the item is about to show: its slices are kept stretched at once rather than from its second paint.
    enum class Ahead { No, Yes };

    /// `toDevice` maps the screen's pixels to those of the painter's device.
    ItemPainter(QPainter& painter, const DrawItem& item, const Affine& toDevice, ImageCache& cache,
                Ahead ahead = Ahead::No);

    /// Within the painter's clip, which must hold the item's.
    void Paint();

    /// Whether the item paints an opaque box, or an opaque shape with rounded corners, so that what lies under it does
    /// not show.
    static bool IsOpaque(const DrawItem& item);
    /// The device's pixels that such an item surely fills, before any clip: two bands, one across and one along that
    /// leave out the rounded corners, or its whole rectangle twice. Empty unless it lies upright on whole pixels.
    std::array<QRect, 2> FilledAreas() const;

private:
    void Paint(const SolidPaint&);
    void Paint(const TexturePaint& paint);
    void Paint(const SpritePaint& paint);
    void Paint(const TextPaint& paint);
    void Paint(const BlurPaint&) {}

    /// Makes the painter's coordinates those of an image of `size` that covers the item's rectangle.
    void MapImage(QSize size);
    QSize ImageSizeFor(const TexturePaint& paint) const;
    QImage ScaledTexture(const Texture& texture, QSize size);
    void ClipToBar(const SpritePaint& paint, const QRectF& body, const QRectF& whole);
    template <class Make>
    QImage TintedImage(std::uint64_t key, Make make);

    QPainter& painter_;
    const DrawItem& item_;
    ImageCache& cache_;
    /// From the unit square, y downwards, to the item's rectangle on the device.
    QTransform place_;
    /// The pixels for each of the item's units that its image is made with.
    Vec2 scale_;
    /// The size of that image.
    QSize size_;
    /// Upright and on whole pixels.
    bool isSnapped_ = false;
    bool isAhead_ = false;
};
