// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

inline constexpr SessionKey<bool> FOOTER_NORMAL_MESSAGE_FLAG{"FOOTER_NORMAL_MESSAGE_FLAG"};
inline constexpr SessionKey<int> MYROOM_CLOSET_CHARA_ID{"MYROOM_CLOSET_CHARA_ID"};
inline constexpr SessionKey<MyRoomClosetTab> MYROOM_CLOSET_SELECT_TAB{"MYROOM_CLOSET_SELECT_TAB"};
inline constexpr SessionKey<bool> MYROOM_FIRST_LEVEL_UP_FLAG{"MYROOM_FIRST_LEVEL_UP_FLAG"};
inline constexpr SessionKey<bool> MYROOM_CLOSET_OPEN_FLAG{"MYROOM_CLOSET_OPEN_FLAG"};
inline constexpr SessionKey<int> MYROOM_COMPEL_MESSAGE_CHECK_FLAG{"MYROOM_COMPEL_MESSAGE_CHECK_FLAG"};

}  // namespace SessionDataKey
