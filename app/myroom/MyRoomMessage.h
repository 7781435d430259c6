// The texts of the character's room, its notices and its popups.
#pragma once

#include "app/core/Message.h"

namespace Message {

// Text constants, many of them patterns with numbered places such as {0} and {1}, which the caller
// fills in that order. Codes in square brackets are markup for the label that shows the text: a
// hexadecimal colour, or [b] and [/b] around bold text. A change to a pattern's places has to be
// matched where it is filled.
inline constexpr char MyRoomLevelCaption[] = "Affection Lv.";
inline constexpr char MyRoomScoreMax[] = "Your Affection Lv. has maxed out";
// Filled with 120 and 300 it reads "120/300".
inline constexpr char MyRoomScore[] = "{0}/{1}";
inline constexpr char MyRoomTouch[] = "Touch him x {0}";
// Not an ASCII character: the file has to be read as UTF-8, here and for the other special signs
// below, or they come out garbled.
inline constexpr char MyRoomNoComment[] = "…";
inline constexpr char MyRoomLiteMask[] = "Not in Lite";
inline constexpr char MyRoomBreakEndPush[] = "{0}'s Recovery Time has ended!✨\nGo pay him a visit!";
inline constexpr char MyRoomChooseHim[] = "Choose him";
inline constexpr char MyRoomAcquiredItems[] = "Acquired Items";
inline constexpr char MyRoomMonthlyAccessPass[] = "Monthly Access Pass details";
// With "VIP Room", 4 and 30 it reads "VIP Room until 4/30", the date in bold and in the second
// colour.
inline constexpr char MyRoomNoticeTrial[] = "[0E143AFF]{0} until [CE5296FF][b]{1}/{2}[/b]";
// Names the room itself, so the date starts at {0} here and not at {1} as in the text above; the
// two cannot be filled with the same arguments.
inline constexpr char MyRoomNoticePlainTrial[] = "[0E143AFF]Try out the VIP Room until [CE5296FF][b]{0}/{1}[/b]";
// Neighbouring literals are joined with nothing between them, so each piece has to bring its own
// space or line break at the seam.
inline constexpr char MyRoomAddStory[] =
    "New Affection Lv. Story Added\n\n Affection Lv. Story added for \n{0}.\n\n *Tap on Memories button "
    "in\nupper-right "
    "hand corner to check.";
inline constexpr char MyRoomAddStoryYes[] = "Yes";

// The level-up.
inline constexpr char MyRoomLevelUpChara[] = "[0e1438]Your Affection Lv. [ce5396]{0}[0e1438] with \nhas increased![-]";
inline constexpr char MyRoomLevelUpLevel[] = "[b]{0}[-]";
inline constexpr char MyRoomLevelUpGet[] = "You've won the following";
inline constexpr char MyRoomLevelUpNone[] = "You have obtained no new items.";
inline constexpr char MyRoomLevelUpFirstChara[] =
    "[ce5396]The {0}[0e1438] stories you have read have been added to your total Pts.![-]";
inline constexpr char MyRoomLevelUpFirstLabel[] = "Current Affection Lv.";

// The entrance notices.
inline constexpr char MyRoomStatusTrialName[] = "『{0}』";
inline constexpr char MyRoomStatusTrialTitle[] = "Try out the VIP Room";
inline constexpr char MyRoomStatusTrialNameDate[] =
    "[0e1438][b]You can enter the VIP Room until [ce5396]{0}/{1}.[/b][-]";
inline constexpr char MyRoomStatusTrialDate[] = "[0e1438]Trial ends on [ce5396][b]{0}/{1}.";
inline constexpr char MyRoomStatusTrialEndBody[] = "Get a Monthly Access Pass\nto continue using the VIP Room.";
inline constexpr char MyRoomStatusEraseTitle[] = "Your VIP Room Affection level will be reset.";
// The closing [/b] ends only the bold, so the first colour is named again for the rest of the
// sentence.
inline constexpr char MyRoomStatusEraseDate[] =
    "[0e1438]On [ce5396][b]{0}/{1}[/b][0e1438] your Affection level\nfor the VIP Room will be reset.";
inline constexpr char MyRoomStatusEraseBody[] = "A Monthly Access Pass will let you resume where you left off!";
inline constexpr char MyRoomStatusMessageReEnrollmentTitleLabel[] = "\"VIP Room\"";
inline constexpr char MyRoomStatusReEnrollmentDate[] =
    "[0e1438]One month has passed since your\nMonthly Access Pass expired,\nso your Affection has been reset.";
inline constexpr char MyRoomStatusReEnrollmentBody[] =
    "※Your Obtained Items are still available,\nso enjoy your private room with him!";
inline constexpr char MyRoomStatusTrialFirstDate[] =
    "[0e1438]Users without a Monthly Access Pass\ncan try[ce5396] a free trial until {0}/{1}.";
inline constexpr char MyRoomStatusTrialFirstBody[] =
    "Your play history will transfer\nif you decide to become a Monthly Access Pass Holder later.";

// The notices' switches.
inline constexpr char MyRoomNoticeLabel[] = "Turn VIP Room notifications ON/OFF";
// Each switch of the notice popup has a title and an explanation, set as they stand, with no
// places to fill.
inline constexpr char MyRoomNoticeScoreClear[] = "Boyfriend Pts. Notifications\n(After completing a story)";
inline constexpr char MyRoomNoticeScoreClearExplanation[] =
    "Receive notifications at your Home Screen\nfor Boyfriend Pts. acquired from stories.";
// This switch is kept by the server, while the one above is kept on the device.
inline constexpr char MyRoomNoticeEndBreak[] = "\"Break Time\" Notifications";
inline constexpr char MyRoomNoticeEndBreakExplanation[] =
    "Receive notifications when your\nboyfriend's Recovery Time has ended.";

// Message stories.
inline constexpr char MyRoomCompelMessagePlay[] = "Play";
inline constexpr char MyRoomCompelMessageSkip[] = "Skip";

}  // namespace Message
