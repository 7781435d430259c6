// The texts of searching, of the search screen and of the title lists.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char TapSearchWord[] = "SEARCH_INFO : search_category={0} : search_word={1}";

inline constexpr char SearchTabTitle[] = "Select by\nTitle";
inline constexpr char SearchTabKeyword[] = "Select by\nKeyword";
inline constexpr char SearchTabComment[] = "Select by\nComment";
inline constexpr char SearchSceneName[] = "Search";

inline constexpr char NewArrival[] = "Newest";
inline constexpr char LikeOrder[] = "Recommended";

inline constexpr char SearchCategoryTitle[] = "Title";
inline constexpr char SearchCategoryStory[] = "Story";
inline constexpr char SearchCategoryChara[] = "Character";
inline constexpr char SearchInputHint[] = "Search by Title/Story/Character";
inline constexpr char SearchEmptyTitle[] = "No matching titles found.";
inline constexpr char SearchEmptyStory[] = "No matching stories found.";
inline constexpr char SearchEmptyChara[] = "No matching characters found.";
inline constexpr char SearchFailed[] = "The search could not be completed.\nPlease try again.";
inline constexpr char SearchRecommendHeader[] = "[000000]Recommendations based on recent reads[-]";

inline constexpr char SearchByName[] = "Search by Title/Character";
inline constexpr char ClearTagLabel[] = "Uncheck";
inline constexpr char CommingSoonLabel[] = "Coming soon!\n Lots more titles forthcoming!";
inline constexpr char IntroductionLabel[] = "Introduction";
inline constexpr char PrologueLabel[] = "Read the Prologue";

}  // namespace Message
