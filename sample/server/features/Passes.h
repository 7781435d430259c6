// The reader's monthly passes, as other features see them.
#pragma once

#include "sample/server/core/Call.h"

// Holds either pass this month.
bool IsPassMember(const Call& call);
// The shop's plans, the custom pass's bonuses, and what the reader has of each pass.
void AddPassesToShop(const Call& call, Object& shop);
