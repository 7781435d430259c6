#pragma once

#include <string>
#include <string_view>

#include "platform/data/Json.h"

/// The room's records read a missing or null field as 0 or an empty text.
namespace MyRoomRecordFields {

inline int Number(const Json& row, std::string_view key) {
    const Json& value = row.At(key);
    return value.IsNull() ? 0 : value.ToInt();
}

inline std::string Text(const Json& row, std::string_view key) {
    const Json& value = row.At(key);
    return value.IsNull() ? "" : value.ToText();
}

}  // namespace MyRoomRecordFields
