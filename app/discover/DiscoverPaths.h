// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Paths on the API host
inline constexpr char API_TITLE_TOP[] = "/api/title_top_api.php";
// Being inline, these constants have one definition in the program however many sources include
// this header.
inline constexpr char API_TITLE_FAVORITE[] = "/api/title_favorite_api.php";
// Asked by DailyFreeDao::Using with m_daily_free_id. One reply brings the character, his story,
// the chapters and check_result.
inline constexpr char API_GET_DAILY_FREE_DETAIL[] = "/api/get_daily_free_detail_api.php";
inline constexpr char API_GET_RANDOM_FREE_DETAIL[] = "/api/get_random_free_detail_api.php";
// Asked with daily_free_id as the exchange popup opens, for the price and whether the exchange is
// possible. The exchange itself is a separate call, API_DAILY_FREE_USE_EXCHANGE.
inline constexpr char API_DAILY_FREE_GET_EXCHANGE[] = "/api/get_daily_free_heart_exchange_api.php";
inline constexpr char API_RANDOM_FREE_UNLOCK[] = "/api/use_random_free_unlock_api.php";
inline constexpr char API_SEARCH_TAGS[] = "/api/get_search_tags_api.php";
inline constexpr char API_SEARCH_RESULT[] = "/api/get_search_result_api.php";

// Layouts
inline constexpr char POPUP_REWARD[] = "Prefabs/Popup/RewardPopup";
// These strings are looked up by their exact text, so a path changes only together with the layout
// that it names.
inline constexpr char POPUP_IMG[] = "Prefabs/Popup/ImgPopup";
inline constexpr char POPUP_HOME_RECOMMEND[] = "Prefabs/Popup/Home/HomeRecommendPopup";
inline constexpr char POPUP_CHARA_INTRODUCTION[] = "Prefabs/Popup/CharaIntroductionPopup";
// Also loaded each time the exchange popup closes, since that popup opens the daily free one anew.
inline constexpr char POPUP_DAILY_FREE[] = "Prefabs/Popup/DailyFreePopup";
// Opened by DailyFreePopup once it has closed itself, so the two are not stacked.
inline constexpr char POPUP_DAILY_FREE_EXCHANGE[] = "Prefabs/Popup/DaiiyFreeExchangeComfirmPopup";
inline constexpr char POPUP_RANDOM_FREE[] = "Prefabs/Popup/RandomFreePopup";
inline constexpr char POPUP_RANDOM_FREE_UNLOCK[] = "Prefabs/Popup/RandomFreeUnlockConfirmPopup";
inline constexpr char POPUP_RANDOM_FREE_EXCHANGE[] = "Prefabs/Popup/RandomFreeExchangeStoryPopup";
inline constexpr char POPUP_RANDOM_NEXT_FREE[] = "Prefabs/Popup/RandomFreeNextStoryComfirmPopup";
inline constexpr char POPUP_RANDOM_HAVE_STORY[] = "Prefabs/Popup/RandomFreeHaveStoryMessagePopup";
inline constexpr char PANEL_TUTORIAL_SPINOFF[] = "Prefabs/Panel/Tutorial/TitleSpinOffTutorial";
inline constexpr char PREFAB_HOME_LAYOUT_COMMENT[] = "Prefabs/Scene/Home/Layout/Comment";

}  // namespace KestleConfig
