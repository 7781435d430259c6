#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

/// The room's records read a missing or null field as 0 or an empty text, but where a record keeps a null text.
namespace MyRoomRecordFields {

inline int Number(const Json& row, std::string_view key) {
    const Json& value = row.At(key);
    return value.IsNull() ? 0 : value.ToInt();
}

inline std::string Text(const Json& row, std::string_view key) {
    const Json& value = row.At(key);
    return value.IsNull() ? "" : value.ToText();
}

/// A text that the record keeps null when it is sent as null.
inline std::optional<std::string> NullableText(const Json& row, std::string_view key) {
    const Json& value = row.At(key);
    return value.IsNull() ? std::nullopt : std::optional(value.ToText());
}

}  // namespace MyRoomRecordFields
