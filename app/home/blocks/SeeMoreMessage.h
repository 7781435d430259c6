// The texts of the whole lists behind the blocks.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char Read[] = "Read";
inline constexpr char AllFreeRead[] = "Read all chapters for free";
inline constexpr char TrialRead[] = "Read a sample";
inline constexpr char HeartwovenSaleText[] = "Heart choices on sale!";
inline constexpr char BundleListDetail[] = "Tap to confirm";
inline constexpr char PrologueLabel[] = "Read the Prologue";
inline constexpr char ReadMoreLabel[] = "Read more";

}  // namespace Message
