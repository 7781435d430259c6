/*
 * Changes a picture's pixels as the kind of its material asks. The per-pixel kinds go through
 * `Shaded`, which hands each visible pixel to a function as a straight colour with its place, and
 * stores the answer premultiplied. Places run from 0 to 1 with y upwards, while image rows run
 * downwards, so both `Shaded` and `Sampler` flip y. A wipe goes another way: `WipeLevels` makes
 * one byte per pixel, and `Wiped` looks each byte up in a table of fade factors built from the
 * material.
 */
#include "platform/backend/MaterialPainter.h"

#include "platform/backend/Pixels.h"
#include "platform/backend/QtColor.h"
#include "platform/backend/TextureImage.h"

namespace {

// The weights add up to 1, so a grey keeps its level and white stays 1.
float Brightness(const Color& color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

/// Moves the colour towards `target` and keeps its alpha.
Color Mixed(const Color& color, const Color& target, float share) {
    return Lerp(color, target.WithAlpha(color.a), Clamp01(share));
}

Color Greyed(const Color& color) {
    const float level = Brightness(color);
    return {level, level, level, color.a};
}

Color HsvShifted(const Color& color, const Color& shift) {
    float hue, saturation, value;
    ToQColor(color).getHsvF(&hue, &saturation, &value);
    // Qt gives a grey the hue -1, which would offset the shift, so it counts as 0. The sum then
    // wraps round: 0.9 shifted by 0.3 is 1.2 and becomes 0.2.
    hue = std::max(hue, 0.0f) + shift.r;
    const QColor shifted =
        QColor::fromHsvF(hue - std::floor(hue), Clamp01(saturation * shift.g), Clamp01(value * shift.b));
    return FromRgba(shifted.rgb()).WithAlpha(color.a);
}

/// Reads one of a material's maps, turned about the picture's middle.
class Sampler {
public:
    // Without a texture the sampler stays false and has no pixels, so test it before calling `At`.
    explicit Sampler(const Material::Map& map, float degrees = 0, bool repeats = false) {
        if (!map.texture) return;
        image_ = map.texture->GetImage().pixels.convertToFormat(QImage::Format_ARGB32);
        pixels_ = RowOf(std::as_const(image_), 0);
        size_ = image_.size();
        wrap_ = repeats ? Texture::Wrap::Repeat : map.texture->wrap;
        // The lookup turns by the opposite angle, which makes the map itself appear turned by
        // `degrees`. Scale and offset come after the turn.
        toMap_ = Affine::From(map.offset, map.scale) * Affine::From({0.5f, 0.5f}, {1, 1}, -degrees) *
                 Affine::From({-0.5f, -0.5f});
    }

    explicit operator bool() const { return pixels_; }

    // Takes the nearest pixel, without blending. In a map 4 pixels high, y = 0.75 reads row 1 from
    // the top.
    Color At(Vec2 uv) const {
        const Vec2 at = toMap_.Map(uv);
        return FromRgba(pixels_[PixelIndex(1 - at.y, size_.height(), wrap_) * size_.width() +
                                PixelIndex(at.x, size_.width(), wrap_)]);
    }

    // Transparent parts of a map count as black.
    float MaskAt(Vec2 uv) const {
        const Color color = At(uv);
        return Brightness(color) * color.a;
    }

private:
    QImage image_;
    const QRgb* pixels_ = nullptr;
    QSize size_;
    Texture::Wrap wrap_{};
    Affine toMap_;
};

/// Lets through where its map is above a threshold. All passes at 0 but pure black, and nothing at 1.
struct Mask {
    // The least blur keeps `At` from dividing by zero and gives a practically hard edge.
    Mask(const Material& material, const std::string& prefix, float degrees)
        : sampler(material.GetMap(prefix + "Tex"), degrees),
          threshold(material.GetFloat(prefix + "Threshold")),
          blur(std::max(material.GetFloat(prefix + "Blur"), 1e-4f)) {}

    // With threshold 0.5 and blur 0.2, a mask value of 0.6 lets half through. Without a map
    // everything passes.
    float At(Vec2 uv) const { return sampler ? Clamp01((sampler.MaskAt(uv) - threshold) / blur) : 1; }

    Sampler sampler;
    float threshold;
    float blur;
};

/// `shade` takes a straight colour and its place in the picture.
template <class Shade>
QImage Shaded(QImage image, Shade shade) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        QRgb* row = RowOf(image, y);
        for (int x = 0; x < width; ++x) {
            // A premultiplied pixel of 0 is fully transparent, and no shade used here raises
            // alpha, so it would stay 0.
            if (row[x] == 0) continue;
            const Vec2 uv((x + 0.5f) / width, 1 - (y + 0.5f) / height);
            row[x] = qPremultiply(ToRgba(shade(FromRgba(qUnpremultiply(row[x])), uv)));
        }
    }
    return image;
}

