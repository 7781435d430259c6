// The texts of the start scene.
#pragma once

namespace Message {

inline constexpr char AccountLost[] =
    "Your account's data on this device could not be read, so you have a new account.\nIf you set a transfer "
    "password, you can bring your old account back now.";
inline constexpr char AccountLostRestore[] = "Restore";
inline constexpr char AccountLostKeepNew[] = "Keep new";
// A take-over that was sent and never answered.
inline constexpr char TransferUnconfirmedMessage[] =
    "A data transfer to this device did not finish. If it moved your account, your other device can no longer use "
    "it: transfer again with the same mail address and password to bring it here.";
inline constexpr char TransferAgain[] = "Transfer";
inline constexpr char TransferLater[] = "Later";
inline constexpr char TransferNever[] = "Don't transfer";

}  // namespace Message
