// The words of the event log: what the reader did, and from where a story or an item was reached.
#pragma once

namespace EventLogConfig {

// The actions are in lower case and the routes below in upper case. These strings are what gets
// recorded: a constant can be renamed freely, but a changed value no longer matches entries
// already logged.
inline constexpr char ACTION_BUTTON_TAP[] = "button_tap";
inline constexpr char ACTION_BANNER_TAP[] = "banner_tap";
inline constexpr char ACTION_SCREEN_VIEW[] = "screen_view";
inline constexpr char ACTION_POPUP_VIEW[] = "popup_view";
// Forms a pair with `ACTION_STORY_END`; a play without its end is a story left midway.
inline constexpr char ACTION_STORY_PLAY[] = "story_play";
inline constexpr char ACTION_STORY_END[] = "story_end";
inline constexpr char ACTION_SEARCH[] = "search";
inline constexpr char ACTION_EXCHANGE[] = "exchange";
inline constexpr char ACTION_TUTORIAL[] = "tutorial";
// Start and end are separate actions, so a movie that was broken off can be told from one seen
// through.
inline constexpr char ACTION_APPEAL_MOVIE_START[] = "appeal_movie_start";
inline constexpr char ACTION_APPEAL_MOVIE_END[] = "appeal_movie_end";
inline constexpr char ACTION_APPEAL_MOVIE_FAVORITE[] = "appeal_movie_favorite";
// Neither an action nor a route, though it is in lower case like the actions.
inline constexpr char SCREEN[] = "screen";

// Routes tell from where the reader came. Several values differ from their constant's name, so use
// the constant rather than typing the word.
inline constexpr char ROUTE_BANNER[] = "BANNER";
inline constexpr char ROUTE_WEBVIEW[] = "WEBVIEW";
inline constexpr char ROUTE_ALBUM_LIST_SCENE_CONTROLLER[] = "ALBUM_LIST";
inline constexpr char ROUTE_ALL_CHOICE_EXCHANGE_CONTAINER[] = "ALL_CHOICE_EXCHANGE";
inline constexpr char ROUTE_APPEAL_MOVIE_POPUP[] = "APPEAL_MOVIE_POPUP";
inline constexpr char ROUTE_BEGINNER_TICKET_USE_POPUP[] = "BEGINNER_TICKET_USE_POPUP";
// Each tab of the bookshelf has its own route, so the log shows which one led to the story.
inline constexpr char ROUTE_BOOKSHELF_PURCHASE_TAB[] = "BOOKSHELF_PURCHASE_TAB";
inline constexpr char ROUTE_BOOKSHELF_FAVORITE_TAB[] = "BOOKSHELF_FAVORITE_TAB";
inline constexpr char ROUTE_BOOKSHELF_READING_TAB[] = "BOOKSHELF_READING_TAB";
inline constexpr char ROUTE_BOOKSHELF_BOOKMARK_TITLE_TAB[] = "BOOKSHELF_BOOKMARK_TITLE_TAB";
inline constexpr char ROUTE_BOOKSHELF_NEW_STORY_TAB[] = "BOOKSHELF_NEW_STORY_TAB";
inline constexpr char ROUTE_BUNDLE_DETAIL_POPUP[] = "BUNDLE_DETAIL_POPUP";
// Logged as the present box, not as a campaign: search the log for PRESENT_BOX.
inline constexpr char ROUTE_CAMPAIGN_PANEL[] = "PRESENT_BOX";
inline constexpr char ROUTE_CAPTION_TITLE_CONTAINER[] = "CAPTION_TITLE_CONTAINER";
inline constexpr char ROUTE_CHALLENGE_POPUP[] = "CHALLENGE_POPUP";
inline constexpr char ROUTE_HOME_STORY_CONTINUE[] = "HOME_STORY_CONTINUE";
inline constexpr char ROUTE_COUPON_DETAIL_POPUP[] = "COUPON_DETAIL_POPUP";
inline constexpr char ROUTE_DAILY_FREE_POPUP[] = "DAILY_FREE_POPUP";
inline constexpr char ROUTE_EXCHANGE_POPUP[] = "EXCHANGE_POPUP";
// Not the free tab of the story list, which logs FREE_TAB_STORY.
inline constexpr char ROUTE_FREE_STORY_CONTAINER[] = "ALL_FREE_STORY";
inline constexpr char ROUTE_GACHA_ITEM_DETAIL_POPUP[] = "GACHA_ITEM_DETAIL";
inline constexpr char ROUTE_HIGHLY_RECOMMEND_CONTAINER[] = "HIGHLY_RECOMMEND";
inline constexpr char ROUTE_HOME_RECOMMEND_CONTAINER[] = "HOME_RECOMMEND";
inline constexpr char ROUTE_HOME_RECOMMEND_POPUP[] = "HOME_RECOMMEND_POPUP";
// The log says VIP_ROOM where the code says my room, in line with "VIP Room", the name that the
// reader sees.
inline constexpr char ROUTE_MY_ROOM_SCENE_CONTROLLER[] = "VIP_ROOM";
inline constexpr char ROUTE_MY_ROOM_COMPEL_MESSAGE[] = "VIP_ROOM_MESSAGE";
inline constexpr char ROUTE_MY_ROOM_MEMORY_POPUP[] = "VIP_ROOM_MEMORY";
inline constexpr char ROUTE_NEW_STORY_NOTICE_POPUP[] = "NEW_STORY_NOTICE";
// Four routes for two periods and two kinds: the monthly ranking of characters is this one, the
// weekly ranking of stories RANKING_WEEK_STORY_TAB.
inline constexpr char ROUTE_RANKING_MONTH_CHARA_TAB[] = "RANKING_MONTH_CHARA_TAB";
inline constexpr char ROUTE_RANKING_MONTH_STORY_TAB[] = "RANKING_MONTH_STORY_TAB";
inline constexpr char ROUTE_RANKING_WEEK_CHARA_TAB[] = "RANKING_WEEK_CHARA_TAB";
inline constexpr char ROUTE_RANKING_WEEK_STORY_TAB[] = "RANKING_WEEK_STORY_TAB";
inline constexpr char ROUTE_REWARD_STORY_POPUP[] = "REWARD_STORY_POPUP";
inline constexpr char ROUTE_SEARCH_COMMENT_CONTROLLER[] = "SEARCH_COMMENT";
inline constexpr char ROUTE_SEARCH_TOP_RESULT_CHARA[] = "SEARCH_CHARA";
// Logged as a plain story. SEARCH_STORY is also the beginning of the next value, so compare whole
// words, not prefixes.
inline constexpr char ROUTE_SEARCH_TOP_RESULT_GSTORY[] = "SEARCH_STORY";
inline constexpr char ROUTE_SEARCH_TOP_RESULT_LIST_CONTAINER[] = "SEARCH_STORY_RECOMMEND";
inline constexpr char ROUTE_SEE_MORE_POPUP[] = "SEE_MORE_POPUP";
inline constexpr char ROUTE_SELECT_PROLOGUE_TUTORIAL[] = "SELECT_PROLOGUE_TUTORIAL";
inline constexpr char ROUTE_STORY_DETAIL_CHART_LIST[] = "STORY_DETAIL_CHART_LIST";
inline constexpr char ROUTE_STORY_DETAIL_NEXT[] = "STORY_DETAIL_NEXT";
inline constexpr char ROUTE_STORY_DETAIL_POPUP[] = "STORY_DETAIL_POPUP";
inline constexpr char ROUTE_STORY_DETAIL_SIMPLE_POPUP[] = "STORY_DETAIL_SIMPLE_POPUP";
inline constexpr char ROUTE_STORY_DETAIL_PREVIOUS[] = "STORY_DETAIL_PREVIOUS";
// Differs from the action "story_end" only in case, so comparisons must respect case.
inline constexpr char ROUTE_STORY_END[] = "STORY_END";
inline constexpr char ROUTE_STORY_END_POPUP[] = "STORY_END_POPUP";
// In these three the value puts the tab first: the feature tab gives FEATURE_TAB_STORY.
inline constexpr char ROUTE_STORY_LIST_CONTAINER_FEATURE_TAB[] = "FEATURE_TAB_STORY";
inline constexpr char ROUTE_STORY_LIST_CONTAINER_FREE_TAB[] = "FREE_TAB_STORY";
inline constexpr char ROUTE_STORY_LIST_CONTAINER_NEW_TAB[] = "NEW_TAB_STORY";
inline constexpr char ROUTE_STORY_REVIEW_USER_PAGE_POPUP[] = "STORY_REVIEW_USER_PAGE";
inline constexpr char ROUTE_STORY_TIME_SALE_POPUP[] = "TIME_SALE_POPUP";
// The value has no underscore after the 2, unlike the constant's name.
inline constexpr char ROUTE_STORY_2_BASE_CONTAINER[] = "STORY_2BASE_CONTAINER";
inline constexpr char ROUTE_TIME_LIMIT_RELEASE[] = "TIME_LIMIT_RELEASE";
// The title page's containers are logged as tabs: main, sub and top.
inline constexpr char ROUTE_TITLE_MAIN_CONTAINER[] = "TITLE_MAIN_TAB";
inline constexpr char ROUTE_TITLE_SUB_CONTAINER[] = "TITLE_SUB_TAB";
inline constexpr char ROUTE_TITLE_TOP_CONTAINER[] = "TITLE_TOP_TAB";
inline constexpr char ROUTE_UNLIMITED_TICKET_POPUP[] = "UNLIMITED_TICKET_POPUP";
// The value starts with a digit, which a C++ name cannot; the prefix makes it possible.
inline constexpr char ROUTE_3D_TOUCH[] = "3D_TOUCH";
// From here on the values name the place where a banner is shown, so the same kind of banner can
// be told apart on the home, VIP room, title and vote screens.
inline constexpr char ROUTE_ANNOUNCE_CONTAINER[] = "HOME_SCROLL_BANNER";
inline constexpr char ROUTE_IMAGE_APPEAL_CONTAINER[] = "HOME_IMAGE_APPEAL";
inline constexpr char ROUTE_MINI_SCROLL_BANNER_CONTAINER[] = "HOME_MINI_SCROLL_BANNER";
inline constexpr char ROUTE_MY_ROOM_ANNOUNCE_CONTAINER[] = "VIP_ROOM_SCROLL_BANNER";
inline constexpr char ROUTE_SMALL_ANNOUNCE_CONTAINER[] = "HOME_SMALL_ANNOUNCE";
inline constexpr char ROUTE_TITLE_ANNOUNCE_CONTAINER[] = "TITLE_SCROLL_BANNER";
inline constexpr char ROUTE_VOTE_ANNOUNCE_CONTAINER[] = "VOTE_SCROLL_BANNER";

}  // namespace EventLogConfig
