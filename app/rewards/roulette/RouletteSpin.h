// How the prize board turns, a frame at a time: fast until the reader taps stop, then down in steps to a slow turn, on
// until the prize the server chose is a little more than 60 degrees ahead, slower again, and it rests on the frame
// where its angle, in whole degrees, meets the prize's. A second later the result is due.
#pragma once

#include <optional>

class RouletteSpin {
public:
    static constexpr float INITIAL_SPEED = 220;  // degrees a second, counter-clockwise
    static constexpr float INITIAL_WAIT_TIME = 1;
    static constexpr int STOPS_PER_TURN = 120;
    /// The steady turn between the first slow-down and the last.
    static constexpr float MIDDLE_SPEED = 64;
    /// Each slow-down step is counted in tenths of a second.
    static constexpr float STEP_SECONDS = 0.1f;
    /// A long frame slows the board no further than this: a step alone could bring it to rest short of its prize,
    /// where it would stay. Below the 10 or a little under at which the last slow-down leaves it.
    static constexpr float SLOWEST_SPEED = 5;

    /// The board's angle, in degrees, for a stop position in 120ths of a turn.
    static float AngleOf(int stopPosition) { return 360.0f * stopPosition / STOPS_PER_TURN; }

    void Start();
    void Stop();
    /// Where to rest, as the server's stop position; the board keeps its steady turn until it is known.
    void SetTarget(int stopPosition) { stopPosition_ = stopPosition; }
    /// Rests at once where it is, and the result is due.
    void Halt();
    void Step(float seconds);
    /// One frame's slow-down of a turning board: the new speed, from the speed, the carried time with the frame's, and
    /// the whole degrees still to turn (none while the prize is unknown); none while it keeps its steady turn.
    static std::optional<float> SlowDown(float speed, float t, std::optional<int> rest);

    bool IsTurning() const { return isStarted_; }
    bool IsStopping() const { return isStarted_ && isStopped_; }
    bool IsResting() const { return isStopped_ && speed_ <= 0; }
    /// The board has rested for the wait before its result.
    bool IsDue() const { return isStopped_ && popupWait_ <= 0; }
    /// From 0 up to 360.
    float Angle() const;
    float Speed() const { return speed_; }

private:
    /// The whole degrees still to turn to the prize, from 0 up to 360.
    int Rest() const;

    bool isStarted_ = false, isStopped_ = false;
    double angle_ = 0;
    float speed_ = INITIAL_SPEED;
    float compareTime_ = 0;
    float popupWait_ = INITIAL_WAIT_TIME;
    std::optional<int> stopPosition_;
};
