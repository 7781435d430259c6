// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Pages on the web host
inline constexpr char WEBVIEW_COMMON_GACHA[] =
    "/webview/gacha_event/gacha_event_common.php?gacha={0}&tf={1}&gacha_image={2}&n={3}&r={4}&sr={5}";
// A pattern with one field, which must be filled in before the address is opened.
inline constexpr char WEBVIEW_HELP_INFO[] = "/webview/help_info.php?tf={0}";
inline constexpr char GACHA_HELP_INFO[] = "gacha_info";
inline constexpr char GACHA_ITEM_INFO[] = "gacha_item_info";

// Paths on the API host
inline constexpr char API_GACHA_PLAY[] = "/api/gacha_play_api.php";
inline constexpr char API_GACHA_BACK_NUMBER[] = "/api/gacha_back_number_release.php";
inline constexpr char API_GACHA_LIST[] = "/api/gacha_list_api.php";
inline constexpr char API_GACHA_TOP[] = "/api/gacha_top_api.php";
// GachaEventItemListDao::Using calls this with `m_gacha_series_id` as its one parameter.
inline constexpr char API_GACHA_ITEM_LIST[] = "/api/gacha_item_list_api.php";
inline constexpr char API_GET_ITEM_DETAIL[] = "/api/get_item_detail_api.php";

// Layouts
inline constexpr char POPUP_GACHA_PLAY_EXCHANGE[] = "Prefabs/Popup/GachaEvent/GachaPlayExchangePopup";
inline constexpr char POPUP_GACHA_RELEASE_EXCAHNGE[] = "Prefabs/Popup/GachaEvent/GachaReleaseExchangePopup";
inline constexpr char POPUP_GACHA_EVENT_RELEASE[] = "Prefabs/Popup/GachaEvent/GachaEventReleasePopup";
// OpenItemDetail opens this layout as a GachaItemDetailPopup, so path and class have to be changed
// together.
inline constexpr char POPUP_GACHA_ITEM_DETAIL[] = "Prefabs/Popup/GachaEvent/GachaItemDetailPopup";
inline constexpr char POPUP_GACHA_ITEM_DETAIL_NOTICE[] = "Prefabs/Popup/GachaEvent/GachaItemDetailNoticePopup";
inline constexpr char POPUP_GACHA_MULTI_RESULT[] = "Prefabs/Popup/GachaEvent/GachaEventResultPopup";
// Lies directly in the Popup folder, not in GachaEvent like the layouts above.
inline constexpr char POPUP_COUPON_GACHA_LIST[] = "Prefabs/Popup/CouponGachaListPopup";

// Files and folders on the content host
inline constexpr char GACHA_PLAY_FILE_NAME[] = "common/gacha/common/gacha_event_btn_play.png";
inline constexpr char GACHA_UNABLE_PLAY_FILE_NAME[] = "common/gacha/common/gacha_event_btn_unable.png";
inline constexpr char GACHA_COMPLETE_FILE_NAME[] = "common/gacha/common/gacha_event_btn_complete.png";
inline constexpr char GACHA_RELEASE_FILE_NAME[] = "common/gacha/common/gacha_event_btn_release.png";
inline constexpr char GACHA_MULTI_PLAY_NAME[] = "common/gacha/common/gacha_event_btn_multi_play.png";
inline constexpr char GACHA_MULTI_PLAY_FIX_NAME[] = "common/gacha/common/gacha_event_btn_multi_play_fix.png";

}  // namespace KestleConfig
