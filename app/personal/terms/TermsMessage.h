// The texts of the popups for agreeing to the terms, reading them and revoking the agreement.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char TitlePolicy[] = "Agreement";
inline constexpr char TitlePolicyAgree[] = "Terms of Use";
inline constexpr char TitlePrivacyPolicyAgree[] = "Privacy Policy";
inline constexpr char PolicyAgreePopupText[] =
    "Users must agree to\nthe Terms of Use and Privacy Policy\nbefore using the app.\n\nPlease check the boxes "
    "above\n'Agree' to continue.";
inline constexpr char LabelPolicyAgree[] = "[u]Terms of Use[-]";
inline constexpr char LabelPrivacyPolicyAgree[] = "[u]Privacy Policy[-]";
inline constexpr char PolicyNotAgree[] = "The game cannot be played until you have agreed to the User Agreement.";
inline constexpr char Disagree[] = "Revoke agreement";
inline constexpr char DisagreeLabel[] = "If you wish to revoke your agreement, press the button below.";
inline constexpr char DisagreeCautionLavel[] = "Your game data will reset if you choose to revoke agreement.";
inline constexpr char DisagreeCautionMessage[] =
    "All of your game data will reset.\nDo you still wish to revoke your agreement?\n\n*Make sure you have registered "
    "a Transfer Account before proceeding.";

}  // namespace Message
