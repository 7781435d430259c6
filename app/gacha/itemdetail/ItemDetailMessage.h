// The texts of an item's detail.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char GachaItemDetailStory[] = "Read Story";
inline constexpr char GachaItemDetailIllust[] = "Save CG";
// GachaItemDetailPopup picks between this and the plain label below by its bgmTrialFlag.
inline constexpr char GachaItemDetailBgmTrial[] = "Play Sample";
inline constexpr char GachaItemDetailBgm[] = "Play BGM";
inline constexpr char GachaItemDetailCloset[] = "Go to Closet";
inline constexpr char GachaItemDetailBackground[] = "See BG";
inline constexpr char GachaItemDetailNoticeNoMemberHeader[] = "[0E143A]His Room";
inline constexpr char GachaItemDetailNoticeNoMemberMessage[] =
    "[CE5296]Only Monthly Access Pass Members[-][0E143A]\ncan use this feature.";
// Label of the notice's button when the pass is missing; a tap opens the shop at its subscription
// tab.
inline constexpr char MyRoomStatusMessageMonthlyAccessPass[] = "Monthly Access Pass details";
// Format puts the character's name in place of {0}, inside the quotation marks; it is empty when
// no record is found.
inline constexpr char GachaItemDetailNoticeHeader[] = "[0E143A]You haven't unlocked\n[CE5296]\"{0}\"[0E143A] yet.";
inline constexpr char GachaItemDetailNoticeMessage[] =
    "[0E143A]*Once you can visit him,\nyou can use Outfits and Dialogues acquired.";

}  // namespace Message
