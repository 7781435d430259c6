// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Pages on the web host
inline constexpr char WEBVIEW_MYROOM_SCORE_HISTORY[] = "/webview/myroom_score_history.php?charaid={0}";

// Paths on the API host
inline constexpr char API_POST_COMPEL_MESSAGE[] = "/api/post_compel_message_api.php";
// As inline constants, these have one definition however many files include the header, so a new
// path needs no matching source file.
inline constexpr char API_POST_BONUS_CHANCE_REJECT[] = "/api/post_bonus_chance_reject_api.php";
// The scene's start awaits this call before it shows a panel, since the status held afterwards
// picks the room or the entrance. When the call fails, the start goes on with the values already
// held.
inline constexpr char API_MYROOM_TOP[] = "/api/myroom_top_api.php";
inline constexpr char API_MYROOM_CHARA_LIST[] = "/api/myroom_chara_list_api.php";
inline constexpr char API_MYROOM_CHARA_RELEASE[] = "/api/myroom_chara_release_api.php";
inline constexpr char API_MYROOM_SETTING[] = "/api/myroom_setting_api.php";
// This constant and the next are spelled COOFEE, their paths coffee and the layouts below COFFEE,
// so a search needs both spellings.
inline constexpr char API_MYROOM_COOFEE_CHECK[] = "/api/myroom_coffee_check_api.php";
inline constexpr char API_MYROOM_COOFEE_USE[] = "/api/myroom_coffee_use_api.php";
inline constexpr char API_MYROOM_APPEAL[] = "/api/myroom_appeal_api.php";
inline constexpr char API_MYROOM_MEMORY[] = "/api/myroom_memory_api.php";
inline constexpr char API_MYROOM_CLOSET[] = "/api/myroom_closet_api.php";
inline constexpr char API_MYROOM_BONUS_CHANCE[] = "/api/myroom_bonus_chance_api.php";

// Layouts
inline constexpr char POPUP_MYROOM_COFFEE[] = "Prefabs/Popup/MyRoom/MyRoomCoffeePopup";
// Layout paths have no leading slash and no file extension, unlike the API paths above.
inline constexpr char POPUP_MYROOM_COFFEE_EXCHANGE[] = "Prefabs/Popup/MyRoom/MyRoomCoffeeExchangePopup";
inline constexpr char POPUP_MYROOM_CHARA_LIST[] = "Prefabs/Popup/MyRoom/MyRoomCharaListPopup";
inline constexpr char POPUP_MYROOM_MEMORY[] = "Prefabs/Popup/MyRoom/MyRoomMemoryPopup";
inline constexpr char POPUP_MYROOM_MEMORY_LITE[] = "Prefabs/Popup/MyRoom/MyRoomMemoryLitePopup";
inline constexpr char POPUP_MYROOM_CLOSET[] = "Prefabs/Popup/MyRoom/MyRoomClosetPopup";
inline constexpr char POPUP_MYROOM_LEVEL_UP[] = "Prefabs/Popup/MyRoom/MyRoomLevelUpPopup";
// OpenClosetItemPurchase creates MyRoomExchangePopup from this layout and calls it at once, so the
// two must stay matched.
inline constexpr char POPUP_MYROOM_EXCHANGE[] = "Prefabs/Popup/MyRoom/MyRoomExchangePopup";
inline constexpr char POPUP_MYROOM_CHARA_RELEASE[] = "Prefabs/Popup/MyRoom/MyRoomCharaReleasePopup";
inline constexpr char POPUP_MYROOM_CHARA_RELEASE_SUCCESS[] = "Prefabs/Popup/MyRoom/MyRoomCharaReleaseSuccessPopup";
inline constexpr char POPUP_MYROOM_CHARA_EXCHANGE[] = "Prefabs/Popup/MyRoom/MyRoomCharaExchangePopup";
inline constexpr char POPUP_MYROOM_NOTICE[] = "Prefabs/Popup/MyRoom/MyRoomNoticePopup";
// OpenBonusChance pairs this layout with MyRoomBonusChancePopup in the same way.
inline constexpr char POPUP_MYROOM_BONUS_CHANCE[] = "Prefabs/Popup/MyRoom/MyRoomBonusChancePopup";
inline constexpr char POPUP_MYROOM_COMPEL_MESSAGE[] = "Prefabs/Popup/MyRoom/MyRoomCompelMessagePopup";
// Kept under Prefabs/Scene, not with the popups above.
inline constexpr char PREFAB_MYROOM_ANNOUNCE[] = "Prefabs/Scene/MyRoom/MyRoomAnnounce";

}  // namespace KestleConfig
