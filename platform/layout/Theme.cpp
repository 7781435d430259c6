/*
 * Turns a colour's text into a `Color`, for code and for layout fields, which come in through
 * `ParseField`.
 */
#include "platform/layout/Theme.h"

#include "platform/core/Binder.h"
#include "platform/data/Text.h"
#include "platform/layout/LayoutDefinitions.h"

std::optional<Color> Theme::TryColor(std::string_view text) {
    // For "navy/60", "navy" is read by a call to itself, and the alpha it has is then scaled by
    // 60/100. A percentage outside 0 to 100 makes the whole text invalid; it is not clamped.
    if (const std::size_t slash = text.find('/'); slash != text.npos) {
        const std::optional<Color> color = TryColor(text.substr(0, slash));
        const std::optional<int> percent = Text::TryParseInt(text.substr(slash + 1));
        if (!color || !percent || *percent < 0 || *percent > 100) return std::nullopt;
        return color->WithAlpha(color->a * *percent / 100);
    }
    if (text.starts_with('#')) return Color::Parse(text);
    return Color::Parse(LayoutDefinitions::OfTheme().Find("Color", std::string(text)).Attribute("value").value_or(""));
}

Color Theme::GetColor(std::string_view text) {
    const std::optional<Color> color = TryColor(text);
    if (!color) throw ContentError('"' + std::string(text) + "\" is not a colour");
    return *color;
}

void ParseField(FieldText field, Color& value) {
    value = Theme::GetColor(field.text);
}
