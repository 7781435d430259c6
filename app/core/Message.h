// The texts of the app core, and the words that every screen uses. Each feature adds its own to this namespace in a
// header beside its screens, such as app/home/HomeMessage.h. Placeholders are filled with `Format`.
#pragma once

namespace Message {

// Words that several screens use.
inline constexpr char Read[] = "Read";
inline constexpr char AllFreeRead[] = "Read all chapters for free";
inline constexpr char TrialRead[] = "Read a sample";
inline constexpr char Back[] = "Back";
inline constexpr char HeartwovenSaleText[] = "Heart choices on sale!";
// Words for a button or heading; the title's own name is not part of it.
inline constexpr char TitleGuide[] = "Title info";
inline constexpr char Like[] = "Like";
// The two signs are part of the text, so a label that shows it adds no arrow of its own.
inline constexpr char StoryReviewReadNext[] = ">>Continued";
// The bracketed codes are markup for the label that draws the text, not words for the reader. Keep
// them when the wording changes.
inline constexpr char RecommendTitleMessage[] = "[000000]Recommendations based on recent reads[-]";
inline constexpr char ReadButtonMessage[] = "[ffffff]Read 1 Episode free[-]";
inline constexpr char ReleaseSortLabel[] = "Oldest";
inline constexpr char NewStorySortLabel[] = "Newest";
inline constexpr char MyRoomCharaListPopupHeaderLabel[] = "Hang out with him";
inline constexpr char NickName[] = "Nickname";
inline constexpr char LastName[] = "Last Name";
inline constexpr char BirthDay[] = "Birthday";
inline constexpr char Introduction[] = "Introduction";
// Takes one argument: 12 gives "Like 12".
inline constexpr char ReviewLike[] = "Like {0}";
inline constexpr char StoryReviewJudgeMessage[] = "This comment is under investigation.";
inline constexpr char StoryReviewSpoilMessage[] = "This comment contains spoilers.";
inline constexpr char ReadChapter[] = "Read {0}";
inline constexpr char ReadMore[] = "Continue";
// One argument fills both places: the first prints the number, the second picks the word before or
// after the bar. So 1 gives "→ 1 Coin" and 30 gives "→ 30 Coins".
inline constexpr char SaleAfterPoint[] = "→ {0} {0:Coin|Coins}";
// Takes the reduction, where `SaleAfterPoint` takes the price that remains. With a price of 50 cut
// to 30, this one gets 20 and reads "20 Coins Off!".
inline constexpr char SaleDiscountPoint[] = "{0} {0:Coin|Coins} Off!";
inline constexpr char AddToCart[] = "Add to \nTBR List";
inline constexpr char RemoveFromCart[] = "Remove from \nTBR List";
// The brackets belong to the text, so the argument is the bare number: 8 gives "(8)".
inline constexpr char ReviewCount[] = "({0})";
// Warns of a loss, so it has to be shown before the play data is erased, with a way to refuse.
inline constexpr char FirstRemind[] =
    "Starting from Episode 1 will erase previous play data. Would you like to continue?";
// The plus sign is fixed in the text. Pass 5, not "+5", to get "+5"; a negative number would show
// both signs.
inline constexpr char MyRoomClosetPopupScoreNum[] = "[b]+{0}[-]";
inline constexpr char BundleNoSets[] = "There are no discount sets right now.";
// The leading spaces are part of the text and shift the line when it is drawn.
inline constexpr char StoryClearPopupMessage2[] = "      You have finished reading {0}";
// These are words for the reader, not the names that scenes load by. Loading goes by `ToString` of
// a `SceneName`, as `App::Start` does, so the wording here can change without touching navigation.
inline constexpr char HomeSceneName[] = "Home";
inline constexpr char TitleListSceneName[] = "Titles";
inline constexpr char VipRoomSceneName[] = "VIP Room";
inline constexpr char MyPageSceneName[] = "Profile & Settings";
inline constexpr char RandomFreeEffectLabel[] = "[0E143AFF]Dive into his Main\nStory for free!";

// Words of spending and of reading tickets that screens beyond the shop show too.
inline constexpr char ExchangeItemText[] = "Exchange Coins for {0}?";
inline constexpr char ExchangePointText[] = "{0} {0:Coin|Coins}";
// This label and the next two end in a space, so that an amount can follow directly: "Cost: " and
// "30" make "Cost: 30".
inline constexpr char ExchangeLabelItem[] = "Cost: ";
inline constexpr char ExchangeLabelDiff[] = "Remaining Coins: ";
inline constexpr char ExchangeLabelShort[] = "Necessary Coins: ";
// The argument is the balance left after the exchange, not the price paid. Starting from 150 and
// spending 30, pass 120.
inline constexpr char ExchangeComplete[] = "Exchanged.\n\nCurrent Coins: {0} {0:Coin|Coins}";
inline constexpr char ExchangeFailed[] = "Could not exchange.";
// A record of key and value pairs rather than a sentence. The arguments go in the order route,
// item id, points: "SHOP", 12 and 30 give buy_route=SHOP, exchange_get_item_id=12 and point=30.
inline constexpr char TapBuyRouteExchangePoint[] =
    "BUY_ROUTE_EXCHANGE_POINT : buy_route={0} : exchange_get_item_id={1} : point={2}";
inline constexpr char ShopNoSubscriptionExchange[] = "This story cannot be\npurchased with a Monthly Access Pass.";
inline constexpr char CouponStoryBalloon[] = "Coupons Valid";
// Fills the place of a price when there is none to show. It is not a number, so do not parse it
// back.
inline constexpr char ShopPriceNo[] = "---";
inline constexpr char UnlimitedTicketFinishMessage[] =
    "[ce5396]Did you have a good time reading?\n\nPlease continue to enjoy playing\nAmberwick.";
inline constexpr char AllPullDown[] = "All";
// Easily confused with `ReadMore`, which reads "Continue".
inline constexpr char MoreRead[] = "Read More";
// Reads the same as `Close` further down, but is a constant of its own, so one can be reworded
// without the other.
inline constexpr char Finish[] = "Close";

// Joins two parts with an underscore: "1.2" and "34" give "1.2_34".
inline constexpr char TopVersion[] = "{0}_{1}";
inline constexpr char TopBuyDataTransferLable[] = "Transfer from old apps";
// The restoration texts follow the reader's path: the announcement with its two choices, then the
// question about the account found, then the result.
inline constexpr char UserRestoreAnnounceHeader[] = "【Account Restoration】";
inline constexpr char UserRestoreAnnounceMessage1[] =
    "Your account has been \nrendered inactive, as it’s been \n more than a year since you \nlast accessed the app.";
inline constexpr char UserRestoreAnnounceMessage2[] = "To restore your account, \nplease select Restore data below.";
inline constexpr char UserRestoreAnnounceRestoreButton[] = "Restore data";
inline constexpr char UserRestoreAnnounceResetButton[] = "Don’t restore";
inline constexpr char UserRestoreConfirmMessage[] = "Restore the following account?";
// States what does not come back, so it belongs beside the question, before the reader answers.
inline constexpr char UserRestoreConfirmAttention[] =
    "Stories you’ve acquired will be restored. \nAcquired points, hearts, and play history cannot be restored.";
inline constexpr char UserRestoreConfirmYesButton[] = "Yes";
inline constexpr char UserRestoreConfirmNoButton[] = "No";
inline constexpr char UserRestoreResultMessage1[] = "The following account has \n been restored.";
inline constexpr char UserRestoreResultMessage2[] = "You can now enjoy Amberwick again!";
inline constexpr char UserRestoreResultTopButton[] = "Top page";
inline constexpr char UserRestoreHeaderNickName[] = "Nickname: ";
inline constexpr char UserRestoreHeaderLastName[] = "MC surname: ";
inline constexpr char UserRestoreHeaderFirstName[] = "MC first name:";
inline constexpr char XsollaPointMessage[] = "{0} {0:coin|coins} received.";
inline constexpr char XsollaHeartMessage[] = "{0} {0:heart|hearts} received.";
// For a payment that brought both. Argument 0 is coins and argument 1 hearts, and each picks its
// own plural: 1 and 5 give "1 coin, 5 hearts received."
inline constexpr char XsollaBothMessage[] = "{0} {0:coin|coins}, {1} {1:heart|hearts} received.";
// The compiler joins the adjacent pieces with nothing between them, so the space at the end of the
// first keeps "not" and "have" apart.
inline constexpr char LackSpace[] =
    "[000000]There is not enough memory on your device.\n\nYou may not be able to play this app properly if you do not "
    "have enough space.";
inline constexpr char ExternalBrowserMessage[] = "Go to the web page?";
inline constexpr char MessageSmallPopupBalloonLabel[] = "Special Deal!";
inline constexpr char AlertMessage[] =
    "You have reached the\nmaximum amount of pop-ups.\n\nContinuing may cause an error\nwith the app.\n\nWe recommend "
    "closing all\npop-ups before proceeding.";
// Ends in a space, so that whatever is appended does not run into the hashtag.
inline constexpr char ShareMessage[] = "Check out \"{0}\" in #Amberwick ";
inline constexpr char TransferCompleteMessage[] = "Data transfer completed.";
inline constexpr char TransferFailedMessage[] = "Could not transfer data.";
inline constexpr char RewardVideoNoMassage[] =
    "No clips currently available.\n\nPlease wait a while\nbefore trying again.";
inline constexpr char ApiErrorUnknown[] =
    "An unexpected error has occurred. \n\nIf the problem persists, please try restarting your device.";
inline constexpr char ApiErrorTimeout[] = "Failed to connect. \n\nPlease try again in an area with a strong signal.";
inline constexpr char ApiErrorTransferred[] =
    "Your account has been transferred. You cannot use this device to access the app.";
// Takes the error code, so that the reader can quote it: 503 gives "Failed to connect. (503)".
inline constexpr char ApiErrorApiErrorCode[] =
    "Failed to connect. ({0}) \n\nCheck to make sure you have a strong signal. If the problem persists, please try "
    "restarting your device.";
inline constexpr char ApiErrorInquiry[] = "Failed to connect. \n\nPlease contact us.";
inline constexpr char ApiErrorButtonRetry[] = "Retry";
inline constexpr char ApiErrorButtonGiveup[] = "Quit";
inline constexpr char ApiErrorButtonReset[] = "Start again";
inline constexpr char ApiErrorButtonQuit[] = "Quit the app";
inline constexpr char ApiErrorButtonInquiry[] = "Contact us";
// Outside ASCII the bytes of a literal depend on the encoding of the source, so the file's
// encoding and the compiler's setting must agree.
inline constexpr char AccountRestoreFailed[] = "アカウント復元に失敗しました。\n運営にお問い合わせください。";
// The wording fixes the time of sending: "ends today" is only true on the campaign's last day.
inline constexpr char LocalPushBeginnerItem[] =
    "LAST CHANCE! Beginners Set Campaign ends today! Get more Coins or Hearts for your buck♪";
inline constexpr char LocalPushBeginnerItemAnother[] =
    "83％ OFF★ The Super Beginners Set will be ENDING in a few more hours! Now's your LAST CHANCE to get your hands on "
    "this superb deal!";
inline constexpr char LocalPushBeginnerHeartAnother[] =
    "【本日まで】お得❗にハートが購入できる♪❤初心者応援キャンペーン❤実施中！";
// Only true on the birthday itself, so it must be reserved for that day; the one below says "one
// more week" and belongs seven days earlier. For a birthday on the 20th that is the 13th.
inline constexpr char LocalPushBirthday[] =
    "❤❤Happy Birthday!❤❤\n[VIP Exclusive] You got a birthday message from your man! He's waiting for you in the VIP "
    "Room.✨";
inline constexpr char LocalPushBeforeBirthday[] =
    "✨✨One more week until your birthday!✨✨\n[VIP Exclusive] You'll get a special message from your man when the "
    "day comes! He'll be waiting in Amberwick and the VIP Room.❤";
// Differs from the next text only in "second" and "third", so a change to the wording belongs in
// both.
inline constexpr char LocalPushBeginnerTicket[] =
    "You've earned your second FREE 1 Hour Unlimited Reading Ticket! Check your Gift Box > Current Coupons and read "
    "your heart out♪";
inline constexpr char LocalPushBeginnerTicketNext[] =
    "You've earned your third FREE 1 Hour Unlimited Reading Ticket! Check your Gift Box > Current Coupons and read "
    "your heart out♪";
// Reserved by `ReserveReminders` for five days on, and the next one for nine. They read alike, but
// two constants let the wording differ by day.
inline constexpr char LocalPushFiveDaysLeft[] = "Don’t forget to get your beginner’s login bonus for special stories!";
inline constexpr char LocalPushNineDaysLeft[] = "Don’t forget to get your beginner’s login bonus for special stories!";
// Asked by `ResidentController::AskToQuit`, with `Yes` as the left answer and `No` as the right.
inline constexpr char AppricationQuit[] = "Would you like to quit the app?";
inline constexpr char OK[] = "OK";
inline constexpr char Yes[] = "Yes";
inline constexpr char No[] = "No";
inline constexpr char Close[] = "Close";
inline constexpr char Shop[] = "Shop";
inline constexpr char Cancel[] = "Cancel";
// This text and the two after it promise a return to the start; showing them does not do it, so
// the caller has to load that scene.
inline constexpr char DataUpdate[] = "Data has been updated. Return to the title screen.";
inline constexpr char DataError[] = "An unexpected error has occurred. Return to the title screen.";
inline constexpr char DataFileError[] = "Unable to get file.\nReturning to TOP.";
// Here each colour code simply takes over from the one before, so moving a sentence means moving
// its code too.
inline constexpr char StoreReviewPopup[] =
    "[ce5396]Thank you for playing![0e1438]\nAre you having fun with Amberwick?[ce5396]\n\nWe're asking for your help "
    "to get our reviews to 5 stars so we can bring you even better content![0e1438]\n\nIf you have any questions, "
    "concerns, or ever requests, contact us by going to Help > Contact us in the app.";
inline constexpr char StoreReviewPopupWriteReview[] = "Write a review";
inline constexpr char ErrorDeletePreference[] = "Delete Prefarense : {0}";
// The argument is the address that failed to load, which makes this a text for tracing rather than
// for the reader.
inline constexpr char ErrorMaterial[] = "Material Download Error : url={0}";
// Shown by `NotBuilt` in a small popup with a single OK button.
inline constexpr char NotAvailableYet[] = "This is not available yet.";

}  // namespace Message
