// The texts of a title's detail popup.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char BestStory[] = "BEST Stories";
inline constexpr char StoryReviewUserPageNoSet[] = "Not Set";
inline constexpr char TitleDetailFailed[] = "This title could not be loaded.";

}  // namespace Message
