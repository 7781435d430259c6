// The texts of sending a story to a friend. The shortage message is the unlock popups' `ExchangeShort`.
#pragma once

namespace Message {

// Wording for the gift pages, from entering a friend's Support ID through confirming the details
// to the error messages. Numbered braces are filled by position, so callers must pass their values
// in the order that each text counts them.
inline constexpr char TopLabelGift[] = "Gift Page";
inline constexpr char TopLabelConfirm[] = "Confirm Page";
inline constexpr char MessageLabelGift[] = "Please enter your friend's Support ID.";
inline constexpr char MessageLabelConfirm[] = "Make sure the following information is correct.";
inline constexpr char TitleSupportId[] = "Your Friend's Support ID";
inline constexpr char ConfirmButtonLabel[] = "Confirm";
inline constexpr char NoticeSubjectLabel[] = "<Important>";
// A single string: the compiler joins the pieces, so a space at a break must stay inside the
// quotes. The circled numbers are typed by hand, and a rule added in the middle means renumbering
// those after it.
inline constexpr char NoticeDetailLabel[] =
    "①You must use your own Coins to send gifts.\n②You cannot send a friend an item they already own.\n③You cannot "
    "give Heartwoven stories, Bundles or Ending Sets to friends.\n④You cannot be refunded for a gift once it's been "
    "sent.\n⑤You cannot send a gift to yourself.\n⑥The recipient will have a three-month window to collect the "
    "gift.\n⑦You cannot get a gift back once it's been sent.\n⑧You cannot gift someone a story if they have purchased "
    "individual episodes from that story.\n⑨If you delete the app before acquiring the story from your Gift Box, you "
    "will be unable to reclaim it.\n⑩Be wary of posting your Support ID on social media.\n⑪Pelorin Inc. is not "
    "responsible for any issues caused by posting Support IDs to social media.\n⑫Pelorin Inc. will not intervene in "
    "disagreements between players, etc.";
// This and the next two tell apart an empty field, the reader's own ID and an ID with an error.
inline constexpr char SupportIdNotInputMessage[] = "Please enter a Support ID.";
inline constexpr char OwnSupportIdErrorMessage[] = "You cannot send yourself gifts.";
inline constexpr char SupportIdErrorMessage[] = "There was an error in the Support ID you entered.";
inline constexpr char FProfileSubjectLabel[] = "【Your Friend's Profile】";
// Takes nickname, first name and last name, in that order.
inline constexpr char FProfileDetailLabel[] = "[b]Nickname: [/b]{0}\n[b]First Name: [/b]{1}\n[b]Last Name: [/b]{2}";
inline constexpr char GiftStorySubjectLabel[] = "【Story to Gift】";
inline constexpr char GiftStoryDetailLabel[] = "[b]Title: [/b]{0}\n[b]Story: [/b]{1}";
inline constexpr char UseCoinsSubjectLabel[] = "【Coins to Use】";
// Each amount is used twice, as the number and to choose the word: 1 gives "1 Coin", 5 gives "5
// Coins".
inline constexpr char UseCoinsDetailLabel[] =
    "[b]Cost: [/b]{0} {0:Coin|Coins}\n[b]Current Coins: [/b]{1} {1:Coin|Coins}";
inline constexpr char UseCoinsSaleDetailLabel[] = "This item can only be sent at its original price.";
// Only the heading; it has no place for the date itself.
inline constexpr char ExpiredDateSubjectLabel[] = "【Gift must be collected before】";
inline constexpr char SendButtonLabel[] = "Gift to My Friend";
// Answers the second rule of the notice, for a friend who owns the item.
inline constexpr char PossessionErrorMessage[] =
    "We're sorry, your friend already has this item.\nPlease select another story.";

}  // namespace Message
