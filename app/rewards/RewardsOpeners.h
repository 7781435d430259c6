// The ways into the rewards from other features: the missions board, the gift receipt, and the login, beginner and
// come-back bonus cards.
#pragma once

#include "platform/core/Event.h"

struct BonusSeriesDto;
struct LoginBonusDto;
struct LoginBonusSalesDto;

/// The missions board; `close` runs when it closes.
void OpenMissions(Action close = {});
/// A missions board that is open shows what changed; none opens otherwise.
void RefreshMissions();
/// What the gift box gave.
void OpenGiftReceipt(int points, int hearts);

enum class BonusSeries { Beginner, ComeBack };
/// Today's card of a series; the first day opens with its effect, and the card follows when that is over. `close`
/// runs when the card closes.
void OpenBonusSeriesDay(BonusSeries series, const BonusSeriesDto& day, Action close);
/// A login bonus's card, counting up from the balances before it.
void OpenLoginBonus(const LoginBonusDto& bonus, int coinsBefore, int heartsBefore, Action close);
/// A set on sale that came with the login bonus.
void OpenLoginBonusSet(const LoginBonusSalesDto& set, Action close);
