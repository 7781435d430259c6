// The texts of the chat and comic views.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char ChatStoryFinishLabel[] = "Quit";
inline constexpr char ComicStoryPopup[] = "Continue?\n(Story will close after final episode.)";

}  // namespace Message
