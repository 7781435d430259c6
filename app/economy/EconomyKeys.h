// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

inline constexpr SessionKey<HistoryPopupTab> HISTORY_POPUP_TAB{"HISTORY_POPUP_TAB"};
inline constexpr SessionKey<int> UNLIMITED_TICKET_FILTER_ID{"UNLIMITED_TICKET_FILTER_ID"};
inline constexpr SessionKey<int> OPEN_SUBSCRIPTION_POPUP_FLAG{"OPEN_SUBSCRIPTION_POPUP_FLAG"};

}  // namespace SessionDataKey
