// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

inline constexpr SessionKey<bool> FAVORITE_TITLE_POPUP_FLAG{"FAVORITE_TITLE_POPUP_FLAG"};
inline constexpr SessionKey<float> HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_LOCAL_POS_Y{
    "HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_LOCAL_POS_Y"};
inline constexpr SessionKey<float> HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_OFFSET_Y{
    "HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_OFFSET_Y"};
inline constexpr SessionKey<bool> CONTINUE_PANLE_OPEN_FLAG{"CONTINUE_PANLE_OPEN_FLAG"};

}  // namespace SessionDataKey
