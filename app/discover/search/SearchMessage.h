// The texts of searching.
#pragma once

namespace Message {

inline constexpr char TapSearchWord[] = "SEARCH_INFO : search_category={0} : search_word={1}";

}  // namespace Message
