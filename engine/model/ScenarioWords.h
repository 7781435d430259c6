// The element names and code words that the reader and the writer of scenario XML share.
#pragma once

#include <string_view>

#include "engine/model/Act.h"

namespace ScriptEngine::Scenario {

// A code word of scenario XML can name one of eight letters, A to H.
inline constexpr std::string_view kChoiceLetters = "ABCDEFGH";
inline constexpr std::string_view kLineSeparator = "[NEXT]";

// The row of a table whose `member` equals `key`, or null.
template <class Row, size_t size, class Member, class Key>
const Row* FindRow(const Row (&rows)[size], Member Row::*member, const Key& key) {
    // The rows are tried in the order of the table, so if two rows held the same key the earlier
    // one would win.
    for (const Row& row : rows) {
        // The pointer leads into the table itself. The tables below are constants of static
        // storage, so a found row stays valid and nobody has to free it.
        if (row.*member == key) return &row;
    }
    return nullptr;
}

struct Layer {
    FarType far;
    std::string_view element;
};
// No far type and no element stands in two rows, so a row can be found from either column. BASE_C
// has no row here, and looking it up gives null.
inline constexpr Layer kLayers[] = {
    {FarType::BACKGROUND, "TEXT_BACKIMG"}, {FarType::BACK, "TEXT_ACCESSORY_1"},
    {FarType::FRONT, "TEXT_ACCESSORY_2"},  {FarType::FRONT_NEAR, "TEXT_ACCESSORY_3"},
    {FarType::BASE_L, "TEXT_CHARIMGL"},    {FarType::BASE_R, "TEXT_CHARIMGR"},
};

struct Scroll {
    std::string_view word;
    AnchorType origin, destination;
    bool isVertical;

    // What replaces the "a" or "b" of a name, for the stage to join both halves.
    std::string_view PairSuffix() const { return isVertical ? "+a+b" : "-b-a"; }
};
// The anchors run against the letters of the word: "L-R" starts at MORE_RIGHT and ends at
// MORE_LEFT, and "R-L" swaps the two. The last two rows alone are vertical and so give the suffix
// "+a+b".
inline constexpr Scroll kScrolls[] = {
    {"L-R", AnchorType::MORE_RIGHT, AnchorType::MORE_LEFT, false},
    {"R-L", AnchorType::MORE_LEFT, AnchorType::MORE_RIGHT, false},
    {"T-B", AnchorType::MORE_BOTTOM, AnchorType::MORE_TOP, true},
    {"B-T", AnchorType::MORE_TOP, AnchorType::MORE_BOTTOM, true},
};

struct Sound {
    SoundSourceType source;
    std::string_view element;
};
inline constexpr Sound kSounds[] = {
    {SoundSourceType::BGM, "TEXT_VOICE"},  // so named, but it is the music
    {SoundSourceType::SE, "TEXT_SE"},
    {SoundSourceType::VOICE, "TEXT_EFFECT_13"},
};

struct Blind {
    std::string_view word;
    CameraEffectType camera;
    bool isOpening;
};
// A camera effect and a word each stand in one row, so a lookup works in both directions.
// WINK_IN_SLOWLY has no closing partner.
inline constexpr Blind kBlinds[] = {
    {"IN", CameraEffectType::SHUTTER_IN, true},
    {"FADE_IN", CameraEffectType::FADE_IN, true},
    {"WHITE_IN", CameraEffectType::WHITE_IN, true},
    {"WINK_IN", CameraEffectType::WINK_IN, true},
    {"WINK_IN_SLOWLY", CameraEffectType::WINK_IN_SLOWLY, true},
    {"OUT", CameraEffectType::SHUTTER_OUT, false},
    {"FADE_OUT", CameraEffectType::FADE_OUT, false},
    {"WHITE_OUT", CameraEffectType::WHITE_OUT, false},
    {"WINK_OUT", CameraEffectType::WINK_OUT, false},
};

// Apart from the type, the members are names of elements, not the values found in them.
struct Particles {
    ParticleType type;
    std::string_view image, layer, volume, speed;
};
// The numbered elements go out in fours, in column order: RAIN has 01 to 04, FIRE 05 to 08 and
// SPARK 09 to 12. TEXT_EFFECT_13 belongs to the voice in kSounds, so a further row cannot take it.
inline constexpr Particles kParticles[] = {
    {ParticleType::DROP, "TEXT_DOWN_IMG", "TEXT_DOWN_LAYER", "TEXT_DOWN_VOLUME", "TEXT_DOWN_SPEED"},
    {ParticleType::SMOKE, "TEXT_UP_IMG", "TEXT_UP_LAYER", "TEXT_UP_VOLUME", "TEXT_UP_SPEED"},
    {ParticleType::RAIN, "TEXT_EFFECT_01", "TEXT_EFFECT_02", "TEXT_EFFECT_03", "TEXT_EFFECT_04"},
    {ParticleType::FIRE, "TEXT_EFFECT_05", "TEXT_EFFECT_06", "TEXT_EFFECT_07", "TEXT_EFFECT_08"},
    {ParticleType::SPARK, "TEXT_EFFECT_09", "TEXT_EFFECT_10", "TEXT_EFFECT_11", "TEXT_EFFECT_12"},
};

}  // namespace ScriptEngine::Scenario
