// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

inline constexpr SessionKey<int> GACHA_ITEM_DETAIL_STORY_PLAY_FLAG{"GACHA_ITEM_DETAIL_STORY_PLAY_FLAG"};
inline constexpr SessionKey<int> MYROOM_BONUS_POPUP_DISPLAY_FLAG{"MYROOM_BONUS_POPUP_DISPLAY_FLAG"};

}  // namespace SessionDataKey
