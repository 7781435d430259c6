// Work on whole images. All are premultiplied or opaque, with 32 bits a pixel, but for masks of 8.
#pragma once

#include <QImage>

#include "platform/draw/Material.h"

/// At least one each way.
QSize WholePixels(Vec2 size);
QImage BlankImage(QSize size);

inline QRgb* RowOf(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}
inline const QRgb* RowOf(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

/// `factor` runs from 0 to 256.
inline QRgb Faded(QRgb pixel, unsigned factor) {
    return ((pixel & 0xFF00FF) * factor >> 8 & 0xFF00FF) | ((pixel >> 8 & 0xFF00FF) * factor & 0xFF00FF00);
}

/// The pixel that a texture coordinate falls on, along a side of `count` pixels.
inline int PixelIndex(float coordinate, int count, Texture::Wrap wrap) {
    if (wrap == Texture::Wrap::Repeat) coordinate -= std::floor(coordinate);
    return coordinate > 0 ? std::min(int(std::min(coordinate, 1.0f) * count), count - 1) : 0;
}

/// The part `uv` of `whole`, which should be at the result's scale already. Also for an image of 8 bits a pixel.
QImage Cropped(const QImage& whole, const Rect& uv, Texture::Wrap wrap, QSize size);
/// Multiplies by the colour, leaving out its alpha.
QImage Tinted(QImage image, Color color);
QImage WithRoundCorners(const QImage& image, Vec2 radius);
/// A pixel spreads by `reach`.
void Blur(QImage& image, float reach);
