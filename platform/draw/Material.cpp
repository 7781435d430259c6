/*
 * Stores only what has been set on a material and answers the rest from a table of defaults, which
 * also serves as the list of known names. Texture properties are kept apart from numeric ones, and
 * IsMap decides which side a name belongs to. ParseField fills a material through the same setters
 * as code does, so both meet the same name checks.
 */
#include "platform/draw/Material.h"

#include "platform/core/Binder.h"
#include "platform/draw/Hash.h"

namespace {

constexpr std::pair<std::string_view, Color> kDefaults[] = {
    {"_HSVShift", {0, 1, 1, 0}},
    {"_InvColorIntensity", Color::Clear()},
    {"_GlayScaleColorTint", {0.5f, 0.5f, 0.5f, 0}},
    {"_AlphaMaskThreshold", Color::Clear()},
    {"_AlphaMaskBlur", {0.01f, 0, 0, 0}},
    {"_PatternColorTint", Color::Gray()},
    {"_PatternAngle", Color::Clear()},
    {"_PatternMaskAngle", Color::Clear()},
    {"_PatternMaskThreshold", Color::Clear()},
    {"_PatternMaskBlur", {0.01f, 0, 0, 0}},
    {"_Intensity", Color::Clear()},
    {"_Progress", Color::Clear()},
    {"_Softness", {0.1f, 0, 0, 0}},
};

constexpr std::string_view kMaps[] = {"_AlphaMaskTex", "_PatternTex", "_PatternMaskTex", "_MaskTex"};

bool IsMap(std::string_view name) {
    return std::ranges::count(kMaps, name) > 0;
}

[[noreturn]] void ThrowUnknown(std::string_view name) {
    throw ContentError("A material has no such property: " + std::string(name));
}

Color DefaultOf(std::string_view name) {
    for (const auto& [known, value] : kDefaults) {
        if (known == name) return value;
    }
    ThrowUnknown(name);
}

/// Up to four numbers, or a colour.
Color ParseValue(FieldText field) {
    Color value;
    // One character outside this set makes the text a colour: "#FFF" is one, "0.5,1" is numbers.
    if (field.text.find_first_not_of("0123456789.-, ") != field.text.npos) {
        ParseField(field, value);
        return value;
    }
    std::vector<float> numbers;
    ParseField(field, numbers);
    if (numbers.empty() || numbers.size() > 4) field.Reject("one to four numbers");
    // Numbers left out become 0, not the property's default: "0,0.5" for _HSVShift gives 0, 0.5,
    // 0, 0.
    numbers.resize(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

Color Material::GetColor(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? DefaultOf(name) : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
    // GetColor throws for an unknown name before anything is stored. A value equal to the present
    // one adds no entry, so writing a default to a fresh material leaves it equal to an untouched
    // one.
    if (value != GetColor(name)) values_[std::string(name)] = value;
}

Material::Map Material::GetMap(std::string_view name) const {
    if (!IsMap(name)) ThrowUnknown(name);
    const auto found = maps_.find(name);
    return found == maps_.end() ? Map{} : found->second;
}

Material::Map& Material::EditMap(std::string_view name) {
    if (!IsMap(name)) ThrowUnknown(name);
    // Makes the entry if there is none, even when the caller then changes nothing. Adding other
    // maps does not move it.
    return maps_[std::string(name)];
}

std::uint64_t Material::Fingerprint() const {
    const std::hash<std::string> hashName;
    std::uint64_t hash = HashOf(kind);
    // Names go in as hashes because HashOf reads an object's raw bytes, which for a string are not
    // its text. The sorted map makes the order of the writes irrelevant.
    for (const auto& [name, value] : values_) hash = HashOf(hash, hashName(name), value);
    for (const auto& [name, map] : maps_) {
        if (!map.texture) continue;
        hash = HashOf(hash, hashName(name), map.texture->Version(), map.texture->wrap, map.scale, map.offset);
    }
    return hash;
}

void ParseField(FieldText field, Material& value) {
    const std::vector<FieldText> pieces = field.Split(';');
    // Text replaces the whole material; earlier settings do not survive. "wipe;_Progress=0.5"
    // leaves the kind Wipe and one stored value, 0.5, 0, 0, 0.
    value = {};
    if (pieces.empty()) return;
    ParseField(pieces.front(), value.kind);
    for (const FieldText& piece : std::span(pieces).subspan(1)) {
        const std::vector<FieldText> sides = piece.Split('=');
        if (sides.size() != 2) piece.Reject("property=value");
        if (IsMap(sides[0].text)) {
            ParseField(sides[1], value.EditMap(sides[0].text).texture);
        } else {
            value.SetColor(sides[0].text, ParseValue(sides[1]));
        }
    }
}
