/*
 * Compares Blur, pixel for pixel, with a slow reference made of plain row averages on random
 * images. The reference averages rows, swaps rows with columns, averages again and swaps back, so
 * one routine serves both directions. The match is exact, so the rounding down after each pass is
 * part of what is checked.
 */
#include "platform/backend/Pixels.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace {

/// Each pixel's channel the mean of those within `radius` along the row, the edge pixels repeated.
QImage RowsAveraged(const QImage& image, int radius) {
    QImage averaged(image.size(), image.format());
    const int count = 2 * radius + 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int sums[4] = {};
            for (int dx = -radius; dx <= radius; ++dx) {
                // Clamping repeats the edge: at x = 0 with radius 2 the columns read are 0, 0, 0,
                // 1, 2.
                const QRgb pixel = image.pixel(std::clamp(x + dx, 0, image.width() - 1), y);
                sums[0] += qRed(pixel), sums[1] += qGreen(pixel), sums[2] += qBlue(pixel), sums[3] += qAlpha(pixel);
            }
            averaged.setPixel(x, y, qRgba(sums[0] / count, sums[1] / count, sums[2] / count, sums[3] / count));
        }
    }
    return averaged;
}

QImage Turned(const QImage& image) {
    QImage turned(image.size().transposed(), image.format());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) turned.setPixel(y, x, image.pixel(x, y));
    }
    return turned;
}

TEST(PixelsTest, ABlurIsThreeBoxesAcrossAndDownWhateverTheImagesSize) {
    // Sizes that fill no whole run of rows, and one narrower than the blur's reach.
    for (const QSize size : {QSize(37, 21), QSize(16, 48), QSize(3, 17)}) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const int alpha = Random::Int(0, 256);
                // Premultiplied colours may not exceed their alpha, so alpha is drawn first and
                // bounds them.
                image.setPixel(x, y, qRgba(Random::Int(0, alpha + 1), Random::Int(0, alpha + 1), 0, alpha));
            }
        }
        QImage expected = image;
        for (int round = 0; round < 3; ++round) {
            // Splits the radius of 7 over the rounds as 2, 2 and 3.
            const int radius = (7 + round) / 3;
            expected = Turned(RowsAveraged(Turned(RowsAveraged(expected, radius)), radius));
        }
        Blur(image, 7);
        EXPECT_TRUE(image == expected) << size.width() << 'x' << size.height();
    }
}

}  // namespace
