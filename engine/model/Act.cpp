/*
 * Turns story actions into their keyed form and back, and answers small questions about them. One
 * Describe serves both directions, with the HashForm knowing whether it is reading or writing, so
 * a key renamed here changes what is written and what is understood alike. Placed actions let
 * ActFix::Describe handle the placement first; all but the swap give up when it fails, before
 * their own keys are touched.
 */
#include "engine/model/Act.h"

#include <algorithm>

#include "engine/model/HashForm.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"

namespace ScriptEngine {
namespace {

// An entry of fewer than three values is the zero point; otherwise reading stops at the first value that is no number.
Point ParsePoint(const Json& entry) {
    Point point;
    if (!entry.IsArray() || entry.Size() < 3) return point;
    size_t index = 0;
    for (float* coordinate : {&point.x, &point.y, &point.z, &point.t}) {
        const Json& value = entry[index++];
        auto number = value.HasValue() ? Text::TryParseFloat(value.ToString()) : std::nullopt;
        // Coordinates not reached stay 0: [1, "x", 3] gives 1, 0, 0, 0, because the 3 after the
        // bad value is not read.
        if (!number) break;
        *coordinate = *number;
    }
    return point;
}

}  // namespace

// Leaves out t, which is the alpha when the point is a colour.
float Point::MaxValue() const {
    return std::max({x, y, z});
}

std::string Point::ToString() const {
    return Format("{0}, {1}, {2}, {3}", x, y, z, t);
}

// Called on a derived action, this still gives a bare ActFix; the derived fields are not carried
// over.
std::shared_ptr<ActFix> ActFix::CloneShallow() const {
    auto copy = std::make_shared<ActFix>();
    copy->AssignFix(*this);
    return copy;
}

ActFix& ActFix::AssignFix(const ActFix& fix) {
    Far = fix.Far;
    Origin = fix.Origin;
    WidthScale = fix.WidthScale;
    HeightScale = fix.HeightScale;
    return *this;
}

// Both origin and far must be there. If one is absent no field is touched, and the false result
// tells derived classes to stop.
bool ActFix::Describe(HashForm& form) {
    if (!form.Has("origin") || !form.Has("far")) return false;
    form.Required("width_scale");
    form.Required("height_scale");
    form.Key("origin", Origin);
    form.Key("far", Far);
    // A scale whose text does not read as a number leaves the field as it was.
    for (const auto& [key, scale] : {std::pair("width_scale", &WidthScale), {"height_scale", &HeightScale}}) {
        if (!form.IsReading()) {
            form.Write(key, *scale);
        } else if (const auto read = Text::TryParseFloat(Unit::StringParse(form.Hash(), key).value_or(""))) {
            *scale = *read;
        }
    }
    return true;
}

bool ActMove::Describe(HashForm& form) {
    if (!ActFix::Describe(form)) return false;
    form.Key("destination", Destination);
    return true;
}

// The direction is set even without a fix; the placement then keeps its defaults.
ActShake::ActShake(const ActFix* fix) : Direction(DirectionType::HORIZONTAL) {
    if (fix) AssignFix(*fix);
}

bool ActShake::Describe(HashForm& form) {
    if (!ActFix::Describe(form)) return false;
    form.Key("direction", Direction);
    return true;
}

// A null fix leaves the whole swap at its defaults: the name and the frame counts are not taken
// either.
ActSwap::ActSwap(const ActFix* fix, std::string subName, int mainFrame, int subFrame) {
    if (!fix) return;
    AssignFix(*fix);
    NeedShallow = true;
    SubName = std::move(subName);
    MainFrame = mainFrame;
    SubFrame = subFrame;
}

// The placement is not compared. Null or a unit of another type fails the cast and counts as
// different.
bool ActSwap::EqualsShallowly(const Unit* unit) const {
    auto* swap = dynamic_cast<const ActSwap*>(unit);
    return swap && SubName == swap->SubName && MainFrame == swap->MainFrame && SubFrame == swap->SubFrame;
}

bool ActSwap::Describe(HashForm& form) {
    ActFix::Describe(form);  // a swap needs no placement
    form.Key("sub_name_key", SubName);
    form.Key("main_frame_key", MainFrame);
    form.Key("sub_frame_key", SubFrame);
    return true;
}

ActSequence& ActSequence::Add(Point pass) {
    Passes.push_back(pass);
    return *this;
}

// Passes whose largest values are 3 and 1 average 2. Without the check for no passes the result
// would be 0 / 0.
float ActSequence::Average() const {
    float sum = 0;
    for (const Point& pass : Passes) sum += pass.MaxValue();
    return Passes.empty() ? 0 : sum / Passes.size();
}

bool ActSequence::Describe(HashForm& form) {
    if (!ActFix::Describe(form)) return false;
    form.Key("span", Span);
    if (!form.IsReading()) {
        Json passes = Json::Array();
        // All four values are written, in the layout that ParsePoint reads back.
        for (const Point& pass : Passes) passes.Add(Json::Array({pass.x, pass.y, pass.z, pass.t}));
        form.Write("passes", passes);
    } else if (const Json& passes = form.Hash()["passes"]; passes.IsArray()) {
        // Adds to what Passes already holds, so the object should be fresh when it is read.
        for (const Json& entry : passes.Items()) Add(ParsePoint(entry));
    }
    return true;
}

// A sheet of 0 or less and an empty label count as no target and leave the old one: sheet 3 with
// label "a", merged with sheet 0 and label "b", becomes sheet 3 with label "b". Switch is not
// merged.
void ActJump::Merge(const ActJump& jump) {
    if (jump.ToSheet > 0) ToSheet = jump.ToSheet;
    if (!jump.ToLabel.empty()) ToLabel = jump.ToLabel;
}

bool ActJump::Describe(HashForm& form) {
    form.Key("switch", Switch);
    form.Key("to_sheet", ToSheet);
    form.Key("to_label", ToLabel);
    return true;
}

bool ActEffect::Describe(HashForm& form) {
    form.KeyIfSet("camera", Camera);
    form.KeyIfSet("device", Device);
    return true;
}

bool ActFar::Describe(HashForm& form) {
    form.Key("far", Far);
    return true;
}

std::string ActSound::ToTitle() const {
    return Caption(EnumName(Source));
}

bool ActSound::Describe(HashForm& form) {
    form.Key("source", Source);
    form.Key("effect", Effect);
    return true;
}

bool ActParticles::Describe(HashForm& form) {
    form.Key("type", Type);
    // These three are written as text made by Text::FromNumber, not as bare numbers.
    for (auto [key, field] : {std::pair{"volume", &Volume}, {"speed", &Speed}, {"size", &Size}}) {
        form.Read(key, *field);
        form.Write(key, Text::FromNumber(*field));
    }
    form.Key("far", Far);
    return true;
}

Color ActTextColor::GetColor() const {
    // One '#' and six digits. A short form such as "#FFF" is turned away before Color::Parse sees
    // it and gives black, as does a code that Parse cannot read.
    constexpr size_t kCodeSize = 7;
    if (ColorCode.size() != kCodeSize || ColorCode[0] != '#') return Color::Black();
    return Color::Parse(ColorCode).value_or(Color::Black());
}

bool ActTextColor::Describe(HashForm& form) {
    form.Key("code", ColorCode);
    form.Key("from", From);
    form.Key("to", To);
    return true;
}

bool ActTextMotion::Describe(HashForm& form) {
    form.Key("effect", Effect);
    return true;
}

std::string ActTextBalloon::ToTitle() const {
    return Caption(EnumName(Orientation));
}

bool ActTextBalloon::Describe(HashForm& form) {
    form.Key("orientation", Orientation);
    return true;
}

std::string ActSleep::ToTitle() const {
    return Caption(Text::FromNumber(Span));
}

bool ActSleep::Describe(HashForm& form) {
    form.Key("span", Span);
    return true;
}

bool ActPlayerOrder::Describe(HashForm& form) {
    form.Key("order", Order);
    return true;
}

}  // namespace ScriptEngine
