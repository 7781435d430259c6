/*
 * Translates the motion codes of scenario XML into sequences of passes, and the speed of a swap
 * into frame counts. A code is looked up in a constant table that is built on first use, and the
 * passes found go through MakeSequence with the time they are to take. An unknown or empty code is
 * no error: it gives a sequence without passes, so callers can add the result unchecked.
 */
#include "engine/model/ScenarioMotions.h"

#include <map>

#include "platform/data/Text.h"

namespace ScriptEngine::Scenario {
namespace {

// The keys are views and own no text. The tables fill them from string literals, which last as
// long as the program; a key built at run time would dangle.
template <class Value>
using Codes = std::map<std::string_view, Value>;

// What a table holds for a code; nothing for another word.
template <class Value>
Value Lookup(const Codes<Value>& codes, std::string_view code, Value otherwise = {}) {
    auto found = codes.find(code);
    return found == codes.end() ? otherwise : found->second;
}

template <class Sequence>
UnitPtr MakeSequence(std::vector<Point> passes, float span) {
    auto sequence = std::make_shared<Sequence>();
    // Tested before the move below empties the vector. Without passes the sequence keeps the span
    // it was made with.
    if (!passes.empty()) sequence->Span = span;
    sequence->Passes = std::move(passes);
    return sequence;
}

UnitPtr MakeFade(const std::vector<float>& alphas, float span) {
    std::vector<Point> passes;
    for (float alpha : alphas) passes.push_back({1, 1, 1, alpha});
    return MakeSequence<ActColorSequence>(std::move(passes), span);
}

UnitPtr MakeScale(const std::vector<float>& scales, float span) {
    std::vector<Point> passes;
    for (float scale : scales) passes.push_back({scale, scale, scale});
    // A single scale is a fixed size with nothing to run through: "L" with a time of 3 gives one
    // pass of 1.2 and span 0, while "M_L" goes from 1 to 1.2 over 3.
    return MakeSequence<ActScaleSequence>(std::move(passes), scales.size() > 1 ? span : 0);
}

// To show its left side, the picture moves right.
Point ParsePoint(std::string_view anchor) {
    std::string word = Text::ToUpper(anchor);
    // The first letter wins where a word holds both, and an axis without a letter stays at 0: "LT"
    // gives {0.5, -0.5}, "b" gives {0, 0.5}.
    auto axis = [&](const char* up, const char* down) {
        return Text::Contains(word, up) ? 0.5f : Text::Contains(word, down) ? -0.5f : 0;
    };
    return {axis("L", "R"), axis("B", "T")};
}

}  // namespace

UnitPtr GenerateColorSequence(std::string_view code, float time) {
    static const Codes<std::vector<float>> kAlphas{
        {"VISIBLE", {0, 1}},         {"INVISIBLE", {1, 0}},       {"TWINKLE", {0, 1, 0, 1, 0}},
        {"IN_OUT", {0, 1, 1, 1, 0}}, {"OUT_IN", {1, 0, 0, 0, 1}},
    };
    // VISIBLE_SOON ignores the time it is given: its fade runs from 0.25 to 1 over a fixed 0.1.
    if (code != "VISIBLE_SOON") return MakeFade(Lookup(kAlphas, code), time);
    // Grouped, so that restating it on the following steps does not make the picture flicker.
    UnitPtr fade = MakeFade({0.25f, 1}, 0.1f);
    fade->NeedShallow = true;
    // GenerateLayerImage extends the groups of an image's units with the picture's name, so this
    // need not be unique.
    fade->Group = code;
    return fade;
}

UnitPtr GenerateScaleSequence(std::string_view code, float time) {
    static const Codes<std::vector<float>> kScales{
        {"S", {0.8}},       {"L", {1.2}},         {"LL", {1.5}},        {"S_M", {0.8, 1}},
        {"M_S", {1, 0.8}},  {"M_L", {1, 1.2}},    {"L_M", {1.2, 1}},    {"M_LL", {1, 1.5}},
        {"LL_M", {1.5, 1}}, {"L_LL", {1.2, 1.5}}, {"LL_L", {1.5, 1.2}},
    };
    return MakeScale(Lookup(kScales, code), time);
}

UnitPtr GenerateMoveSequence(std::string_view code, float time) {
    // Equal neighbours hold the picture still: LCR_CUTIN comes in from -1, rests through three
    // passes at 0 and leaves towards 1.
    static const Codes<std::vector<Point>> kOffsets{
        {"LR_THROUGH", {{-2, 0}, {2, 0}}},
        {"RL_THROUGH", {{2, 0}, {-2, 0}}},
        {"TB_THROUGH", {{0, 2}, {0, -2}}},
        {"BT_THROUGH", {{0, -2}, {0, 2}}},
        {"LC_IN", {{-1, 0}, {0, 0}}},
        {"RC_IN", {{1, 0}, {0, 0}}},
        {"TC_IN", {{0, 1}, {0, 0}}},
        {"BC_IN", {{0, -1}, {0, 0}}},
        {"CL_OUT", {{0, 0}, {-1, 0}}},
        {"CR_OUT", {{0, 0}, {1, 0}}},
        {"CT_OUT", {{0, 0}, {0, 1}}},
        {"CB_OUT", {{0, 0}, {0, -1}}},
        {"LR_NEAR", {{0, 0}, {0.25, 0}, {0, 0}}},
        {"RL_NEAR", {{0, 0}, {-0.25, 0}, {0, 0}}},
        {"BT_NEAR", {{0, 0}, {0, 0.25}, {0, 0}}},
        {"TB_NEAR", {{0, 0}, {0, -0.25}, {0, 0}}},
        {"LR_SHAKE", {{0, 0}, {0.05, 0}, {-0.04, 0}, {0.03, 0}, {-0.02, 0}, {0.01, 0}, {0, 0}}},
        {"BT_SHAKE", {{0, 0}, {0, -0.05}, {0, 0}, {0, -0.025}, {0, 0}, {0, -0.012}, {0, 0}}},
        {"LCL_CUTIN", {{-1, 0}, {0, 0}, {0, 0}, {0, 0}, {-1, 0}}},
        {"LCR_CUTIN", {{-1, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}}},
        {"RCL_CUTIN", {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {-1, 0}}},
        {"RCR_CUTIN", {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}}},
        {"TCT_CUTIN", {{0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 1}}},
        {"TCB_CUTIN", {{0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, -1}}},
        {"BCT_CUTIN", {{0, -1}, {0, 0}, {0, 0}, {0, 0}, {0, 1}}},
        {"BCB_CUTIN", {{0, -1}, {0, 0}, {0, 0}, {0, 0}, {0, -1}}},
    };
    return MakeSequence<ActMoveSequence>(Lookup(kOffsets, code), time);
}

