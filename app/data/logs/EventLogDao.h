// Sends what the reader does to the server, and remembers by which route a story or an exchange was reached.
// A send shows nothing and is never retried: start it and go on.
#pragma once

#include <string>

#include "platform/core/Task.h"

// Sends events through `DoEventLogAPI`, directly or by the methods that fill in its arguments, and
// offers the setters for the routes those methods report. The class holds no state of its own: the
// routes live in `SessionData`, and a setter has to run before the send that reads its key. The
// constants supply the actions and route labels; their texts go into the records as they stand, so
// changing one splits the recorded data into old and new values.
class EventLogDao {
public:
    // The server gets the name and not the number: `ticket`, which is 2, is sent as "ticket".
    enum class EXCHANGE_TYPE { point = 1, ticket, coupon };

    // `value` is empty, "key=value", or "|key=value|key=value|".
    static Task DoEventLogAPI(std::string action, std::string screen, std::string popup = {}, std::string button = {},
                              std::string value = {});
    // Takes the screen from `SCENE_NAME` in the session at the moment of the call, and leaves the
    // button empty.
    static Task LogPopupView(std::string popup, std::string value = {});
    // Needs `SetExchageRoute` beforehand, as the route comes from the session and not from an
    // argument. The player type is added from `UserDao`.
    static Task SendExchangeEvent(int mExchangeGetItemId, int point, std::string itemName, EXCHANGE_TYPE exchangeType);
    // Reports the screen under `REAL_NOW_SCENE_NAME`, where the other two senders use
    // `SCENE_NAME`. The route is the one last given to `SetStoryStartRoute`.
    static Task SendStoryStartEvent(int titleId, int storyId, int scenarioId);

    // Call this before a start or exchange route is set to the story detail: those copy the text
    // kept here and don't follow later changes.
    static void SetStoryDetailRoute(const std::string& route);
    // The send doesn't clear this route, so set it anew for each start, or the next event repeats
    // the former one.
    static void SetStoryStartRoute(const std::string& route);
    // The one route that can be joined a second time, in `SendExchangeEvent`, and there only if
    // the stored text is exactly `ROUTE_STORY_DETAIL_POPUP`.
    static void SetExchageRoute(const std::string& route);
    // Shows up in other routes only when an image address is stored as well.
    static void SetBannerRoute(const std::string& route);
    // Stored apart from the banner's route, so set both for each banner; otherwise a new route is
    // joined with the former image.
    static void SetBannerImageUrl(const std::string& imageUrl);
    // The route, followed by how the story detail was reached and by the banner, where it passes through them.
    static std::string SetRouteDetailInfo(const std::string& route);

    static constexpr const char* ACTION_BUTTON_TAP = "button_tap";
    static constexpr const char* ACTION_BANNER_TAP = "banner_tap";
    static constexpr const char* ACTION_SCREEN_VIEW = "screen_view";
    // Filled in by `LogPopupView`, so callers of that method don't pass it.
    static constexpr const char* ACTION_POPUP_VIEW = "popup_view";
    // Sent by `SendStoryStartEvent`, with popup and button empty.
    static constexpr const char* ACTION_STORY_PLAY = "story_play";
    static constexpr const char* ACTION_SEARCH = "search";
    // Sent by `SendExchangeEvent`, which also names the popup itself.
    static constexpr const char* ACTION_EXCHANGE = "exchange";
    static constexpr const char* ACTION_APPEAL_MOVIE_START = "appeal_movie_start";
    static constexpr const char* ACTION_APPEAL_MOVIE_END = "appeal_movie_end";
    static constexpr const char* ACTION_APPEAL_MOVIE_FAVORITE = "appeal_movie_favorite";
    // Not an action: it has the same text as the key under which `DoEventLogAPI` posts the screen.
    static constexpr const char* SCREEN = "screen";

