// The texts of the review list, the review editor, the check, the report form and the reviewer page.
#pragma once

#include "app/core/Message.h"

namespace Message {

// The list
inline constexpr char NewArrival[] = "Newest";
inline constexpr char LikeOrder[] = "Recommended";
// Filled in order, the current page first: 3 and 12 give "3/12".
inline constexpr char NowPage[] = "{0}/{1}";
inline constexpr char DataFileFailed[] = "Unable to get file.";
inline constexpr char StoryReviewWrite[] = "Write a Comment";
inline constexpr char StoryReviewLisNoteTop[] = "You can post a comment\nafter finishing a story.";
// The same sentence as the text above but without its line break, so a change of wording has to be
// made in both.
inline constexpr char StoryReviewListNoteBottom[] = "You can post a comment after finishing a story.";
inline constexpr char StoryReviewListNoReview[] =
    "[b]No comments yet.[/b]\n\nTell us what you thought by tapping\nbelow on \"Write a Comment\".";
inline constexpr char StoryReviewReport[] = "Report Comment";
inline constexpr char StoryReviewReported[] = "Reported.";

// The editor
inline constexpr char StoryReviewEditHeaderLabel[] = "Write Comment";
// Read by the editor as well as by the check, so both show the same word beside the stars.
inline constexpr char StoryReviewCheckStarLabel[] = "Stars";
inline constexpr char StoryReviewEditCommentButton[] = "Post";
// Stands in wherever the reader's nickname is empty, both when the editor is laid out and after
// the profile was edited.
inline constexpr char StoryReviewNickname[] = "NO NAME";
// The 30 is plain text. The input takes its limit from TITLE_LIMIT, so the two have to be changed
// together.
inline constexpr char StoryReviewEditInitialTitle[] = "Enter Title (30 char. max)";
inline constexpr char StoryReviewEditInitialComment[] =
    "\nPlease tell us your thoughts on the story.\n(You have to give Stars first to comment.)\n\nPlease use the "
    "\"Spoilers\" button for comments that contain spoilers.\n\nYou can go to \"Profile Settings\" and set your "
    "profile "
    "to private to make it invisible.";
inline constexpr char Spoil[] = "Spoilers";
inline constexpr char StoryReviewPrivate[] = "Hide Comment";
inline constexpr char Share[] = "Share";
// The square brackets are label markup: a colour opens with its hex value and ends with [-], and
// [u] underlines. The tap on "here" is taken by a separate Link node that ChangeEditButton puts at
// a fixed x, so rewording the text before "here" moves the word away from its link.
inline constexpr char StoryReviewEditNote[] =
    "[0E143AFF]We are unable to view your comment due to an error. Please go [-][CE5296FF][u]here[/u][-][0E143AFF]."
    "\nEmoji may not display properly, so please avoid using them.[-]";
// Only the count is filled in, as in "12/1000 char."; it is in UTF-16 units, so one emoji can
// count as two. The 1000 is fixed text, while the input is held to COMMENT_LIMIT.
inline constexpr char StoryReviewEditCommentChar[] = "{0}/1000 char.";

// The check
inline constexpr char StoryReviewCheckHeadTitleReviewCheck[] = "Confirm";
inline constexpr char StoryReviewCheckConfirmMessage[] =
    "Post this comment?\nPlease confirm \"Contents\" \"Spoiler Settings\" before posting.";
inline constexpr char StoryReviewCheckReviewButtonLabel[] = "Post";
inline constexpr char StoryReviewCheckPrivateLabel[] = "Contents have been made private.";
// This and the next two answer the result codes for empty text, a forbidden word and personal
// data. Post is disabled with each of them.
inline constexpr char StoryReviewCheckEmptyMessage[] = "Title and/or Content has been left blank.";
inline constexpr char StoryReviewCheckNgWordMessage[] = "Comment includes inappropriate language.";
inline constexpr char StoryReviewCheckPersonalInfoMessage[] = "Comment may violate privacy.";
inline constexpr char StoryReviewCheckHeadTitleReportCheck[] = "Confirm";
inline constexpr char StoryReviewCheckReportConfirmMessage[] = "Please confirm contents";
inline constexpr char StoryReviewCheckReportUserNameLabel[] = "Name of Poster：";
inline constexpr char StoryReviewCheckReportUserReviewLabel[] = "Review：";
inline constexpr char StoryReviewCheckReportTypeLabel[] = "Reason for Reporting：";
inline constexpr char StoryReviewCheckReportComment[] = "Details：";
inline constexpr char StoryReviewCheckReportButtonLabel[] = "Report";
inline constexpr char StoryReviewCheckReportAllRight[] = "Report with the following?";
// The report's text for the "empty" result code, which here speaks of the reason and not of the
// details.
inline constexpr char StoryReviewCheckReportEmptyMessage[] = "Please select your reason for reporting.";
inline constexpr char StoryReviewCheckHeadTitleReviewPolicy[] = "Rules for Comments";
inline constexpr char StoryReviewCheckHeadTitleProfilePolicy[] = "Rules for Profiles";
inline constexpr char StoryReviewCheckCompleteMessage[] = "Done";

// The report form
inline constexpr char StoryReviewReportHeaderTitle[] = "Report Comment";
inline constexpr char StoryReviewReportUpperLabel[] =
    "Thank you for supporting Amberwick.\nPlease contact us here to report posts violating our rules.";
inline constexpr char StoryReviewReportUnderLabel[] =
    "We will investigate and respond to any reports made.\nWe are unable to reply directly to reports that have been "
    "sent.";
inline constexpr char StoryReviewReportReviewUserTitle[] = "Name of Poster";
inline constexpr char StoryReviewReportReviewCommentTitle[] = "Comment Contents";
inline constexpr char StoryReviewReportReasonTitle[] = "[b]Reason for Reporting";
inline constexpr char StoryReviewReportReasonNote[] = "*required";
// The number at the end is the report_type sent to the service, and ReasonText maps it back to the
// label. Reordering the wording would file reports under another reason.
inline constexpr char StoryReviewReportReasonTypeLabel1[] = "Slander";
inline constexpr char StoryReviewReportReasonTypeLabel2[] = "Inappropriate Comments";
inline constexpr char StoryReviewReportReasonTypeLabel3[] = "Privacy Violation";
inline constexpr char StoryReviewReportReasonTypeLabel4[] = "Other";
inline constexpr char StoryReviewReportReasonDetailTitle[] = "[b]Details (1000 char. max)";
inline constexpr char StoryReviewReportButtonLabel[] = "Report";

}  // namespace Message
