// The texts of the skin scene.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char SkinSceneName[] = "Skins";
inline constexpr char ApplyLabel[] = "Apply";

}  // namespace Message
