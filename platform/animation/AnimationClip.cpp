/*
 * Turns a clip's XML into tracks and timed calls, then plays them for a step from `before` to
 * `time`. Node and field are looked up once, while reading, so playing only picks keys, blends
 * them and writes through the stored setter. Both tracks and calls treat a step as open at
 * `before` and closed at `time`, so steps that join up neither skip nor repeat anything. Due calls
 * are handed back, not run.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/animation/Attributes.h"
#include "platform/animation/Keys.h"
#include "platform/animation/Tween.h"
#include "platform/layout/NodeContext.h"

namespace {

// `set` reads exactly `numberCount` floats, and the same count decides how a key's text is parsed.
struct NodeField {
    std::string_view name;
    int numberCount;
    void (*set)(Node&, const float*);
};

// Searched before the components, so these names win over a component's field of the same name
// unless that is written with its type and a dot.
constexpr NodeField kNodeFields[] = {
    {"at", 2,
     [](Node& node, const float* n) {
         node.position = {n[0], n[1]};
     }},
    {"x", 1, [](Node& node, const float* n) { node.position.x = n[0]; }},
    {"y", 1, [](Node& node, const float* n) { node.position.y = n[0]; }},
    {"scale", 2,
     [](Node& node, const float* n) {
         node.scale = {n[0], n[1]};
     }},
    {"rotation", 1, [](Node& node, const float* n) { node.SetRotation(n[0]); }},
    {"turn", 1, [](Node& node, const float* n) { node.turn = n[0]; }},
    {"alpha", 1, [](Node& node, const float* n) { TweenProperty::Alpha::Write(node, n[0]); }},
    {"hidden", 1, [](Node& node, const float* n) { node.SetActive(n[0] == 0); }},
};

}  // namespace

AnimationTrack::AnimationTrack(const Xml& element, Node& owner, const FieldContext& context) {
    const Attributes attributes(element, context, {"path", "field", "keys", "curve"});
    const auto path = attributes.Get<std::string>("path");
    node_ = owner.TryFind(path);
    if (!node_) throw ContentError(element.Where() + ": there is no node \"" + path + '"');
    const std::string field = attributes.Required("field");
    // Must come after `node_` is set, as it searches that node's components, and before the keys
    // are read, as `ReadKey` goes by `numberCount_`.
    FindField(field);
    if (!nodeField_ && !field_) throw ContentError(element.Where() + ": there is no field \"" + field + '"');

    curve_ = attributes.Get<Curve>("curve");
    const std::string keys = attributes.Required("keys");
    for (const auto& [time, value] : SplitKeys({keys, context}, ';')) keys_.push_back(ReadKey(time, value));
}

// Reports failure by leaving both `nodeField_` and `field_` null, which the constructor turns into
// an error.
void AnimationTrack::FindField(std::string_view name) {
    for (const NodeField& field : kNodeFields) {
        if (field.name != name) continue;
        nodeField_ = field.set;
        numberCount_ = field.numberCount;
        return;
    }
    // "Sprite.enabled" splits into the type "Sprite" and the field "enabled". Without a dot, `npos
    // + 1` wraps to 0, so the whole name is the field and the first component that has it is
    // taken.
    const std::size_t dot = name.find('.');
    for (const auto& component : node_->RawComponents()) {
        const ComponentClass* type = ComponentClass::Of(*component);
        if (!type || (dot != std::string_view::npos && type->name != name.substr(0, dot))) continue;
        const auto found = type->fields.find(name.substr(dot + 1));
        if (found == type->fields.end()) continue;
        component_ = *component;
        field_ = &found->second;
        numberCount_ = field_->numberCount;
        return;
    }
}

AnimationTrack::Key AnimationTrack::ReadKey(float time, FieldText value) {
    Key key{time};
    // Text is kept as written and parsed only when `Set` hands it to the field.
    if (numberCount_ == 0) {
        isStepped_ = true;
        key.text = value.text;
    } else if (numberCount_ == 4) {
        Color color;
        ParseField(value, color);
        key.numbers = {color.r, color.g, color.b, color.a};
    } else if (numberCount_ == 2) {
        Vec2 pair;
        ParseField(value, pair);
        // A single flag among the keys makes the whole track stepped.
        key.numbers = {pair.x, pair.y};
    } else if (value.text == "true" || value.text == "false") {
        isStepped_ = true;
        key.numbers[0] = value.text == "true";
    } else {
        ParseField(value, key.numbers[0]);
    }
    return key;
}

void AnimationTrack::Apply(float before, float time) const {
    // The first key after `time`. Of several keys at one time the last becomes `previous`, so the
    // division below never meets a gap of zero.
    const auto next = std::find_if(keys_.begin(), keys_.end(), [&](const Key& key) { return key.time > time; });
    const Key& previous = next == keys_.begin() ? *next : next[-1];
    if (isStepped_ || next == keys_.begin() || next == keys_.end()) {
        // A value that stands still is written once, which leaves code free to change it.
        if (before < 0 || (previous.time > before && previous.time <= time)) Set(previous);
        return;
    }
    // The curve shapes each gap between keys anew: with keys at 0.3 and 0.5, time 0.4 gives it 0.1
    // / 0.2 = 0.5.
    const float factor = curve_.At((time - previous.time) / (next->time - previous.time));
    Key between{time};
    for (int i = 0; i < numberCount_; ++i) between.numbers[i] = Lerp(previous.numbers[i], next->numbers[i], factor);
    Set(between);
}

void AnimationTrack::Set(const Key& key) const {
    if (nodeField_) {
        if (node_) nodeField_(*node_, key.numbers.data());
    } else if (component_ && numberCount_ > 0) {
        field_->animate(*component_, key.numbers.data());
    } else if (component_) {
        field_->set(*component_, {key.text, NodeContext(*node_)});
    }
}

AnimationClip::AnimationClip(const Xml& element, Node& owner, const FieldContext& context) {
    const Attributes attributes(element, context, {"name", "length", "loop", "next"});
    for (const Xml& child : element.Children()) {
        if (child.Name() == "Track") {
            length = std::max(length, tracks_.emplace_back(child, owner, context).Length());
        } else if (child.Name() == "Call") {
            const Attributes call(child, context, {"at", "handler"});
            calls_.push_back({call.Get<float>("at"), context.FindHandler(call.Required("handler"))});
            length = std::max(length, calls_.back().time);
        } else {
            throw ContentError(child.Where() + ": a clip cannot hold <" + child.Name() + '>');
        }
    }
    // Stable, so calls at the same time keep their written order.
    std::stable_sort(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) { return a.time < b.time; });
    name = attributes.Required("name");
    next = attributes.Get<std::string>("next");
    // The attribute can only lengthen a clip: with a last key at 0.5, "2" gives 2 but "0.2" leaves
    // 0.5.
    length = std::max(length, attributes.Get<float>("length"));
    // A clip without length cannot loop, because the animator takes the time modulo the length.
    loops = attributes.Get<bool>("loop") && length > 0;
}

// Tracks are written in their order, so the later of two on one field wins. A negative `before`
// also lets calls at 0 through.
std::vector<Action> AnimationClip::Advance(float before, float time) const {
    for (const AnimationTrack& track : tracks_) track.Apply(before, time);
    std::vector<Action> due;
    for (const Call& call : calls_) {
        if (call.time > before && call.time <= time) due.push_back(call.action);
    }
    return due;
}
