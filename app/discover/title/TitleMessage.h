// The texts of a title's page.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char Top[] = "TOP";
inline constexpr char MainStory[] = "Main Stories";
inline constexpr char SpinOffStory[] = "Special Stories";
inline constexpr char TutorialMessage22[] = "Tap the Star mark to favorite a title!";
inline constexpr char TutorialMessage23[] =
    "Titles you've favorited can be found in the Favorites section of your Bookshelf!";
inline constexpr char StoryContinue[] = "Continue";
// Format puts the text in place of {0}; the [b] pair around it is label markup for bold.
inline constexpr char ContinueSenarioNameLabel[] = "[b]{0}[/b]";
// On the main stories tab this stands for stories hidden by the refine tab, not for a character
// without any.
inline constexpr char NotExistStory[] = "No stories available";
inline constexpr char AllStoryButton[] = "All";
inline constexpr char NotPurchaseStoryButton[] = "Not Purchased";
inline constexpr char PurchaseStoryButton[] = "Purchased";
// Takes the place of CharaIntroduction on the character button for the title TITLE_BREWMOSS.
inline constexpr char TitleIntroduction[] = "Titles";
inline constexpr char CharaIntroduction[] = "Who is he?";
// The line break is part of the text set on the cell.
inline constexpr char CharaCommingSoon[] = "Coming\nSoon";
inline constexpr char FreeAnnounceLabel[] = "All Episodes Free";
inline constexpr char StorySearch[] = "Search Stories";
inline constexpr char HideUnavailableLabel[] = "Hide unavailable";
inline constexpr char FavoriteTitleListMessage[] = "Favorites";
inline constexpr char FavoriteTitleListToBookshelfMessage[] = "Bookshelf";
// A six-digit code in brackets colours the text after it, so the last line differs from the first
// two.
inline constexpr char TutorialMessage7[] =
    "[0e1438]What kind of mood are you in?\nYou can search for\n[ce5396]your perfect story!";

}  // namespace Message
