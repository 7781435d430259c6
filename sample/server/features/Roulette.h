// The reward roulette, as the missions count it.
#pragma once

#include "sample/server/core/Call.h"

// The spins since then.
int RouletteSpinsSince(const Call& call, int64_t since);
// The clip of a roulette spin began (`ended` false) or granted its reward.
void NoteRouletteClip(const Call& call, bool ended);
