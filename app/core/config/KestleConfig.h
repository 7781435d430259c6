// The app's fixed names and numbers. What depends on the deployment's settings is a function.
#pragma once

#include <string>

#include "platform/core/Color.h"

namespace KestleConfig {

// The constants are `inline`, so every source file that includes this header shares one object for
// each, and `constexpr`, so no start-up code has to run before another static may read them. As an
// array, each also counts its closing zero: `sizeof` gives 9 here for 8 characters. Comparing two
// of these arrays with == compares addresses, not text.
inline constexpr char APP_DOMAIN[] = "ostra.en";
inline constexpr char APP_NAME[] = "Amberwick";
// Kept as text because a version is a row of parts, not a fraction: read as a number, 13.10 would
// fall below 13.3. The short form is a constant of its own, so raising one leaves the other
// behind.
inline constexpr char BUNDLE_VERSION[] = "13.3";
inline constexpr char BUNDLE_VERSION_SHORT[] = "13.3";
inline constexpr char MIN_SYSTEM_VERSION[] = "8.0";
inline constexpr char BUNDLE_ID[] = "com.pelorin.ostra.en";
// Holds the same text as the id above but is not derived from it, so a change of one does not
// reach the other.
inline constexpr char BUNDLE_NAME[] = "com.pelorin.ostra.en";
inline constexpr char CONTENTS_ID[] = "182";
// `DeepLinkController::Route` matches a link only from "://" on, so another scheme here does not
// alter where a link leads: the part "://title/12" opens title 12 under any scheme.
inline constexpr char URL_SCHEME[] = "com.pelorin.g.ostra.en";
// Fixed when the app is built: a branch on it cannot be switched on in a running app.
inline constexpr bool DEVELOP_BUILD_FLAG = false;
// On Android the reader's choices for a notification channel belong to its id, so another id would
// mean a new channel without them.
inline constexpr char PUSH_NOTICE_CHANNEL_ID[] = "general_1";
/// The app's page in the store.
std::string STORE_URL();

// `StoryHelper::SetSpecialStorySession` compares a chapter's type with this and the next number.
// Comic wins over chat: a story of the chat type whose chapter type is 2 opens as a comic.
// `LoadStory` reads a missing stored type as 0, so 0 must stay free of a meaning here.
inline constexpr int CHAT_STORY_CHAPTER_TYPE = 1;
inline constexpr int COMIC_STORY_CHAPTER_TYPE = 2;
// Width and height are equal, so code that swaps the two shows no difference until one of them
// changes.
inline constexpr int SCREEN_WIDTH = 1500;
inline constexpr int SCREEN_HEIGHT = 1500;
inline constexpr float BGM_VOLUME_DEFAULT = 0.3f;
// A third of the default, but written out by itself: a new default does not move it, and it has to
// stay below the default to be the smaller one.
inline constexpr float BGM_VOLUME_SMALL = 0.1f;

// Pages on the web host

inline constexpr char WEBVIEW_HOWTOPLAY_URL[] = "/webview/howtoplay.php";
// The page paths begin with a slash, so the host in front must not end in one, or the address
// holds two.
inline constexpr char WEBVIEW_NEWS_TOPICS_URL[] = "/webview/news_topics.php";
inline constexpr char WEBVIEW_NEWS_RELEASE_URL[] = "/webview/news_release.php";
inline constexpr char WEBVIEW_NEWS_ERROR_URL[] = "/webview/news_error.php";
inline constexpr char WEBVIEW_INQUIRY_URL[] = "/webview/inquiry.php";
inline constexpr char WEBVIEW_POLICY_URL[] = "/webview/policy.php";
// A template, not yet an address: {0} has to be filled first, so that 5 gives
// "/webview/tutorial.php?c=5". The value stands in a query, where a raw & or # would cut it short.
inline constexpr char WEBVIEW_TUTORIAL_URL[] = "/webview/tutorial.php?c={0}";
inline constexpr char WEBVIEW_VIP_URL[] = "/webview/vip_page.php";
// Here the value in the query picks the page: a token `abc` gives "/webview/common.php?tf=abc".
inline constexpr char WEBVIEW_COMMON_TUTORIAL[] = "/webview/common.php?tf={0}";
/// On the support host; {0} is the user id.
inline constexpr char SUPPORT_URL[] = "/ggl/view_inquire.php?d={0}";

// Pages that a token names to the server, and three such tokens by themselves

std::string WEBVIEW_COMMON_TITLE();
// Like its neighbours it returns a new string at each call. Keep the result in a variable before
// handing on its `c_str()`, since the pointer dies with the temporary at the end of the statement.
std::string WEBVIEW_SPECIAL_THANKS();
std::string WEBVIEW_GACHA_RATE();
std::string WEBVIEW_HOME_DAILY_FREE_HELP();
std::string WEBVIEW_MYROOM_NOTICE_HELP();
std::string WEBVIEW_PUSH_NOTICE_INFO();
std::string VOTE_HOWTO();
std::string VOTE_TUTORIAL_INFO_1();
std::string VOTE_TUTORIAL_INFO_2();

// Paths on the API host
inline constexpr char API_GET_HOME_USER_CHECK[] = "/api/home_user_check_api.php";
inline constexpr char API_GET_RANKING_TAB[] = "/api/home_ranking_api.php";
inline constexpr char API_POST_NOTIFICATION[] = "/api/post_notification_api.php";
// Only the text reaches the server. The constant may be renamed together with its uses, but the
// path has to stay spelled as the server spells it.
inline constexpr char API_GET_UNLIMITED_TIKCET_HISTORY[] = "/api/get_unlimited_ticket_history_api.php";
inline constexpr char API_GET_UNLIMITED_TICKET_STORY_LIST[] = "/api/get_unlimited_ticket_story_list_api.php";
inline constexpr char API_GET_UNLIMITED_TICKET_TITLE_LIST[] = "/api/get_unlimited_ticket_title_list_api.php";
inline constexpr char API_GET_HOME_RECOMMEND[] = "/api/home_recommend_api.php";

// What the constants call time release, the server's paths call play limit; a search through
// server logs needs the second term.
inline constexpr char API_GET_TIME_RELEASE_INFO[] = "/api/get_play_limit_release_api.php";
inline constexpr char API_STORY_DETAIL[] = "/api/story_detail_api.php";
inline constexpr char API_STORY_END_NEXT_DETAIL[] = "/api/story_end_next_detail_api.php";
// This path and the next differ in a single word, `reset` against `release`, so take care not to
// swap them.
inline constexpr char API_TIME_RELASE_CLEAR[] = "/api/post_play_limit_reset_api.php";
inline constexpr char API_TIME_RELASE_REQUEST[] = "/api/post_play_limit_release_api.php";
// The path shares no word with the constant's name: in a server log this call appears as
// `top_api`.
inline constexpr char API_GET_MASTER_CHECK[] = "/api/top_api.php";
inline constexpr char API_GET_COMMON_USER[] = "/api/user_api.php";
inline constexpr char API_GET_EXCHANGE_ITEM[] = "/api/get_exchange_item_api.php";
inline constexpr char API_GET_HOME_CHECK[] = "/api/home_check_api.php";
inline constexpr char API_GET_POLICY[] = "/api/get_policy_api.php";
inline constexpr char API_GET_RECOMMEND_FREE[] = "/api/get_recommend_free_api.php";
inline constexpr char API_POST_EXCHANGE_ITEM[] = "/api/post_exchange_item_api.php";
inline constexpr char API_STORY_FAVORITE[] = "/api/story_favorite_api.php";
inline constexpr char API_STORY_RATING_REGIST[] = "/api/story_rating_regist_api.php";
inline constexpr char API_STORY_LIST[] = "/api/story_list_api.php";
// `TranslationHelper` sends the script's path, the language, the title's domain name and the story
// id. A reply counts only if it holds both `translated_domain` and `translated_file_path`; with
// one of them missing, the original script is read.
inline constexpr char API_GET_TRANSLATE_STORY[] = "/api/get_translate_script_api.php";
inline constexpr char API_GET_MGSTORY_BY_CHARA[] = "/api/get_mgstory_by_chara_api.php";
inline constexpr char API_TUTORIAL_REGIST[] = "/api/tutorial_regist_api.php";
// Besides titles the reply carries the beginner flag and the reminders that
// `BeginnerReminders::Apply` reads. `DeepLinkController` therefore calls it with an empty object
// for each link it follows.
inline constexpr char API_GET_TUTORIAL_TITLE_LIST_API[] = "/api/get_tutorial_title_list_api.php";
inline constexpr char API_DAILY_FREE_USE_EXCHANGE[] = "/api/use_daily_free_heart_exchange_api.php";
inline constexpr char API_GET_UNLIMITED_TICKET_UPDATE[] = "/api/get_unlimited_ticket_update_api.php";
inline constexpr char API_GET_CAMPAIGN[] = "/api/get_campaign_api.php";
inline constexpr char API_GET_CAMPAIGN_TITLE[] = "/api/get_campaign_title_api.php";
inline constexpr char API_GET_TITLE_RECOMMEND[] = "/api/get_title_recommend_api.php";
inline constexpr char API_GET_PUSH_NOTICE_DETAIL[] = "/api/get_push_notice_detail_api.php";
inline constexpr char API_PUSH_RESIST[] = "/api/push_regist_api.php";
inline constexpr char API_POST_PUSH_LOG[] = "/api/push_log_call_api.php";
inline constexpr char API_EVENT_LOG[] = "/api/event_log_api.php";
inline constexpr char API_USER_TRANSFER_PASSWORD_REGISTER[] = "/api/user_transfer_password_register_api.php";
inline constexpr char API_REWARD_PLAY_HISOTRY[] = "/api/reward_play_api.php";
inline constexpr char API_REVIEW_SEARCH[] = "/api/review_search_api.php";
inline constexpr char API_ADD_REVIEW_HISTORY[] = "/api/add_review_search_history_api.php";
inline constexpr char API_REVIEW_HISTORY[] = "/api/add_review_search_history_api.php";
inline constexpr char API_GET_TRANSLATION[] = "/api/get_translation_api.php";
inline constexpr char API_GET_XSOLLA_PAYMENT_NOTICE[] = "/api/get_xsolla_payment_notice_api.php";
inline constexpr char API_POST_FB_INFO[] = "/api/post_fb_info_api.php";

// Layouts

inline constexpr char POPUP_MESSAGE[] = "Prefabs/Popup/MessagePopup";
// A layout is found by its path, so each text has to match the layout's place and name letter for
// letter; moving or renaming a layout means changing it here too. The compiler cannot notice a
// mismatch.
inline constexpr char POPUP_MESSAGE_SMALL[] = "Prefabs/Popup/MessageSmallPopup";
inline constexpr char POPUP_MESSAGE_ACCOUNT_ERROR[] = "Prefabs/Popup/MessageAccountErrorPopup";
inline constexpr char POPUP_WEBVIEW[] = "Prefabs/Popup/WebViewPopup";
inline constexpr char POPUP_CAMERA[] = "Prefabs/Popup/PopupCamera";
inline constexpr char POPUP_SHOP_SUBSCRIPTION[] = "Prefabs/Popup/Shop/ShopSubscriptionPopup";
// The parts of the subscription popup carry a two-digit prefix, so their paths sorted as text run
// from 10 to 99. A prefix of three digits would break that: "100_" sorts before "10_".
inline constexpr char POPUP_SHOP_SUBSCRIBE_HOW_TO[] = "Prefabs/Popup/Shop/SubscribeContainer/10_HowToButton";
inline constexpr char POPUP_SHOP_SUBSCRIBE_GUIDE[] = "Prefabs/Popup/Shop/SubscribeContainer/20_GuideButton";
inline constexpr char POPUP_SHOP_SUBSCRIBE_BUY_NEW[] = "Prefabs/Popup/Shop/SubscribeContainer/30_BuyNewPlan";
inline constexpr char POPUP_SHOP_SUBSCRIBE_MEMBER_INFO[] = "Prefabs/Popup/Shop/SubscribeContainer/40_MemberInfo";
inline constexpr char POPUP_SHOP_SUBSCRIBE_BUY_OLD[] = "Prefabs/Popup/Shop/SubscribeContainer/50_BuyOldPlan";
inline constexpr char POPUP_SHOP_SUBSCRIBE_DESCRIPTION[] = "Prefabs/Popup/Shop/SubscribeContainer/60_DescriptionButton";
inline constexpr char POPUP_SHOP_SUBSCRIBE_RESTORE[] = "Prefabs/Popup/Shop/SubscribeContainer/70_RestoreButton";
inline constexpr char POPUP_SHOP_SUBSCRIBE_BOTTOM[] = "Prefabs/Popup/Shop/SubscribeContainer/99_BottomButtons";
inline constexpr char POPUP_EXCHANGE[] = "Prefabs/Popup/ExchangePopup";
inline constexpr char POPUP_POLICY_DISAGREE[] = "Prefabs/Popup/PolicyDisagreePopup";
inline constexpr char POPUP_BIRTHDAY_CAUTION[] = "Prefabs/Popup/BirthdayCautionPopup";
inline constexpr char POPUP_NAME_INPUT[] = "Prefabs/Popup/NameInputPopup";
inline constexpr char POPUP_TOUCH_VOICE[] = "Prefabs/Popup/TouchVoicePopup";
inline constexpr char POPUP_SEE_MORE[] = "Prefabs/Popup/SeeMorePopup";
inline constexpr char POPUP_SEE_MORE_TITLE[] = "Prefabs/Popup/SeeMoreTitlesPopup";
inline constexpr char POPUP_END_HELP[] = "Prefabs/Popup/EndHelpPopup";
inline constexpr char POPUP_BUNDLE_DETAIL[] = "Prefabs/Popup/BundleDetailPopup";
inline constexpr char POPUP_LOGIN_BONUS[] = "Prefabs/Popup/LoginBonusPopup";
inline constexpr char POPUP_RECCOMEND_DETAIL[] = "Prefabs/Popup/ReccomendDetailPopup";
inline constexpr char POPUP_VERTICAL_RECCOMEND_DETAIL[] = "Prefabs/Popup/VerticalReccomendDetailPopup";
inline constexpr char POPUP_HISTORY[] = "Prefabs/Popup/HistoryPopup";
// The constant's prefix does not tell the folder: this popup lies under Panel/Tutorial, so a path
// cannot be built from the name.
inline constexpr char POPUP_TITLE_RECOMMEND[] = "Prefabs/Panel/Tutorial/TitleRecommendPopup";
inline constexpr char POPUP_UPDATE_MESSAGE[] = "Prefabs/Popup/UpdateMessagePopup";
inline constexpr char POPUP_NOTIFICATION_GUIDE[] = "Prefabs/Popup/NotificationGuidePopup";
inline constexpr char POPUP_MYROOM_STATUS_MESSAGE_POPUP[] = "Prefabs/Popup/MyRoom/MyRoomStatusMessagePopup";
inline constexpr char POPUP_ALERT[] = "Prefabs/Popup/AlertPopup";
inline constexpr char POPUP_LOGIN_BONUS_SET[] = "Prefabs/Popup/LoginBonusSetPopup";
inline constexpr char POPUP_STORY_TIME_SALE[] = "Prefabs/Popup/StoryTimeSalePopup";
inline constexpr char POPUP_COMEBACK_BONUS[] = "Prefabs/Popup/ComeBackBonusPopup";
inline constexpr char POPUP_COMEBACK_EFFECT[] = "Prefabs/Popup/ComeBackEffectPopup";
inline constexpr char POPUP_BEGINNER_LOGIN_BONUS[] = "Prefabs/Popup/BeginnerLoginBonusPopup";
inline constexpr char POPUP_BEGINNER_LOGIN_EFFECT[] = "Prefabs/Popup/BeginnerLoginBonusEffectPopup";
inline constexpr char POPUP_BEGINNER_TICKET_USE[] = "Prefabs/Popup/BeginnerTicketUsePopup";
inline constexpr char POPUP_CANNOT_PLAY_MESSAGE[] = "Prefabs/Popup/CannotPlayMessagePopup";
inline constexpr char PANEL_NEWS[] = "Prefabs/Panel/Home/NewsPanel";
inline constexpr char POPUP_GIFT[] = "Prefabs/Popup/GiftPopup";
inline constexpr char POPUP_STORY_REVIEW_CHECK[] = "Prefabs/Popup/StoryReview/StoryReviewCheckPopup";
inline constexpr char POPUP_TRANSFER_FB_CONFIRM[] = "Prefabs/Popup/TransferFbConfirmPopup";
inline constexpr char POPUP_ROULETTE_RESULT[] = "Prefabs/Popup/RouletteResultPopup";
inline constexpr char POPUP_COUPON_LIST[] = "Prefabs/Popup/CouponListPopup";
inline constexpr char POPUP_COUPON_GET[] = "Prefabs/Popup/CouponGetPopup";
inline constexpr char POPUP_COUPON_HW_LIST[] = "Prefabs/Popup/CouponHWListPopup";
inline constexpr char PANEL_TUTORIAL_STORY[] = "Prefabs/Panel/Tutorial/SelectStoryTutorialPanel";
inline constexpr char PANEL_TUTORIAL_CHARA[] = "Prefabs/Panel/Tutorial/TitleSelectCharaTutorial";
inline constexpr char PANEL_DL_STORY[] = "Prefabs/Panel/BulkStoryDownloadPanel";
inline constexpr char PREFAB_HOME_SEARCH[] = "Prefabs/Scene/Home/Tab/SearchTab";
inline constexpr char PREFAB_HOME_LAYOUT_STORY_LP[] = "Prefabs/Scene/Home/Layout/StoryLP";
inline constexpr char PREFAB_CHAT_URGE[] = "Prefabs/Scene/ChatPlay/ChatUrgeNext";

// Colours: tags for labels, codes, and values

inline constexpr char LABEL_COLOR_PINK[] = "[ce5396]";
// A label tag is six hex digits in square brackets, without # or alpha, so it cannot stand in for
// the codes below, nor they for it.
inline constexpr char LABEL_COLOR_NAVY[] = "[0e1438]";
inline constexpr char LABEL_COLOR_GOLD[] = "[bcaf75]";
inline constexpr char LABEL_COLOR_RED[] = "[ff0000]";
// Two hex digits each for red, green, blue and alpha: CE, 52, 96 and FF are 206, 82, 150 and a
// full 255, which is opaque.
inline constexpr char BUTTON_COLOR_PINK[] = "#CE5296FF";
// This code has no alpha digits while its neighbours do, so whatever reads these codes has to
// accept both six and eight digits.
inline constexpr char BUTTON_COLOR_WHITE[] = "#FFFFFF";
inline constexpr char BUTTON_COLOR_BLACK[] = "#000000FF";
inline constexpr char BUTTON_COLOR_GRAY[] = "#9B9B9BFF";
inline constexpr char RANK_TAB_COLOR_ON_WEEK[] = "#CE5296FF";
inline constexpr char RANK_TAB_COLOR_ON_MONTH[] = "#8D6DBFFF";
inline constexpr char RANK_TAB_COLOR_OFF[] = "#9B9B9BFF";
inline constexpr char RANK_ICON_COLOR_1ST[] = "#BCAF75FF";
// The same grey as a tab that is off, yet a constant of its own, so that the rank icon and the tab
// can change separately.
inline constexpr char RANK_ICON_COLOR_2ND[] = "#9B9B9BFF";
inline constexpr char RANK_ICON_COLOR_3RD[] = "#CE5296FF";
inline constexpr char SHOP_HISTORY_TAB_COLOR_PINK[] = "#CE5296FF";
inline constexpr char SHOP_HISTORY_TAB_COLOR_WHITE[] = "#FFFFFF";
inline constexpr char VOTE_BGCOLOR_PINK[] = "#AE5DA1FF";
inline constexpr char HOME_LABEL_COLOR[] = "#0E143AFF";
inline constexpr char COMMENT_TAB_COLOR_ON_NEW[] = "#CE5296FF";
inline constexpr char COMMENT_TAB_COLOR_ON_RECOMMEND[] = "#CE5296FF";
inline constexpr char COMMENT_TAB_COLOR_OFF[] = "#9B9B9BFF";

// The two whites are 1 in each channel: colours here run from 0 to 1, and a channel of 255 would not be white but a
// value that every fade, tint or blend from it multiplies, so a label fading out of it would stay white to its end.
inline constexpr Color STORY_TEXT_COLOR = Color::White();
inline constexpr Color SELECTOR_TEXT_COLOR = Color::FromBytes(1, 1, 1);
inline constexpr Color HISTORY_TEXT_COLOR = Color::FromBytes(1, 1, 1);
inline constexpr Color ERROR_TEXT_COLOR = Color::FromBytes(1, 1, 1);
inline constexpr Color COLOR_WHITE = Color::White();
// Each channel is a byte divided by 255 and rounded to three places: 0.055, 0.078 and 0.224 stand
// for 14, 20 and 57.
inline constexpr Color COLOR_NAVY{0.055f, 0.078f, 0.224f};
// These are 206, 82 and 150 of 255, the same pink as `BUTTON_COLOR_PINK`; change both together to
// keep codes and values alike.
inline constexpr Color COLOR_PINK{0.808f, 0.322f, 0.588f};
// 0.608 of 255 is 155, or 9B, the grey of `BUTTON_COLOR_GRAY`.
inline constexpr Color COLOR_GRAY{0.608f, 0.608f, 0.608f};
inline constexpr Color COLOR_BLUE_GRAY{0.667f, 0.678f, 0.737f};
inline constexpr Color COLOR_PINK_RED{0.902f, 0.18f, 0.349f};
inline constexpr Color COLOR_PURPLE{0.553f, 0.423f, 0.75f};

// Files and folders on the content host

inline constexpr char TUTORIAL_INFO_1[] = "common/tutorial_01.png";
// No slash in front, unlike the API paths, so the base it is joined to has to end in one.
inline constexpr char TUTORIAL_INFO_2[] = "common/tutorial_02.png";
// The closing slash belongs to the folder's text: a file name is added directly, as in
// "common/album/" and "a.png" giving "common/album/a.png".
inline constexpr char STORY_ALBUM_DIR_NAME[] = "common/album/";
inline constexpr char MOVIE_DIR_NAME[] = "common/movie/";

// Story scripts. {0} is the content host or the app's folder; the title, the story and the script follow.

inline constexpr char SCRIPT_SAVE_PATH[] = "{0}/Story/{1}/{2}/{3}.bytes";
// The places count for this text alone: {2} is the file's name here but a folder in the path
// above, and there is no {3}. With 12 and 345 it ends in "/Story/12/json/story/345.json".
inline constexpr char SCRIPT_JSON_SAVE_PATH[] = "{0}/Story/{1}/json/story/{2}.json";

}  // namespace KestleConfig
