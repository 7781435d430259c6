// What other features need of the gacha events.
#pragma once

#include <string>

#include "sample/server/core/Call.h"

// The start of the latest free draw of a running event that the reader has still to use, or empty.
std::string GachaFreeStart(const Call& call);
// Whether the reader has drawn anything in any event.
bool HasPlayedGacha(const Call& call);
