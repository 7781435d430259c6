// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Paths on the API host
inline constexpr char API_GET_CHALLENGE_LIST[] = "/api/get_challenge_list_api.php";
inline constexpr char API_GET_CLEAR_CHALLENGE_LIST[] = "/api/get_clear_challenge_list_api.php";
inline constexpr char API_CHECK_CHALLENGE[] = "/api/check_challenge_api.php";
inline constexpr char API_GET_ROULETTE[] = "/api/get_roulette_api.php";
inline constexpr char API_GET_ROULETTE_RESULT[] = "/api/get_roulette_result_api.php";

// Layouts
inline constexpr char POPUP_GIFT_GET[] = "Prefabs/Popup/GiftGetPopup";
inline constexpr char POPUP_CHALLENGE[] = "Prefabs/Popup/ChallengePopup";
inline constexpr char POPUP_THANKS_CHALLENGE[] = "Prefabs/Popup/ChallengeThanksPopup";
inline constexpr char POPUP_ROULETTE[] = "Prefabs/Popup/RoulettePopup";

}  // namespace KestleConfig
