#include "platform/backend/Pixels.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "platform/backend/QtColor.h"

namespace {

/// Averages along the rows and writes them as columns, so that two calls blur both ways.
QImage BoxBlurredAndTurned(const QImage& image, int radius) {
    QImage turned(image.size().transposed(), image.format());
    QRgb* const target = RowOf(turned, 0);
    const int width = image.width(), height = image.height(), count = 2 * radius + 1;
    // Division by a number known only now is slow, and there are four for each pixel. Multiplying by its inverse,
    // rounded up in 32 bits, gives the same quotient for every sum that a row of pixels can make.
    const std::uint64_t inverse = (std::uint64_t(1) << 32) / unsigned(count) + 1;
    const auto divided = [inverse](int sum) { return int((std::uint64_t(sum) * inverse) >> 32); };
    // A few rows side by side, so that each column is written a run of neighbouring pixels at a time rather than one
    // pixel to a line of memory.
    constexpr int kRows = 16;
    for (int top = 0; top < height; top += kRows) {
        const int rows = std::min(kRows, height - top);
        std::array<const QRgb*, kRows> source{};
        std::array<int, kRows> r{}, g{}, b{}, a{};
        for (int i = 0; i < rows; ++i) source[i] = RowOf(image, top + i);
        const auto add = [&](int i, int x, int sign) {
            const QRgb pixel = source[i][std::clamp(x, 0, width - 1)];
            r[i] += sign * qRed(pixel), g[i] += sign * qGreen(pixel), b[i] += sign * qBlue(pixel),
                a[i] += sign * qAlpha(pixel);
        };
        for (int i = 0; i < rows; ++i) {
            for (int x = -radius; x <= radius; ++x) add(i, x, 1);
        }
        for (int x = 0; x < width; ++x) {
            QRgb* const column = target + std::size_t(x) * height + top;
            for (int i = 0; i < rows; ++i) {
                column[i] = qRgba(divided(r[i]), divided(g[i]), divided(b[i]), divided(a[i]));
                add(i, x + radius + 1, 1);
                add(i, x - radius, -1);
            }
        }
    }
    return turned;
}

}  // namespace

QSize WholePixels(Vec2 size) {
    const auto whole = [](float side) { return side > 1 ? qRound(std::min(side, 1e6f)) : 1; };
    return {whole(size.x), whole(size.y)};
}

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

QImage Cropped(const QImage& whole, const Rect& uv, Texture::Wrap wrap, QSize size) {
    // Just off the pixel's middle, where rounding could drop or double a line.
    constexpr float kInside = 0.49f;
    std::vector<int> columns(size.width());
    for (int x = 0; x < size.width(); ++x) {
        columns[x] = PixelIndex(uv.x + uv.width * (x + kInside) / size.width(), whole.width(), wrap);
    }
    QImage part(size, whole.format());
    const auto copy = [&]<class Pixel>(Pixel) {
        for (int y = 0; y < size.height(); ++y) {
            const float down = 1 - uv.Top() + uv.height * (y + kInside) / size.height();
            const auto* row =
                reinterpret_cast<const Pixel*>(whole.constScanLine(PixelIndex(down, whole.height(), wrap)));
            std::ranges::transform(columns, reinterpret_cast<Pixel*>(part.scanLine(y)),
                                   [row](int column) { return row[column]; });
        }
    };
    whole.depth() == 8 ? copy(uchar()) : copy(QRgb());
    return part;
}

QImage Tinted(QImage image, Color color) {
    const QRgb tint = ToRgba(color);
    const auto factor = [](int channel) { return channel + (channel >> 7); };
    const int r = factor(qRed(tint)), g = factor(qGreen(tint)), b = factor(qBlue(tint));
    // Art is mostly flat, so a pixel often repeats the one before.
    QRgb before = 0, after = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(RowOf(image, y), image.width())) {
            if (pixel != before) {
                before = pixel;
                after = qRgba((qRed(pixel) * r + 128) >> 8, (qGreen(pixel) * g + 128) >> 8,
                              (qBlue(pixel) * b + 128) >> 8, qAlpha(pixel));
            }
            pixel = after;
        }
    }
    return image;
}

QImage WithRoundCorners(const QImage& image, Vec2 radius) {
    QImage rounded = BlankImage(image.size());
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(image.rect(), radius.x, radius.y);
    painter.fillPath(outline, image);
    return rounded;
}

void Blur(QImage& image, float reach) {
    // Three boxes in a row come close to a bell curve.
    for (int round = 0; round < 3; ++round) {
        const int radius = (qRound(reach) + round) / 3;
        if (radius > 0) image = BoxBlurredAndTurned(BoxBlurredAndTurned(image, radius), radius);
    }
}
