// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

inline constexpr SessionKey<int> TITLE_SCENE_SELECT_TAB{"TITLE_SCENE_SELECT_TAB"};

}  // namespace SessionDataKey
