// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Pages on the web host
inline constexpr char WEBVIEW_ENQUETE_URL[] = "/webview/enquete.php";
inline constexpr char WEBVIEW_SCHEDULE_URL[] = "/webview/schedule_list.php";
inline constexpr char WEBVIEW_CAMPAIGN_ITEM[] = "/webview/campaign_item.php?ca={0}";

// Paths on the API host
inline constexpr char API_GIFT_BOX_STOCK_RECEIVE[] = "/api/stock_receive_api.php";

// Layouts
inline constexpr char POPUP_CAMPAIGN_LIST[] = "Prefabs/Popup/CampaignListPopup";
inline constexpr char POPUP_CAMPAIGN[] = "Prefabs/Popup/CampaignPopup";
inline constexpr char POPUP_APPEAL_MOVIE[] = "Prefabs/Popup/AppealMoviePopup";

}  // namespace KestleConfig