// The order of the steps counts: the pattern is laid on after the shift, greying and inversion, so
// these leave its colours alone, and the alpha mask comes last to fade the result.
QImage WithEffects(QImage image, const Material& material) {
    const Color hsv = material.GetColor("_HSVShift");
    const bool shiftsHsv = hsv.r != 0 || hsv.g != 1 || hsv.b != 1;
    const Color greyTint = material.GetColor("_GlayScaleColorTint");
    const float inversion = material.GetFloat("_InvColorIntensity");
    const Sampler pattern(material.GetMap("_PatternTex"), material.GetFloat("_PatternAngle"), true);
    const Color patternTint = material.GetColor("_PatternColorTint");
    const Mask patternMask(material, "_PatternMask", material.GetFloat("_PatternMaskAngle"));
    const Mask alphaMask(material, "_AlphaMask", 0);

    return Shaded(std::move(image), [&](Color color, Vec2 uv) {
        if (shiftsHsv) color = HsvShifted(color, hsv);
        if (greyTint.a > 0) color = Mixed(color, Greyed(color) * greyTint * 2, greyTint.a);
        // `Mixed` ignores its target's alpha, so the inverted one does no harm.
        if (inversion > 0) color = Mixed(color, Color::White() - color, inversion);
        if (pattern) {
            // The share uses the alpha before doubling; only the colour is doubled, so a tint of
            // 0.5 leaves the pattern as it is.
            const Color above = pattern.At(uv) * patternTint;
            color = Mixed(color, above * 2, above.a * patternMask.At(uv));
        }
        return color.WithAlpha(color.a * alphaMask.At(uv));
    });
}

}  // namespace

QImage WithMaterial(QImage image, const Material& material) {
    switch (material.kind) {
        case Material::Kind::Grey: return Shaded(std::move(image), [](Color color, Vec2) { return Greyed(color); });
        case Material::Kind::Effects: return WithEffects(std::move(image), material);
        case Material::Kind::Backlight:
            return Shaded(std::move(image), [intensity = material.GetFloat("_Intensity")](Color color, Vec2) {
                return Mixed(color, Color::White(), intensity);
            });
        case Material::Kind::Wipe: return Wiped(image, WipeLevels(material, image.size()), material);
        case Material::Kind::Plain:
        case Material::Kind::Additive: break;
    }
    return image;
}

QImage WipeLevels(const Material& material, QSize size) {
    QImage levels(size, QImage::Format_Grayscale8);
    const Material::Map map = material.GetMap("_MaskTex");
    if (!map.texture) {
        // Left to right.
        for (int y = 0; y < size.height(); ++y) {
            uchar* row = levels.scanLine(y);
            // Stays below 256 and so fits a byte: a width of 4 gives 0, 64, 128 and 192.
            for (int x = 0; x < size.width(); ++x) row[x] = uchar(x * 256 / size.width());
        }
        return levels;
    }
    const auto levelsOf = [](const QImage& mask) {
        QImage levels(mask.size(), QImage::Format_Grayscale8);
        // Straight colours are premultiplied before greying, so that transparent parts become
        // level 0, which shows first.
        const bool isPremultiplied = mask.format() != QImage::Format_ARGB32;
        for (int y = 0; y < mask.height(); ++y) {
            const QRgb* from = RowOf(mask, y);
            uchar* row = levels.scanLine(y);
            for (int x = 0; x < mask.width(); ++x) {
                row[x] = uchar(qGray(isPremultiplied ? from[x] : qPremultiply(from[x])));
            }
        }
        return levels;
    };
    // Each level stands for one pixel of the mask, so the mask is read at its own size when that is the smaller.
    const QImage& mask = map.texture->GetImage().pixels;
    const Rect uv{map.offset.x, map.offset.y, map.scale.x, map.scale.y};
    if (qint64(mask.width()) * mask.height() < qint64(size.width()) * size.height()) {
        return Cropped(levelsOf(mask), uv, map.texture->wrap, size);
    }
    return levelsOf(Cropped(mask, uv, map.texture->wrap, size));
}

namespace {

/// How much of a pixel shows, from 0 to 256, for each level of the mask.
std::array<unsigned, 256> WipeFactors(const Material& material) {
    const float softness = std::max(material.GetFloat("_Softness"), 1e-4f);
    // The front runs past 1 by the softness, so that the highest level can show fully too. With
    // softness 0.5 and progress 0.5 it stands at 0.75: level 51 gets 256, level 153 gets 76 and
    // level 204 gets 0.
    const float front = material.GetFloat("_Progress") * (1 + softness);
    std::array<unsigned, 256> factors;
    for (int level = 0; level < 256; ++level)
        factors[level] = unsigned(256 * Clamp01((front - level / 255.0f) / softness));
    return factors;
}

}  // namespace

// Factors are rounded down, so one just short of full is 255 and the wipe does not yet count as
// whole.
bool IsWipeWhole(const Material& material) {
    return std::ranges::all_of(WipeFactors(material), [](unsigned factor) { return factor == 256; });
}

// `levels` must be at least as large as `image`, since it is read at the same rows and columns.
QImage Wiped(const QImage& image, const QImage& levels, const Material& material) {
    // A wipe covers the screen and changes every frame, so it stays in whole numbers.
    const std::array<unsigned, 256> factors = WipeFactors(material);
    // Fading scales all four channels alike, which is right only for premultiplied pixels.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage wiped(source.size(), source.format());
    const int width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* from = RowOf(source, y);
        const uchar* level = levels.constScanLine(y);
        QRgb* row = RowOf(wiped, y);
        for (int x = 0; x < width; ++x) row[x] = Faded(from[x], factors[level[x]]);
    }
    return wiped;
}
