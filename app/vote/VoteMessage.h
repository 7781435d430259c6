// The texts of the vote event.
#pragma once

namespace Message {

// Exchanging hearts for tickets
inline constexpr char VoteTicketName[] = "[212D7C][b]{0}[-]";
inline constexpr char VoteTicketLabel[] = "[212D7C]Choose how many Hearts to exchange.[-]";
// The count is used twice, once as a number and once to pick the word: 1 gives "1 Vote", 5 gives
// "5 Votes". The single Heart is part of the text, so the rate must be given per Heart.
inline constexpr char VoteTicketSubLabel[] =
    "[212D7C]You can exchange [-][E52A90]1[-][212D7C] Heart for [-][E52A90]{0}[-][212D7C] {0:Vote|Votes}.[-]";
inline constexpr char VoteTicketExchangeHeart[] = "Hearts";
// Holds the bare number; the unit is in VoteTicketExchangeHeart.
inline constexpr char VoteTicketExchangeHeartLabel[] = "{0}";
inline constexpr char VoteTicketExchangeTicket[] = "Votes";
inline constexpr char VoteTicketExchangeTicketLabel[] = "{0}";
inline constexpr char VoteTicketShortageLabel[] = "[212D7C]You don't have enough Hearts.[-]";
inline constexpr char VoteTicketExchangeButton[] = "Exchange";
inline constexpr char VoteTicketInputError[] = "[212D7C]There was a problem\nwith the number you entered.[-]";
// Hearts come first and votes second, and each picks its own plural: 1 and 5 read "1 Heart for 5
// Votes".
inline constexpr char VoteTicketConfirmLabel[] =
    "[212D7C]You will exchange\n[-][E52A90]{0}[-][212D7C] {0:Heart|Hearts}\nfor\n[-][E52A90]{1}[-][212D7C] "
    "{1:Vote|Votes}.[-]";
inline constexpr char VoteTicketConfirmSubLabel[] =
    "[212D7C]This exchange cannot be undone.\nAre you sure you want to exchange?";
// Takes its arguments in the same order as VoteTicketConfirmLabel; swapping them in one place
// would exchange the two amounts on screen.
inline constexpr char VoteTicketConfirmLabel2[] =
    "[212D7C]You exchanged\n[-][E52A90]{0}[-][212D7C] {0:Heart|Hearts}\nfor\n[-][E52A90]{1}[-][212D7C] "
    "{1:Vote|Votes}.[-]";
inline constexpr char VoteTicketSubMessage[] = "[212D7C]Finished[-]";

// Voting
inline constexpr char VoteCommonMultiRanking[] = "General Ranking";
inline constexpr char VoteCommonTicketItemLabel[] = "Current Votes: {0}";
inline constexpr char VotePopupVoteButton[] = "Vote";
inline constexpr char VotePopupRangeAllLabel[] = "All";
// The colour has eight digits, the last two being its alpha, and is not closed, so it holds to the
// end of the text.
inline constexpr char VoteCommonRankingTicket[] = "[E52A90FF]{0} {0:Vote|Votes}";
inline constexpr char VoteStatusGoTicketExchange[] =
    "[212D7CFF]You don't have enough Votes.\nExchange Hearts for more [E52A90FF]Votes[212D7CFF]?";
inline constexpr char VoteConfirmPopupCharaName[] = "{0}";
inline constexpr char VoteConfirmPopupNeedTicket[] = "Votes Needed: {0}";
inline constexpr char VoteConfirmMessage[] = "Cast your vote?";
// OpenVote shows this for status 0 and then leads to the home scene.
inline constexpr char VoteStatusNotVote[] = "Event has ended.\nThank you for participating.";
// OpenVote shows this for statuses 3 and 4 and then leads back to the vote home, as the event
// itself still has a page.
inline constexpr char VoteStatusNotPost[] = "Voting period has ended.";
inline constexpr char VotePostNoAnswer[] = "[212D7C]Your vote could not be sent.\nPlease try again.[-]";

// The vote home
inline constexpr char VoteTicket[] = "[212D7C]{0}[-]";
// The second argument picks the noun together with its verb: 1 gives "1 Vote has", 3 gives "3
// Votes have".
inline constexpr char VoteTicketAcquiredLabelTop[] = "{0}\n{1} {1:Vote has|Votes have} been sent.";
// The leading line breaks leave an empty line when this follows another text.
inline constexpr char VoteTicketComfirmMessageTop[] = "\n\n*You can view your History by tapping your Votes.";
// The heart is not an ASCII character, so the file's encoding and the label's font must both carry
// it.
inline constexpr char VoteNewsLabel[] = "[E52A90]♥News[-]";
inline constexpr char VoteMoreViewLabel[] = "[E52A90]See More[-]";
// The order of the two parts is up to the caller's arguments.
inline constexpr char VoteTopicsDate[] = "{0}/{1}";
inline constexpr char VoteHistoryLabel[] = "[E52A90]Most Recent Vote[-]";
// Each colour is closed before the next opens, so a changed passage does not tint the words after
// it.
inline constexpr char NoVoteHistoryLabel[] =
    "[212D7C]Vote even once to\nsee a [-][e52a90]special message\nfrom him[-][212D7C] in the current "
    "[-][e52a90]General Ranking![-]";
inline constexpr char VoteHistoryButtonLabel[] = "[E52A90]Vote History[-]";
inline constexpr char VoteRankLabel[] = "General #{0}";
inline constexpr char VoteCharaCommentLabel[] = "Guest";
inline constexpr char TotalVoteLabel[] = "General";
inline constexpr char GroupVoteLabel[] = "Division";
inline constexpr char VoteHomeNotLoaded[] = "[212D7C]The vote could not be loaded.[-]";

// The characters' comments
inline constexpr char VoteCharaCommentPopupLabel[] = "Who have you sent Hearts to?";
inline constexpr char VoteCommentsNotLoaded[] = "[212D7C]The comments could not be loaded.[-]";

// The office
inline constexpr char VoteOfficeName[] = "Vote";
inline constexpr char VoteInfoLabel[] = "What's voting?";
inline constexpr char VoteReleaseSelectLabel[] = "Order by Title";
// Also the label for a stored sort number outside 0 to 2, which the office reads as this sort.
inline constexpr char VoteNewArrivalSelectLabel[] = "Newest";
inline constexpr char VoteTitleSelectLabel[] = "By Title";
// Shown only when titles were chosen; a list that is empty for another reason stays without a
// notice.
inline constexpr char VoteOfficeEmpty[] = "No one matches the titles you chose.";
inline constexpr char VoteBackLinkLabel[] = "Back to the Election";

// Choosing titles
inline constexpr char VoteTitleSortLabel[] = "List by Title";
inline constexpr char VoteTitleSortDescriptionLabel[] = "Select a title and tap OK";
inline constexpr char VoteTitleSortResetButton[] = "Reset";

// The ranking
inline constexpr char VoteRankingName[] = "Ranking";
inline constexpr char VoteStatusNotRanking[] = "Ranking can't be displayed as the election period has ended.";
// The colon here and the brackets in the next text are full-width characters, which an ASCII
// replacement would make narrower.
inline constexpr char VoteRankingUpdateLabel[] = "Last Updated：";
inline constexpr char VoteRankingUpdateDate[] = "（Updated Hourly）";
// ShowNotLoaded puts this in place of the list, tabs and links.
inline constexpr char VoteNotLoaded[] = "[212D7C]The vote could not be loaded.\nPlease try again later.[-]";

}  // namespace Message