    // `SendExchangeEvent` hands this to `JoinRoute` as the label that draws in the banner's route
    // and image.
    static constexpr const char* ROUTE_BANNER = "バナー";
    static constexpr const char* ROUTE_WEBVIEW = "WebView";
    static constexpr const char* ROUTE_STORY_END = "ストーリー読み終わり";
    // `SendExchangeEvent` compares the stored exchange route with this text, so changing it
    // changes which routes are joined at sending.
    static constexpr const char* ROUTE_STORY_DETAIL_POPUP = "ストーリー詳細ポップアップ";
    // Begins with the text of `ROUTE_STORY_DETAIL_POPUP` but isn't equal to it, so the exchange
    // send leaves such a route as it stands. The same goes for the label of the previous arrow.
    static constexpr const char* ROUTE_STORY_DETAIL_NEXT = "ストーリー詳細ポップアップ次矢印";
    static constexpr const char* ROUTE_STORY_DETAIL_PREVIOUS = "ストーリー詳細ポップアップ前矢印";
    static constexpr const char* ROUTE_CAMPAIGN_PANEL = "プレゼントボックス";
    static constexpr const char* ROUTE_COUPON_STORY_CONTAINER = "クーポン対象ストーリー一覧";
    static constexpr const char* ROUTE_CHALLENGE_POPUP = "チャレンジポップアップ";
    static constexpr const char* ROUTE_BOOKSHELF_PURCHASE_TAB = "本棚購入済みタブ";
    static constexpr const char* ROUTE_BOOKSHELF_FAVORITE_TAB = "本棚あとで読むタブ";
    static constexpr const char* ROUTE_BOOKSHELF_READING_TAB = "本棚最近読んだストーリータブ";
    static constexpr const char* ROUTE_BOOKSHELF_BOOKMARK_TITLE_TAB = "本棚お気に入りタイトル一覧タブ";
    static constexpr const char* ROUTE_BOOKSHELF_NEW_STORY_TAB = "本棚お気に入り新作ストーリータブ";
    static constexpr const char* ROUTE_DAILY_FREE_POPUP = "デイリー無料ポップアップ";
    static constexpr const char* ROUTE_RANDOM_FREE_POPUP = "ランダム無料ポップアップ";
    static constexpr const char* ROUTE_TITLE_MAIN_CONTAINER = "タイトルページ本編タブ";
    static constexpr const char* ROUTE_TITLE_SUB_CONTAINER = "タイトルページ番外編タブ";
    static constexpr const char* ROUTE_MY_ROOM_SCENE_CONTROLLER = "マイルームページ";
    static constexpr const char* ROUTE_ALBUM_LIST_SCENE_CONTROLLER = "アルバム一覧";
    static constexpr const char* ROUTE_GSTORY_POPUP_CONTAINER = "読了時ストーリー訴求";
    static constexpr const char* ROUTE_NEXT_STORY_PURCHASE_POPUP_CONTAINER = "読了時次のストーリー訴求";
    static constexpr const char* ROUTE_STORY_TIME_SALE_POPUP = "タイムセールポップアップ";
    static constexpr const char* ROUTE_BUNDLE_DETAIL_POPUP = "バンドル詳細ポップアップ";
    // The colon belongs to the text, so a comparison with the whole label must include it.
    static constexpr const char* ROUTE_SEE_MORE_POPUP = "もっと見るポップアップ:";
    static constexpr const char* ROUTE_STORY_REVIEW_USER_PAGE_POPUP = "ストーリーレビューユーザーページポップアップ";
    static constexpr const char* ROUTE_STORY_LIST_CONTAINER_FREE_TAB = "無料タブストーリー訴求";
    static constexpr const char* ROUTE_STORY_LIST_CONTAINER_NEW_TAB = "新着タブストーリー訴求";
    static constexpr const char* ROUTE_STORY_LIST_CONTAINER_FEATURE_TAB = "おすすめタブストーリー訴求";
    static constexpr const char* ROUTE_STORY_2_BASE_CONTAINER = "2カラムストーリー訴求";
    static constexpr const char* ROUTE_FREE_STORY_CONTAINER = "全話無料";
    static constexpr const char* ROUTE_HIGHLY_RECOMMEND_CONTAINER = "ホーム新着タブ本日のおススメ";
    static constexpr const char* ROUTE_UNLIMITED_TICKET_POPUP = "読み放題ストーリー一覧ポップアップ";
    static constexpr const char* ROUTE_TIME_LIMIT_RELEASE_CONFIRM = "HW時限解放確認ポップアップ";
    static constexpr const char* ROUTE_SEARCH_COMMENT_CONTROLLER = "おすすめコメントから探す";
    static constexpr const char* ROUTE_SEARCH_TOP_RESULT_LIST_CONTAINER = "キーワードから探すストーリーおすすめ";
    static constexpr const char* ROUTE_SEARCH_TOP_RESULT_GSTORY = "キーワードから探すストーリー結果";
    static constexpr const char* ROUTE_SEARCH_TOP_RESULT_CHARA = "キーワードから探すキャラ結果";
    // The four ranking labels pair a range, week or month, with a list, stories or characters.
    static constexpr const char* ROUTE_RANKING_WEEK_STORY_TAB = "ランキング週間ストーリータブ";
    static constexpr const char* ROUTE_RANKING_WEEK_CHARA_TAB = "ランキング週間キャラタブ";
    static constexpr const char* ROUTE_RANKING_MONTH_STORY_TAB = "ランキング月間ストーリータブ";
    static constexpr const char* ROUTE_RANKING_MONTH_CHARA_TAB = "ランキング月間キャラタブ";
    static constexpr const char* ROUTE_HOME_RECOMMEND_CONTAINER = "あなたへのオススメ";
    static constexpr const char* ROUTE_HOME_RECOMMEND_POPUP = "あなたへのオススメポップアップ";
    // This label and several below end in the text of `ROUTE_BANNER`. They don't equal it, so when
    // matched against that constant they add no banner route or image.
    static constexpr const char* ROUTE_ANNOUNCE_CONTAINER = "ホームスクロールバナー";
    static constexpr const char* ROUTE_SMALL_ANNOUNCE_CONTAINER = "ホームレイアウト小さいバナー";
    static constexpr const char* ROUTE_MINI_SCROLL_BANNER_CONTAINER = "ホームレイアウトミニスクロールバナー";
    static constexpr const char* ROUTE_IMAGE_APPEAL_CONTAINER = "ホームレイアウト画像訴求";
    static constexpr const char* ROUTE_TITLE_ANNOUNCE_CONTAINER = "タイトルページスクロールバナー";
    static constexpr const char* ROUTE_MY_ROOM_ANNOUNCE_CONTAINER = "マイルームスクロールバナー";
    static constexpr const char* ROUTE_VOTE_ANNOUNCE_CONTAINER = "イベントページスクロールバナー";
    static constexpr const char* ROUTE_FREE_BANNER = "無料ポップアップバナー";
    static constexpr const char* ROUTE_APPEAL_MOVIE_POPUP = "ムービー訴求ポップアップ";
};
