// How a picture's pixels are altered when drawn. It is a value: a widget has its own, and a write shows next frame.
//
// In a layout: material="effects; _HSVShift=0,0.5,1; _PatternTex=Common/heart". Properties, with their defaults:
//
//   grey       none
//   effects    _HSVShift 0,1,1 (hue turns, saturation and value factors); _InvColorIntensity 0;
//              _GlayScaleColorTint 0.5,0.5,0.5,0 (0.5 is neutral; alpha is how grey);
//              _AlphaMaskTex, _AlphaMaskThreshold 0, _AlphaMaskBlur 0.01 (hides where the mask is below the threshold);
//              _PatternTex, _PatternColorTint 0.5,0.5,0.5,1, _PatternAngle 0 (degrees; repeats over the picture);
//              _PatternMaskTex, _PatternMaskAngle 0, _PatternMaskThreshold 0, _PatternMaskBlur 0.01
//   backlight  _Intensity 0 (at 1 the picture is a silhouette in the widget's colour)
//   wipe       _MaskTex (left to right when absent), _Progress 0 (0 shows nothing, 1 all), _Softness 0.1
//   additive   none; adds light to what is behind
//
// A mask's value is its brightness times its alpha.
#pragma once

#include <array>
#include <map>

#include "platform/draw/Texture.h"

class Material {
public:
    enum class Kind { Plain, Grey, Effects, Backlight, Wipe, Additive };

    /// A texture property. It is read at `uv * scale + offset`.
    struct Map {
        TexturePtr texture;
        Vec2 scale{1, 1};
        Vec2 offset;

        bool operator==(const Map&) const = default;
    };

    Material(Kind kind = Kind::Plain) : kind(kind) {}

    Kind kind;

    // A name that is not listed above throws `ContentError`. Vectors are passed as colours.

    float GetFloat(std::string_view name) const { return GetColor(name).r; }
    void SetFloat(std::string_view name, float value) { SetColor(name, {value, 0, 0, 0}); }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Map GetMap(std::string_view name) const;
    /// `material.EditMap("_PatternTex").offset = {0, 0.5f};`
    Map& EditMap(std::string_view name);

    /// Differs whenever the result would, the content of its textures included.
    std::uint64_t Fingerprint() const;
    bool operator==(const Material&) const = default;

private:
    std::map<std::string, Color, std::less<>> values_;
    std::map<std::string, Map, std::less<>> maps_;
};

constexpr std::array<const char*, 6> FieldNames(Material::Kind) {
    return {"plain", "grey", "effects", "backlight", "wipe", "additive"};
}

void ParseField(FieldText field, Material& value);