UnitPtr GenerateScaleSequence(float start, float end, float time) {
    // A 0 at either end, as from an element that holds no number, drops the whole scaling instead
    // of shrinking the picture to nothing.
    return start != 0 && end != 0 ? MakeScale({start, end}, time) : MakeScale({}, time);
}

UnitPtr GenerateMoveSequence(std::string_view start, std::string_view end, float time) {
    // Both ends are needed; with one missing the picture gets no passes and so no offset.
    if (start.empty() || end.empty()) return MakeSequence<ActMoveSequence>({}, time);
    return MakeSequence<ActMoveSequence>({ParsePoint(start), ParsePoint(end)}, time);
}

std::shared_ptr<ActSwap> GenerateSwap(const ActFix& placement, std::string image, std::string_view speed) {
    static const Codes<std::pair<int, int>> kFrames{
        {"BLINK_MIDDLE", {15, 15}}, {"MIDDLE", {15, 15}},       {"BLINK_SLOW", {60, 60}},  {"SLOW", {60, 60}},
        {"FLASH_FAST", {45, 5}},    {"FLASH_MIDDLE", {75, 22}}, {"FLASH_SLOW", {150, 60}},
    };
    constexpr std::pair kFast{5, 5};
    // Unlike the other codes, an unknown or empty speed still has an effect: it gives 5 and 5
    // frames, where FLASH_FAST gives 45 and 5.
    auto [mainFrames, subFrames] = Lookup(kFrames, speed, kFast);
    return std::make_shared<ActSwap>(&placement, std::move(image), mainFrames, subFrames);
}

}  // namespace ScriptEngine::Scenario
