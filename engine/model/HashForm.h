// Carries a unit's fields to or from its hash, so that a kind lists its keys once for both directions.
// Reading is lenient: an absent key leaves its field alone, and a value that does not fit gives 0 or nothing.
#pragma once

#include <string>
#include <type_traits>

#include "engine/EnumName.h"
#include "engine/model/Unit.h"
#include "platform/data/Json.h"

namespace ScriptEngine {

class HashForm {
public:
    HashForm() = default;  // writes
    explicit HashForm(Json hash) : hash_(std::move(hash)), isReading_(true) {}

    bool IsReading() const { return isReading_; }
    const Json& Hash() const { return hash_; }

    template <class T>
    void Key(const char* key, T& field) {
        Read(key, field);
        Write(key, field);
    }
    // Not written while it is empty or NONE.
    template <class T>
    void KeyIfSet(const char* key, T& field) {
        Read(key, field);
        if (field != T()) Write(key, field);
    }

    // Each of these two does nothing in the other direction.
    template <class T>
    void Read(const char* key, T& field) const {
        if (!isReading_ || !hash_.Has(key)) return;
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            field = hash_[key].IsNull() ? std::nullopt : std::optional(hash_[key].ToString());
            return;
        }
        if constexpr (std::is_enum_v<T>) {
            field = Unit::EnumParse<T>(hash_, key);
        } else if constexpr (std::is_same_v<T, int>) {
            field = Unit::IntParse(hash_, key);
        } else if constexpr (std::is_same_v<T, float>) {
            field = Unit::FloatParse(hash_, key);
        } else {
            field = Unit::StringParse(hash_, key).value_or("");
        }
    }
    template <class T>
    void Write(const char* key, const T& value) {
        if (isReading_) return;
        if constexpr (std::is_enum_v<T>) {
            hash_.Set(key, EnumName(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            hash_.Set(key, value.empty() ? Json() : Json(value));
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            hash_.Set(key, value ? Json(*value) : Json());  // an empty text stays a text
        } else {
            hash_.Set(key, value);
        }
    }

    // A form that writes has every key.
    bool Has(const char* key) const { return !isReading_ || hash_.Has(key); }
    // Throws when reading a key that is absent or null.
    const Json& Required(const char* key) const;

    // The key "units". Entries that give no unit are skipped.
    void Children(Unit& unit);
    void RequiredChildren(Unit& unit);

private:
    Json hash_;
    bool isReading_ = false;
};

}  // namespace ScriptEngine
