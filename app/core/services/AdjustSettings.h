// Reports marketing milestones to the attribution service. The event tokens are deployment settings.
#pragma once

#include <string>

namespace AdjustSettings {

/// `isQidSend` adds the ids of the device.
void AdjustSend(const std::string& adjustEventToken, bool isQidSend);

/// A new reader has been registered.
void TrackEventQID();
void TrackEventWakeUp();
// Both also keep the session's `TUTORIAL_START_FLAG`, and send nothing for title 0.
void TrackEventTutorialPrologue(int titleId);
void TrackEventTutorialEnd(int titleId);
void TrackEventBeginnerMissonExchange();
void TrackEventBeginnerMissonStory();
void TrackEventBeginnerMissoSpecialStory();
void TrackEventReward();

}  // namespace AdjustSettings
