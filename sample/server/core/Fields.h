// The checks of what a reader types or a screen sends, made as the app's own forms make them, so that the service keeps
// nothing that the app would refuse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sample/server/core/Call.h"

// Its length in UTF-16 units, as the app's fields count it; none when it is not UTF-8.
std::optional<size_t> Utf16Length(std::string_view text);
// A text of `leastLetters` to `mostLetters` letters, counted as the app's fields count them (UTF-16 units).
std::string TextParam(const Call& call, const std::string& param, size_t mostLetters, size_t leastLetters = 1);
// A birthday as the number yyyyMMdd of a real day, not after today, or 0 for none.
int BirthdayParam(const Call& call, const std::string& param);
// A whole number written as text, as the keys of an object of ids are.
int IdText(std::string_view text);
