// The texts of the bonus cards and the gift receipt.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char LoginBonusDayLabel[] = "Day {0}";
inline constexpr char LoginBonusStoryGuide[] = "Check your \nbookshelf > \n\"Purchased\"!";
inline constexpr char BonusTerm[] = "{0} ~ {1}";
inline constexpr char BonusCoins[] = "{0} {0:Coin|Coins}";
inline constexpr char BonusHearts[] = "×{0}";
inline constexpr char BonusItemCount[] = "{0}×{1}";

inline constexpr char GiftGetMessage[] = "Received.";
inline constexpr char GiftGetPointLabel[] = "Coins: {0}\n";
inline constexpr char GiftGetHeartLabel[] = "Hearts: {0}";

inline constexpr char LoginBonusSet[] = "Login Bonus Set";
inline constexpr char LoginBonusSetTerm[] = "[0E143AFF]Period: {0} - {1} JST[-]";
inline constexpr char LoginBonusSetGet[] = "[0E143AFF]Received![-]";
inline constexpr char LoginBonusSetCountDownTotalBonus[] = "[0E143AFF]{0} {0:day|days} left until Total Bonus[-]";
inline constexpr char LoginBonusSetCountDownCompleteBonus[] =
    "[0E143AFF]{0} {0:day|days} left until Completion Bonus[-]";
inline constexpr char LoginBonusSetCompleteLogin[] = "[CE5296FF]{0} daily {0:login|logins}!\nThanks for logging in![-]";
inline constexpr char LoginBonusSetTommorowLogin[] = "[CE5296FF]Come back tomorrow![-]";
inline constexpr char LoginBonusSetNormalLoginGetPoint[] =
    "[0E143AFF]Login Days: {0}\u3000[FFC332FF][b]C[/b][-] {1} {1:Coin|Coins}[-]";
inline constexpr char LoginBonusSetNormalLoginGetHeart[] =
    "[0E143AFF]Login Days: {0}\u3000[-][CE5296FF]♥[-] [0E143AFF]{1} {1:Heart|Hearts}[-]";
inline constexpr char LoginBonusSetNormalLoginGetItem[] = "[0E143AFF]Login Days: {0}  [0E143AFF]{1}[-]";
inline constexpr char LoginBonusSetTotalLoginGetPoint[] =
    "[0E143AFF]Bonus for Day {0}\u3000[FFC332FF][b]C[/b][-] {1} {1:Coin|Coins}[-]";
inline constexpr char LoginBonusSetTotalLoginGetHeart[] =
    "[0E143AFF]Bonus for Day {0}\u3000[-][CE5296FF]♥[-] [0E143AFF]{1} {1:Heart|Hearts}[-]";
inline constexpr char LoginBonusSetTotalLoginGetItem[] = "[0E143AFF]Bonus for Day {0}  [0E143AFF]{1}[-]";
inline constexpr char LoginBonusSetCompleteLoginGetPoint[] =
    "[0E143AFF]Completion Bonus\u3000[FFC332FF][b]C[/b][-] {0} {0:Coin|Coins}[-]";
inline constexpr char LoginBonusSetCompleteLoginGetHeart[] =
    "[0E143AFF]Completion Bonus\u3000[-][CE5296FF]♥[-] [0E143AFF]{0} {0:Heart|Hearts}[-]";
inline constexpr char LoginBonusSetCompleteLoginGetItem[] = "[0E143AFF]Completion Bonus  [0E143AFF]{0}[-]";

}  // namespace Message
