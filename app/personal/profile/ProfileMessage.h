// The texts of the profile editor and its icon chooser.
#pragma once

#include "app/personal/name/NameMessage.h"

namespace Message {

inline constexpr char DisplayReview[] = "This information will be viewable in comments.";
inline constexpr char DisplayReviewAttention[] = "Tick \"Make Profile Private\" below to keep it to yourself.";
inline constexpr char ProfileImage[] = "Profile Image";
inline constexpr char SelectProfileImage[] = "Choose an image";
inline constexpr char PrivateProfile[] = "Make Profile Private";
inline constexpr char PrivateProfileAttention[] =
    "This will hide your profile from others.\nYour nickname in comments will be shown as [No Name].";
inline constexpr char InTheStoryMessage[] = " (In Story)";
inline constexpr char Save[] = "Save";
inline constexpr char BirthDayAttention[] = "*You cannot change your birthdate after registering it.";
inline constexpr char CharactersWitin30[] = "30 char. max";
inline constexpr char CharactersWitin95[] = "95 char. max";
inline constexpr char BirthdayInfoTitle[] = "Birthday";
inline constexpr char BirthdayInfoYear[] = "{0} Year";
inline constexpr char BirthdayInfoMonth[] = "{0} Month";
inline constexpr char BirthdayInfoDay[] = "{0} Day";

inline constexpr char IconSetHeader[] = "Change Profile Image";
inline constexpr char IconGetButton[] = "Received";
inline constexpr char IconNotGetButton[] = "Unclaimed";
inline constexpr char IconTitleSort[] = "List by Title";
inline constexpr char IconSetButton[] = "Choose this image";
inline constexpr char NotFoundIcon[] = "No Icons Available";
inline constexpr char IconNotPricelabel[] = "---";
inline constexpr char IconExchangelabel[] = "Purchase";
inline constexpr char IconExhangeConfirm[] = "Get by exchanging {0} {0:coin|coins}?";
inline constexpr char IconExchangeUserPoint[] = "Current Coins：{0} {0:coin|coins}";
inline constexpr char TitleFilterDecide[] = "Apply";

}  // namespace Message
