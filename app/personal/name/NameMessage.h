// The texts of the forms that take the reader's names.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char ProfileLabel[] = "Edit Profile";
// The [u] pair encloses just the words that name the policy, so keep both tags around them when
// the sentence is reworded.
inline constexpr char AttentionMessage[] = "What you enter here is handled as our [u]Privacy Policy[/u] describes.";
inline constexpr char FirstName[] = "First Name";
inline constexpr char BirthDayYear[] = "Year";
inline constexpr char BirthDayMonth[] = "Month";
inline constexpr char BirthDayDay[] = "Day";
inline constexpr char Registration[] = "Register";
inline constexpr char NamePostComp[] = "Registration complete";

inline constexpr char NickNameInputError[] = "There was a problem with the nickname you entered.";
// Speaks of the last name, though its own name is general. The forms test the last name before the
// first, so with both refused this is the text shown.
inline constexpr char NameInputError[] = "There was a problem with the last name you entered.";
inline constexpr char FirstNameInputError[] = "There was a problem with the first name you entered.";
inline constexpr char BirthDayInputError[] = "There was a problem with the birthday you entered.";
// Both profile forms give this after their other checks have passed; the first name form reports
// such characters with the last or first name's own text.
inline constexpr char NameWidthError[] = "Non-English characters cannot be entered.";

inline constexpr char NameTitle[] = "[0e143a]This is the [ce5296]name[0e143a]\nthat will be used in the stories.";
inline constexpr char NameWarn[] = "*Emojis cannot be used.";
inline constexpr char NameNotice[] =
    "[ce5396]Get a special present [0e1438]when you read the prologue and first episode. Only now!";
inline constexpr char Randum[] = "Random";

}  // namespace Message
