// Rewarded videos.
#include "sample/server/core/Feature.h"

namespace {

const Feature kRewards([](Routes& routes) { routes.Api("/api/reward_play_api.php", Acknowledge); });

}  // namespace
