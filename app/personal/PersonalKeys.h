// The keys of `SessionData` that only this feature uses, beside the shared ones in app/core/SessionDataKey.h.
#pragma once

#include "app/core/SessionDataKey.h"

namespace SessionDataKey {

// The template argument fixes the value type of a key, so changing it changes what every reader
// and writer of that key must use. In this block each text repeats its identifier exactly and none
// occurs twice; keep both rules when adding a key.
inline constexpr SessionKey<int> BOOKSHELF_SELECT_TITLE_SORT{"BOOKSHELF_SELECT_TITLE_SORT"};
inline constexpr SessionKey<int> BOOKSHELF_SELECT_STORY_SORT{"BOOKSHELF_SELECT_STORY_SORT"};
inline constexpr SessionKey<int> BOOKSHELF_SELECT_TITLE_ID{"BOOKSHELF_SELECT_TITLE_ID"};
inline constexpr SessionKey<int> BOOKSHELF_LIMIT_OFFSET{"BOOKSHELF_LIMIT_OFFSET"};
inline constexpr SessionKey<float> BOOKSHELF_POPUP_SCROLL_BAR_VALUE{"BOOKSHELF_POPUP_SCROLL_BAR_VALUE"};
inline constexpr SessionKey<int> BOOKSHELF_SEE_MORE_FAVORITE{"BOOKSHELF_SEE_MORE_FAVORITE"};
inline constexpr SessionKey<int> BOOKSHELF_SEE_MORE_NEW_STORY{"BOOKSHELF_SEE_MORE_NEW_STORY"};
inline constexpr SessionKey<int> BOOKSHELF_SEE_MORE_READING{"BOOKSHELF_SEE_MORE_READING"};
// Typed int although it is named a flag, while the album's flags further down are bool.
inline constexpr SessionKey<int> BOOKSHELF_SCROLL_RECOVERY_FLAG{"BOOKSHELF_SCROLL_RECOVERY_FLAG"};
inline constexpr SessionKey<float> BOOKSHELF_SCROLL_LOCAL_POSITION_Y{"BOOKSHELF_SCROLL_LOCAL_POSITION_Y"};
inline constexpr SessionKey<float> BOOKSHELF_SCROLL_CLIP_OFFSET_Y{"BOOKSHELF_SCROLL_CLIP_OFFSET_Y"};
inline constexpr SessionKey<std::string> DEBUG_GCHA_RESULT{"DEBUG_GCHA_RESULT"};
// The type AlbumListSort has to come in through SessionDataKey.h, the only header included here.
inline constexpr SessionKey<AlbumListSort> ALBUM_SELECT_SORT{"ALBUM_SELECT_SORT"};
inline constexpr SessionKey<int> ALBUM_SELECT_FILTER_ID{"ALBUM_SELECT_FILTER_ID"};
inline constexpr SessionKey<int> ALBUM_SELECT_GSTORY_ID{"ALBUM_SELECT_GSTORY_ID"};
inline constexpr SessionKey<int> ALBUM_SELECT_TITLE_ID{"ALBUM_SELECT_TITLE_ID"};
inline constexpr SessionKey<int> ALBUM_SELECT_TAB{"ALBUM_SELECT_TAB"};
inline constexpr SessionKey<bool> ALBUM_DETAIL_POPUP_FLAG{"ALBUM_DETAIL_POPUP_FLAG"};
inline constexpr SessionKey<bool> ALBUM_OPEN_POPUP_FLAG{"ALBUM_OPEN_POPUP_FLAG"};
inline constexpr SessionKey<bool> ALBUM_SCROLL_POSITION_FLAG{"ALBUM_SCROLL_POSITION_FLAG"};
// Holds whole numbers only, where the bookshelf's scroll keys are float.
inline constexpr SessionKey<int> ALBUM_SCROLL_VERTICAL_POSITION{"ALBUM_SCROLL_VERTICAL_POSITION"};
inline constexpr SessionKey<int> ALBUM_TITLE_SELECT_SORT_ID{"ALBUM_TITLE_SELECT_SORT_ID"};
// The sense is negative. AppleSignInManager::OnStart writes it on both of its paths: true when it
// ends up without a platform manager, false once it has one.
inline constexpr SessionKey<bool> APPLE_SIGN_IN_UNSUPPORT{"APPLE_SIGN_IN_UNSUPPORT"};
// Unlinking in AppleSignInManager::SignOut resets APPLE_USER_ID and APPLE_EMAIL and leaves this
// key and the token as they are.
inline constexpr SessionKey<std::string> APPLE_FULLNAME{"APPLE_FULLNAME"};
inline constexpr SessionKey<std::string> APPLE_IDENTITY_TOKEN{"APPLE_IDENTITY_TOKEN"};

}  // namespace SessionDataKey
