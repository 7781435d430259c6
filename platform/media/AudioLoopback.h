// Lets a test hear the app: each frame mixes its share of sound into memory instead of a sound card.
#pragma once

#include <vector>

namespace AudioLoopback {

inline constexpr int kSampleRate = 44100;

/// Call it before the first sound plays.
void Start();
/// What was mixed since the last call, from -1 to 1, left and right in turn.
std::vector<float> TakeSamples();

}  // namespace AudioLoopback
