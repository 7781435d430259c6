// The texts of the chat and comic views.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char ChatStoryFinishLabel[] = "Quit";
inline constexpr char EpisodeNumber[] = "Episode {0}";
inline constexpr char NovelTitle[] = "{0}  {1}";  // the title, then "Episode 1"
inline constexpr char ComicStoryPopup[] = "Continue?\n(Story will close after final episode.)";

}  // namespace Message
