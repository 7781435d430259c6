// The first-time hints, numbered as the server numbers them.
#pragma once

// Gives each hint a fixed number that travels to the server as "tutorial_id", so a value in use
// must not be renumbered or reused. A new hint needs a number of its own. The two enums count
// separately: 1 is `FirstLaunchApp` here but `VoteHomeFirstTime` among the vote hints.
enum class TutorialType {
    FirstLaunchApp = 1,
    FooterHomeButton = 2,
    FooterTitleListButton = 3,
    TitleListSceneFirstTime = 4,
    StoryDetailPopupFirstTime = 5,
    TitleSceneFirstTime = 6,
    TitleSceneBanner = 7,
    TitleSceneSpinOff = 8,
    PurchasePopupFirstTime = 9,
    FooterVipButton = 10,
    DailyFreePopupFirstTime = 11,
    DailyFreePopupFirstHeartChange = 12,
    SelectPay = 13,
    StoryDetailPopupPlayLimitFirstTime = 14,
    StoryDetailPopupPlayLimitReadAfter = 15,
    TitleSceneSelectChara = 16,
    UnlimitedTicketFirstTime = 17,
    UseUnlimitedTicketFirstTime = 18,
    UnlimitedTicketListFirstTime = 19,
    TitleSceneRegistTitle = 20,
    BookshelfSceneFirstTime = 21,
    SelectPayScore = 22,
    MissionFirstTime = 23,
    MyRoomFirstTime = 24,
    MyRoomGachaFirstTime = 25,
    ReadingStory = 26,
    BirthdayRegistration = 27,
};

enum class VoteTutorialType { VoteHomeFirstTime = 1, VoteFirstTime = 2 };
