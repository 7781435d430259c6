// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Pages on the web host
inline constexpr char WEBVIEW_SPECIAL_ITEM_URL[] = "/webview/special_item.php?g={0}";

// Paths on the API host
inline constexpr char API_GET_RECOMMEND[] = "/api/get_recommend_api.php";
// The API paths begin with a slash, so the host they are appended to must not end with one.
inline constexpr char API_GET_SCRIPT[] = "/api/get_script_api.php";
inline constexpr char API_STORY_END[] = "/api/story_end_api.php";
inline constexpr char API_STORY_START[] = "/api/story_start_api.php";
// The constant and its path use different words, so a search for the script's name on the server
// side will not turn up the constant's users; search for both.
inline constexpr char API_STORY_PAIDSELECT_SELECTED[] = "/api/story_choice_answer_api.php";
// Differs from API_GET_SCRIPT by "_list" in the path alone, which is easy to misread.
inline constexpr char API_GET_STORY_SCRIPT_LIST_API[] = "/api/get_script_list_api.php";
// The daily free and random free endings have paths of their own beside API_STORY_END, so a change
// to what is sent at a story's end may concern three calls.
inline constexpr char API_STORY_END_DAILY_FREE[] = "/api/story_end_daily_free_api.php";
inline constexpr char API_STORY_END_RANDOM_FREE[] = "/api/story_end_random_free_api.php";
inline constexpr char API_REVIEW_LIST[] = "/api/review_list_api.php";
inline constexpr char API_REVIEW_LIKE[] = "/api/review_like_api.php";
inline constexpr char API_REVIEW_CHECK[] = "/api/review_check_api.php";
inline constexpr char API_REVIEW_REGIST[] = "/api/review_regist_api.php";
inline constexpr char API_REVIEW_REPORT[] = "/api/review_report_api.php";
inline constexpr char API_REVIEW_USER_PAGE[] = "/api/review_user_page_api.php";
inline constexpr char API_BEST_STORY_REGIST[] = "/api/best_story_regist_api.php";
inline constexpr char API_PROFILE_EDIT[] = "/api/profile_edit_api.php";

// Layouts
inline constexpr char POPUP_STORY_DETAIL[] = "Prefabs/Popup/StoryDetailPopup";
// Layout paths carry no file extension and are passed as they stand to Layout::Plan or
// CommonPopupManager::ShowPopup.
inline constexpr char POPUP_TITLE_DETAIL[] = "Prefabs/Popup/TitleDetailPopup";
inline constexpr char POPUP_SKIP_EXCHANGE[] = "Prefabs/Popup/SkipExchangePopup";
inline constexpr char POPUP_STORY_CLEAR[] = "Prefabs/Popup/StoryClearPopup";
// The vertical layouts are separate files from their plain namesakes, here and in the heart and
// album pairs below, so an edit to one does not reach the other.
inline constexpr char POPUP_VERTICAL_STORY_CLEAR[] = "Prefabs/Popup/VerticalStoryClearPopup";
inline constexpr char POPUP_STORY_CLEAR_GET_HEART[] = "Prefabs/Popup/StoryClearGetHeartPopup";
inline constexpr char POPUP_VERTICAL_STORY_CLEAR_GET_HEART[] = "Prefabs/Popup/VerticalStoryClearGetHeartPopup";
inline constexpr char POPUP_STORY_CLEAR_GET_ALBUM[] = "Prefabs/Popup/StoryClearGetAlbumPopup";
inline constexpr char POPUP_VERTICAL_STORY_CLEAR_GET_ALBUM[] = "Prefabs/Popup/VerticalStoryClearGetAlbumPopup";
inline constexpr char POPUP_HW_SCORE_NOTICE[] = "Prefabs/Popup/HWScoreNoticePopup";
// The review editor has three layouts: this one, a wide one and one for vertical stories. A node
// added to one is missing from the others until it is added there too.
inline constexpr char POPUP_STORY_REVIEW_EDIT[] = "Prefabs/Popup/StoryReview/StoryReviewEditPopup";
inline constexpr char POPUP_STORY_REVIEW_EDIT_WIDE[] = "Prefabs/Popup/StoryReview/StoryReviewEditWidePopup";
inline constexpr char POPUP_STORY_REVIEW_EDIT_VERTICAL_STORY[] =
    "Prefabs/Popup/StoryReview/StoryReviewEditVerticalStoryPopup";
inline constexpr char POPUP_STORY_REVIEW_REPORT[] = "Prefabs/Popup/StoryReview/StoryReviewReportPopup";
// Only the wide and vertical forms of the check stand here; ShowProfilePolicy and CheckProfile
// open the plain POPUP_STORY_REVIEW_CHECK, which is not in this table.
inline constexpr char POPUP_STORY_REVIEW_CHECK_WIDE[] = "Prefabs/Popup/StoryReview/StoryReviewCheckWidePopup";
inline constexpr char POPUP_STORY_REVIEW_CHECK_VERTICAL_STORY[] =
    "Prefabs/Popup/StoryReview/StoryReviewCheckVerticalStoryPopup";
