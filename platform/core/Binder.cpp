/*
 * Keeps the registry of component classes and parses attribute texts into values. `Register` files
 * a class under its name and its type, and the first lookup through `Named` or `Of` fills in its
 * fields and handlers. Those setters call the `ParseField` overloads, which end in `Reject` and
 * its `ContentError` when a text doesn't fit.
 */
#include "platform/core/Binder.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <typeindex>

namespace {

struct Registry {
    struct Entry {
        ComponentClass described;
        /// Run on first use, to keep the app's start quick.
        void (*describe)(ComponentClass&);

        const ComponentClass* Get() {
            // The pointer is cleared before the call, so the description runs once even if it
            // looks up its own class.
            if (describe) std::exchange(describe, nullptr)(described);
            return &described;
        }
    };

    std::map<std::string, Entry, std::less<>> byName;
    // Points into `byName`, whose entries stay in place as the map grows.
    std::map<std::type_index, Entry*> byType;
};

Registry& Classes() {
    // Made on first call, because classes register from static initializers in other source files,
    // whose order is not fixed.
    static auto& registry = *new Registry;
    return registry;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    // In a text of spaces alone nothing is found, so all of it is removed; below, `npos + 1` wraps
    // to 0 and gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

template <class Number>
void ParseNumber(FieldText field, Number& value, const char* expected) {
    const char* end = field.text.data() + field.text.size();
    const auto [stop, error] = std::from_chars(field.text.data(), end, value);
    // The number must fill the whole text, so "12px" is refused. "inf" and "nan" would parse as
    // floats and are refused too.
    if (error != std::errc() || stop != end || !std::isfinite(value)) field.Reject(expected);
}

}  // namespace

std::vector<FieldText> FieldText::Split(char separator) const {
    std::vector<FieldText> pieces;
    if (Trimmed(text).empty()) return pieces;
    // The bound includes the text's end, so "a," gives "a" and an empty piece, and "a,,b" gives
    // three.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back({Trimmed(text.substr(start, end - start)), context});
        start = end + 1;
    }
    return pieces;
}

int FieldText::Choose(std::span<const char* const> names) const {
    std::string all;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text == names[i]) return static_cast<int>(i);
        all += (i == 0 ? "one of " : ", ") + std::string(names[i]);
    }
    Reject(all);
}

void FieldText::Reject(const std::string& expected) const {
    throw ContentError('"' + std::string(text) + "\" is not " + expected);
}

void ParseField(FieldText field, bool& value) {
    value = field.Choose(std::array{"false", "true"}) == 1;
}

void ParseField(FieldText field, int& value) {
    ParseNumber(field, value, "a whole number");
}

void ParseField(FieldText field, float& value) {
    ParseNumber(field, value, "a number");
}

void ParseField(FieldText field, std::string& value) {
    value = field.text;
}

void ParseField(FieldText field, Vec2& value) {
    std::vector<float> numbers;
    ParseField(field, numbers);
    if (numbers.empty() || numbers.size() > 2) field.Reject("x,y");
    // With a single number front and back are the same, so "3" means 3,3.
    value = {numbers.front(), numbers.back()};
}

void ParseField(FieldText field, Rect& value) {
    std::vector<float> numbers;
    ParseField(field, numbers);
    if (numbers.size() != 4) field.Reject("x,y,width,height");
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseField(FieldText field, Layer& value) {
    value = field.text;
}

void ParseField(FieldText field, LayerMask& value) {
    value = {};
    for (FieldText name : field.Split()) value.Add(name.text);
}

const ComponentClass* ComponentClass::Named(std::string_view name) {
    const auto found = Classes().byName.find(name);
    return found == Classes().byName.end() ? nullptr : found->second.Get();
}

const ComponentClass* ComponentClass::Of(const Component& component) {
    const auto found = Classes().byType.find(typeid(component));
    return found == Classes().byType.end() ? nullptr : found->second->Get();
}

bool ComponentClass::Register(const char* name, const std::type_info& type, void (*describe)(ComponentClass&)) {
    const auto [entry, isNew] = Classes().byName.try_emplace(name, Registry::Entry{{name}, describe});
    // Registration runs before `main`, where nothing could catch an exception, so a duplicate name
    // stops the program.
    if (!isNew) {
        std::fprintf(stderr, "Two components are registered as %s\n", name);
        std::abort();
    }
    Classes().byType[type] = &entry->second;
    return true;
}

void Component::Describe(Binder<Component>& bind) {
    bind.Field("enabled", &Component::SetEnabled);
}
