// Key frames that drive fields of nodes and components, and calls at set times. See Animator.h for how one is written.
#pragma once

#include <array>

#include "platform/animation/Curve.h"
#include "platform/core/Binder.h"
#include "platform/data/Xml.h"

class AnimationTrack {
public:
    AnimationTrack(const Xml& element, Node& owner, const FieldContext& context);

    float Length() const { return keys_.back().time; }
    /// `before` is the time of the last call, and negative for the first of a run.
    void Apply(float before, float time) const;

private:
    using Numbers = std::array<float, 4>;
    struct Key {
        float time;
        Numbers numbers;
        std::string text;
    };

    void FindField(std::string_view name);
    Key ReadKey(float time, FieldText value);
    void Set(const Key& key) const;

    Ref<Node> node_;
    /// Either a field of the node itself, or one of a component.
    void (*nodeField_)(Node&, const float*) = nullptr;
    Ref<Component> component_;
    const ComponentClass::Field* field_ = nullptr;
    int numberCount_ = 0;
    /// Texts and flags jump from key to key.
    bool isStepped_ = false;
    Curve curve_;
    std::vector<Key> keys_;
};

class AnimationClip {
public:
    AnimationClip(const Xml& element, Node& owner, const FieldContext& context);

    std::string name;
    /// The clip that follows by itself; empty for none.
    std::string next;
    float length = 0;
    bool loops = false;

    /// Shows the clip at `time`, which lies within its length, and gives the calls after `before` up to then.
    std::vector<Action> Advance(float before, float time) const;

private:
    struct Call {
        float time;
        Action action;
    };

    std::vector<AnimationTrack> tracks_;
    std::vector<Call> calls_;
};
