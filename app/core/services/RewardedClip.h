// Offering a rewarded clip, the same for every screen that has one: the loading indicator while the server hears that
// a clip begins, the clip, the reward's event, and the "no clip" message when there is none to play or it fails.
// The screen gives what differs: what the clip is played for, when it counts, and what follows.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace RewardedClip {

struct Offer {
    /// `IronSourceManager::kRoulette`, `kRewardStory` or `kMyRoomCoffee`.
    int type = 0;
    /// The exchange item it is played for; the roulette and the room's character are the current ones.
    int forId = 0;
    /// Counts once the clip closes, even early; otherwise only once it was watched to its end.
    bool countsOnClose = false;
    /// Called when the clip counts, after its event is tracked.
    Action onWatched;
    /// Called when the clip could not be shown, before the message.
    Action onShowFailed;
};

/// Shows the loading indicator and plays. The callbacks lapse with `owner`. Without the clip service, or with no clip
/// to play, it says so and calls nothing.
void Play(Component& owner, Offer offer);

/// Tells the server that the clip ended; `idKey` names the id of what it was played for. Whether the server heard.
TaskOf<bool> ReportEnd(int rewardType, std::string idKey, int forId);

}  // namespace RewardedClip
