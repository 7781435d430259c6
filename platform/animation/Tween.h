// Moves one property of a node from one value to another.
//
// A tween plays while it is enabled, from wherever it stands, and disables itself at the end of a single run. So one
// that code will start is `enabled="false"` in its layout. Tweens pay no heed to the time scale.
//
//     TweenAlpha::Begin(node, 0, 0.3f);                          // from the present alpha
//     co_await TweenScale::Begin(node, {1, 1}, 0.2f).Finished();
#pragma once

#include <array>

#include "platform/animation/Curve.h"
#include "platform/core/Binder.h"

class Tween : public Component {
public:
    enum class Mode { Once, Loop, PingPong };

    /// The fields, and the handlers PlayForward, PlayReverse and Restart.
    static void Describe(Binder<Tween>& bind);

    float duration = 1;
    /// Waited each time that playing begins.
    float delay = 0;
    Curve curve;
    Mode mode = Mode::Once;
    /// At the end of a single run, in either direction.
    Event<> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Shows the start of the present direction, and neither starts nor stops playing.
    void ResetToBeginning();
    /// Shows `from`, and plays forward.
    void Restart();
    void Stop() { SetEnabled(false); }

    bool IsForward() const { return isForward_; }
    /// 0 at `from`, 1 at `to`; the time, before the curve.
    float Progress() const { return progress_; }
    void SetProgress(float progress);
    /// Until the tween has ended, or has been stopped or destroyed.
    Wait Finished();

protected:
    virtual void Apply(float factor) = 0;

    void OnStart() override { SetProgress(progress_); }
    void OnUpdate() override;

private:
    void Play(bool forward);

    float progress_ = 0;
    float waited_ = 0;
    bool isForward_ = true;
};

constexpr std::array<const char*, 3> FieldNames(Tween::Mode) {
    return {"once", "loop", "pingPong"};
}

/// `Property` gives the `Value` type, its `kRest` value, and `Read` and `Write` for a node.
template <class Property>
class TweenOf final : public Tween {
public:
    using Value = typename Property::Value;

    static void Describe(Binder<TweenOf>& bind) {
        bind.template Base<Tween>();
        bind.Field("from", &TweenOf::from);
        bind.Field("to", &TweenOf::to);
    }

    Value from = Property::kRest;
    Value to = Property::kRest;

    /// Plays the node's tween of this kind once, from the present value, after adding one if need be.
    /// Earlier end handlers are dropped.
    static TweenOf& Begin(Node& node, Value target, float seconds, Curve shape = {}, float wait = 0) {
        TweenOf& tween = node.GetOrAdd<TweenOf>();
        tween.duration = seconds;
        tween.delay = wait;
        tween.curve = std::move(shape);
        tween.mode = Mode::Once;
        tween.onFinished.Clear();
        tween.Restart(tween.Current(), target);
        return tween;
    }

    using Tween::Restart;
    void Restart(Value start, Value end) {
        from = start;
        to = end;
        Restart();
        if constexpr (requires { Property::Begin(GetNode(), start, end); }) Property::Begin(GetNode(), start, end);
    }

    Value Current() const { return Property::Read(GetNode()); }

private:
    void Apply(float factor) override { Property::Write(GetNode(), Lerp(from, to, factor)); }
};

namespace TweenProperty {

struct Position {
    using Value = Vec2;
    static constexpr Vec2 kRest{};
    static Vec2 Read(Node& node) { return node.position; }
    static void Write(Node& node, Vec2 value) { node.position = value; }
};

struct Scale {
    using Value = Vec2;
    static constexpr Vec2 kRest{1, 1};
    static Vec2 Read(Node& node) { return node.scale; }
    static void Write(Node& node, Vec2 value) { node.scale = value; }
};

struct Rotation {
    using Value = float;
    static constexpr float kRest = 0;
    static float Read(Node& node) { return node.Rotation(); }
    static void Write(Node& node, float value) { node.SetRotation(value); }
};

/// Of the node's panel, else of its widget. A node with neither gets a panel that does nothing but fade.
struct Alpha {
    using Value = float;
    static constexpr float kRest = 1;
    static float Read(Node& node);
    static void Write(Node& node, float value);
    /// A fade in from nothing has the painter make what the node draws in the frames before it shows.
    static void Begin(Node& node, float from, float to);
};

/// Of the node's widget.
struct Tint {
    using Value = Color;
    static constexpr Color kRest{};
    static Color Read(Node& node);
    static void Write(Node& node, Color value);
};

}  // namespace TweenProperty

using TweenPosition = TweenOf<TweenProperty::Position>;
using TweenScale = TweenOf<TweenProperty::Scale>;
using TweenRotation = TweenOf<TweenProperty::Rotation>;
using TweenAlpha = TweenOf<TweenProperty::Alpha>;
using TweenColor = TweenOf<TweenProperty::Tint>;
