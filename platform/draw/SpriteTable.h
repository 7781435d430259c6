// All sprites by name, read on first use from assets/Sprites/*.xml: one file for each feature.
//
//     <Sprites>
//       <Shape name="card" size="48,48" radius="12" fill="#FFF" shadow="10" shadowColor="#0E143826"
//       shadowOffset="0,-3"/> <Shape name="pill" radius="round" fill="#E070AE,#CE5296" angle="-90" border="1"
//       borderColor="#FFF"/> <Icon name="close" icon="close" size="24" fill="#FFF"/> <Svg name="balloon"
//       src="Sprites/Story/balloon" slice="16,20,16,12"/> <Svg name="logo" language="ja" src="Sprites/Top/logo_ja"/>
//       <Alias name="btn_close" of="close"/>
//     </Sprites>
//
// A shape is drawn at its widget's size with its radius and border kept; its shadow falls outside the widget. Several
// `fill` colours make a gradient that runs towards `angle` (downwards by default), or outwards with radial="true".
// The default fill is white, so that the widget's colour decides. "icon:favorite" names a white icon without an entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

struct SpriteArt {
    enum class Kind { Shape, Icon, Svg };
    struct Borders {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    std::string name;
    Kind kind = Kind::Shape;
    /// The native size.
    Vec2 size;
    /// The borders of an SVG that keep their size when it is stretched.
    Borders slice;

    std::vector<Color> fill{Color::White()};
    float angle = -90;
    bool isRadial = false;
    /// At most half the shorter side is used.
    float radius = 0;
    float border = 0;
    Color borderColor;
    /// How far the shadow spreads.
    float shadow = 0;
    Color shadowColor{0, 0, 0, 0.2f};
    Vec2 shadowOffset;

    /// An index into the icon font.
    std::uint32_t glyph = 0;
    std::string svg;

    /// How far the art reaches beyond its widget.
    float Outset() const { return shadow > 0 ? shadow + shadowOffset.Length() : 0; }
};

namespace SpriteTable {

/// Null when there is no such sprite. The result stays valid. A broken table throws `ContentError`.
const SpriteArt* Find(std::string_view name, bool localized = true);
/// Throws `ContentError` in place of null.
const SpriteArt& Get(std::string_view name, bool localized = true);
std::vector<std::string> Names();

/// Chooses among the variants of a name; one without a `language` serves the rest.
void SetLanguage(std::string language);
const std::string& Language();

/// Adds a table beside those in the assets.
void Add(std::string_view xml, const std::string& source);

}  // namespace SpriteTable
