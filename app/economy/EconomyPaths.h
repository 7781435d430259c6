// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Pages on the web host
inline constexpr char WEBVIEW_GIFT_HELP_URL[] = "/webview/gift_help.php";

// Paths on the API host
inline constexpr char API_GET_SUBSCRIPTION_STORY_HISTORY[] = "/api/get_subscription_history_api.php";
// These constants join the shared KestleConfig namespace, so a name that the shared table already
// has would be a redefinition in a file that includes both, as CouponDetailDao.cpp does. Being
// `inline`, each is one object across the program, however many files include the header.
inline constexpr char API_GET_POINT_HISTORY[] = "/api/get_point_history_api.php";
inline constexpr char API_GET_HEART_HISTORY[] = "/api/get_heart_history_api.php";
inline constexpr char API_GET_SHOP[] = "/api/get_shop_api.php";
inline constexpr char API_POST_SUBSCRIPTION_SELECT[] = "/api/post_subscription_select_api.php";
inline constexpr char API_POST_EXCHANGE_ALL_CHOICE[] = "/api/post_exchange_all_choice_api.php";
inline constexpr char API_GET_EXCHANGE_ITEM_ID[] = "/api/get_exchange_item_id_api.php";
inline constexpr char API_POST_TICKET_USE[] = "/api/post_ticket_use_api.php";
// `CouponDetailDao::Using` calls this with a single parameter, `m_get_item_id`, and reads the
// stories, gacha series and ticket from the one reply.
inline constexpr char API_GET_COUPON_DETAIL[] = "/api/get_coupon_detail_api.php";
inline constexpr char API_GET_COUPON_LIST[] = "/api/get_coupon_list_api.php";
// Has no `_api` before `.php`, unlike the other API paths in this table. The text must match the
// server's path, so do not even it out.
inline constexpr char API_GET_GIFT_USER_INFO[] = "/api/get_gift_user_info.php";
inline constexpr char API_POST_GIFT[] = "/api/post_gift_api.php";
inline constexpr char API_USER_TIME_SALE[] = "/api/user_time_sale_api.php";
inline constexpr char API_USER_TIME_SALE_POPUP_FLAG_CHANGE[] = "/api/user_time_sale_popup_flag_change_api.php";

// Layouts
inline constexpr char POPUP_SHOP[] = "Prefabs/Popup/Shop/ShopPopup";
inline constexpr char POPUP_SHOP_SMALL[] = "Prefabs/Popup/Shop/ShopSmallPopup";
inline constexpr char POPUP_SHOP_DETAIL[] = "Prefabs/Popup/Shop/ShopDetailPopup";
inline constexpr char POPUP_SHOP_SUBSCRIPTION_SELECT[] = "Prefabs/Popup/Shop/ShopSubscriptionSelectPopup";
inline constexpr char POPUP_SHOP_SUBSCRIPTION_CONFIRM[] = "Prefabs/Popup/Shop/ShopSubscriptionConfirmPopup";
inline constexpr char POPUP_SHOP_SUBSCRIPTION_CHANGE_CONFIRM[] =
    "Prefabs/Popup/Shop/ShopSubscriptionChangeConfirmPopup";
inline constexpr char POPUP_SHOP_HP_APPEAL[] = "Prefabs/Popup/Shop/HpAppealPopup";
inline constexpr char POPUP_EXCHANGE_ALL_CHOICE[] = "Prefabs/Popup/ExchangeAllChoicePopup";
inline constexpr char POPUP_GSTORY_EXCHANGE[] = "Prefabs/Popup/GstoryExchangePopup";
// The path spells out `Exchange` where the constant has `EX`, so a search for the layout needs the
// path's text. The same goes for `POPUP_GSTORY_EX_COUPON`.
inline constexpr char POPUP_GSTORY_EX_TICKET[] = "Prefabs/Popup/GstoryExchangeTicketPopup";
inline constexpr char POPUP_UNILIMITED_TICKET[] = "Prefabs/Popup/UnlimitedTicketPopup";
inline constexpr char POPUP_UNILIMITED_TICKET_TITLE[] = "Prefabs/Popup/UnlimitedTicketTitlePopup";
// The gift popup's own layout, `POPUP_GIFT`, is not in this table, though EconomyOpeners.cpp uses
// it; look for such names in the shared one.
inline constexpr char POPUP_GIFT_COMPLETE[] = "Prefabs/Popup/GiftCompletePopup";
inline constexpr char POPUP_COUPON_DETAIL[] = "Prefabs/Popup/CouponDetailPopup";
inline constexpr char POPUP_COUPON_STORY_LIST[] = "Prefabs/Popup/CouponStoryListPopup";
inline constexpr char POPUP_COUPON_NEXT_STORY_LIST[] = "Prefabs/Popup/CouponNextStoryListPopup";
inline constexpr char POPUP_GSTORY_EX_COUPON[] = "Prefabs/Popup/GstoryExchangeCouponPopup";

}  // namespace KestleConfig
