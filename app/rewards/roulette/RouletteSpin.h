// How the prize board turns: fast until the reader taps stop, then down to a slow turn, on until the prize the server
// chose is a little under a slot ahead, and a steady slow-down that ends on it. The motion goes by time, not by frames,
// so the board rests on the same angle at any frame rate, and it rests within `MOST_SECONDS` of the stop.
#pragma once

#include <optional>

class RouletteSpin {
public:
    static constexpr float INITIAL_SPEED = 220;  // degrees a second, counter-clockwise
    static constexpr float SLOW_SPEED = 64;
    static constexpr float SLOWING = 130;  // degrees a second, each second, from the stop down to the slow turn
    /// The final slow-down begins when the target is this far ahead, in degrees.
    static constexpr float APPROACH_FROM = 20, APPROACH_TO = 64;
    static constexpr float MOST_SECONDS = 12;
    static constexpr int STOPS_PER_TURN = 120;

    /// The board's angle, in degrees, for a stop position in 120ths of a turn.
    static float AngleOf(int stopPosition) { return 360.0f * stopPosition / STOPS_PER_TURN; }

    void Start();
    void Stop();
    /// Where to rest, in degrees; the board keeps its slow turn until it is known.
    void SetTarget(float degrees) { target_ = degrees; }
    /// Rests at once where it is.
    void Halt();
    void Step(float seconds);

    bool IsTurning() const { return phase_ != Phase::Idle && phase_ != Phase::Resting; }
    bool IsResting() const { return phase_ == Phase::Resting; }
    bool IsStopping() const { return phase_ > Phase::Turning && phase_ < Phase::Resting; }
    /// From 0 up to 360.
    float Angle() const;
    float Speed() const { return speed_; }

private:
    enum class Phase { Idle, Turning, Slowing, Slow, Approach, Resting };

    /// How far the target lies ahead, from 0 up to 360.
    float Ahead() const;

    Phase phase_ = Phase::Idle;
    double angle_ = 0;
    float speed_ = 0;
    float sinceStop_ = 0;
    std::optional<float> target_;
    double approachFrom_ = 0;
    float approachDistance_ = 0, approachTime_ = 0, approachSeconds_ = 0;
};
