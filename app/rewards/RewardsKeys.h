// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

inline constexpr SessionKey<ChallengePopupTab> CHALLENGE_POPUP_TAB{"CHALLENGE_POPUP_TAB"};

}  // namespace SessionDataKey
