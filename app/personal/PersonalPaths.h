// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Pages on the web host
inline constexpr char WEBVIEW_QUESTION_URL[] = "/webview/question_topics.php";

// Paths on the API host
inline constexpr char API_GET_ADVERTISEMENT[] = "/api/get_advertisement_api.php";
// The API paths begin with a slash and name no host, so the host has to be put in front of them
// before a request goes out. The layout names further down have neither a leading slash nor a file
// extension.
inline constexpr char API_GET_BOOKSHELF[] = "/api/bookshelf_api.php";
inline constexpr char API_GET_BOOKSHELF_PURCHASED[] = "/api/bookshelf_purchased_api.php";
inline constexpr char API_GET_MYPAGE[] = "/api/get_mypage_api.php";
// PolicyPopup serves this path and the one for the terms of use; OpenPrivacyPolicy picks this one
// together with its title.
inline constexpr char API_GET_PRIVACY_POLICY[] = "/api/get_privacy_policy_api.php";
inline constexpr char API_GET_INITIAL_POLICY[] = "/api/get_initial_policy_api.php";
inline constexpr char API_GET_INITIAL_PRIVACY_POLICY[] = "/api/get_initial_privacy_policy_api.php";
// Asked with an empty object each time the transfer form starts; the reply fills in the address
// that is already registered.
inline constexpr char API_GET_USER_TRANSFER_STATUS[] = "/api/get_user_transfer_status_api.php";
inline constexpr char API_POST_PROFILE[] = "/api/post_profile_api.php";
inline constexpr char API_ALBUM_TITLE_LIST[] = "/api/get_title_id_list_owns_album_api.php";
inline constexpr char API_ALBUM_LIST[] = "/api/get_album_list_by_title_api.php";
inline constexpr char API_SKIN[] = "/api/get_skin_api.php";
// Asked just before a registration, and only when a password goes along with it.
inline constexpr char API_CHECK_USER_TRANSFER_INFO[] = "/api/check_user_transfer_info_api.php";
inline constexpr char API_USER_TRANSFER_INFO_REGISTER[] = "/api/user_transfer_info_register_api.php";
inline constexpr char API_PROFILE_IMAGE_LIST[] = "/api/get_profile_image_list_api.php";
// One path for both directions: `apple_login_state` in the posted data tells them apart, 1 to link
// and 0 to unlink.
inline constexpr char API_POST_APPLE_SIGNIN[] = "/api/post_apple_sign_in_api.php";

// Layouts
inline constexpr char POPUP_POLICY[] = "Prefabs/Popup/PolicyPopup";
inline constexpr char POPUP_PLOFILE[] = "Prefabs/Popup/ProfilePopup";
inline constexpr char POPUP_DL_ALBUM[] = "Prefabs/Popup/AlbumDownloadPopup";
inline constexpr char POPUP_BOOKSHELF[] = "Prefabs/Popup/BookshelfPopup";
// TransferPopup looks up the nodes of this layout by name, among them `tab_register`,
// `register_input_id` and `Scroll/ScrollPanel`, so a node renamed in the layout has to be renamed
// in the code as well.
inline constexpr char POPUP_TRANSFER[] = "Prefabs/Popup/TransferPopup";
inline constexpr char POPUP_PLAY_BGM[] = "Prefabs/Popup/BgmPlayPopup";
// Opened both for the full settings and for the guide alone; the method called afterwards decides
// which of them is shown.
inline constexpr char POPUP_NOTIFICATION_SETTING[] = "Prefabs/Popup/NotificationSettingPopup";
inline constexpr char POPUP_PROFILE_EDIT[] = "Prefabs/Popup/ProfileEditPopup";
inline constexpr char POPUP_ICON_ITEM_DETAIL[] = "Prefabs/Popup/IconItemDetailPopup";
inline constexpr char POPUP_ICON_EXCHANGE_POPUP[] = "Prefabs/Popup/IconItemExchangePopup";
inline constexpr char POPUP_LANGUAGE_POPUP[] = "Prefabs/Popup/LanguagePopup";
inline constexpr char POPUP_ALBUM_LIST[] = "Prefabs/Popup/AlbumListPopup";
inline constexpr char POPUP_PREVIEW_ALBUM[] = "Prefabs/Popup/AlbumPreviewPopup";
inline constexpr char POPUP_TRANSFER_SELECTION[] = "Prefabs/Popup/TransferSelectionPopup";
inline constexpr char POPUP_TRANSFER_UNLINK_CONFIRM[] = "Prefabs/Popup/TransferUnlinkConfirmPopup";
inline constexpr char POPUP_TRANSFER_FB_COMPLETE[] = "Prefabs/Popup/TransferFbCompletePopup";
// Lies under Panel, not under Popup like the other layouts here.
inline constexpr char PANEL_DL_MOVIE[] = "Prefabs/Panel/DownloadMoviePanel";

}  // namespace KestleConfig
