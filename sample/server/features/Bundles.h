// Stories sold together for less than apart.
#pragma once

#include "sample/server/core/Call.h"

inline constexpr int kBundleItems = 900'000;  // above every other kind of item

// The bundle that holds the story, if any.
View BundleOf(const Call& call, int storyId);
// `m_exchange_item_id` names a bundle.
Object BuyBundle(Call& call);
Object GetBundleItem(Call& call);
