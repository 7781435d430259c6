// What every screen that offers a rewarded clip shares: the "no clip" message when there is none to play or it fails,
// and the report that a clip ended. Each screen sets the clip service's callbacks itself, and acts on them in its own
// frame step.
#pragma once

#include <string>

#include "app/core/services/IronSourceManager.h"
#include "platform/core/Task.h"

namespace RewardedClip {

/// Hides the loading indicator and says that there is no clip.
void TellNoClip();

/// A frame's check of what a clip's callbacks left: a failure sets `loadFaild`; a clip watched reports its end for
/// `rewardType` and `idKey` = `forId`, runs `onWatched` and tracks the reward's event; then a failure set is told.
void TakeStatus(IronSourceManager::REWARD_STATUS& status, bool& loadFaild, int rewardType, const char* idKey, int forId,
                const std::function<void()>& onWatched);

/// Tells the server that the clip ended; `idKey` names the id of what it was played for. Whether the server heard.
TaskOf<bool> ReportEnd(int rewardType, std::string idKey, int forId);

}  // namespace RewardedClip
