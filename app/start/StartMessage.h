// The texts of the start scene.
#pragma once

namespace Message {

inline constexpr char AccountLost[] =
    "Your account's data on this device could not be read, so you have a new account.\nIf you set a transfer "
    "password, you can bring your old account back now.";
inline constexpr char AccountLostRestore[] = "Restore";
inline constexpr char AccountLostKeepNew[] = "Keep new";

}  // namespace Message
