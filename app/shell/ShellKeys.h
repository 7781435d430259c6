// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

inline constexpr SessionKey<int> CAMPAIGN_SELECT_TITLE_SORT{"CAMPAIGN_SELECT_TITLE_SORT"};
inline constexpr SessionKey<int> CAMPAIGN_SELECT_TITLE_ID{"CAMPAIGN_SELECT_TITLE_ID"};
inline constexpr SessionKey<int> CAMPAIGNPOPUP_SELECT_DISPLAY_MODE{"CAMPAIGNPOPUP_SELECT_DISPLAY_MODE"};

}  // namespace SessionDataKey
