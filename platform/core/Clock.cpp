/*
 * Keeps a frame time, which moves only in `Tick` and can be scaled, and a real time, which runs by
 * itself until `MakeVirtual` stops it. `Tick` measures its delta from real time or, when virtual,
 * takes it from the frame rate and pushes real time on by as much. What other threads may read is
 * atomic; the frame values are plain and must stay on the ticking thread.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace Clock {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

const auto processStart = std::chrono::steady_clock::now();
std::atomic<bool> isVirtual = false;
std::atomic<double> addedSeconds = 0;
std::atomic<std::int64_t> virtualEpoch = 0;

std::int64_t frame = 0;
double lastTick = 0;
double scaledTime = 0;
float unscaledDelta = 0;
float scaledDelta = 0;
float timeScale = 1;
int frameRate = 30;

}  // namespace

std::int64_t Frame() {
    return frame;
}

float DeltaTime() {
    return scaledDelta;
}

float UnscaledDeltaTime() {
    return unscaledDelta;
}

double Time() {
    return scaledTime;
}

double RealTime() {
    if (isVirtual) return addedSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count() + addedSeconds;
}

std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    const std::int64_t base =
        isVirtual ? virtualEpoch.load() : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return base + std::llround(addedSeconds * 1000);
}

float TimeScale() {
    return timeScale;
}

void SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

int FrameRate() {
    return frameRate;
}

void SetFrameRate(int framesPerSecond) {
    frameRate = std::max(framesPerSecond, 1);
}

void MakeVirtual(std::int64_t unixMilliseconds) {
    virtualEpoch = unixMilliseconds;
    addedSeconds = 0;
    // Set last, so that a thread that sees the flag also sees the new epoch.
    isVirtual = true;
}

bool IsVirtual() {
    return isVirtual;
}

void Skip(double seconds) {
    addedSeconds += seconds;
}

void Tick() {
    double delta = 1.0 / frameRate;
    if (isVirtual) {
        Skip(delta);
    } else {
        const double now = RealTime();
        // The first frame has no earlier tick and keeps its nominal length, 1/30 s at the default
        // rate. Later, a gap of 2 s counts as 1/3 s and the rest is dropped, since `lastTick`
        // takes the true time.
        if (frame > 0) delta = std::min(now - lastTick, kLongestFrame);
        lastTick = now;
    }
    ++frame;
    unscaledDelta = static_cast<float>(delta);
    scaledDelta = unscaledDelta * timeScale;
    scaledTime += delta * timeScale;
}

}  // namespace Clock
