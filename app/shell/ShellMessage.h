// The texts of the header, the footer and the menu. An id is that of the text's translation.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char NewsButtonName[] = "News";
inline constexpr char FreeButtonName[] = "Free";
inline constexpr char CampaignButtonName[] = "Campaign";
inline constexpr char ScheduleButtonName[] = "Schedule";
inline constexpr char SurveysButtonName[] = "Surveys";
inline constexpr char BundleButtonName[] = "Discount Sets";
inline constexpr char MissionsButtonName[] = "Missions";
inline constexpr char HomeButtonName[] = "HOME";
inline constexpr char BookshelfButtonName[] = "Bookshelf";
inline constexpr char TitlesButtonName[] = "Titles";
inline constexpr char VipButtonName[] = "V.I.P. Room";
inline constexpr char ProfileSettingsButtonName[] = "Profile & Settings";

// Declared in the order of the table of texts, which is not the order of their values.
inline constexpr int NewsButtonId = 1, FreeButtonId = 2, CampaignButtonId = 3, ScheduleButtonId = 4,
                     SurveysButtonId = 5, BundleButtonId = 6, MissionButtonId = 10, HomeButtonId = 7, TitleButtonId = 8,
                     VipButtonId = 9, ProfileSettingsButtonId = 11, BookshelfButtonId = 12;

inline constexpr char TutorialMessage3[] = "[0e1438]This page is \nfor [ce5396]Monthly Access Pass Holders only";
inline constexpr char TutorialMessage19[] =
    "[0e1438]Unlimited Reading Time has started!\nTime left will be displayed.\n[ce5396]Tap the mark[0e1438] to see a "
    "list\nof the stories included!";
inline constexpr char TutorialMessage20[] =
    "[0e1438]These stories can be read in Unlimited Reading Time.\nChoose one you like!\n\n[ce5396]Enjoy your reading!";
inline constexpr char TutorialMessage26[] = "[0e1438]Beginners Campaign\nON NOW!";
inline constexpr char TutorialMessage28[] = "[0e1438]Access all [ce5396]Current Reading[0e1438] here!";

}  // namespace Message
