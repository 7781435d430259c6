// The reminders of a new reader's offers and tickets, which come with the list of tutorial titles.
#pragma once

#include "platform/data/Json.h"

namespace BeginnerReminders {

/// The tag of an offer's reminder is this plus the id of its item.
inline constexpr int kOfferTagBase = 80;

/// Whether the reminders in the other campaigns' words ("local_push_another" and the like) are read, as the home's
/// welcome reads them; a link's reading of the same reply knows only the plain offer and the hearts.
enum class Offers { WithOtherWords, PlainOnly };

/// Stores the reply's beginner flag and, if the reader allows notices, reserves its reminders: of the offers only the
/// first in the reply.
void Apply(const Json& data, Offers offers = Offers::WithOtherWords);

}  // namespace BeginnerReminders
