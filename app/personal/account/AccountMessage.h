// The texts of account transfer and of signing in with a platform account.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char TransferSelectionTitle[] = "Data Transfer";
inline constexpr char TransferSelectionCaption[] =
    "Keep your stories, coins and hearts when you change devices.\nChoose how to transfer your data.";
inline constexpr char TransferByPassword[] = "Mail Address & Password";
inline constexpr char SignInWithPlatformCaption[] = "Link your data to your platform account.";
inline constexpr char SignOutOfPlatform[] = "Unlink Platform Account";
// Goes into the tap log and not onto the form. With "Register" for {0} it becomes "TRANSFER :
// Register".
inline constexpr char TapTransfer[] = "TRANSFER : {0}";
// A bracketed six-digit code sets the colour of the text after it, so each emphasised run has to
// be followed by the base colour again. The pieces join into one string without a gap, which is
// why a space stands at the end of a piece where a word follows.
inline constexpr char TransferRegisterCausion[] =
    "[0e143a]In order to transfer data you need a registered [ce5296]mail address [0e143a]and "
    "[ce5296]password[0e143a].\nPlease make sure you have registered a transfer account.\n\n[0e143a]The mail address "
    "and password you register are encrypted, meaning that [ce5296]Pelorin Inc. cannot look up your mail address or "
    "password. [0e143a]Please make sure to save your registered information in a safe and secure location.";
// One text for every failed check of the registration form, including two passwords that differ.
inline constexpr char TransferInfoErrorMessage[] =
    "Either your mail address or password has not been entered, or the format is incorrect.";
// {0} is the address and {1} the masked password: a password of six characters appears as six
// stars.
inline constexpr char RegisterConfirmMessage[] =
    "The following information will be registered.\n Is this okay?\n\n Mail Address: \n{0}\n\n Password:\n{1}";
// Shown when the check was answered and the address was turned down; the next text is for a check
// that brought no usable answer. Nothing is registered in either case.
inline constexpr char TransferMailAddressDuplicateMessage[] = "This mail address is already registered.";
inline constexpr char TransferCheckNoAnswerMessage[] = "The mail address could not be checked. Please try again later.";
inline constexpr char RegisterTransferIdCompleteMessage[] = "Mail address & password successfully registered.";
inline constexpr char TransferInfoNotInputMessage[] = "No mail address and/or password has been entered.";
inline constexpr char TransferConfirmMessage[] =
    "The following data will be transferred. Is this okay? \n\nMail Address: {0}";
// Shown as a question with a retry button, since only another request can settle what became of
// the first.
inline constexpr char TransferUnheardMessage[] =
    "No answer came from the server. Your data may have been transferred already: please retry to finish the "
    "transfer to this device.";
// Stands as the hint in both password fields while the transfer box is unticked.
inline constexpr char PASSWORD_CANNNOT_BE_ENTERED[] = "Password cannot be entered.";
inline constexpr char TransferFbError1Message[] = "Data cannot be transferred to your current device.";
inline constexpr char TransferFbLogoutMessage[] = "Successfully logged out.";
inline constexpr char TransferFbUnlinkNotice[] = "[10143A]Remove {0} account?[10143A]";
// {0} occurs twice, so a single account name fills both places.
inline constexpr char TransferFbUnlinkConfirm[] =
    "You are about to unlink your game data from your {0} account.\nDoing so will reset your play data.\n\n*If you "
    "want "
    "to move your play data to a new device, please do not unlink your\n{0} account.";
inline constexpr char AppleAccountName[] = "AppleID";

}  // namespace Message
