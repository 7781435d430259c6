/*
 * Reads layers of clips and transitions, then runs each layer as a state machine. In each update a
 * layer takes at most one transition and then moves its clip on, so a state entered there is shown
 * in the same frame. Entering a state only sets its index and a time of -1; the next advance shows
 * it at 0. Parameters belong to the animator, so all layers test the same values.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Attributes.h"
#include "platform/data/Text.h"

REGISTER_COMPONENT(Animator);

void Animator::Describe(Binder<Animator>& bind) {
    bind.Field("speed", &Animator::speed);
    bind.Handler("Play", &Animator::Play);
    bind.Handler("SetTrigger", &Animator::SetTrigger);
}

// Only the first layer with a clip of that name is changed. The clip's fields are not written
// until the next update.
void Animator::Play(const std::string& state) {
    for (StateLayer& layer : layers_) {
        if (const auto index = layer.IndexOf(state)) return layer.Enter(*index);
    }
    throw ContentError(GetNode().Path() + " has no clip \"" + state + '"');
}

void Animator::ShowAtEnd() {
    for (StateLayer& layer : layers_) {
        const AnimationClip& clip = layer.Clip();
        // Every track is written as at its end; the calls it gives back are dropped.
        clip.Advance(-1, clip.length);
        // From here a clip that does not loop counts as ended: it is not written again, and the
        // next update may follow its `next`.
        layer.time = clip.length;
    }
}

void Animator::SetTrigger(const std::string& name) {
    for (const StateLayer& layer : layers_) {
        for (const Transition& transition : layer.transitions) {
            for (const Condition& condition : transition.conditions) {
                if (condition.parameter != name) continue;
                // The value 1 makes a plain "Name" condition hold, and the flag lets the
                // transition that uses it erase it.
                parameters_[name] = {1, true};
                return;
            }
        }
    }
    throw ContentError(GetNode().Path() + " has no transition for the trigger \"" + name + '"');
}

// A parameter never set reads as 0, so "!Name" holds from the start.
int Animator::GetInt(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second.value;
}

const std::string& Animator::StateName(int layer) const {
    return layers_.at(layer).Clip().name;
}

// Time is not cut off at the length, so 3 seconds into a clip of 2 gives 1.5. A clip without
// length counts as complete once shown.
float Animator::StateProgress(int layer) const {
    const StateLayer& states = layers_.at(layer);
    if (states.time < 0) return 0;
    return states.Clip().length > 0 ? states.time / states.Clip().length : 1;
}

void Animator::ReadElement(const Xml& element, const FieldContext& context, std::any&) {
    if (element.Name() == "Parameter") {
        const Attributes attributes(element, context, {"name", "value"});
        return SetInt(attributes.Required("name"), attributes.Get<int>("value"));
    }
    if (element.Name() != "Layer")
        return ReadInto(layers_.empty() ? layers_.emplace_back() : layers_[0], element, context);
    StateLayer& layer = layers_.emplace_back();
    for (const Xml& child : element.Children()) ReadInto(layer, child, context);
}

void Animator::ReadInto(StateLayer& layer, const Xml& element, const FieldContext& context) {
    if (element.Name() == "Clip") {
        layer.clips.emplace_back(element, GetNode(), context);
        return;
    }
    if (element.Name() != "Transition")
        throw ContentError(element.Where() + ": unknown element <" + element.Name() + '>');

    const Attributes attributes(element, context, {"from", "to", "when", "atEnd"});
    Transition transition{
        attributes.Get<std::string>("from"), attributes.Required("to"), {}, attributes.Get<bool>("atEnd")};
    for (const std::string& state : {transition.from, transition.to}) {
        // Looks only at clips already read into this layer, so they must be written before the
        // transitions that name them. An empty `from` stands for any state and passes.
        if (!state.empty() && !layer.IndexOf(state)) {
            throw ContentError(element.Where() + ": no clip \"" + state + "\" comes before this transition");
        }
    }
    const auto when = attributes.Get<std::string>("when");
    for (FieldText condition : FieldText{when, context}.Split())
        transition.conditions.push_back(ReadCondition(condition));
    layer.transitions.push_back(std::move(transition));
}

// Reduces each form to one comparison: "Open" becomes Open != 0, "!Open" becomes Open = 0, and
// "Selected = 1" is kept as it is. For "Lives !=3" the sign found is '!', and the '=' after it is
// trimmed before the number is parsed.
Animator::Condition Animator::ReadCondition(FieldText field) {
    const std::string_view text = field.text;
    if (text.starts_with('!')) return {Text::Trim(text.substr(1)), '=', 0};
    const std::size_t sign = text.find_first_of("=!<>");
    if (sign == std::string_view::npos) return {std::string(text), '!', 0};
    const std::optional<int> value =
        Text::TryParseInt(Text::TrimStart(text.substr(sign + 1), text[sign] == '!' ? "=" : " "));
    if (!value) field.Reject("a comparison with a whole number");
    return {Text::Trim(text.substr(0, sign)), text[sign], *value};
}

void Animator::OnCreate() {
    for (const StateLayer& layer : layers_) {
        if (layer.clips.empty()) throw ContentError(GetNode().Path() + " has a layer without clips");
        for (const AnimationClip& clip : layer.clips) {
            // Checked over the finished layer, not while reading, since a clip may name one
            // written after it. `TakeTransition` relies on this when it unwraps the index.
            if (!clip.next.empty() && !layer.IndexOf(clip.next)) {
                throw ContentError(GetNode().Path() + " has no clip \"" + clip.next + '"');
            }
        }
    }
}

void Animator::OnStart() {
    // Shows the first pose but leaves `time` at -1 and drops the calls, so the first update shows
    // it again and runs the calls at 0.
    for (StateLayer& layer : layers_) layer.Clip().Advance(-1, 0);
}

void Animator::OnUpdate() {
    for (StateLayer& layer : layers_) {
        // Tested before each layer, because a call run by an earlier one may have switched this
        // animator off.
        if (!IsActiveAndEnabled()) return;
        TakeTransition(layer);
        Advance(layer, Clock::DeltaTime() * speed);
    }
}

void Animator::OnDisable() {
    // Disabling only the component keeps its states. Parameters survive in either case.
    if (GetNode().IsActive()) return;
    for (StateLayer& layer : layers_) layer.Enter(0);
}

bool Animator::Holds(const Condition& condition) const {
    const int value = GetInt(condition.parameter);
    switch (condition.comparison) {
        case '=': return value == condition.value;
        case '<': return value < condition.value;
        case '>': return value > condition.value;
        default: return value != condition.value;
    }
}

void Animator::TakeTransition(StateLayer& layer) {
    const AnimationClip& clip = layer.Clip();
    // Goes by the time already shown. At -1 this is false even for a clip without length, so each
    // state is shown at least once before it can end.
    const bool hasEnded = layer.time >= clip.length;
    for (const Transition& transition : layer.transitions) {
        const auto& conditions = transition.conditions;
        // Without `from`, the state it leads to is left out; otherwise it would restart on every
        // update while its conditions hold.
        if (transition.from.empty() ? transition.to == clip.name : transition.from != clip.name) continue;
        if (transition.waitsForEnd && !hasEnded) continue;
        if (!std::all_of(conditions.begin(), conditions.end(), [&](const Condition& c) { return Holds(c); })) continue;
        for (const Condition& condition : conditions) {
            // Erasing a trigger returns it to 0, so a later layer no longer sees it in this
            // update.
            if (parameters_[condition.parameter].isTrigger) parameters_.erase(condition.parameter);
        }
        return layer.Enter(layer.IndexOf(transition.to).value());
    }
    if (hasEnded && !clip.next.empty()) layer.Enter(layer.IndexOf(clip.next).value());
}

void Animator::Advance(StateLayer& layer, float seconds) {
    const AnimationClip& clip = layer.Clip();
    const float start = layer.time;
    // The first frame of a state is at 0, however long the step was.
    const float end = layer.time = start < 0 ? 0 : start + seconds;

    std::vector<Action> calls;
    if (!clip.loops) {
        // The last step is cut to the length, so the end is written exactly; after that the clip
        // leaves its fields alone.
        if (start < clip.length) calls = clip.Advance(start, std::min(end, clip.length));
    } else {
        float before = start < 0 ? start : std::fmod(start, clip.length);
        const float now = std::fmod(end, clip.length);
        // A step of a full length or more may land at or beyond `before`, so comparing the two is
        // not enough.
        const bool hasWrapped = start >= 0 && (now < before || seconds >= clip.length);
        // With length 2, going from 1.9 to 2.1 plays 1.9 to 2 and then -1 to 0.1; the -1 brings in
        // the calls at 0 again.
        if (hasWrapped) calls = clip.Advance(std::exchange(before, -1), clip.length);
        for (Action& call : clip.Advance(before, now)) calls.push_back(std::move(call));
    }
    // Run last, when `time` is already stored, so a call that plays another state is not
    // overwritten.
    for (const Action& call : calls) Guarded("a clip's call", call);
}

// Of clips with the same name the first is found.
std::optional<std::size_t> Animator::StateLayer::IndexOf(std::string_view name) const {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& clip) { return clip.name == name; });
    return found == clips.end() ? std::nullopt : std::optional<std::size_t>(found - clips.begin());
}

void Animator::StateLayer::Enter(std::size_t index) {
    state = index;
    time = -1;
}
