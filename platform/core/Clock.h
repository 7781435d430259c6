// The one source of time: frames, seconds and the calendar. Tests and the journey driver make it virtual.
#pragma once

#include <cstdint>

namespace Clock {

inline constexpr float kFixedStep = 0.02f;

/// The number of the current frame; 0 before the first.
std::int64_t Frame();
/// Seconds that the current frame stands for, times the time scale. A stall counts as a third of a second at most.
float DeltaTime();
float UnscaledDeltaTime();
/// The sum of all `DeltaTime` so far.
double Time();
/// Seconds since the app started, pauses included. Any thread may ask.
double RealTime();
/// The calendar. Any thread may ask.
std::int64_t UnixMilliseconds();

float TimeScale();
void SetTimeScale(float scale);
int FrameRate();
void SetFrameRate(int framesPerSecond);

/// From now on time passes only by `Tick`, exactly one frame's worth each, and by `Skip`.
void MakeVirtual(std::int64_t unixMilliseconds);
bool IsVirtual();
/// Moves real time and the calendar on without any frame, as when the app is away.
void Skip(double seconds);
/// Begins a frame. The frame loop calls it.
void Tick();

}  // namespace Clock
