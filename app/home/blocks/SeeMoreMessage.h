// The texts of the whole lists behind the blocks.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char BundleListDetail[] = "Tap to confirm";
inline constexpr char PrologueLabel[] = "Read the Prologue";
inline constexpr char ReadMoreLabel[] = "Read more";

}  // namespace Message