inline constexpr char POPUP_STORY_REVIEW_USER_PAGE[] = "Prefabs/Popup/StoryReview/StoryReviewUserPagePopup";
inline constexpr char POPUP_GSTORY_BUY_NEXT_CHAPTER[] = "Prefabs/Popup/BuyNextChapterPopup";
// The constants and the layouts do not share all their names: TEXT is ChatNormal and FUKIDASHI is
// ChatSerifu, while CLOUD and STAMP match.
inline constexpr char PREFAB_CHAT_PATH_TEXT[] = "Prefabs/Scene/ChatPlay/ChatNormal";
inline constexpr char PREFAB_CHAT_PATH_FUKIDASHI[] = "Prefabs/Scene/ChatPlay/ChatSerifu";
inline constexpr char PREFAB_CHAT_PATH_CLOUD[] = "Prefabs/Scene/ChatPlay/ChatCloud";
inline constexpr char PREFAB_CHAT_PATH_STAMP[] = "Prefabs/Scene/ChatPlay/ChatStamp";
inline constexpr char COMIC_PAGE[] = "Prefabs/Scene/ComicPlay/ComicPage";

// Files and folders on the content host
inline constexpr char NEEDLE_OBJECT_FILE_NAME[] = "object_needle.png";
// In this group too the file may be named unlike its constant: BRANCH is object_display.png, and
// FRONT and UNDER are the top and bottom of bg_pop.
inline constexpr char BRANCH_OBJECT_FILE_NAME[] = "object_display.png";
inline constexpr char FRONT_OBJECT_FILE_NAME[] = "bg_pop_top.png";
inline constexpr char UNDER_OBJECT_FILE_NAME[] = "bg_pop_bottom.png";
inline constexpr char ROD_NEEDLE_OBJECT_FILE_NAME[] = "rod_object_needle.png";
inline constexpr char ROD_BACK_OBJECT_FILE_NAME[] = "rod_object_bg.png";
// N, H and SH each have two files, this picture and a label further down, so another such kind
// would need both.
inline constexpr char ROD_N_OBJECT_FILE_NAME[] = "rod_object_n.png";
inline constexpr char ROD_H_OBJECT_FILE_NAME[] = "rod_object_h.png";
inline constexpr char ROD_SH_OBJECT_FILE_NAME[] = "rod_object_sh.png";
inline constexpr char ROD_LABEL_N_OBJECT_FILE_NAME[] = "rod_object_label_n.png";
inline constexpr char ROD_LABEL_H_OBJECT_FILE_NAME[] = "rod_object_label_h.png";
inline constexpr char ROD_LABEL_SH_OBJECT_FILE_NAME[] = "rod_object_label_sh.png";
inline constexpr char NOVEL_BACKGROUND_IMG_FILE_NAME[] = "background_img.png";
// The caller fills {0}: 3 gives "chatfiction_background_3.png". In the icon and page names below,
// the value comes first, as in "3_icon.png".
inline constexpr char CHAT_BACKGROUND_IMG_FILE_NAME[] = "chatfiction_background_{0}.png";
inline constexpr char CHAT_HEADER_IMG_FILE_NAME[] = "chatfiction_header_{0}.png";
inline constexpr char CHAT_ICON_IMG_FILE_NAME[] = "{0}_icon.png";
inline constexpr char COMIC_PAGE_IMG_FILE_NAME[] = "{0}_page.png";

// Story scripts. {0} is the content host or the app's folder; the title, the story and the script follow.
inline constexpr char SCRIPT_DL_PATH[] = "{0}contents/{1}/gstory/{2}/scripts/{3}.bytes";
// Here the slash after {0} is part of the pattern, so the value must come without one: "host", 5
// and 20 give "host/contents/5/json/story/20.json". The value used for SCRIPT_DL_PATH would double
// the slash.
inline constexpr char SCRIPT_JSON_DL_PATH[] = "{0}/contents/{1}/json/story/{2}.json";
// A folder, ending in a slash so that a file name can follow directly: "app", 5 and 20 give
// "app/Story/5/20/".
inline constexpr char SCRIPT_TEP_PATH[] = "{0}/Story/{1}/{2}/";
inline constexpr char SCRIPT_JSON_TEP_PATH[] = "{0}/Story/{1}/";
// {0} and {1} meet with nothing between them, so the first must bring its own slash: "app/" and
// "voice" give "app/voice/".
inline constexpr char SCRIPT_AUDIO_PATH[] = "{0}{1}/";

}  // namespace KestleConfig
