// The texts of searching, of the search screen and of the title lists.
#pragma once

#include "app/core/Message.h"

namespace Message {

// Holds the fixed wording that the search code shows or logs; some of it also takes part in the
// logic, so a change of text can change behaviour. SearchResultDao fills TapSearchWord by position
// when it requests a first page: {0} is the category's number and {1} the words, as in
// "search_category=1 : search_word=office" for title.
inline constexpr char TapSearchWord[] = "SEARCH_INFO : search_category={0} : search_word={1}";

inline constexpr char SearchSceneName[] = "Search";

/// The search screen's tabs, sorts, categories and empty results.
namespace SearchStrings {
inline constexpr char SelectByTitle[] = "Select by\nTitle";
inline constexpr char FindByKeyWord[] = "Select by\nKeyword";
inline constexpr char FindByComment[] = "Select by\nComment";
// The three sort titles also serve as keys: SearchFormUI finds the chosen preset by its title, so
// they have to stay distinct.
inline constexpr char SortByReviewCountDesc[] = "Most Reviewed ▼";
inline constexpr char SortByReleaseDayDesc[] = "Newest ▼";
inline constexpr char SortByReleaseDayAsc[] = "Oldest ▼";
inline constexpr char LabelTitle[] = "Title";
inline constexpr char LabelStory[] = "Story";
inline constexpr char LabelChara[] = "Character";
inline constexpr char ResultEmptyTitle[] = "No matching titles found.";
inline constexpr char ResultEmptyStory[] = "No matching stories found.";
inline constexpr char ResultEmptyChara[] = "No matching characters found.";
// Shown as the field's hint and also compared with its value, so typing exactly this text counts
// as typing nothing.
inline constexpr char InputFieldStr[] = "Search by Title/Story/Character";
inline constexpr char RecommendHomeMessage[] = "[000000]Recommendations based on recent reads[-]";
}  // namespace SearchStrings

inline constexpr char NewArrival[] = "Newest";
inline constexpr char LikeOrder[] = "Recommended";

inline constexpr char SearchFailed[] = "The search could not be completed.\nPlease try again.";

inline constexpr char SearchByName[] = "Search by Title/Character";
inline constexpr char ClearTagLabel[] = "Uncheck";
inline constexpr char CommingSoonLabel[] = "Coming soon!\n Lots more titles forthcoming!";
inline constexpr char IntroductionLabel[] = "Introduction";
inline constexpr char PrologueLabel[] = "Read the Prologue";

}  // namespace Message
