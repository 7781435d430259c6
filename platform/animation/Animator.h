// A state machine whose states are clips. Each layer is in one state at a time, and begins in its first.
//
//     <Animator>
//       <Clip name="Idle"/>
//       <Clip name="Pop" next="Done">                       <!-- as long as its last key, or length="2"; loop="true"
//       -->
//         <Track path="Heart" field="scale" keys="0: 0.5; 0.3: 1.2,1.1; 0.5: 1" curve="easeOut"/>
//         <Track path="Glow" field="hidden" keys="0: true; 0.2: false"/>
//         <Call at="0.5" handler="OnPopped"/>
//       </Clip>
//       <Clip name="Done"/>
//       <Transition from="Idle" to="Pop" when="Open, Selected = 1"/>   <!-- without from: from any other state -->
//       <Parameter name="Selected" value="-1"/>        <!-- for one that does not begin at 0 -->
//       <Layer> ...clips and transitions of a further layer... </Layer>
//     </Animator>
//
// A track's field is at, x, y, scale, rotation, turn, alpha or hidden, or a field of one of the node's components
// ("color", "Sprite.enabled"). A transition is taken when all its conditions hold: "Name", "!Name", or a comparison
// with =, !=, < or >. With atEnd="true" it also waits for the clip's end. Hiding the node takes it back to its first
// states.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/layout/ElementReader.h"

class Animator : public Component, public ElementReader {
public:
    /// speed; the handlers Play and SetTrigger.
    static void Describe(Binder<Animator>& bind);

    float speed = 1;

    /// Starts a state from its beginning. Throws `ContentError` if there is none of that name.
    void Play(const std::string& state);
    /// Shows each layer's present clip as it stands at its end, without its calls.
    void ShowAtEnd();
    /// Holds until a transition uses it up. Throws `ContentError` if no transition would.
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { SetInt(name, value); }
    void SetInt(const std::string& name, int value) { parameters_[name] = {value}; }
    int GetInt(const std::string& name) const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    const std::string& StateName(int layer = 0) const;
    /// How many times over the present clip has played: 1 at its end.
    float StateProgress(int layer = 0) const;

    void ReadElement(const Xml& element, const FieldContext& context, std::any& parsed) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Condition {
        std::string parameter;
        /// '=', '!', '<' or '>'
        char comparison;
        int value;
    };
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool waitsForEnd;
    };
    struct StateLayer {
        std::vector<AnimationClip> clips;
        std::vector<Transition> transitions;
        std::size_t state = 0;
        /// Seconds in the state so far; negative until its first frame has been shown.
        float time = -1;

        const AnimationClip& Clip() const { return clips.at(state); }
        std::optional<std::size_t> IndexOf(std::string_view name) const;
        void Enter(std::size_t index);
    };
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    static Condition ReadCondition(FieldText text);
    void ReadInto(StateLayer& layer, const Xml& element, const FieldContext& context);
    bool Holds(const Condition& condition) const;
    void TakeTransition(StateLayer& layer);
    void Advance(StateLayer& layer, float seconds);

    std::vector<StateLayer> layers_;
    std::map<std::string, Parameter> parameters_;
};
