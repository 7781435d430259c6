// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Pages on the web host
inline constexpr char WEBVIEW_COMMON_VOTE[] = "/webview/vote_event/vote_common.php?vote={0}&tf={1}";
// Here and in the three pages below, {0} is the one value to fill in, the vote's id, whereas the
// common page above takes a second.
inline constexpr char WEBVIEW_VOTE_NEWS_TOPICS[] = "/webview/vote_event/vote_topics.php?vote={0}";
inline constexpr char WEBVIEW_VOTE_HISTORY[] = "/webview/vote_event/vote_history.php?vote={0}";
inline constexpr char WEBVIEW_VOTE_TICKET_HISTORY[] = "/webview/vote_event/vote_ticket_history.php?vote={0}";
inline constexpr char WEBVIEW_VOTE_SCENE_EVENT[] = "/webview/vote_event/event_info.php?vote={0}";

// Paths on the API host
inline constexpr char API_GET_VOTE_HOME[] = "/api/get_vote_home_api.php";
// Like the other calls here, a bare path from the root with no placeholder, so arguments have to
// travel separately, as the named values of VoteConfirmPopup::Post do.
inline constexpr char API_GET_VOTE_RANKING[] = "/api/get_vote_ranking_api.php";
inline constexpr char API_GET_VOTE_OFFICE[] = "/api/get_vote_office_api.php";
inline constexpr char API_GET_VOTE_SELECT_NUMBER[] = "/api/get_vote_select_number_api.php";
inline constexpr char API_GET_VOTE_CHARA_COMMENT[] = "/api/get_vote_chara_comment_api.php";
inline constexpr char API_POST_VOTE_TICKET[] = "/api/post_vote_ticket_api.php";
inline constexpr char API_GET_VOTE_TICKET_NUMBER[] = "/api/get_vote_ticket_number_api.php";
inline constexpr char API_GET_VOTE_TICKET_CHECK[] = "/api/get_vote_ticket_check_api.php";
inline constexpr char API_USE_VOTE_TICKET_EXCHANGE[] = "/api/use_vote_ticket_exchange_api.php";
inline constexpr char API_TUTORIAL_VOTE_REGIST[] = "/api/tutorial_vote_regist_api.php";

// Layouts
inline constexpr char POPUP_VOTE_TITLE_SORT[] = "Prefabs/Popup/VoteEvent/VoteTitleSortPopup";
inline constexpr char POPUP_VOTE[] = "Prefabs/Popup/VoteEvent/VotePopup";
inline constexpr char POPUP_VOTE_CHARA_COMMENT[] = "Prefabs/Popup/VoteEvent/VoteCharaCommentPopup";
// Opened by VotePopup::OnSendButton as a VoteConfirmPopup, so a change of layout has to keep the
// child names which that class looks up.
inline constexpr char POPUP_VOTE_CONFIRM[] = "Prefabs/Popup/VoteEvent/VoteConfirmPopup";
// Opened after a successful vote alone, once the confirmation has closed.
inline constexpr char POPUP_VOTE_THANKS[] = "Prefabs/Popup/VoteEvent/VoteThanksPopup";
// Reached from two places: the vote popup when too few tickets are held, and the confirmation when
// the server reports a shortage.
inline constexpr char POPUP_VOTE_TICKET_EXCHANGE[] = "Prefabs/Popup/VoteEvent/VoteTicketExchangePopup";
inline constexpr char POPUP_VOTE_TICKET_EXCHANGE_CONFIRM[] = "Prefabs/Popup/VoteEvent/VoteTicketExchangeConfirmPopup";

}  // namespace KestleConfig
