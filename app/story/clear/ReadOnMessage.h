// The texts of the offers to read on after a chapter: recommendations, the rating and the next story.
#pragma once

namespace Message {

inline constexpr char RecommendPopupMessage[] = "[533B21]Recommended for you:";
inline constexpr char RecommendFreeStoryMessage[] = "[000000]Recommended Free Stories[-]";
// Text for the log call, not for the reader: a tap on story 12 gives "TAP_RECOMMEND_FREE_STORY :
// gstory_id=12".
inline constexpr char TapRecommendFreeStory[] = "TAP_RECOMMEND_FREE_STORY : gstory_id={0}";

inline constexpr char ReviewMessage[] = "How would you rate this story?";
inline constexpr char ReviewWriteLabel[] = "Tell us what you liked about this story!";
inline constexpr char ReviewWriteNoteLabel[] = "(You can leave comments even after giving stars.)";
inline constexpr char ReviewCloseButton[] = "Close w/o Commenting";
inline constexpr char ReviewWriteButton[] = "Comment";
inline constexpr char RatingError[] = "How would you rate this story?";
inline constexpr char RatingMessage[] = "Thank you very much!";

inline constexpr char NextpPopupMessage[] =
    "[533B21]Would you like to read the [E878C0]first free episode of the next story?";
inline constexpr char NextGstoryTitleMessage[] = "[000000]Next story[-]";
inline constexpr char TapReadNextStory[] = "TAP_READ_NEXT_STORY : gstory_id={0}";
// Shown together with the finished story's name, which has a label of its own, so the text has no
// place for it.
inline constexpr char NextStoryPurchaseMessage[] = "completed";
// {0} is the chapter and {1} the price, used twice: once as the number and once to choose the
// word. A price of 1 gives "(1 Coin)", 30 gives "(30 Coins)".
inline constexpr char NextStoryPurchaseButton[] = "Purchase {0} ({1} {1:Coin|Coins})";
// For a story already bought, so it takes the chapter alone.
inline constexpr char NextStoryPurchaseButton2[] = "Read {0}";

}  // namespace Message
