// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Pages on the web host
inline constexpr char WEBVIEW_ORMEL_TRANSFER[] = "/webview/ormel_transfer/input.php";
inline constexpr char WEBVIEW_BIRTHDAY_CAUTION[] = "/webview/birthday_caution.php";

// Paths on the API host
inline constexpr char API_USER_RESTORE[] = "/api/user_restore_api.php";
inline constexpr char API_GET_USER_RESTORE_INFO[] = "/api/get_user_restore_info_api.php";
inline constexpr char API_COMEBACK_BONUS_REGIST[] = "/api/comeback_bonus_regist_api.php";
inline constexpr char API_CHECK_PLAY_STATUS[] = "/api/check_play_status_api.php";

// Layouts
inline constexpr char POPUP_POLICY_AGREE[] = "Prefabs/Popup/PolicyAgreePopup";

}  // namespace KestleConfig
