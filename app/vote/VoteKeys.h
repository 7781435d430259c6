// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

inline constexpr SessionKey<std::string> VOTE_RANKING_LATEST_UPDATE_DATE{"VOTE_RANKING_LATEST_UPDATE_DATE"};

}  // namespace SessionDataKey
