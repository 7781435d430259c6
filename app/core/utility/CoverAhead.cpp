#include "app/core/utility/CoverAhead.h"

#include <algorithm>

#include "app/core/utility/LazyLoadTexture.h"
#include "platform/core/Screen.h"
#include "platform/data/Text.h"
#include "platform/layout/LayoutSource.h"

namespace CoverAhead {
namespace {

/// The screens' design, which their roots fit into the screen whole.
constexpr float kDesignWidth = 480, kDesignHeight = 854;

}  // namespace

Vec2 SizeIn(const std::string& layout, const std::string& of) {
    try {
        const Xml top = LayoutSource::Read(layout);
        const Xml element = of.starts_with('$') ? top : top.SelectFirst(of);
        const std::optional<std::string> size = element.Attribute(of.starts_with('$') ? of.substr(1) : "size");
        if (!size) return {};
        const std::vector<std::string> sides = Text::Split(*size, ',');
        const std::optional<double> width = Text::TryParseDouble(sides.front());
        const std::optional<double> height = sides.size() > 1 ? Text::TryParseDouble(sides[1]) : width;
        if (!width || !height) return {};
        return {float(*width), float(*height)};
    } catch (const std::exception&) {
        return {};
    }
}

Vec2 Of(Vec2 size) {
    if (size == Vec2()) return {};
    const float screenWidth = float(std::max(Screen::Width(), 1)), screenHeight = float(std::max(Screen::Height(), 1));
    const float scale = std::min(screenWidth / kDesignWidth, screenHeight / kDesignHeight) * Screen::Density();
    return LazyLoadTexture::CoverFor(size, scale);
}

}  // namespace CoverAhead
