// The reminders of a new reader's offers and tickets, which come with the list of tutorial titles.
#pragma once

#include "platform/data/Json.h"

namespace BeginnerReminders {

/// The tag of an offer's reminder is this plus the id of its item.
inline constexpr int kOfferTagBase = 80;

/// Stores the reply's beginner flag and, if the reader allows notices, reserves its reminders: of the offers only the
/// first in the reply.
void Apply(const Json& data);

}  // namespace BeginnerReminders
