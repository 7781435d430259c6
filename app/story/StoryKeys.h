// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

// A key's text repeats its constant's name, and its type parameter fixes the type of the value.
// The namespace is the shared one, reopened, so a new name here must not already be taken in
// app/core/SessionDataKey.h.
inline constexpr SessionKey<int> REVIEW_GSTORY_ID{"REVIEW_GSTORY_ID"};
inline constexpr SessionKey<int> GET_HEART_POPUP_NUMBER{"GET_HEART_POPUP_NUMBER"};
inline constexpr SessionKey<int> GET_ALBUM_CG_POPUP_FLAG{"GET_ALBUM_CG_POPUP_FLAG"};
inline constexpr SessionKey<std::string> GET_ALBUM_CG_URL{"GET_ALBUM_CG_URL"};
// The flags about popups are int keys, so they are set and compared as numbers, not as true or
// false.
inline constexpr SessionKey<int> GET_COUPON_POPUP_FLAG{"GET_COUPON_POPUP_FLAG"};
inline constexpr SessionKey<int> RECOMMEND_GSTORY_ID{"RECOMMEND_GSTORY_ID"};
inline constexpr SessionKey<int> FREE_GSTORY_POPUP_FLAG{"FREE_GSTORY_POPUP_FLAG"};
inline constexpr SessionKey<int> NEXT_GSTORY_ID{"NEXT_GSTORY_ID"};
inline constexpr SessionKey<int> SERIAL_STORY_FLAG{"SERIAL_STORY_FLAG"};
inline constexpr SessionKey<std::string> TITLE_NAME{"TITLE_NAME"};
inline constexpr SessionKey<int> CHAPTER_NO{"CHAPTER_NO"};
inline constexpr SessionKey<std::string> CHAPTER_NAME{"CHAPTER_NAME"};
// This flag, the next one and SELECT_PAY_COUPON_AVAILABLE_FLAG are bool, unlike the other flags
// here; check the type before copying a use of one for another.
inline constexpr SessionKey<bool> CHAT_STORY_RESTART_FLAG{"CHAT_STORY_RESTART_FLAG"};
inline constexpr SessionKey<bool> CHAT_STORY_SELECTED_FLAG{"CHAT_STORY_SELECTED_FLAG"};
inline constexpr SessionKey<int> PLAY_LIMIT_POPUP_FLAG{"PLAY_LIMIT_POPUP_FLAG"};
inline constexpr SessionKey<bool> SELECT_PAY_COUPON_AVAILABLE_FLAG{"SELECT_PAY_COUPON_AVAILABLE_FLAG"};
inline constexpr SessionKey<int> STORY_PLAY_GSTORY_ID{"STORY_PLAY_GSTORY_ID"};
inline constexpr SessionKey<int> STORY_PLAY_SCENARIO_ID{"STORY_PLAY_SCENARIO_ID"};

}  // namespace SessionDataKey
