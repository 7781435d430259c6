// Tells a full or read-only data folder apart from the failures that it causes.
#pragma once

#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace Message {

inline constexpr char StorageError[] =
    "Your data cannot be saved.\n\nPlease free up some space, or check that the app may write to its folder.";

}  // namespace Message

namespace Storage {

inline bool IsWritable() {
    return Files::CanWrite(Paths::Persistent());
}

}  // namespace Storage
