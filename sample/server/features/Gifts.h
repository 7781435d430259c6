// Stories that one reader buys for another, who finds them in the gift box.
#pragma once

#include "sample/server/core/Call.h"

// What the story page says of gifting this story: whether it can be given at all.
Object GiftInfo(const Call& call, const Story& story);
